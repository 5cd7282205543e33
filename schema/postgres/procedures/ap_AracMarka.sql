-- PARAMS:
-- The vehicle makes of the search's make box, in alphabetical order (Turkish letters
-- sorted with their plain letters).
SELECT MARKA FROM TB_ARAC GROUP BY MARKA ORDER BY af_AramaNormal(MARKA) COLLATE "C", lower(MARKA COLLATE "C")
