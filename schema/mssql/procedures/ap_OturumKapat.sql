-- Logging out: the session ends on the server and its connections are bound to none (the
-- read-only secret stays on the connection but names no session any more).
CREATE OR ALTER PROCEDURE dbo.ap_OturumKapat
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @oturum_id bigint = (SELECT b.oturum_id FROM dbo.tb_oturum_baglantisi AS b
                               WHERE b.baglanti_ozeti = HASHBYTES('SHA2_256',
                                                                  CAST(SESSION_CONTEXT(N'b2b.baglanti') AS nvarchar(64)))
                                 AND b.spid = @@SPID);
  BEGIN TRANSACTION;
  UPDATE dbo.tb_giris_oturumu SET bitis = SYSUTCDATETIME() WHERE oturum_id = @oturum_id AND bitis IS NULL;
  DELETE FROM dbo.tb_oturum_baglantisi WHERE oturum_id = @oturum_id;
  COMMIT TRANSACTION;
  SELECT 0 AS SONUC;
END;
