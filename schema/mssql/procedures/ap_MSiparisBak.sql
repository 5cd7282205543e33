-- One customer's ERP order lines still to be delivered, dated within the two days (both
-- included, whatever time of day the bounds carry).
-- The amount still to be delivered is the money rule's for the remaining quantity, after
-- the line's discounts and its order's general discounts, before VAT.
CREATE OR ALTER PROCEDURE dbo.ap_MSiparisBak
  @CARKODS nvarchar(4000),
  @ILKTARIH datetime,
  @SONTARIH datetime
AS
BEGIN
  SET NOCOUNT ON;
  SELECT t.FISNO AS FISNO, t.STHAR_TARIH AS sthar_tarih, t.STOK_KODU AS stok_kodu, COALESCE(k.stok_adi, N'') AS stok_Adi,
         COALESCE(k.stok_durum, N'5YOK') AS STOK_DURUM, t.STHAR_GCMIK AS STHAR_GCMIK, t.FIRMA_DOVTUT AS TESLIMMIK,
         t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK, t.STHAR_NF AS NETFIYAT,
         dbo.af_SatirTutari(t.STHAR_GCMIK - t.FIRMA_DOVTUT, t.STHAR_BF, t.STHAR_SATISK * 100000, t.STHAR_SATISK2,
                            t.STRA_SATISK3, t.STRA_SATISK4, t.STRA_SATISK5, t.STRA_SATISK6, m.GEN_ISK1O,
                            m.GEN_ISK2O, m.GEN_ISK3O)
           AS NETTUTAR
  FROM dbo.TBLSIPATRA t
  JOIN dbo.TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.SUBE_KODU = t.SUBE_KODU
  LEFT JOIN dbo.tb_stoksabit k ON k.stok_kodu = t.STOK_KODU
  WHERE m.CARI_KODU = @CARKODS
    AND t.STHAR_FTIRSIP = N'6' AND t.STHAR_GCKOD = N'C' AND t.STHAR_HTUR = N'H'
    AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
    AND t.STHAR_TARIH BETWEEN CAST(@ILKTARIH AS date) AND CAST(@SONTARIH AS date)
  ORDER BY t.STHAR_TARIH, t.FISNO, t.STRA_SIPKONT;
END;
