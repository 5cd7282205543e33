-- "Tahsilat ve İade Analizi": the salesman's customers' returns and collections by kind in
-- the months BAS to BIT of the current year, each as a percentage of their sales invoices
-- in those months (0 when there were none); NULL means every salesman. Account movement
-- kinds: B sales invoice, C return, G cheque, E promissory note, D cash, H bank transfer,
-- K credit card. The six rows always come, in this order.
CREATE OR ALTER PROCEDURE dbo.ap_PlsOdemeAnalizi
  @PLASIYERKODU nvarchar(4000),
  @BAS int,
  @BIT int
AS
BEGIN
  SET NOCOUNT ON;
  WITH hareket AS (
    SELECT h.HAREKET_TURU AS TUR, h.BORC AS BORC, h.ALACAK AS ALACAK
    FROM dbo.TBLCAHAR h JOIN dbo.tb_carisabit c ON upper(c.cari_kod) = upper(h.CARI_KOD)
    WHERE (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
      AND YEAR(h.TARIH) = YEAR(GETDATE()) AND MONTH(h.TARIH) BETWEEN COALESCE(@BAS, 1) AND COALESCE(@BIT, 12)),
  satis AS (SELECT COALESCE(SUM(BORC), 0) AS TUTAR FROM hareket WHERE TUR = N'B'),
  kodlar (SIRA, ISLEM, TUR) AS (
    SELECT v.SIRA, v.ISLEM, v.TUR FROM (VALUES (1, N'IADEYUZDE', N'C'), (2, N'CEKODEMEYUZDE', N'G'), (3, N'SENETODEMEYUZDE', N'E'),
           (4, N'NAKITODEMEYUZDE', N'D'), (5, N'HAVALEODEMEYUZDE', N'H'), (6, N'KKARTIODEMEYUZDE', N'K')) AS v (SIRA, ISLEM, TUR))
  SELECT k.ISLEM AS ISLEM,
         CASE WHEN s.TUTAR > 0
              THEN CAST(ROUND(CAST(100.0 * (SELECT COALESCE(SUM(h.ALACAK), 0) FROM hareket h WHERE h.TUR = k.TUR) / s.TUTAR AS decimal(38, 6)), 2) AS float)
              ELSE 0 END AS MIKTAR
  FROM kodlar k CROSS JOIN satis s
  ORDER BY k.SIRA;
END;
