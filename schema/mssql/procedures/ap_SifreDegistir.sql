-- The logged-in user changes his own password: ESKI and YENI are the digests of the old
-- and the new password, KOD the salesman's login code (PLASIYERMI) or the customer code.
-- SONUC: 0 changed, 1 the old password is wrong (also for an unknown salesman), 2 no
-- customer record, 3 a terminal without a password column. The digests are checked and
-- written here with the owner's rights, as the workstations may not read them; the
-- customer's column is chosen from the checked terminal number, never from text. A user
-- changes his own password only: the salesman's code or the customer and terminal of his
-- session; anything else is refused before a digest is compared.
CREATE OR ALTER PROCEDURE dbo.ap_SifreDegistir
  @KOD nvarchar(50),
  @PLASIYERMI int,
  @TERMINALNO int,
  @ESKI nvarchar(32),
  @YENI nvarchar(32)
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @sonuc int;
  IF NOT EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o
                 WHERE CASE WHEN COALESCE(@PLASIYERMI, 0) <> 0
                            THEN CASE WHEN o.kullanici_tipi <> 0 AND o.kullanici_kodu = @KOD THEN 1 ELSE 0 END
                            ELSE CASE WHEN o.cari_kodu = @KOD AND o.terminal_no = @TERMINALNO THEN 1 ELSE 0 END
                       END = 1)
    THROW 51002, N'Yalnızca kendi şifrenizi değiştirebilirsiniz.', 1;
  IF COALESCE(@PLASIYERMI, 0) <> 0
  BEGIN
    UPDATE dbo.tb_plasiyer SET sifre = @YENI WHERE plasiyer_giris_kodu = @KOD AND sifre = @ESKI;
    SET @sonuc = CASE WHEN @@ROWCOUNT > 0 THEN 0 ELSE 1 END;
  END;
  ELSE IF @TERMINALNO IS NULL OR @TERMINALNO NOT BETWEEN 1 AND 5
    SET @sonuc = 3;
  ELSE IF NOT EXISTS (SELECT 1 FROM dbo.tb_carisabit WHERE cari_kod = @KOD)
    SET @sonuc = 2;
  ELSE
  BEGIN
    UPDATE dbo.tb_carisabit
    SET sifre1 = CASE @TERMINALNO WHEN 1 THEN @YENI ELSE sifre1 END,
        sifre2 = CASE @TERMINALNO WHEN 2 THEN @YENI ELSE sifre2 END,
        sifre3 = CASE @TERMINALNO WHEN 3 THEN @YENI ELSE sifre3 END,
        sifre4 = CASE @TERMINALNO WHEN 4 THEN @YENI ELSE sifre4 END,
        sifre5 = CASE @TERMINALNO WHEN 5 THEN @YENI ELSE sifre5 END
    WHERE cari_kod = @KOD
      AND CASE @TERMINALNO WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3
                           WHEN 4 THEN sifre4 WHEN 5 THEN sifre5 END = @ESKI;
    SET @sonuc = CASE WHEN @@ROWCOUNT > 0 THEN 0 ELSE 1 END;
  END;
  SELECT @sonuc AS SONUC;
END;
