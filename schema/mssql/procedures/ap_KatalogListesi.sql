-- The external catalogues in the order the distributor gave them.
CREATE OR ALTER PROCEDURE dbo.ap_KatalogListesi
AS
BEGIN
  SET NOCOUNT ON;
  SELECT katalogisim, katalogadres FROM dbo.tb_katalog ORDER BY sira, katalogisim;
END;
