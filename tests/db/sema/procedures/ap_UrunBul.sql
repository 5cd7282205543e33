-- PARAMS: KOD, ENAZ
SELECT kod, ad, fiyat FROM tb_urun WHERE kod = :KOD OR fiyat >= :ENAZ ORDER BY kod
