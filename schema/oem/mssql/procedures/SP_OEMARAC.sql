-- The vehicle makes the catalogue holds numbers of, in alphabetical order.
CREATE OR ALTER PROCEDURE dbo.SP_OEMARAC
AS
BEGIN
  SET NOCOUNT ON;
  SELECT oem FROM dbo.tb_oem GROUP BY oem ORDER BY oem;
END;
