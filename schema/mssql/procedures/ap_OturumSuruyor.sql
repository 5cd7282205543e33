-- The running program's sign of life, every minute: its session does not run out while
-- the program runs. A session that ended fails with 51001.
CREATE OR ALTER PROCEDURE dbo.ap_OturumSuruyor
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @oturum_id bigint = (SELECT o.oturum_id FROM dbo.af_OturumSatiri() AS o);
  IF @oturum_id IS NULL
    THROW 51001, N'Oturumunuz sona erdi, lütfen yeniden giriş yapınız.', 1;
  UPDATE dbo.tb_giris_oturumu
  SET son_gorulme = SYSUTCDATETIME(), gecerlilik = DATEADD(minute, dbo.af_OturumSuresi(), SYSUTCDATETIME())
  WHERE oturum_id = @oturum_id;
  SELECT 0 AS SONUC;
END;
