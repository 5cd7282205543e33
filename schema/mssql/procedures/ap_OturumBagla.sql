-- Binds this connection to the session the login opened: every statement after it sees
-- and changes what the session may. Fails (51001) for a token that is unknown, ended, ran
-- out or belongs to another terminal. The connection's secret goes into its
-- SESSION_CONTEXT read-only, so that nothing the client sends changes it afterwards; a
-- connection bound before (a login after a logout) keeps its secret for the new session.
CREATE OR ALTER PROCEDURE dbo.ap_OturumBagla
  @OTURUM nvarchar(64),
  @TERMINALNO int
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @oturum_id bigint;
  DECLARE @baglanti nvarchar(64) = CAST(SESSION_CONTEXT(N'b2b.baglanti') AS nvarchar(64));
  BEGIN TRANSACTION;
  SELECT @oturum_id = g.oturum_id
  FROM dbo.tb_giris_oturumu AS g WITH (UPDLOCK, HOLDLOCK)
  WHERE g.anahtar_ozeti = HASHBYTES('SHA2_256', COALESCE(@OTURUM, N''))
    AND g.bitis IS NULL AND g.gecerlilik > SYSUTCDATETIME() AND g.terminal_no = @TERMINALNO;
  IF @oturum_id IS NULL
    THROW 51001, N'Oturumunuz sona erdi, lütfen yeniden giriş yapınız.', 1;
  UPDATE dbo.tb_giris_oturumu
  SET son_gorulme = SYSUTCDATETIME(), gecerlilik = DATEADD(minute, dbo.af_OturumSuresi(), SYSUTCDATETIME())
  WHERE oturum_id = @oturum_id;
  -- A binding left by an earlier connection of the same number is gone with it.
  DELETE FROM dbo.tb_oturum_baglantisi WHERE spid = @@SPID;
  IF @baglanti IS NULL
  BEGIN
    SET @baglanti = CONVERT(nvarchar(64), CRYPT_GEN_RANDOM(16), 2);
    EXEC sys.sp_set_session_context @key = N'b2b.baglanti', @value = @baglanti, @read_only = 1;
  END;
  DELETE FROM dbo.tb_oturum_baglantisi WHERE baglanti_ozeti = HASHBYTES('SHA2_256', @baglanti);
  INSERT INTO dbo.tb_oturum_baglantisi (baglanti_ozeti, oturum_id, spid)
  VALUES (HASHBYTES('SHA2_256', @baglanti), @oturum_id, @@SPID);
  COMMIT TRANSACTION;
  SELECT 0 AS SONUC;
END;
