-- The salt of an ERP user (NULL for an unknown one), for the digest of the password typed;
-- the stored digests never leave the server. Office sessions only.
CREATE OR ALTER PROCEDURE dbo.ap_ErpKullaniciTuzu
  @KULLANICI nvarchar(50)
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT EXISTS (SELECT 1 FROM dbo.af_SatirMerkez())
    THROW 51002, N'ERP kullanıcısını yalnızca merkez doğrular.', 1;
  SELECT (SELECT e.TUZ FROM dbo.TBLERPKULLANICI AS e WHERE UPPER(e.KULLANICI) = UPPER(@KULLANICI)) AS TUZ;
END;
