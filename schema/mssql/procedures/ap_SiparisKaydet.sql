-- Turns the ticked lines of a basket (one user's, or with TUMU the customer's whole
-- basket) into a waiting order, and takes those lines out of the basket.
--
-- One transaction: an error anywhere leaves neither order nor change to the basket. Many
-- workstations write at once here, so the procedure orders its own steps: first it waits
-- for any other send of the same customer's basket to finish (an application lock on the
-- customer code, held to the end of the transaction), then it takes update locks on the
-- lines it is about to order, so that a tick or a quantity changed at the same moment
-- either lands before the order reads the lines or waits until they have left the basket.
-- A second send of the same basket finds no ticked line left and creates nothing. The
-- result tells the caller the new order's number, or 0 when there was nothing to order.
--
-- The order is urgent ("A") when any of its lines asks for urgent dispatch. A line's
-- pocket discount is compounded into its fourth discount (the basket's ISK4), so that the
-- six discounts give the line's net price wherever the order is priced again. The totals
-- are the sums of the lines' amounts as the basket showed them (the money rule: each line
-- exactly its kuruş, summed as decimals).
CREATE OR ALTER PROCEDURE dbo.ap_SiparisKaydet
  @CARIKOD nvarchar(50),
  @PLASIYERMI nvarchar(1),
  @PLASIYERKODU nvarchar(50),
  @TERMINALNO int,
  @TUMU int,
  @SIPARISNOT nvarchar(2000),
  @ODEMESEKLI nvarchar(200),
  @SEVKFIRMA nvarchar(200),
  @EKSIPNO nvarchar(100),
  @CARIISIM nvarchar(200),
  @ADRES nvarchar(400),
  @ILCEIL nvarchar(200),
  @VERGIDANO nvarchar(100),
  @GONDERENID nvarchar(50)
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @kilit int;
  DECLARE @kaynak nvarchar(255) = CONCAT(N'b2b.sepet.', @CARIKOD);
  DECLARE @siparis_no int = 0;
  DECLARE @kosul_kodu nvarchar(50);
  DECLARE @satirlar TABLE (inckeyno int NOT NULL PRIMARY KEY);

  BEGIN TRANSACTION;
  EXEC @kilit = sp_getapplock @Resource = @kaynak, @LockMode = N'Exclusive', @LockOwner = N'Transaction';
  IF @kilit < 0
    THROW 50010, N'Sepet başka bir iş istasyonundan gönderiliyor, tekrar deneyiniz.', 1;

  INSERT INTO @satirlar (inckeyno)
  SELECT b.inckeyno
  FROM dbo.tb_sepet AS b WITH (UPDLOCK, HOLDLOCK)
  WHERE b.cari_kodu = @CARIKOD
    AND COALESCE(b.sp_onay, 0) <> 0
    AND (COALESCE(@TUMU, 0) <> 0
         OR (b.plasiyermi = COALESCE(@PLASIYERMI, N'') AND b.plasiyer_kodu = COALESCE(@PLASIYERKODU, N'')
             AND b.terminal_no = @TERMINALNO));

  IF EXISTS (SELECT 1 FROM @satirlar)
  BEGIN
    SET @kosul_kodu = COALESCE((SELECT c.kosul_kodu FROM dbo.tb_carisabit AS c WHERE c.cari_kod = @CARIKOD), N'');
    SELECT s.*
    INTO #satir
    FROM dbo.VW_SEPET AS s
    WHERE s.inckeyno IN (SELECT inckeyno FROM @satirlar);

    INSERT INTO dbo.tb_siparis (cari_kodu, kayit_carikodu, kayit_tarih, tarih, plasiyermi, plasiyer_kodu, GONDERENID,
                                terminal_no, siparis_not, brut_toplam, iskonto, kdv, genel_toplam, kosul_kodu,
                                SEVKTIPI, SEVKFIRMA, ODEMESEKLI, EKSIPNO, CARIISIM, ADRES, ILCEIL, VERGIDANO,
                                onaylanmis, muhasebe_onay, kilitli)
    SELECT @CARIKOD, @CARIKOD, GETDATE(), CAST(GETDATE() AS date), COALESCE(@PLASIYERMI, N'H'),
           COALESCE(@PLASIYERKODU, N''), COALESCE(@GONDERENID, N''), @TERMINALNO, COALESCE(@SIPARISNOT, N''),
           SUM(BRUTTOPLAM), SUM(BRUTTOPLAM) - SUM(NETTOPLAM), SUM(KDVTUTARI), SUM(NETTOPLAM) + SUM(KDVTUTARI),
           @kosul_kodu, CASE WHEN MAX(CASE WHEN COALESCE(ACILSEVK, 0) <> 0 THEN 1 ELSE 0 END) = 1 THEN N'A' ELSE N'N' END,
           COALESCE(@SEVKFIRMA, N''), COALESCE(@ODEMESEKLI, N''), COALESCE(@EKSIPNO, N''), COALESCE(@CARIISIM, N''),
           COALESCE(@ADRES, N''), COALESCE(@ILCEIL, N''), COALESCE(@VERGIDANO, N''), N'H', N'H', N'H'
    FROM #satir;
    SET @siparis_no = SCOPE_IDENTITY();

    INSERT INTO dbo.tb_siparisdetay (siparis_no, kayit_tarih, stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani, isk1,
                                     isk2, isk3, isk4, isk5, isk6, cep_isk, liste_fiat, doviz_tipi, cari_kodu,
                                     kosul_kodu, kayit_id, gonderen_id, terminal_no, sp_not, ACILSEVK)
    SELECT @siparis_no, GETDATE(), s.stok_kodu, s.miktar, s.Liste_fiat, s.NETMALIYET, s.KDV_ORANI, s.ORAN1, s.ORAN2,
           s.ORAN3, s.ISK4, s.ORAN5, s.ORAN6, s.cep_isk, s.katalog_fiat, s.doviz_tipi, s.cari_kodu, @kosul_kodu, s.kayit_id,
           COALESCE(@GONDERENID, N''), s.terminal_no, s.sp_not, CASE WHEN COALESCE(s.ACILSEVK, 0) <> 0 THEN 1 ELSE 0 END
    FROM #satir AS s
    ORDER BY s.inckeyno;

    DELETE FROM dbo.tb_sepet WHERE inckeyno IN (SELECT inckeyno FROM @satirlar);
  END;
  COMMIT TRANSACTION;
  SELECT @siparis_no AS SIPARISNO;
END;
