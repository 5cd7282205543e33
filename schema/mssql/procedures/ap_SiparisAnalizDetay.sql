-- The lines of the orders of ap_SiparisAnaliz (same parameters, same orders), each with
-- its net unit price, net amount and net amount with VAT: the money rule's amounts after
-- all nine discounts (its order's general discounts too).
CREATE OR ALTER PROCEDURE dbo.ap_SiparisAnalizDetay
  @PLASIYERKODU nvarchar(4000),
  @BASLANGIC datetime,
  @BITIS datetime
AS
BEGIN
  SET NOCOUNT ON;
  SELECT x.siparis_no AS siparis_no, x.stok_kodu AS stok_kodu, x.stok_adi AS stok_adi, x.miktar AS miktar,
         x.stok_durum AS stok_durum, x.net_fiat AS net_fiat, x.nettutar AS nettutar,
         x.nettutar + dbo.af_KdvTutari(x.nettutar, x.kdv_orani) AS kdvnettutar
  FROM (SELECT d.siparis_no AS siparis_no, d.inckeyno AS inckeyno, d.stok_kodu AS stok_kodu,
               COALESCE(k.stok_adi, N'') AS stok_adi, d.miktar AS miktar, COALESCE(k.stok_durum, N'5YOK') AS stok_durum,
               d.netfiyat AS net_fiat, d.kdv_orani AS kdv_orani,
               dbo.af_SatirTutari(d.miktar, d.brutfiyat, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, s.genel_isk1o,
                                  s.genel_isk2o, s.genel_isk3o) AS nettutar
        FROM dbo.tb_siparisdetay d
        JOIN dbo.tb_siparis s ON s.siparis_no = d.siparis_no
        JOIN dbo.tb_carisabit c ON upper(c.cari_kod) = upper(s.cari_kodu)
        LEFT JOIN dbo.tb_stoksabit k ON upper(k.stok_kodu) = upper(d.stok_kodu)
        WHERE s.onaylanmis <> N'S' AND (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
          AND s.tarih BETWEEN CAST(@BASLANGIC AS date) AND CAST(@BITIS AS date)) x
  ORDER BY x.siparis_no DESC, x.inckeyno;
END;
