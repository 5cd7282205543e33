-- The vehicle makes of the search's make box, in alphabetical order (Turkish letters
-- sorted with their plain letters).
CREATE OR ALTER PROCEDURE dbo.ap_AracMarka
AS
BEGIN
  SET NOCOUNT ON;
  SELECT MARKA FROM dbo.TB_ARAC GROUP BY MARKA ORDER BY dbo.af_AramaNormal(MARKA) COLLATE Latin1_General_100_BIN2, lower(MARKA COLLATE Latin1_General_100_BIN2);
END;
