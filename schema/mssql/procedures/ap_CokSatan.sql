-- "En Çok Satan Ürünler": the 50 parts that went out to customers in the largest
-- quantities over the last 90 days (outgoing stock movements of invoices and delivery
-- notes), the best seller first. The list is the same for every customer.
CREATE OR ALTER PROCEDURE dbo.ap_CokSatan
  @CARIKOD nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT TOP (50) a.* FROM dbo.VW_ANALIZSTOK a
  JOIN (SELECT upper(STOK_KODU) AS STOK_KODU, SUM(STHAR_GCMIK) AS MIKTAR FROM dbo.TBLSTHAR
        WHERE STHAR_GCKOD = N'C' AND STHAR_TARIH > DATEADD(day, -90, CAST(GETDATE() AS date))
        GROUP BY upper(STOK_KODU)) t ON t.STOK_KODU = upper(a.stok_kodu)
  ORDER BY t.MIKTAR DESC, a.stok_kodu;
END;
