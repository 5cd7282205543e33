-- The parts under each brand of ap_CariMarkaAnaliz: the quantity of each part the
-- customer bought in the current year.
CREATE OR ALTER PROCEDURE dbo.ap_CariMarkaAnalizDetay
  @CARIKOD nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT s.marka AS MARKA, s.stok_kodu AS STOK_KODU, s.stok_adi AS STOK_ADI, SUM(h.STHAR_GCMIK) AS MIKTAR
  FROM dbo.TBLSTHAR h JOIN dbo.tb_stoksabit s ON upper(s.stok_kodu) = upper(h.STOK_KODU)
  WHERE h.STHAR_GCKOD = N'C' AND upper(h.STHAR_CARIKOD) = upper(@CARIKOD)
    AND YEAR(h.STHAR_TARIH) = YEAR(GETDATE())
  GROUP BY s.marka, s.stok_kodu, s.stok_adi
  ORDER BY s.marka, 4 DESC, s.stok_kodu;
END;
