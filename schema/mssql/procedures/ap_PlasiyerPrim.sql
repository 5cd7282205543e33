-- "Plasiyer Prim Hesabı": the salesman's commission over the date range (both days
-- included), document by document. He earns 2 % of the net amount of every sales document
-- written under his code (outgoing stock movements) and gives back 2 % of every return
-- from his customers (incoming stock movements from a customer), shown negative. NULL
-- means every salesman.
CREATE OR ALTER PROCEDURE dbo.ap_PlasiyerPrim
  @PLASIYERKODU nvarchar(4000),
  @BASLAMA datetime,
  @BITIS datetime
AS
BEGIN
  SET NOCOUNT ON;
  SELECT h.TIPI AS TIPI, h.BELGE_NO AS BELGE_NO, h.TARIH AS TARIH, h.CARI_KOD AS CARI_KOD,
         COALESCE(c.cari_isim, N'') AS CARI_ISIM, h.ACIKLAMA AS ACIKLAMA, h.TUTAR AS TUTAR,
         CAST(ROUND(CAST(h.TUTAR * 0.02 AS decimal(38, 6)), 2) AS float) AS PRIM
  FROM (SELECT CASE WHEN STHAR_GCKOD = N'C' THEN N'SATIŞ' ELSE N'İADE' END AS TIPI, FISNO AS BELGE_NO,
               MIN(STHAR_TARIH) AS TARIH, STHAR_CARIKOD AS CARI_KOD,
               CASE WHEN STHAR_GCKOD = N'C' THEN N'Satış belgesi' ELSE N'İade belgesi' END AS ACIKLAMA,
               SUM(CASE WHEN STHAR_GCKOD = N'C' THEN 1 ELSE -1 END * STHAR_GCMIK * STHAR_NF) AS TUTAR
        FROM dbo.TBLSTHAR
        WHERE STHAR_CARIKOD <> N'' AND (@PLASIYERKODU IS NULL OR PLASIYER_KODU = @PLASIYERKODU)
          AND STHAR_TARIH BETWEEN CAST(@BASLAMA AS date) AND CAST(@BITIS AS date)
        GROUP BY STHAR_GCKOD, FISNO, STHAR_CARIKOD) h
  LEFT JOIN dbo.tb_carisabit c ON upper(c.cari_kod) = upper(h.CARI_KOD)
  ORDER BY h.TARIH, h.BELGE_NO;
END;
