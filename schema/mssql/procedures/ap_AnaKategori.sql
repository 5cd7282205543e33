-- The main product groups: code, then name, in the order of their names (Turkish letters
-- sorted with their plain letters).
CREATE OR ALTER PROCEDURE dbo.ap_AnaKategori
AS
BEGIN
  SET NOCOUNT ON;
  SELECT GRUP_KODU, GRUP_ISIM FROM dbo.TB_ANAGRUP ORDER BY dbo.af_AramaNormal(GRUP_ISIM) COLLATE Latin1_General_100_BIN2, GRUP_ISIM COLLATE Latin1_General_100_BIN2;
END;
