-- PARAMS: CARIKOD text, PLASIYERMI text, PLASIYERKODU text, TERMINALNO integer, TUMU integer, SIPARISNOT text, ODEMESEKLI text, SEVKFIRMA text, EKSIPNO text, CARIISIM text, ADRES text, ILCEIL text, VERGIDANO text, GONDERENID text
-- Turns the ticked lines of a basket (one user's, or with TUMU the customer's whole
-- basket) into a waiting order, and takes those lines out of the basket.
--
-- The script runs as one transaction, so an error anywhere leaves neither order nor change
-- to the basket. Many workstations write at once here, so the script orders its own
-- steps: first it waits for any other send of the same customer's basket to finish
-- (transaction-scoped lock class 1 keyed by the customer code), then it locks the lines
-- it is about to take, so that a tick or a quantity changed at the same moment either
-- lands before the order reads the lines or waits until they have left the basket. Only
-- then does it read the basket, in a statement of its own that sees what the other send
-- committed: a second send of the same basket finds no ticked line left and creates
-- nothing. The last statement tells the caller the new order's number, or 0 when there
-- was nothing to order.
--
-- The order is urgent ("A") when any of its lines asks for urgent dispatch. A line's
-- pocket discount is compounded into its fourth discount (the basket's ISK4), so that the
-- six discounts give the line's net price wherever the order is priced again. The totals
-- are the sums of the lines' amounts as the basket showed them (the money rule: each line
-- exactly its kuruş).
SELECT pg_advisory_xact_lock(1, hashtext(:CARIKOD));

SELECT b.inckeyno
FROM tb_sepet b
WHERE b.cari_kodu = :CARIKOD
  AND COALESCE(b.sp_onay, 0) <> 0
  AND (COALESCE(:TUMU, 0) <> 0
       OR (b.plasiyermi = COALESCE(:PLASIYERMI, '') AND b.plasiyer_kodu = COALESCE(:PLASIYERKODU, '')
           AND b.terminal_no = :TERMINALNO))
FOR UPDATE;

-- The header, its lines and the basket's deletion read the same lines, and the lines get
-- the header's number as it was written.
WITH satir AS (
  SELECT s.*
  FROM VW_SEPET s
  WHERE s.cari_kodu = :CARIKOD
    AND COALESCE(s.sp_onay, 0) <> 0
    AND (COALESCE(:TUMU, 0) <> 0
         OR (s.plasiyermi = COALESCE(:PLASIYERMI, '') AND s.plasiyer_kodu = COALESCE(:PLASIYERKODU, '')
             AND s.terminal_no = :TERMINALNO))
), kosul AS (
  SELECT COALESCE((SELECT c.kosul_kodu FROM tb_carisabit c WHERE c.cari_kod = :CARIKOD), '') AS kosul_kodu
), siparis AS (
  INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, kayit_tarih, tarih, plasiyermi, plasiyer_kodu, GONDERENID,
                          terminal_no, siparis_not, brut_toplam, iskonto, kdv, genel_toplam, kosul_kodu, SEVKTIPI,
                          SEVKFIRMA, ODEMESEKLI, EKSIPNO, CARIISIM, ADRES, ILCEIL, VERGIDANO, onaylanmis,
                          muhasebe_onay, kilitli)
  SELECT :CARIKOD, :CARIKOD, getdate(), CAST(getdate() AS date), COALESCE(:PLASIYERMI, 'H'),
         COALESCE(:PLASIYERKODU, ''), COALESCE(:GONDERENID, ''), :TERMINALNO, COALESCE(:SIPARISNOT, ''), t.brut,
         t.brut - t.net, t.kdv, t.net + t.kdv, k.kosul_kodu, CASE WHEN t.acil THEN 'A' ELSE 'N' END,
         COALESCE(:SEVKFIRMA, ''), COALESCE(:ODEMESEKLI, ''), COALESCE(:EKSIPNO, ''), COALESCE(:CARIISIM, ''),
         COALESCE(:ADRES, ''), COALESCE(:ILCEIL, ''), COALESCE(:VERGIDANO, ''), 'H', 'H', 'H'
  FROM (SELECT COUNT(*) AS adet, SUM(BRUTTOPLAM) AS brut, SUM(NETTOPLAM) AS net, SUM(KDVTUTARI) AS kdv,
               bool_or(COALESCE(ACILSEVK, 0) <> 0) AS acil
        FROM satir) AS t
  CROSS JOIN kosul k
  WHERE t.adet > 0
  RETURNING siparis_no
), detay AS (
  INSERT INTO tb_siparisdetay (siparis_no, kayit_tarih, stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani, isk1,
                               isk2, isk3, isk4, isk5, isk6, cep_isk, liste_fiat, doviz_tipi, cari_kodu, kosul_kodu,
                               kayit_id, gonderen_id, terminal_no, sp_not, ACILSEVK)
  SELECT y.siparis_no, getdate(), s.stok_kodu, s.miktar, s.Liste_fiat, s.NETMALIYET, s.KDV_ORANI, s.ORAN1, s.ORAN2,
         s.ORAN3, s.ISK4, s.ORAN5, s.ORAN6, s.cep_isk, s.katalog_fiat, s.doviz_tipi, s.cari_kodu, k.kosul_kodu, s.kayit_id,
         COALESCE(:GONDERENID, ''), s.terminal_no, s.sp_not, CASE WHEN COALESCE(s.ACILSEVK, 0) <> 0 THEN 1 ELSE 0 END
  FROM siparis y
  CROSS JOIN satir s
  CROSS JOIN kosul k
  ORDER BY s.inckeyno
), silinen AS (
  DELETE FROM tb_sepet b
  WHERE b.inckeyno IN (SELECT s.inckeyno FROM satir s)
)
SELECT COALESCE((SELECT y.siparis_no FROM siparis y), 0) AS SIPARISNO;
