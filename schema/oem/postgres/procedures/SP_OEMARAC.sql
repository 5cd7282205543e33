-- PARAMS:
-- The vehicle makes the catalogue holds numbers of, in alphabetical order.
SELECT oem FROM tb_oem GROUP BY oem ORDER BY oem
