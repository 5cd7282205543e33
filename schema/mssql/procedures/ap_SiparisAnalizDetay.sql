-- The lines of the orders of ap_SiparisAnaliz (same parameters, same orders), each with
-- its net unit price, net amount and net amount with VAT.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisAnalizDetay
  @PLASIYERKODU nvarchar(4000),
  @BASLANGIC datetime,
  @BITIS datetime
AS
BEGIN
  SET NOCOUNT ON;
  SELECT d.siparis_no AS siparis_no, d.stok_kodu AS stok_kodu, COALESCE(k.stok_adi, N'') AS stok_adi, d.miktar AS miktar,
         COALESCE(k.stok_durum, N'5YOK') AS stok_durum, d.netfiyat AS net_fiat, d.netfiyat * d.miktar AS nettutar,
         d.netfiyat * d.miktar * (1 + d.kdv_orani / 100) AS kdvnettutar
  FROM dbo.tb_siparisdetay d
  JOIN dbo.tb_siparis s ON s.siparis_no = d.siparis_no
  JOIN dbo.tb_carisabit c ON upper(c.cari_kod) = upper(s.cari_kodu)
  LEFT JOIN dbo.tb_stoksabit k ON upper(k.stok_kodu) = upper(d.stok_kodu)
  WHERE s.onaylanmis <> N'S' AND (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
    AND s.tarih BETWEEN CAST(@BASLANGIC AS date) AND CAST(@BITIS AS date)
  ORDER BY d.siparis_no DESC, d.inckeyno;
END;
