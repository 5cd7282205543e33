-- SONUC 0 when OZET is the ERP user's password digest, 1 otherwise (also for an unknown
-- user). Office sessions only.
CREATE OR ALTER PROCEDURE dbo.ap_ErpKullaniciDogrula
  @KULLANICI nvarchar(50),
  @OZET nvarchar(200)
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT EXISTS (SELECT 1 FROM dbo.af_SatirMerkez())
    THROW 51002, N'ERP kullanıcısını yalnızca merkez doğrular.', 1;
  SELECT CASE WHEN EXISTS (SELECT 1 FROM dbo.TBLERPKULLANICI AS e
                           WHERE UPPER(e.KULLANICI) = UPPER(@KULLANICI) AND e.SIFRE_OZET = @OZET) THEN 0
              ELSE 1 END AS SONUC;
END;
