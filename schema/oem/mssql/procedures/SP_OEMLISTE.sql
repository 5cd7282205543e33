-- The numbers holding the text, as a number (blanks, dots and dashes ignored) or in the
-- name, of one vehicle make or of every make when OEM is empty. At most five hundred rows:
-- a text that finds more than anyone reads is narrowed by more of the number.
CREATE OR ALTER PROCEDURE dbo.SP_OEMLISTE
  @ACIKLAMA nvarchar(4000),
  @OEM nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT TOP (500) oem, oem_kodu, oem_adi, oem_fiat, OEM_BIRIM AS OEM_BIRIM, OEM_TARIH AS OEM_TARIH
  FROM dbo.tb_oem
  WHERE (COALESCE(@OEM, N'') = N'' OR oem = @OEM)
    AND (CHARINDEX(UPPER(REPLACE(REPLACE(REPLACE(@ACIKLAMA, N' ', N''), N'.', N''), N'-', N''))
                   COLLATE Latin1_General_100_BIN2, oem_arama) > 0
         OR CHARINDEX(UPPER(LTRIM(RTRIM(@ACIKLAMA))), UPPER(oem_adi)) > 0)
  ORDER BY oem, oem_kodu;
END;
