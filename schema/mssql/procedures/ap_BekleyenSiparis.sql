-- Orders waiting for the office: not yet posted, failed transfers included. With KILIT
-- only the orders in that lock state, without it all of them. Oldest first, so that the
-- last row is the newest order.
CREATE OR ALTER PROCEDURE dbo.ap_BekleyenSiparis
  @KILIT nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT CASE WHEN s.kilitli = N'H' THEN N''
              ELSE COALESCE(s.kilit_kullanici, N'') + N': ' + COALESCE(s.kilit_aciklama, N'') END AS KILIT_SEBEP,
         s.siparis_no AS siparis_no, s.tarih AS tarih, s.SEVKTIPI AS SEVKTIPI, s.SEVKFIRMA AS SEVKFIRMA,
         s.kilitli AS kilitli, s.cari_kodu AS cari_kodu, s.muhasebe_onay AS muhasebe_onay,
         COALESCE(c.cari_isim, N'') AS cari_isim, s.genel_toplam AS genel_toplam, s.siparis_not AS siparis_not,
         s.onaylanmis AS ONAYLANMIS, COALESCE(s.kilit_sifre, N'') AS kilit_sifre,
         COALESCE(s.kilit_aciklama, N'') AS KILIT_ACIKLAMA, COALESCE(s.HATAACK, N'') AS HATAACK
  FROM dbo.tb_siparis s
  LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = s.cari_kodu
  WHERE s.onaylanmis IN (N'H', N'X')
    AND (@KILIT IS NULL OR s.kilitli = @KILIT)
  ORDER BY s.siparis_no;
END;
