-- SONUC: 0 success, 2 a definitions problem (terminal number outside 1..5, account
-- switched off), 7 wrong password. The digests stay on the server: the procedure reads
-- them with its owner's rights (the workstations may not), answers an unknown code exactly
-- like a wrong password, and returns nothing of the account unless the password is right,
-- so the login never tells which codes exist. A success opens the user's session on the
-- server; OTURUM is its token, which the workstation binds its connections to. The ERP
-- user and password reach an office user only; a salesman's restriction goes into his
-- session (the customers whose salesman code is his PLSKODU).
CREATE OR ALTER PROCEDURE dbo.ap_LoginKontrol
  @GIRISKODU nvarchar(50),
  @PASS nvarchar(32),
  @TERMINALNO bigint,
  @ISPLASIYER int,
  @ISKONTROL int = NULL
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @sonuc int;
  DECLARE @dogru bit = 0;
  DECLARE @caridurum nvarchar(10);
  DECLARE @aktif nvarchar(1);
  DECLARE @netsisadi nvarchar(100);
  DECLARE @netsisfifre nvarchar(200);
  DECLARE @tipi int;
  DECLARE @plskisit nvarchar(1000);
  DECLARE @plskodu nvarchar(50);
  DECLARE @oturum nvarchar(64);
  IF COALESCE(@ISPLASIYER, 0) = 0
  BEGIN
    SELECT @dogru = CASE WHEN @PASS IS NOT NULL
                           AND @PASS = CASE @TERMINALNO WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                                                        WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 END THEN 1
                         ELSE 0 END,
           @caridurum = c.cari_durumu, @aktif = c.b2b_aktif
    FROM dbo.tb_carisabit AS c
    WHERE c.cari_kod = @GIRISKODU;
    SET @sonuc = CASE WHEN @TERMINALNO IS NULL OR @TERMINALNO NOT BETWEEN 1 AND 5 THEN 2
                      WHEN @dogru = 0 THEN 7
                      WHEN @aktif <> N'E' THEN 2
                      ELSE 0 END;
    IF @dogru = 0
      SET @caridurum = NULL;
    IF @sonuc = 0
      EXEC dbo.b2b_OturumAc 0, @GIRISKODU, @GIRISKODU, NULL, @TERMINALNO, @oturum OUTPUT;
  END;
  ELSE
  BEGIN
    SELECT @dogru = CASE WHEN @PASS IS NOT NULL AND p.sifre = @PASS THEN 1 ELSE 0 END, @aktif = p.aktif,
           @tipi = p.KULLANICITIPI, @plskisit = p.PLSKISIT, @plskodu = p.PLSKODU,
           @netsisadi = p.NETSISADI, @netsisfifre = p.NETSISFIFRE
    FROM dbo.tb_plasiyer AS p
    WHERE p.plasiyer_giris_kodu = @GIRISKODU;
    SET @sonuc = CASE WHEN @dogru = 0 THEN 7 WHEN @aktif <> N'E' THEN 2 ELSE 0 END;
    SET @caridurum = NULL;
    IF @dogru = 0 OR @tipi <> 2
      SELECT @netsisadi = NULL, @netsisfifre = NULL;
    IF @dogru = 0
      SELECT @tipi = NULL, @plskisit = NULL, @plskodu = NULL;
    -- A salesman works at terminal 1, whatever the workstation was provisioned with.
    IF @sonuc = 0
    BEGIN
      DECLARE @kisit nvarchar(50) = CASE WHEN @plskisit <> N'' THEN @plskodu END;
      EXEC dbo.b2b_OturumAc @tipi, @GIRISKODU, NULL, @kisit, 1, @oturum OUTPUT;
    END;
  END;
  SELECT @sonuc AS SONUC, @caridurum AS CARIDURUM, @netsisadi AS NETSISADI, @netsisfifre AS NETSISFIFRE,
         @tipi AS KULLANICITIPI, @plskisit AS PLSKISIT, @plskodu AS PLSKODU, @oturum AS OTURUM;
END;
