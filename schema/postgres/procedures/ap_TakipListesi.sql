-- PARAMS: CARIKOD text
-- One customer's watch list with each part's name and current stock state, oldest item
-- first.
SELECT t.INCKEYNO AS inckeyno, t.STOK_KODU AS stok_kodu, COALESCE(l.stok_adi, '') AS stok_Adi, t.MIKTAR AS miktar,
       COALESCE(l.stok_durum, '') AS stok_durum, COALESCE(l.MARKA, '') AS marka, t.KAYIT_ZAMANI AS KAYIT_ZAMANI
FROM tb_stoktakiplistesi t
LEFT JOIN VW_LISTE l ON l.stok_kodu = t.STOK_KODU
WHERE t.CARI_KODU = :CARIKOD
ORDER BY t.INCKEYNO
