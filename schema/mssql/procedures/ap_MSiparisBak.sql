-- One customer's ERP order lines still to be delivered, dated within the two days (both
-- included, whatever time of day the bounds carry).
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
         (t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF AS NETTUTAR
  FROM dbo.TBLSIPATRA t
  JOIN dbo.TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.SUBE_KODU = t.SUBE_KODU
  LEFT JOIN dbo.tb_stoksabit k ON k.stok_kodu = t.STOK_KODU
  WHERE m.CARI_KODU = @CARKODS
    AND t.STHAR_FTIRSIP = N'6' AND t.STHAR_GCKOD = N'C' AND t.STHAR_HTUR = N'H'
    AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
    AND t.STHAR_TARIH BETWEEN CAST(@ILKTARIH AS date) AND CAST(@SONTARIH AS date)
  ORDER BY t.STHAR_TARIH, t.FISNO, t.STRA_SIPKONT;
END;
