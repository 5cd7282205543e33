-- PARAMS: KOD
-- The sub-groups of the main groups whose code is like KOD (a main group's code followed
-- by "%"): code, then name, in the order of their names.
SELECT ALTGRUP_KODU, ALTGRUP_ISIM FROM TB_ALTGRUP WHERE GRUP_KODU LIKE :KOD
ORDER BY af_AramaNormal(ALTGRUP_ISIM), ALTGRUP_ISIM
