-- "Plasiyer Sipariş Analiz": the orders placed in the date range (both days included) for
-- the customers of the salesman (the customer card's salesman code; NULL means all),
-- deleted orders left out, the newest first. KOD1 is the customer's region (his city).
CREATE OR ALTER PROCEDURE dbo.ap_SiparisAnaliz
  @PLASIYERKODU nvarchar(4000),
  @BASLANGIC datetime,
  @BITIS datetime
AS
BEGIN
  SET NOCOUNT ON;
  SELECT c.il AS KOD1, s.siparis_no AS siparis_no, c.cari_kod AS cari_kod, c.cari_isim AS cari_isim, s.tarih AS tarih,
         s.SEVKTIPI AS SEVKTIPI, s.SEVKFIRMA AS SEVKFIRMA, s.entegre_no AS entegre_no, s.onaylanmis AS onaylanmis,
         s.plasiyermi AS plasiyermi, s.plasiyer_kodu AS plasiyer_kodu, s.genel_toplam AS genel_toplam,
         s.siparis_not AS siparis_not, s.siparis_yanit AS siparis_yanit
  FROM dbo.tb_siparis s JOIN dbo.tb_carisabit c ON upper(c.cari_kod) = upper(s.cari_kodu)
  WHERE s.onaylanmis <> N'S' AND (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
    AND s.tarih BETWEEN CAST(@BASLANGIC AS date) AND CAST(@BITIS AS date)
  ORDER BY s.siparis_no DESC;
END;
