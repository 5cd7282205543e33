-- The lines of the orders ap_Siparis lists for the same values, by part name.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisDetay
  @CARIKOD nvarchar(4000),
  @ONAY nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT d.inckeyno AS inckeyno, d.siparis_no AS siparis_no, d.stok_kodu AS stok_kodu,
         COALESCE(k.stok_adi, N'') AS stok_adi, d.miktar AS miktar, d.netfiyat AS net_fiat,
         d.netfiyat * d.miktar AS nettutar, d.netfiyat * d.miktar * (1 + d.kdv_orani / 100) AS kdvnettutar,
         d.kayit_id AS KAYIT_ID, d.gonderen_id AS GONDEREN_ID
  FROM dbo.tb_siparisdetay d
  JOIN dbo.tb_siparis s ON s.siparis_no = d.siparis_no
  LEFT JOIN dbo.tb_stoksabit k ON k.stok_kodu = d.stok_kodu
  WHERE s.cari_kodu = @CARIKOD
    AND (s.onaylanmis = @ONAY OR (@ONAY = N'H' AND s.onaylanmis = N'X'))
  ORDER BY COALESCE(k.stok_adi, N''), d.inckeyno;
END;
