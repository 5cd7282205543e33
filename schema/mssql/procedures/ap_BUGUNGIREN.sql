-- "Bugün Giren Ürünler": the catalogue parts that came into stock (an incoming stock
-- movement of the ERP) on any day from ILK to SON, both included. The list is the same
-- for every customer.
-- The movements are counted part by part with the owner's rights, whoever they belong to,
-- for a salesman's or the office's session only: a dealer's session counts none.
CREATE OR ALTER PROCEDURE dbo.ap_BUGUNGIREN
  @CARIKOD nvarchar(4000),
  @ILK datetime,
  @SON datetime
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  SELECT a.* FROM dbo.VW_ANALIZSTOK a
  WHERE EXISTS (SELECT 1 FROM dbo.TBLSTHAR h WHERE h.STOK_KODU = a.stok_kodu AND h.STHAR_GCKOD = N'G' AND EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_tipi <> 0)
                  AND h.STHAR_TARIH BETWEEN CAST(@ILK AS date) AND CAST(@SON AS date))
  ORDER BY a.stok_kodu;
END;
