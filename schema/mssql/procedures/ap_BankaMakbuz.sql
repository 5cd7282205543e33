-- The customer's card payments on the virtual POS, the newest first, with what the
-- printed receipt needs.
CREATE OR ALTER PROCEDURE dbo.ap_BankaMakbuz
  @KOD nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT m.islem_tarihi AS ISLEMTARIHI, m.banka_adi AS BANKAADI, m.taksit_sayisi AS TAKSITSAYISI,
         m.kart_uzerindeki_isim AS KARTUZERINDEKIISIM, m.onay_kodu AS ONAYKODU, m.islem_no AS ISLEMNO,
         m.komisyonlu_tutar AS KOMISYONLUTUTAR, m.cari_kod AS CARI_KOD, COALESCE(c.cari_isim, N'') AS CARI_ISIM,
         m.kart_no AS KARTNO, m.ip_adres AS IPADRES, m.tutar AS TUTAR
  FROM dbo.tb_posmakbuz m
  LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = m.cari_kod
  WHERE m.cari_kod = @KOD
  ORDER BY m.islem_tarihi DESC, m.inc_key_no DESC;
END;
