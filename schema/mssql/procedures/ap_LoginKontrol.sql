-- SONUC: 0 success, 2 a definitions problem (terminal number outside 1..5, account
-- switched off), 7 wrong password. The digests stay on the server: the procedure reads
-- them with its owner's rights (the workstations may not), answers an unknown code exactly
-- like a wrong password, and returns nothing of the account unless the password is right,
-- so the login never tells which codes exist.
CREATE OR ALTER PROCEDURE dbo.ap_LoginKontrol
  @GIRISKODU nvarchar(50),
  @PASS nvarchar(32),
  @TERMINALNO bigint,
  @ISPLASIYER int,
  @ISKONTROL int = NULL
AS
BEGIN
  SET NOCOUNT ON;
  IF COALESCE(@ISPLASIYER, 0) = 0
    SELECT CASE WHEN @TERMINALNO IS NULL OR @TERMINALNO NOT BETWEEN 1 AND 5 THEN 2
                WHEN c.cari_kod IS NULL OR s.sifre IS NULL OR s.sifre <> @PASS OR @PASS IS NULL THEN 7
                WHEN c.b2b_aktif <> N'E' THEN 2
                ELSE 0 END AS SONUC,
           CASE WHEN s.sifre = @PASS THEN c.cari_durumu END AS CARIDURUM,
           CAST(NULL AS nvarchar(100)) AS NETSISADI, CAST(NULL AS nvarchar(200)) AS NETSISFIFRE,
           CAST(NULL AS int) AS KULLANICITIPI, CAST(NULL AS nvarchar(1000)) AS PLSKISIT,
           CAST(NULL AS nvarchar(50)) AS PLSKODU
    FROM (SELECT 1 AS tek) AS t
    LEFT JOIN dbo.tb_carisabit AS c ON c.cari_kod = @GIRISKODU
    OUTER APPLY (SELECT CASE @TERMINALNO WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                                         WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 END AS sifre) AS s;
  ELSE
    SELECT CASE WHEN p.plasiyer_giris_kodu IS NULL OR @PASS IS NULL OR p.sifre <> @PASS THEN 7
                WHEN p.aktif <> N'E' THEN 2
                ELSE 0 END AS SONUC,
           CAST(NULL AS nvarchar(10)) AS CARIDURUM,
           CASE WHEN p.sifre = @PASS THEN p.NETSISADI END AS NETSISADI,
           CASE WHEN p.sifre = @PASS THEN p.NETSISFIFRE END AS NETSISFIFRE,
           CASE WHEN p.sifre = @PASS THEN p.KULLANICITIPI END AS KULLANICITIPI,
           CASE WHEN p.sifre = @PASS THEN p.PLSKISIT END AS PLSKISIT,
           CASE WHEN p.sifre = @PASS THEN p.PLSKODU END AS PLSKODU
    FROM (SELECT 1 AS tek) AS t
    LEFT JOIN dbo.tb_plasiyer AS p ON p.plasiyer_giris_kodu = @GIRISKODU;
END;
