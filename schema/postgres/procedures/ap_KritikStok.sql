-- PARAMS:
-- "Kritik Stok Raporu": parts whose stock balance is below their minimum stock, with
-- what came in and went out, the open customer orders (order kind 6) and the open orders
-- placed with suppliers (order kind 7) still to arrive, and the prices. Movements and
-- orders are counted part by part on the server, whoever they belong to.
SELECT s.stok_kodu AS STOK_KODU, s.stok_adi AS STOK_ADI, s.marka AS MARKA, s.kod_2 AS KOD_2, s.kod_3 AS KOD_3,
       COALESCE(g.giris, 0) AS GIRIS_MIK, COALESCE(g.cikis, 0) AS CIKIS_MIK, s.stok_bakiye AS STOK_BAKIYE,
       s.asgari_stok AS asgari_stok, s.azami_stok AS AZAMI_STOK, COALESCE(m.musteri, 0) AS STOK_MUSSIPMIK,
       COALESCE(m.satici, 0) AS stok_satsipmik, s.satis_fiat1 AS SATIS_FIAT1, s.satis_fiat2 AS SATIS_FIAT2,
       s.alis_fiat1 AS ALIS_FIAT1, s.alis_fiat2 AS ALIS_FIAT2
FROM tb_stoksabit s
LEFT JOIN af_StokHareketToplami(NULL, NULL) g ON g.stok_kodu = upper(s.stok_kodu)
LEFT JOIN af_AcikSiparisToplami() m ON m.stok_kodu = upper(s.stok_kodu)
WHERE s.asgari_stok > 0 AND s.stok_bakiye < s.asgari_stok
ORDER BY s.marka, s.stok_kodu
