-- PARAMS:
SELECT kod, ad FROM t_grup WHERE ust = '' ORDER BY kod
