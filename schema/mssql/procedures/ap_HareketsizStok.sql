-- "Hareketsiz Stok": parts on stock that had no stock movement at all, in or out, in the
-- last DAY days (today included): the slow movers a salesman should offer. The list is the
-- same for every customer.
-- The movements are counted part by part with the owner's rights, whoever they belong to,
-- for a salesman's or the office's session only: a dealer's session counts none.
CREATE OR ALTER PROCEDURE dbo.ap_HareketsizStok
  @CARIKOD nvarchar(4000),
  @DAY int
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  SELECT a.* FROM dbo.VW_ANALIZSTOK a
  JOIN dbo.tb_stoksabit s ON s.stok_kodu = a.stok_kodu
  WHERE s.stok_bakiye > 0
    AND NOT EXISTS (SELECT 1 FROM dbo.TBLSTHAR h WHERE EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_tipi <> 0) AND upper(h.STOK_KODU) = upper(a.stok_kodu)
                      AND h.STHAR_TARIH > DATEADD(day, -COALESCE(@DAY, 0), CAST(GETDATE() AS date)))
  ORDER BY a.stok_kodu;
END;
