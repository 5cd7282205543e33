-- The open requests on order lines, oldest first, with the customer's and the part's names
-- for the office's list.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisBakiyeIslemleri
AS
BEGIN
  SET NOCOUNT ON;
  SELECT b.cari_kod AS cari_kod, COALESCE(c.cari_isim, N'') AS cari_isim, b.islem_tarih AS islem_tarih,
         b.stok_kodu AS stok_kodu, COALESCE(s.stok_adi, N'') AS stok_adi, b.siparis_no AS siparis_no,
         b.kalan_miktar AS kalan_miktar, b.islem AS islem, b.inc_key_no AS inc_key_no
  FROM dbo.tb_siparisbakiyeislem b
  LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = b.cari_kod
  LEFT JOIN dbo.tb_stoksabit s ON s.stok_kodu = b.stok_kodu
  WHERE b.durum = N'A'
  ORDER BY b.islem_tarih, b.inc_key_no;
END;
