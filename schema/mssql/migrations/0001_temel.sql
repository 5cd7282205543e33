-- The tables the login, the session and the main window read: customer cards with their
-- terminal passwords, salesmen and office users, the central settings row and the basket;
-- the schema b2b whose views serve the ERP tables with what the program keeps beside
-- them; the check of the ERP's own tables; and the scalar functions the program's
-- statements call.
-- PROCEDURES: ap_LoginKontrol

-- The workstations' login has b2b as its default schema: an unqualified name finds the
-- view of b2b first (an ERP table joined with the program's side table, under the ERP
-- table's name) and the dbo object otherwise. The schema belongs to dbo, so that its views
-- reach the tables through the owner's rights as the procedures do.
IF SCHEMA_ID(N'b2b') IS NULL EXEC sp_executesql N'CREATE SCHEMA b2b AUTHORIZATION dbo';
GO

-- The ERP's tables belong to the ERP: they are expected in the database, never created or
-- altered here. A migration that reads one first checks that it is there with every column
-- the program uses, and stops with the names of what is missing.
CREATE OR ALTER PROCEDURE dbo.b2b_ErpBekle
  @tablo nvarchar(128),
  @kolonlar nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @eksik nvarchar(4000);
  IF OBJECT_ID(N'dbo.' + @tablo, N'U') IS NULL
  BEGIN
    SET @eksik = CONCAT(N'ERP tablosu bulunamadı: dbo.', @tablo);
    THROW 50001, @eksik, 1;
  END;
  SELECT @eksik = STRING_AGG(LTRIM(RTRIM(k.value)), N', ')
  FROM STRING_SPLIT(@kolonlar, N',') AS k
  WHERE COL_LENGTH(N'dbo.' + @tablo, LTRIM(RTRIM(k.value))) IS NULL;
  IF @eksik IS NOT NULL
  BEGIN
    SET @eksik = CONCAT(N'ERP tablosu dbo.', @tablo, N' şu kolonlardan yoksun: ', @eksik);
    THROW 50002, @eksik, 1;
  END;
END;
GO

-- af_EngChange(text, '') folds a text for searching: the Turkish letters, and the
-- characters the lookup's letter mapping turns them into (the Turkish code page's bytes
-- read as Latin-1), become their plain English letters and everything is upper-cased. The
-- case mapping is a Latin collation's, never the database's: a Turkish collation would
-- turn "i" into "İ". The second argument is part of the function's signature only.
CREATE OR ALTER FUNCTION dbo.af_EngChange (@metin nvarchar(4000), @bos nvarchar(4000))
RETURNS nvarchar(4000)
WITH SCHEMABINDING
AS
BEGIN
  RETURN UPPER(TRANSLATE(@metin COLLATE Latin1_General_100_BIN2, N'ŞşÞþİıÝýĞğÐðÜüÖöÇç', N'SSSSIIIIGGGGUUOOCC')
               COLLATE Latin1_General_100_CI_AS);
END;
GO

-- The catalogue search compares texts folded to plain upper-case letters and digits: the
-- Turkish letters (and the code-page characters the lookup's letter mapping gives them)
-- become their English letters, the accented Latin letters lose their accents, and blanks,
-- dots, dashes and every other sign are dropped, so "4 513-208.771" and "4513208771", or
-- "şaft" and "SAFT", are the same text. Letters are upper-cased one by one, so "ß", which
-- has no single upper-case letter, stays as it is. A missing text folds to ''. The result
-- compares byte by byte (a binary collation), whatever the database's language.
CREATE OR ALTER FUNCTION dbo.af_AramaNormal (@metin nvarchar(4000))
RETURNS nvarchar(4000)
WITH SCHEMABINDING
AS
BEGIN
  DECLARE @sonuc nvarchar(4000) = N'';
  DECLARE @harf nchar(1);
  DECLARE @i int = 1;
  DECLARE @uzunluk int;
  IF @metin IS NULL
    RETURN N'';
  SET @metin = TRANSLATE(@metin COLLATE Latin1_General_100_BIN2, N'ŞşÞþİıÝýĞğÐð', N'SSSSIIIIGGGG');
  SET @metin = TRANSLATE(@metin,
    N'ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäåçèéêëìíîïñòóôõöùúûüÿĀāĂăĄąĆćĈĉĊċČčĎďĒēĔĕĖėĘęĚěĜĝĠġĢģĤĥĨĩĪīĬĭĮįĴĵĶķĹĺĻļĽľŃńŅņŇňŌōŎŏŐőŔŕŖŗŘřŚśŜŝŠšŢţŤťŨũŪūŬŭŮůŰűŲųŴŵŶŷŸŹźŻżŽžƠơƯưǍǎǏǐǑǒǓǔǕǖǗǘǙǚǛǜǞǟǠǡǦǧǨǩǪǫǬǭǰǴǵǸǹǺǻȀȁȂȃȄȅȆȇȈȉȊȋȌȍȎȏȐȑȒȓȔȕȖȗȘșȚțȞȟȦȧȨȩȪȫȬȭȮȯȰȱȲȳ',
    N'AAAAAACEEEEIIIINOOOOOUUUUaaaaaaceeeeiiiinooooouuuuyAaAaAaCcCcCcCcDdEeEeEeEeEeGgGgGgHhIiIiIiIiJjKkLlLlLlNnNnNnOoOoOoRrRrRrSsSsSsTtTtUuUuUuUuUuUuWwYyYZzZzZzOoUuAaIiOoUuUuUuUuUuAaAaGgKkOoOojGgNnAaAaAaEeEeIiIiOoOoRrRrUuUuSsTtHhAaEeOoOoOoOoYy');
  SET @uzunluk = LEN(@metin + N'x') - 1;
  WHILE @i <= @uzunluk
  BEGIN
    SET @harf = SUBSTRING(@metin, @i, 1);
    -- A letter is a character with two cases (and ß); digits and the fractions stay too.
    IF @harf LIKE N'[0-9]' OR @harf IN (N'ß', N'¹', N'²', N'³', N'¼', N'½', N'¾')
       OR UPPER(@harf COLLATE Latin1_General_100_CI_AS) COLLATE Latin1_General_100_BIN2
          <> LOWER(@harf COLLATE Latin1_General_100_CI_AS) COLLATE Latin1_General_100_BIN2
      SET @sonuc = @sonuc + UPPER(@harf COLLATE Latin1_General_100_CI_AS);
    SET @i = @i + 1;
  END;
  RETURN @sonuc COLLATE Latin1_General_100_BIN2;
END;
GO

-- A list of codes separated by commas or semicolons, each folded, joined by blanks: the
-- blank keeps the end of one code from reading as the start of the next.
CREATE OR ALTER FUNCTION dbo.af_AramaListe (@metin nvarchar(4000))
RETURNS nvarchar(4000)
WITH SCHEMABINDING
AS
BEGIN
  DECLARE @sonuc nvarchar(4000) = N'';
  DECLARE @parca nvarchar(4000);
  DECLARE @kalan nvarchar(4000) = TRANSLATE(COALESCE(@metin, N''), N';', N',');
  DECLARE @yer int;
  WHILE LEN(@kalan + N'x') > 1
  BEGIN
    SET @yer = CHARINDEX(N',', @kalan);
    IF @yer = 0
      SET @yer = LEN(@kalan + N'x');
    SET @parca = dbo.af_AramaNormal(LEFT(@kalan, @yer - 1));
    IF @parca <> N''
      SET @sonuc = CASE WHEN @sonuc = N'' THEN @parca ELSE @sonuc + N' ' + @parca END;
    SET @kalan = SUBSTRING(@kalan, @yer + 1, 4000);
  END;
  RETURN @sonuc COLLATE Latin1_General_100_BIN2;
END;
GO

-- af_KodListesi(text): the stock codes of a list written as "('A1','B2')", in their order.
-- Only what stands between single quotes counts (a doubled quote is a quote in the code, a
-- quote left open drops what follows it); everything else is ignored, so the list is read
-- as data and nothing in it can act as SQL.
CREATE OR ALTER FUNCTION dbo.af_KodListesi (@metin nvarchar(4000))
RETURNS @kodlar TABLE (sira int NOT NULL, kod nvarchar(4000) NOT NULL)
WITH SCHEMABINDING
AS
BEGIN
  DECLARE @i int = 1;
  DECLARE @uzunluk int = LEN(COALESCE(@metin, N'') + N'x') - 1;
  DECLARE @kod nvarchar(4000);
  DECLARE @kapandi bit;
  DECLARE @sira int = 0;
  WHILE @i <= @uzunluk
  BEGIN
    IF SUBSTRING(@metin, @i, 1) = N''''
    BEGIN
      SET @kod = N'';
      SET @kapandi = 0;
      SET @i = @i + 1;
      WHILE @i <= @uzunluk
      BEGIN
        IF SUBSTRING(@metin, @i, 1) <> N''''
          SET @kod = @kod + SUBSTRING(@metin, @i, 1);
        ELSE IF @i < @uzunluk AND SUBSTRING(@metin, @i + 1, 1) = N''''
        BEGIN
          SET @kod = @kod + N'''';
          SET @i = @i + 1;
        END;
        ELSE
        BEGIN
          SET @kapandi = 1;
          BREAK;
        END;
        SET @i = @i + 1;
      END;
      IF @kapandi = 1
      BEGIN
        SET @sira = @sira + 1;
        INSERT INTO @kodlar (sira, kod) VALUES (@sira, @kod);
      END;
    END;
    SET @i = @i + 1;
  END;
  RETURN;
END;
GO

CREATE TABLE dbo.tb_carisabit (
  cari_kod nvarchar(50) NOT NULL CONSTRAINT pk_carisabit PRIMARY KEY,
  cari_isim nvarchar(200) NOT NULL CONSTRAINT df_carisabit_cari_isim DEFAULT (N''),
  cari_durumu nvarchar(10) NOT NULL CONSTRAINT df_carisabit_cari_durumu DEFAULT (N'A'),
  kosul_kodu nvarchar(50) NOT NULL CONSTRAINT df_carisabit_kosul_kodu DEFAULT (N''),
  adres1 nvarchar(400) NOT NULL CONSTRAINT df_carisabit_adres1 DEFAULT (N''),
  il nvarchar(100) NOT NULL CONSTRAINT df_carisabit_il DEFAULT (N''),
  ilce nvarchar(100) NOT NULL CONSTRAINT df_carisabit_ilce DEFAULT (N''),
  tel1 nvarchar(50) NOT NULL CONSTRAINT df_carisabit_tel1 DEFAULT (N''),
  KULL1S nvarchar(50) NOT NULL CONSTRAINT df_carisabit_kull1s DEFAULT (N''),
  plasiyer_kodu nvarchar(50) NOT NULL CONSTRAINT df_carisabit_plasiyer_kodu DEFAULT (N''),
  -- Whether the customer may log in at all; an account switched off answers "definitions
  -- problem" rather than "wrong password".
  b2b_aktif nvarchar(1) NOT NULL CONSTRAINT df_carisabit_b2b_aktif DEFAULT (N'E'),
  -- MD5 digests (32 upper-case hexadecimal digits) of the password of terminals 1 to 5.
  -- The workstations may not read them; ap_LoginKontrol compares them.
  sifre1 nvarchar(32) NULL,
  sifre2 nvarchar(32) NULL,
  sifre3 nvarchar(32) NULL,
  sifre4 nvarchar(32) NULL,
  sifre5 nvarchar(32) NULL
);
GO

CREATE TABLE dbo.tb_plasiyer (
  plasiyer_giris_kodu nvarchar(50) NOT NULL CONSTRAINT pk_plasiyer PRIMARY KEY,
  plasiyer_adi nvarchar(200) NOT NULL CONSTRAINT df_plasiyer_plasiyer_adi DEFAULT (N''),
  sifre nvarchar(32) NOT NULL,
  aktif nvarchar(1) NOT NULL CONSTRAINT df_plasiyer_aktif DEFAULT (N'E'),
  -- 1 field salesman, 2 office user (3 and 4 are salesmen who change their password in
  -- the customer record).
  KULLANICITIPI int NOT NULL CONSTRAINT df_plasiyer_kullanicitipi DEFAULT (1),
  NETSISADI nvarchar(100) NOT NULL CONSTRAINT df_plasiyer_netsisadi DEFAULT (N''),
  -- The ERP password in the program's own encoding; the login decodes it.
  NETSISFIFRE nvarchar(200) NOT NULL CONSTRAINT df_plasiyer_netsisfifre DEFAULT (N''),
  -- Condition fragment appended to the customer lookup, beginning with "and".
  PLSKISIT nvarchar(1000) NOT NULL CONSTRAINT df_plasiyer_plskisit DEFAULT (N''),
  PLSKODU nvarchar(50) NOT NULL CONSTRAINT df_plasiyer_plskodu DEFAULT (N'')
);
GO

CREATE TABLE dbo.tb_ayarlar (
  teccat_adres nvarchar(400) NULL,
  vtsunucu_dbase nvarchar(200) NULL,
  WEBADRESI nvarchar(400) NULL,
  SERINO nvarchar(50) NULL,
  MESAJ_GOSSIK int NULL,
  VERSIYON nvarchar(50) NULL,
  YAZIHIZI int NULL,
  SUBE_KODU int NULL,
  DEPO_KODU int NULL,
  ISK1NAME nvarchar(100) NULL,
  ISK2NAME nvarchar(100) NULL,
  ISK3NAME nvarchar(100) NULL,
  ISK4NAME nvarchar(100) NULL,
  ISK5NAME nvarchar(100) NULL,
  ISK6NAME nvarchar(100) NULL,
  KMPISKONTOSU nvarchar(100) NULL,
  SANALPOS_ISACTIVE int NULL,
  SANALPOS_WEB_ADRES nvarchar(400) NULL,
  CEPISKNAME nvarchar(100) NULL,
  DOVIZ_ISVISIBLE int NULL,
  FATURA_KILIT int NULL,
  FATURA_MESAJ nvarchar(max) NULL,
  TUM_KILIT int NULL,
  TUM_MESAJ nvarchar(max) NULL,
  WEBOEM int NULL,
  BANNER_SURE int NULL,
  BANNER_TEKRAR int NULL,
  YAZI_TEKRAR int NULL,
  VADE_UYARI int NULL,
  VADE_ALTLIMIT float NULL,
  VADE_GECMISGUN int NULL,
  VADE_MESAJ nvarchar(max) NULL,
  SERIOTOGELSIN nvarchar(10) NULL,
  MUHASEBEONAY nvarchar(10) NULL,
  YASLANDIRMACIKSIN nvarchar(10) NULL,
  MUSTERIISIM nvarchar(10) NULL,
  YURUYENYAZI nvarchar(10) NULL,
  ALTBANNER nvarchar(10) NULL,
  FIYATSEKMESI nvarchar(10) NULL,
  MUADILGELSIN nvarchar(10) NULL,
  SIPARIS_UYARISI nvarchar(10) NULL,
  USTBANNER nvarchar(10) NULL
);
GO

CREATE TABLE dbo.tb_sepet (
  inckeyno int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_sepet PRIMARY KEY,
  cari_kodu nvarchar(50) NOT NULL,
  stok_kodu nvarchar(50) NOT NULL,
  miktar float NOT NULL CONSTRAINT df_sepet_miktar DEFAULT (0),
  plasiyermi nvarchar(1) NOT NULL CONSTRAINT df_sepet_plasiyermi DEFAULT (N'H'),
  plasiyer_kodu nvarchar(50) NOT NULL CONSTRAINT df_sepet_plasiyer_kodu DEFAULT (N''),
  terminal_no int NOT NULL CONSTRAINT df_sepet_terminal_no DEFAULT (1),
  cep_isk float NOT NULL CONSTRAINT df_sepet_cep_isk DEFAULT (0),
  kayit_id nvarchar(50) NOT NULL CONSTRAINT df_sepet_kayit_id DEFAULT (N''),
  sp_not nvarchar(1000) NOT NULL CONSTRAINT df_sepet_sp_not DEFAULT (N''),
  ACILSEVK int NOT NULL CONSTRAINT df_sepet_acilsevk DEFAULT (0),
  sp_onay int NOT NULL CONSTRAINT df_sepet_sp_onay DEFAULT (1),
  kayit_zamani datetime NOT NULL CONSTRAINT df_sepet_kayit_zamani DEFAULT (GETDATE())
);
CREATE INDEX ix_sepet_cari ON dbo.tb_sepet (cari_kodu, stok_kodu);
GO

-- af_YaslandirmaToplami needs the ERP's account movements, which come with the basket's
-- migration; it is made there.
