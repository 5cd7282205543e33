-- PARAMS:
-- The external catalogues in the order the distributor gave them.
SELECT katalogisim, katalogadres FROM tb_katalog ORDER BY sira, katalogisim
