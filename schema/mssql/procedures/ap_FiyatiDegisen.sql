-- "Fiyatı Değişen Ürünler": parts whose list price changed in the last DAY days (today
-- included), from the price history the database keeps. The list is the same for every
-- customer.
CREATE OR ALTER PROCEDURE dbo.ap_FiyatiDegisen
  @CARIKOD nvarchar(4000),
  @DAY int
AS
BEGIN
  SET NOCOUNT ON;
  SELECT a.* FROM dbo.VW_ANALIZSTOK a
  WHERE EXISTS (SELECT 1 FROM dbo.TB_FIYATDEGISIM f WHERE upper(f.STOK_KODU) = upper(a.stok_kodu)
                  AND CAST(f.TARIH AS date) > DATEADD(day, -COALESCE(@DAY, 0), CAST(GETDATE() AS date)))
  ORDER BY a.stok_kodu;
END;
