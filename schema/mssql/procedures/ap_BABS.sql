-- The monthly invoice totals to be declared on the BA (purchases) and BS (sales) forms:
-- per customer, month and kind, the count and the net total (before VAT) of the months
-- that reach the declaration limit of 5,000. Sales invoices (FTIRSIP 1) are BS, purchase
-- invoices (2) BA. Without a customer code, every customer.
CREATE OR ALTER PROCEDURE dbo.ap_BABS
  @CARIKOD nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT f.CARI_KODU AS CARI_KODU, c.cari_isim AS CARI_ISIM, c.vergi_dairesi AS vergi_dairesi, c.vergi_no AS vergi_no,
         CONVERT(nchar(7), f.TARIH, 126) AS AY, COUNT(*) AS BELGE_ADEDI, CASE f.FTIRSIP WHEN 1 THEN N'BS' ELSE N'BA' END AS TIP,
         SUM(f.GENELTOPLAM - f.KDV) AS NETTOPLAM
  FROM dbo.TBLFATUIRS f
  JOIN dbo.tb_carisabit c ON c.cari_kod = f.CARI_KODU
  WHERE f.FTIRSIP IN (1, 2) AND f.TARIH IS NOT NULL AND (@CARIKOD IS NULL OR f.CARI_KODU = @CARIKOD)
  GROUP BY f.CARI_KODU, c.cari_isim, c.vergi_dairesi, c.vergi_no, CONVERT(nchar(7), f.TARIH, 126), f.FTIRSIP
  HAVING SUM(f.GENELTOPLAM - f.KDV) >= 5000
  ORDER BY 5 DESC, 1, 7;
END;
