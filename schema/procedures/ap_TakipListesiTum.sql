-- PARAMS: PLASIYERKODU
-- Every customer's watch list for the salesmen: who waits for which part, since when, and
-- what the part's stock and price are now. A salesman restricted to his own customers
-- (PLASIYERKODU) sees only theirs; NULL means every customer.
SELECT t.INCKEYNO AS inckeyno, t.CARI_KODU AS cari_kod, IFNULL(c.cari_isim, '') AS cari_isim,
       t.STOK_KODU AS stok_kodu, IFNULL(l.stok_adi, '') AS stok_adi, t.KAYIT_ZAMANI AS KAYIT_ZAMANI,
       IFNULL(l.MARKA, '') AS marka, IFNULL(l.stok_bakiye, 0.0) AS STOK_BAKIYE,
       IFNULL(l.liste_fiat, 0.0) AS LISTE_FIAT, t.MIKTAR AS miktar, IFNULL(l.stok_durum, '') AS stok_durum
FROM tb_stoktakiplistesi t
LEFT JOIN tb_carisabit c ON c.cari_kod = t.CARI_KODU
LEFT JOIN VW_LISTE l ON l.stok_kodu = t.STOK_KODU
WHERE :PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU
ORDER BY t.CARI_KODU, t.KAYIT_ZAMANI, t.INCKEYNO
