-- The sub-groups of the main groups whose code is like KOD (a main group's code followed
-- by "%", compared without regard to the case of its ASCII letters): code, then name, in
-- the order of their names.
CREATE OR ALTER PROCEDURE dbo.ap_AltKategori
  @KOD nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT ALTGRUP_KODU, ALTGRUP_ISIM FROM dbo.TB_ALTGRUP
  WHERE lower(GRUP_KODU COLLATE Latin1_General_100_BIN2) LIKE lower(@KOD COLLATE Latin1_General_100_BIN2)
  ORDER BY dbo.af_AramaNormal(ALTGRUP_ISIM) COLLATE Latin1_General_100_BIN2, ALTGRUP_ISIM COLLATE Latin1_General_100_BIN2;
END;
