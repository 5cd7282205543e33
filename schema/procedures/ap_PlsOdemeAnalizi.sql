-- PARAMS: PLASIYERKODU, BAS, BIT
-- "Tahsilat ve İade Analizi": the salesman's customers' returns and collections by kind in
-- the months BAS to BIT of the current year, each as a percentage of their sales invoices
-- in those months (0 when there were none); NULL means every salesman. Account movement
-- kinds: B sales invoice, C return, G cheque, E promissory note, D cash, H bank transfer,
-- K credit card. The six rows always come, in this order.
WITH hareket AS (
  SELECT h.HAREKET_TURU AS TUR, h.BORC AS BORC, h.ALACAK AS ALACAK
  FROM TBLCAHAR h JOIN tb_carisabit c ON c.cari_kod = h.CARI_KOD
  WHERE (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
    AND strftime('%Y', h.TARIH) = strftime('%Y', GETDATE()) AND CAST(strftime('%m', h.TARIH) AS INTEGER) BETWEEN IFNULL(:BAS, 1) AND IFNULL(:BIT, 12)),
satis AS (SELECT IFNULL(SUM(BORC), 0) AS TUTAR FROM hareket WHERE TUR = 'B'),
kodlar (SIRA, ISLEM, TUR) AS (
  VALUES (1, 'IADEYUZDE', 'C'), (2, 'CEKODEMEYUZDE', 'G'), (3, 'SENETODEMEYUZDE', 'E'),
         (4, 'NAKITODEMEYUZDE', 'D'), (5, 'HAVALEODEMEYUZDE', 'H'), (6, 'KKARTIODEMEYUZDE', 'K'))
SELECT k.ISLEM AS ISLEM,
       CASE WHEN s.TUTAR > 0
            THEN ROUND(100.0 * (SELECT IFNULL(SUM(h.ALACAK), 0) FROM hareket h WHERE h.TUR = k.TUR) / s.TUTAR, 2)
            ELSE 0 END AS MIKTAR
FROM kodlar k CROSS JOIN satis s
ORDER BY k.SIRA
