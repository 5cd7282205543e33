-- All movements of one part in one branch for the year whose movement table YIL names,
-- oldest first. BAKIYE is the movement's effect on the stock (in minus out), so the sum of
-- the column is what the year left in stock.
CREATE OR ALTER PROCEDURE dbo.ap_GetStokHareket
  @STOKKODU nvarchar(4000),
  @SUBEKODU int,
  @YIL nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT h.INCKEYNO AS INCKEYNO,
         h.STOK_KODU AS STOK_KODU,
         h.STHAR_TARIH AS STHAR_TARIH,
         h.FISNO AS FISNO,
         h.STHAR_HTUR AS STHAR_HTUR,
         h.STHAR_GCKOD AS STHAR_GCKOD,
         h.STHAR_NF AS STHAR_NF,
         h.STHAR_NF * (1 + h.STHAR_KDV / 100) AS KDVLI,
         CASE WHEN h.STHAR_GCKOD = N'G' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_GIRIS_MIK,
         CASE WHEN h.STHAR_GCKOD = N'C' THEN h.STHAR_GCMIK ELSE 0 END AS CLC_CIKIS_MIK,
         h.DEPO_KODU AS DEPO_KODU,
         h.STHAR_ACIKLAMA AS STHAR_ACIKLAMA,
         CASE h.STHAR_GCKOD WHEN N'G' THEN h.STHAR_GCMIK WHEN N'C' THEN -h.STHAR_GCMIK ELSE 0.0 END AS BAKIYE
  FROM dbo.vw_stokhareket_yillar h
  WHERE h.SIRKET = @YIL AND h.STOK_KODU = @STOKKODU AND h.SUBE_KODU = @SUBEKODU AND h.STHAR_HTUR <> N'N'
  ORDER BY h.STHAR_TARIH, h.INCKEYNO;
END;
