-- PARAMS:
-- The main product groups: code, then name, in the order of their names (Turkish letters
-- sorted with their plain letters).
SELECT GRUP_KODU, GRUP_ISIM FROM TB_ANAGRUP ORDER BY af_AramaNormal(GRUP_ISIM) COLLATE "C", GRUP_ISIM COLLATE "C"
