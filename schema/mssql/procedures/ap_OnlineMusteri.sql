-- "Online Müşteri": the customers of the salesman (NULL: every salesman) whose program is
-- connected now to this installation's service (COMPANY, the brand short name; NULL:
-- every brand). A session counts as connected while its keep-alive, sent every minute,
-- is less than two minutes old. SORGU_SAYISI counts the customer's searches since the
-- session began; AKTIF_SURE is the session's minutes up to its last keep-alive, PERIOD the
-- time since it began as hours:minutes.
CREATE OR ALTER PROCEDURE dbo.ap_OnlineMusteri
  @PLASIYERKODU nvarchar(4000),
  @COMPANY nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT o.CARI_KOD AS cari_kod, COALESCE(c.cari_isim, N'') AS cari_isim, o.UIP AS UIP, o.UTERM AS UTERM,
         o.UVERSIYON AS UVERSIYON,
         (SELECT COUNT(*) FROM dbo.TB_ARAMA a WHERE upper(a.KULLID) = upper(o.CARI_KOD) AND a.TARIH >= o.UTIME) AS SORGU_SAYISI,
         CAST(ROUND(DATEDIFF(second, o.UTIME, o.SONPING) / 60.0, 0) AS int) AS AKTIF_SURE, o.UTIME AS UTIME,
         RIGHT(CONCAT(N'0', DATEDIFF(second, o.UTIME, GETDATE()) / 3600), 2) + N':'
           + RIGHT(CONCAT(N'0', DATEDIFF(second, o.UTIME, GETDATE()) / 60 % 60), 2) AS PERIOD
  FROM dbo.TB_OTURUM o
  LEFT JOIN dbo.tb_carisabit c ON upper(c.cari_kod) = upper(o.CARI_KOD)
  WHERE o.SONPING > DATEADD(minute, -2, GETDATE())
    AND (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
    AND (COALESCE(@COMPANY, N'') = N'' OR o.FIRMA = @COMPANY)
  ORDER BY o.UTIME;
END;
