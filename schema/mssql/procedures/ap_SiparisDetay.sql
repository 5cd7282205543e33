-- The lines of the orders ap_Siparis lists for the same values, by part name. A line's
-- amounts are the money rule's after all nine discounts (its order's general discounts
-- too), with and without the line's VAT, so that the lines add up to the order's totals.
CREATE OR ALTER PROCEDURE dbo.ap_SiparisDetay
  @CARIKOD nvarchar(4000),
  @ONAY nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT x.inckeyno AS inckeyno, x.siparis_no AS siparis_no, x.stok_kodu AS stok_kodu, x.stok_adi AS stok_adi,
         x.miktar AS miktar, x.net_fiat AS net_fiat, x.nettutar AS nettutar,
         x.nettutar + dbo.af_KdvTutari(x.nettutar, x.kdv_orani) AS kdvnettutar, x.KAYIT_ID AS KAYIT_ID,
         x.GONDEREN_ID AS GONDEREN_ID
  FROM (SELECT d.inckeyno AS inckeyno, d.siparis_no AS siparis_no, d.stok_kodu AS stok_kodu,
               COALESCE(k.stok_adi, N'') AS stok_adi, d.miktar AS miktar, d.netfiyat AS net_fiat,
               dbo.af_SatirTutari(d.miktar, d.brutfiyat, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, s.genel_isk1o,
                                  s.genel_isk2o, s.genel_isk3o) AS nettutar,
               d.kdv_orani AS kdv_orani, d.kayit_id AS KAYIT_ID, d.gonderen_id AS GONDEREN_ID
        FROM dbo.tb_siparisdetay d
        JOIN dbo.tb_siparis s ON s.siparis_no = d.siparis_no
        LEFT JOIN dbo.tb_stoksabit k ON k.stok_kodu = d.stok_kodu
        WHERE s.cari_kodu = @CARIKOD
          AND (s.onaylanmis = @ONAY OR (@ONAY = N'H' AND s.onaylanmis = N'X'))) x
  ORDER BY x.stok_adi, x.inckeyno;
END;
