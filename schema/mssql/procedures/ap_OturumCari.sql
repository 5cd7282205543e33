-- The customer the session's user works for from now on. SONUC 0: done; 1: he may not
-- work for that customer (a dealer only for himself, a restricted salesman only for his
-- customers).
CREATE OR ALTER PROCEDURE dbo.ap_OturumCari
  @CARIKOD nvarchar(50)
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @oturum_id bigint;
  DECLARE @tipi int;
  DECLARE @cari nvarchar(50);
  DECLARE @kisit nvarchar(50);
  SELECT @oturum_id = o.oturum_id, @tipi = o.kullanici_tipi, @cari = o.cari_kodu, @kisit = o.kisit
  FROM dbo.af_OturumSatiri() AS o;
  IF @oturum_id IS NULL
    THROW 51001, N'Oturumunuz sona erdi, lütfen yeniden giriş yapınız.', 1;
  IF (@tipi = 0 AND @CARIKOD = @cari)
     OR (@tipi <> 0 AND (@tipi = 2 OR @kisit IS NULL) AND @CARIKOD IS NOT NULL)
     OR (@tipi NOT IN (0, 2) AND EXISTS (SELECT 1 FROM dbo.tb_carisabit AS c
                                         WHERE c.cari_kod = @CARIKOD AND c.plasiyer_kodu = @kisit))
  BEGIN
    UPDATE dbo.tb_giris_oturumu
    SET cari_kodu = @CARIKOD, son_gorulme = SYSUTCDATETIME(),
        gecerlilik = DATEADD(minute, dbo.af_OturumSuresi(), SYSUTCDATETIME())
    WHERE oturum_id = @oturum_id;
    SELECT 0 AS SONUC;
  END;
  ELSE
    SELECT 1 AS SONUC;
END;
