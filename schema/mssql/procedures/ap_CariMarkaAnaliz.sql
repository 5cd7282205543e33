-- "Marka Satış Analizi" of the stock page: what the customer bought in the current year,
-- brand by brand (outgoing stock movements to him at their net prices), the largest first.
CREATE OR ALTER PROCEDURE dbo.ap_CariMarkaAnaliz
  @CARIKOD nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT s.marka AS marka, SUM(h.STHAR_GCMIK * h.STHAR_NF) AS satis_tutari
  FROM dbo.TBLSTHAR h JOIN dbo.tb_stoksabit s ON upper(s.stok_kodu) = upper(h.STOK_KODU)
  WHERE h.STHAR_GCKOD = N'C' AND upper(h.STHAR_CARIKOD) = upper(@CARIKOD)
    AND YEAR(h.STHAR_TARIH) = YEAR(GETDATE())
  GROUP BY s.marka
  ORDER BY satis_tutari DESC, s.marka;
END;
