-- The customers who owe, of one salesman (of every salesman without a code), with their
-- balance split by how long its parts have been past due: S1 from 60 days before the due
-- date to the due date, then 1-15, 16-30, 31-45, 46-90 and 91-360 days past it. The split
-- walks the balance over the newest debits, as the debt-aging report does.
CREATE OR ALTER PROCEDURE dbo.ap_BolgeYaslandirmaListesi
  @PLASIYERKODU nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT c.bolge AS KOD_ACIKLAMA, c.plasiyer_kodu AS PLASIYER_KODU, c.il AS IL, c.ilce AS ILCE, c.cari_kod AS CARI_KOD,
         c.cari_isim AS CARI_ISIM, c.vade_gunu AS VADE, b.BAKIYE AS BAKIYE,
         dbo.af_YaslandirmaToplami(c.cari_kod, b.BAKIYE, -61, 0) AS S1,
         dbo.af_YaslandirmaToplami(c.cari_kod, b.BAKIYE, 0, 15) AS S2,
         dbo.af_YaslandirmaToplami(c.cari_kod, b.BAKIYE, 15, 30) AS S3,
         dbo.af_YaslandirmaToplami(c.cari_kod, b.BAKIYE, 30, 45) AS S4,
         dbo.af_YaslandirmaToplami(c.cari_kod, b.BAKIYE, 45, 90) AS S5,
         dbo.af_YaslandirmaToplami(c.cari_kod, b.BAKIYE, 90, 360) AS S6
  FROM dbo.tb_carisabit c
  JOIN dbo.VW_CARIBAKIYE b ON b.CARI_KOD = c.cari_kod
  WHERE b.BAKIYE > 0 AND (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
  ORDER BY c.bolge, c.plasiyer_kodu, c.cari_isim, c.cari_kod;
END;
