-- "Bugün Giren Ürünler": the catalogue parts that came into stock (an incoming stock
-- movement of the ERP) on any day from ILK to SON, both included. The list is the same
-- for every customer.
CREATE OR ALTER PROCEDURE dbo.ap_BUGUNGIREN
  @CARIKOD nvarchar(4000),
  @ILK datetime,
  @SON datetime
AS
BEGIN
  SET NOCOUNT ON;
  SELECT a.* FROM dbo.VW_ANALIZSTOK a
  WHERE EXISTS (SELECT 1 FROM dbo.TBLSTHAR h WHERE h.STOK_KODU = a.stok_kodu AND h.STHAR_GCKOD = N'G'
                  AND h.STHAR_TARIH BETWEEN CAST(@ILK AS date) AND CAST(@SON AS date))
  ORDER BY a.stok_kodu;
END;
