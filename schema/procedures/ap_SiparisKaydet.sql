-- PARAMS: CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU, SIPARISNOT, ODEMESEKLI, SEVKFIRMA, EKSIPNO, CARIISIM, ADRES, ILCEIL, VERGIDANO, GONDERENID
-- Turns the ticked lines of a basket (one user's, or with TUMU the customer's whole
-- basket) into a waiting order, and takes those lines out of the basket.
--
-- The script runs as one transaction that holds the write lock from its first statement:
-- an error anywhere leaves neither order nor change to the basket, and a second send of
-- the same basket (another workstation pressing at the same moment) waits for the first,
-- finds no ticked line left and creates nothing. The last statement tells the caller the
-- new order's number, or 0 when there was nothing to order.
--
-- The order is urgent ("A") when any of its lines asks for urgent dispatch. A line's
-- pocket discount is compounded into its fourth discount (the basket's ISK4), so that the
-- six discounts give the line's net price wherever the order is priced again. The totals
-- are the sums of the lines' amounts as the basket showed them (the money rule: each line
-- rounded to the kuruş, the sums only freed of the reals' binary noise).
INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, kayit_tarih, tarih, plasiyermi, plasiyer_kodu, GONDERENID,
                        terminal_no, siparis_not, brut_toplam, iskonto, kdv, genel_toplam, kosul_kodu, SEVKTIPI,
                        SEVKFIRMA, ODEMESEKLI, EKSIPNO, CARIISIM, ADRES, ILCEIL, VERGIDANO, onaylanmis,
                        muhasebe_onay, kilitli)
SELECT :CARIKOD, :CARIKOD, GETDATE(), date(GETDATE()), IFNULL(:PLASIYERMI, 'H'), IFNULL(:PLASIYERKODU, ''),
       IFNULL(:GONDERENID, ''), :TERMINALNO, IFNULL(:SIPARISNOT, ''), ROUND(t.brut, 2),
       ROUND(t.brut - t.net, 2), ROUND(t.kdv, 2), ROUND(t.net + t.kdv, 2),
       IFNULL((SELECT c.kosul_kodu FROM tb_carisabit c WHERE c.cari_kod = :CARIKOD), ''),
       CASE WHEN t.acil THEN 'A' ELSE 'N' END, IFNULL(:SEVKFIRMA, ''), IFNULL(:ODEMESEKLI, ''),
       IFNULL(:EKSIPNO, ''), IFNULL(:CARIISIM, ''), IFNULL(:ADRES, ''), IFNULL(:ILCEIL, ''), IFNULL(:VERGIDANO, ''),
       'H', 'H', 'H'
FROM (SELECT COUNT(*) AS adet, SUM(BRUTTOPLAM) AS brut, SUM(NETTOPLAM) AS net, SUM(KDVTUTARI) AS kdv,
             MAX(IFNULL(ACILSEVK, 0) <> 0) AS acil
      FROM VW_SEPET
      WHERE cari_kodu = :CARIKOD
        AND IFNULL(sp_onay, 0) <> 0
        AND (IFNULL(:TUMU, 0) <> 0
             OR (plasiyermi = IFNULL(:PLASIYERMI, '') AND plasiyer_kodu = IFNULL(:PLASIYERKODU, '')
                 AND terminal_no = :TERMINALNO))) t
WHERE t.adet > 0;

-- Under the write lock the order just written is the newest one.
INSERT INTO tb_siparisdetay (siparis_no, kayit_tarih, stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani, isk1, isk2,
                             isk3, isk4, isk5, isk6, cep_isk, liste_fiat, doviz_tipi, cari_kodu, kosul_kodu, kayit_id,
                             gonderen_id, terminal_no, sp_not, ACILSEVK)
SELECT (SELECT MAX(siparis_no) FROM tb_siparis), GETDATE(), s.stok_kodu, s.miktar, s.Liste_fiat, s.NETMALIYET,
       s.KDV_ORANI, s.ORAN1, s.ORAN2, s.ORAN3, s.ISK4, s.ORAN5, s.ORAN6, s.cep_isk, s.katalog_fiat, s.doviz_tipi,
       s.cari_kodu,
       IFNULL((SELECT c.kosul_kodu FROM tb_carisabit c WHERE c.cari_kod = :CARIKOD), ''), s.kayit_id,
       IFNULL(:GONDERENID, ''), s.terminal_no, s.sp_not, CASE WHEN IFNULL(s.ACILSEVK, 0) <> 0 THEN 1 ELSE 0 END
FROM VW_SEPET s
WHERE s.cari_kodu = :CARIKOD
  AND IFNULL(s.sp_onay, 0) <> 0
  AND (IFNULL(:TUMU, 0) <> 0
       OR (s.plasiyermi = IFNULL(:PLASIYERMI, '') AND s.plasiyer_kodu = IFNULL(:PLASIYERKODU, '')
           AND s.terminal_no = :TERMINALNO))
ORDER BY s.inckeyno;

DELETE FROM tb_sepet
WHERE cari_kodu = :CARIKOD
  AND IFNULL(sp_onay, 0) <> 0
  AND (IFNULL(:TUMU, 0) <> 0
       OR (plasiyermi = IFNULL(:PLASIYERMI, '') AND plasiyer_kodu = IFNULL(:PLASIYERKODU, '')
           AND terminal_no = :TERMINALNO));

SELECT CASE WHEN changes() > 0 THEN (SELECT MAX(siparis_no) FROM tb_siparis) ELSE 0 END AS SIPARISNO;
