-- PARAMS: KOD text
-- The sub-groups of the main groups whose code is like KOD (a main group's code followed
-- by "%", compared without regard to the case of its ASCII letters): code, then name, in
-- the order of their names.
SELECT ALTGRUP_KODU, ALTGRUP_ISIM FROM TB_ALTGRUP
WHERE lower(GRUP_KODU COLLATE "C") LIKE lower(:KOD COLLATE "C") ESCAPE ''
ORDER BY af_AramaNormal(ALTGRUP_ISIM) COLLATE "C", ALTGRUP_ISIM COLLATE "C"
