-- PARAMS: MARKA
SELECT model FROM t_arac WHERE marka = :MARKA ORDER BY model
