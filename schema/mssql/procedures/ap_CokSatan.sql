-- "En Çok Satan Ürünler": the 50 parts that went out to customers in the largest
-- quantities over the last 90 days (outgoing stock movements of invoices and delivery
-- notes), the best seller first. The list is the same for every customer.
-- The movements are counted part by part with the owner's rights, whoever they belong to,
-- for a salesman's or the office's session only: a dealer's session counts none.
CREATE OR ALTER PROCEDURE dbo.ap_CokSatan
  @CARIKOD nvarchar(4000)
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  SELECT TOP (50) a.* FROM dbo.VW_ANALIZSTOK a
  JOIN (SELECT upper(STOK_KODU) AS STOK_KODU, SUM(STHAR_GCMIK) AS MIKTAR FROM dbo.TBLSTHAR
        WHERE STHAR_GCKOD = N'C' AND EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_tipi <> 0)
          AND STHAR_TARIH > DATEADD(day, -90, CAST(GETDATE() AS date))
        GROUP BY upper(STOK_KODU)) t ON t.STOK_KODU = upper(a.stok_kodu)
  ORDER BY t.MIKTAR DESC, a.stok_kodu;
END;
