-- "Marka Satış Analizi" of the salesman and sales-support pages: the salesman's sales
-- (outgoing stock movements written under his code, at their net prices) brand by brand,
-- in the months STARTMONTH to ENDMONTH of the current year; a NULL salesman means all.
CREATE OR ALTER PROCEDURE dbo.ap_PlsMarkaAnaliz
  @PLASIYERKODU nvarchar(4000),
  @STARTMONTH int,
  @ENDMONTH int
AS
BEGIN
  SET NOCOUNT ON;
  SELECT s.marka AS marka, SUM(h.STHAR_GCMIK * h.STHAR_NF) AS satis_tutari
  FROM dbo.TBLSTHAR h JOIN dbo.tb_stoksabit s ON upper(s.stok_kodu) = upper(h.STOK_KODU)
  WHERE h.STHAR_GCKOD = N'C' AND (@PLASIYERKODU IS NULL OR h.PLASIYER_KODU = @PLASIYERKODU)
    AND YEAR(h.STHAR_TARIH) = YEAR(GETDATE())
    AND MONTH(h.STHAR_TARIH) BETWEEN COALESCE(@STARTMONTH, 1) AND COALESCE(@ENDMONTH, 12)
  GROUP BY s.marka
  ORDER BY satis_tutari DESC, s.marka;
END;
