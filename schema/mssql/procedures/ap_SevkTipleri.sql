-- The ways of shipment for the order dialog. The dialog keeps its first row for "nothing
-- chosen yet" and refuses to send it, so that row is put first here. With no shipment
-- types at all nothing comes back and the dialog takes a typed text instead.
CREATE OR ALTER PROCEDURE dbo.ap_SevkTipleri
AS
BEGIN
  SET NOCOUNT ON;
  SELECT SEVKTIPI, ACIK
  FROM (SELECT 0 AS grup, 0 AS SIRA, CAST(N'SEÇİNİZ' AS nvarchar(50)) AS SEVKTIPI,
               CAST(N'Sevkiyat şeklini seçiniz' AS nvarchar(200)) AS ACIK
        WHERE EXISTS (SELECT 1 FROM dbo.TB_SEVKTIPLERI)
        UNION ALL
        SELECT 1, SIRA, SEVKTIPI, ACIK FROM dbo.TB_SEVKTIPLERI) AS tipler
  ORDER BY grup, SIRA, SEVKTIPI;
END;
