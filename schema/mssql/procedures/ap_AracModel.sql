-- The models of one vehicle make, in alphabetical order.
CREATE OR ALTER PROCEDURE dbo.ap_AracModel
  @MARKA nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT MODEL FROM dbo.TB_ARAC WHERE lower(MARKA COLLATE Latin1_General_100_BIN2) = lower(@MARKA COLLATE Latin1_General_100_BIN2)
  ORDER BY dbo.af_AramaNormal(MODEL) COLLATE Latin1_General_100_BIN2, lower(MODEL COLLATE Latin1_General_100_BIN2);
END;
