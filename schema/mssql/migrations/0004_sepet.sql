-- The basket and what becomes of it: the priced basket lines, the basket log, the orders
-- placed from the basket, the shipment types, the watch list, and the ERP's order and
-- account-movement tables that the basket's checks read.
-- PROCEDURES: ap_Sepet, ap_SepetDelete, ap_SiparisKaydet, ap_SevkTipleri
-- PROCEDURES: ap_TakipListesi, ap_TakipListesiTum

-- The ERP's customer orders: headers (FTIRSIP "6" a customer order, ACIKLAMA this
-- system's order number) and lines (STHAR_HTUR "H" open, "K" closed; FIRMA_DOVTUT the
-- delivered quantity; STHAR_ACIKLAMA the customer code; STHAR_SATISK the first discount
-- over 100000); and the customers' account movements (INC_KEY_NUMBER orders the movements
-- of one day).
EXEC dbo.b2b_ErpBekle N'TBLSIPAMAS', N'INCKEYNO, SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, SIPARIS_TEST, TIPI,
  PLA_KODU, KOD1, KOD2, ACIKLAMA, UPDATE_KODU, BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM, EKACK1, EKACK2, EKACK3, EKACK4,
  EKACK5, EKACK6, EKACK7, EKACK8, EKACK9, EKACK10, EKACK11';
EXEC dbo.b2b_ErpBekle N'TBLSIPATRA', N'INCKEYNO, SUBE_KODU, STHAR_FTIRSIP, FISNO, STRA_SIPKONT, STOK_KODU, STHAR_TARIH,
  STHAR_TESTAR, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_MALFISK, FIRMA_DOVMAL, KKMALF,
  L_YEDEK9, C_YEDEK6, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4,
  STRA_SATISK5, STRA_SATISK6, DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, PLASIYER_KODU, KOSULKODU';
EXEC dbo.b2b_ErpBekle N'TBLCAHAR', N'INC_KEY_NUMBER, CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU,
  BORC, ALACAK';
GO

-- Basket lines priced for their customer: the price and the six discounts of VW_SATIS,
-- then the line's pocket discount. A line whose part or customer has no price row (a part
-- taken out of the catalogue) still shows, at no price, so that it can be seen and removed.
CREATE OR ALTER VIEW dbo.VW_SEPETFIYAT (inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                                        cep_isk, kayit_id, sp_not, ACILSEVK, sp_onay, kayit_zamani, STOK_ADI,
                                        uretici_kodu, marka, stok_durum, olcu_br1, STOK_BAKIYE, katalog_fiat,
                                        doviz_tipi, Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, KDV_ORANI,
                                        NETMALIYET)
AS
SELECT b.inckeyno, b.cari_kodu, b.stok_kodu, b.miktar, b.plasiyermi, b.plasiyer_kodu, b.terminal_no, b.cep_isk,
       b.kayit_id, b.sp_not, b.ACILSEVK, b.sp_onay, b.kayit_zamani, v.STOK_ADI, l.uretici_kodu, l.MARKA, l.stok_durum,
       l.olcu_br1, l.stok_bakiye, l.liste_fiat, l.doviz_tipi, v.LISTE_FIAT, v.ORAN1, v.ORAN2, v.ORAN3, v.ORAN4,
       v.ORAN5, v.ORAN6, v.KDV_ORANI,
       v.LISTE_FIAT * (1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100) * (1 - v.ORAN4 / 100)
         * (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - b.cep_isk / 100)
FROM dbo.tb_sepet AS b
INNER JOIN dbo.VW_SATIS AS v ON v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu
INNER JOIN dbo.VW_LISTE AS l ON l.stok_kodu = b.stok_kodu
UNION ALL
SELECT b.inckeyno, b.cari_kodu, b.stok_kodu, b.miktar, b.plasiyermi, b.plasiyer_kodu, b.terminal_no, b.cep_isk,
       b.kayit_id, b.sp_not, b.ACILSEVK, b.sp_onay, b.kayit_zamani, COALESCE(l.stok_adi, N''),
       COALESCE(l.uretici_kodu, N''), COALESCE(l.MARKA, N''), COALESCE(l.stok_durum, N'5YOK'),
       COALESCE(l.olcu_br1, N''), COALESCE(l.stok_bakiye, 0), 0, COALESCE(l.doviz_tipi, 0), 0, 0, 0, 0, 0, 0, 0,
       COALESCE(l.KDV_ORANI, 0), 0
FROM dbo.tb_sepet AS b
LEFT JOIN dbo.VW_LISTE AS l ON l.stok_kodu = b.stok_kodu
WHERE NOT EXISTS (SELECT 1 FROM dbo.VW_SATIS AS v WHERE v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu);
GO

-- The amounts of each line. sepet_kayit names who put the line into the basket: its
-- writer, or for a line written without one (moved in from the watch list) the user
-- whose basket it is.
CREATE OR ALTER VIEW dbo.VW_SEPET (inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,
                                   cep_isk, kayit_id, sp_not, ACILSEVK, sp_onay, kayit_zamani, STOK_ADI, uretici_kodu,
                                   marka, stok_durum, olcu_br1, STOK_BAKIYE, katalog_fiat, doviz_tipi, Liste_fiat,
                                   ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, KDV_ORANI, NETMALIYET, sepet_kayit,
                                   KDVNETMALIYET, BRUTTOPLAM, NETTOPLAM, KDVTUTARI, KDVLINETTOPLAM)
AS
SELECT f.inckeyno, f.cari_kodu, f.stok_kodu, f.miktar, f.plasiyermi, f.plasiyer_kodu, f.terminal_no, f.cep_isk,
       f.kayit_id, f.sp_not, f.ACILSEVK, f.sp_onay, f.kayit_zamani, f.STOK_ADI, f.uretici_kodu, f.marka, f.stok_durum,
       f.olcu_br1, f.STOK_BAKIYE, f.katalog_fiat, f.doviz_tipi, f.Liste_fiat, f.ORAN1, f.ORAN2, f.ORAN3, f.ORAN4,
       f.ORAN5, f.ORAN6, f.KDV_ORANI, f.NETMALIYET,
       CASE WHEN f.kayit_id <> N'' THEN f.kayit_id WHEN f.plasiyermi = N'E' THEN f.plasiyer_kodu ELSE f.cari_kodu END,
       f.NETMALIYET * (1 + f.KDV_ORANI / 100),
       f.Liste_fiat * f.miktar,
       f.NETMALIYET * f.miktar,
       f.NETMALIYET * f.miktar * f.KDV_ORANI / 100,
       f.NETMALIYET * f.miktar * (1 + f.KDV_ORANI / 100)
FROM dbo.VW_SEPETFIYAT AS f;
GO

-- Every basket line deleted from the basket page, written just before the deletion.
CREATE TABLE dbo.TB_SEPETLOG (
  ID int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_sepetlog PRIMARY KEY,
  STOK_KODU nvarchar(50) NOT NULL,
  MIKTAR float NOT NULL CONSTRAINT df_sepetlog_miktar DEFAULT (0),
  SEPET_KULLID nvarchar(50) NOT NULL CONSTRAINT df_sepetlog_sepet_kullid DEFAULT (N''),
  NET_FIAT float NOT NULL CONSTRAINT df_sepetlog_net_fiat DEFAULT (0),
  BAKIYE float NOT NULL CONSTRAINT df_sepetlog_bakiye DEFAULT (0),
  CARIKOD nvarchar(50) NOT NULL CONSTRAINT df_sepetlog_carikod DEFAULT (N''),
  TERMINAL_NO int NULL,
  KAYIT_ZAMANI datetime NOT NULL CONSTRAINT df_sepetlog_kayit_zamani DEFAULT (GETDATE())
);

-- Orders placed from the basket. They start waiting (onaylanmis "H"), without the
-- accounting approval and unlocked; the identity never gives a number twice. No column
-- here may share a name with a column of tb_carisabit that the order window reads without
-- a table name (cari_isim).
CREATE TABLE dbo.tb_siparis (
  siparis_no int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_siparis PRIMARY KEY,
  cari_kodu nvarchar(50) NOT NULL,
  kayit_carikodu nvarchar(50) NOT NULL CONSTRAINT df_siparis_kayit_carikodu DEFAULT (N''),
  kayit_tarih datetime NOT NULL CONSTRAINT df_siparis_kayit_tarih DEFAULT (GETDATE()),
  tarih date NOT NULL CONSTRAINT df_siparis_tarih DEFAULT (CAST(GETDATE() AS date)),
  plasiyermi nvarchar(1) NOT NULL CONSTRAINT df_siparis_plasiyermi DEFAULT (N'H'),
  plasiyer_kodu nvarchar(50) NOT NULL CONSTRAINT df_siparis_plasiyer_kodu DEFAULT (N''),
  GONDERENID nvarchar(50) NOT NULL CONSTRAINT df_siparis_gonderenid DEFAULT (N''),
  terminal_no int NULL,
  siparis_not nvarchar(2000) NOT NULL CONSTRAINT df_siparis_siparis_not DEFAULT (N''),
  brut_toplam float NOT NULL CONSTRAINT df_siparis_brut_toplam DEFAULT (0),
  iskonto float NOT NULL CONSTRAINT df_siparis_iskonto DEFAULT (0),
  kdv float NOT NULL CONSTRAINT df_siparis_kdv DEFAULT (0),
  genel_toplam float NOT NULL CONSTRAINT df_siparis_genel_toplam DEFAULT (0),
  genel_isk1o float NOT NULL CONSTRAINT df_siparis_genel_isk1o DEFAULT (0),
  genel_isk2o float NOT NULL CONSTRAINT df_siparis_genel_isk2o DEFAULT (0),
  genel_isk3o float NOT NULL CONSTRAINT df_siparis_genel_isk3o DEFAULT (0),
  genel_isk1t float NOT NULL CONSTRAINT df_siparis_genel_isk1t DEFAULT (0),
  genel_isk2t float NOT NULL CONSTRAINT df_siparis_genel_isk2t DEFAULT (0),
  genel_isk3t float NOT NULL CONSTRAINT df_siparis_genel_isk3t DEFAULT (0),
  kosul_kodu nvarchar(50) NOT NULL CONSTRAINT df_siparis_kosul_kodu DEFAULT (N''),
  vade int NULL,
  SEVKTIPI nvarchar(50) NOT NULL CONSTRAINT df_siparis_sevktipi DEFAULT (N'N'),
  SEVKFIRMA nvarchar(200) NOT NULL CONSTRAINT df_siparis_sevkfirma DEFAULT (N''),
  ODEMESEKLI nvarchar(200) NOT NULL CONSTRAINT df_siparis_odemesekli DEFAULT (N''),
  EKSIPNO nvarchar(100) NOT NULL CONSTRAINT df_siparis_eksipno DEFAULT (N''),
  -- The buyer's identity, given for the walk-in customer "M".
  CARIISIM nvarchar(200) NOT NULL CONSTRAINT df_siparis_cariisim DEFAULT (N''),
  ADRES nvarchar(400) NOT NULL CONSTRAINT df_siparis_adres DEFAULT (N''),
  ILCEIL nvarchar(200) NOT NULL CONSTRAINT df_siparis_ilceil DEFAULT (N''),
  VERGIDANO nvarchar(100) NOT NULL CONSTRAINT df_siparis_vergidano DEFAULT (N''),
  onaylanmis nvarchar(1) NOT NULL CONSTRAINT df_siparis_onaylanmis DEFAULT (N'H'),
  onaylayan nvarchar(50) NULL,
  onay_tarih datetime NULL,
  muhasebe_onay nvarchar(1) NOT NULL CONSTRAINT df_siparis_muhasebe_onay DEFAULT (N'H'),
  aktaran nvarchar(50) NULL,
  entegre nvarchar(10) NULL,
  entegre_no nvarchar(50) NULL,
  siparis_yanit nvarchar(2000) NULL,
  kilitli nvarchar(1) NOT NULL CONSTRAINT df_siparis_kilitli DEFAULT (N'H'),
  kilit_sifre nvarchar(100) NULL,
  kilit_aciklama nvarchar(1000) NULL,
  kilit_kullanici nvarchar(50) NULL,
  HATAACK nvarchar(2000) NULL
);
CREATE INDEX ix_siparis_cari ON dbo.tb_siparis (cari_kodu, onaylanmis);
CREATE INDEX ix_siparis_durum ON dbo.tb_siparis (onaylanmis, kilitli);

-- The order's lines. isk4 carries the customer's fourth discount compounded with the
-- pocket discount (cep_isk keeps the pocket discount as given), so that the six discounts
-- alone give the net price wherever the order is priced again or sent to the ERP. No
-- column here may share a name with a column of VW_LISTE that the order window reads
-- without a table name (marka, br1_payda, stok_adi, stok_bakiye).
CREATE TABLE dbo.tb_siparisdetay (
  inckeyno int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_siparisdetay PRIMARY KEY,
  siparis_no int NOT NULL CONSTRAINT fk_siparisdetay_siparis REFERENCES dbo.tb_siparis (siparis_no),
  kayit_tarih datetime NOT NULL CONSTRAINT df_siparisdetay_kayit_tarih DEFAULT (GETDATE()),
  stok_kodu nvarchar(50) NOT NULL,
  miktar float NOT NULL CONSTRAINT df_siparisdetay_miktar DEFAULT (0),
  brutfiyat float NOT NULL CONSTRAINT df_siparisdetay_brutfiyat DEFAULT (0),
  netfiyat float NOT NULL CONSTRAINT df_siparisdetay_netfiyat DEFAULT (0),
  kdv_orani float NOT NULL CONSTRAINT df_siparisdetay_kdv_orani DEFAULT (0),
  isk1 float NOT NULL CONSTRAINT df_siparisdetay_isk1 DEFAULT (0),
  isk2 float NOT NULL CONSTRAINT df_siparisdetay_isk2 DEFAULT (0),
  isk3 float NOT NULL CONSTRAINT df_siparisdetay_isk3 DEFAULT (0),
  isk4 float NOT NULL CONSTRAINT df_siparisdetay_isk4 DEFAULT (0),
  isk5 float NOT NULL CONSTRAINT df_siparisdetay_isk5 DEFAULT (0),
  isk6 float NOT NULL CONSTRAINT df_siparisdetay_isk6 DEFAULT (0),
  cep_isk float NOT NULL CONSTRAINT df_siparisdetay_cep_isk DEFAULT (0),
  genel_isk1 float NOT NULL CONSTRAINT df_siparisdetay_genel_isk1 DEFAULT (0),
  genel_isk2 float NOT NULL CONSTRAINT df_siparisdetay_genel_isk2 DEFAULT (0),
  genel_isk3 float NOT NULL CONSTRAINT df_siparisdetay_genel_isk3 DEFAULT (0),
  liste_fiat float NOT NULL CONSTRAINT df_siparisdetay_liste_fiat DEFAULT (0),
  doviz_tipi float NOT NULL CONSTRAINT df_siparisdetay_doviz_tipi DEFAULT (0),
  cari_kodu nvarchar(50) NOT NULL CONSTRAINT df_siparisdetay_cari_kodu DEFAULT (N''),
  kosul_kodu nvarchar(50) NOT NULL CONSTRAINT df_siparisdetay_kosul_kodu DEFAULT (N''),
  kayit_id nvarchar(50) NOT NULL CONSTRAINT df_siparisdetay_kayit_id DEFAULT (N''),
  gonderen_id nvarchar(50) NOT NULL CONSTRAINT df_siparisdetay_gonderen_id DEFAULT (N''),
  terminal_no int NULL,
  sp_not nvarchar(1000) NOT NULL CONSTRAINT df_siparisdetay_sp_not DEFAULT (N''),
  ACILSEVK int NOT NULL CONSTRAINT df_siparisdetay_acilsevk DEFAULT (0)
);
CREATE INDEX ix_siparisdetay_siparis ON dbo.tb_siparisdetay (siparis_no);
CREATE INDEX ix_siparisdetay_stok ON dbo.tb_siparisdetay (stok_kodu);

-- The carriers and ways of shipment offered when an order is placed, in SIRA order.
CREATE TABLE dbo.TB_SEVKTIPLERI (
  SEVKTIPI nvarchar(50) NOT NULL CONSTRAINT pk_sevktipleri PRIMARY KEY,
  ACIK nvarchar(200) NOT NULL CONSTRAINT df_sevktipleri_acik DEFAULT (N''),
  SIRA int NOT NULL CONSTRAINT df_sevktipleri_sira DEFAULT (0)
);

-- Parts a customer waits for, with the quantity he wants once they are available.
CREATE TABLE dbo.tb_stoktakiplistesi (
  INCKEYNO int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_stoktakiplistesi PRIMARY KEY,
  CARI_KODU nvarchar(50) NOT NULL,
  STOK_KODU nvarchar(50) NOT NULL,
  MIKTAR float NOT NULL CONSTRAINT df_stoktakiplistesi_miktar DEFAULT (0),
  onay int NOT NULL CONSTRAINT df_stoktakiplistesi_onay DEFAULT (0),
  KAYIT_ZAMANI datetime NOT NULL CONSTRAINT df_stoktakiplistesi_kayit_zamani DEFAULT (GETDATE())
);
CREATE INDEX ix_stoktakip_cari ON dbo.tb_stoktakiplistesi (CARI_KODU, STOK_KODU);
GO

-- Each customer's balance: debits less credits (positive when he owes).
CREATE OR ALTER VIEW dbo.VW_CARIBAKIYE (CARI_KOD, BORC, ALACAK, BAKIYE)
AS
SELECT CARI_KOD, SUM(BORC), SUM(ALACAK), SUM(BORC) - SUM(ALACAK)
FROM dbo.TBLCAHAR
GROUP BY CARI_KOD;
GO

-- An amount to the cent as the aging walk compares it: a half cent goes to the even cent,
-- as the other engines round it.
CREATE OR ALTER FUNCTION dbo.af_YuvarlaKurus (@tutar float)
RETURNS float
WITH SCHEMABINDING
AS
BEGIN
  DECLARE @kurus float = @tutar * 100;
  DECLARE @alt float = FLOOR(@kurus);
  DECLARE @fark float = @kurus - @alt;
  RETURN (CASE WHEN @fark > 0.5 THEN @alt + 1
               WHEN @fark < 0.5 THEN @alt
               WHEN CAST(@alt AS bigint) % 2 = 0 THEN @alt
               ELSE @alt + 1 END) / 100;
END;
GO

-- af_YaslandirmaToplami(cari_kod, bakiye, alt_gun, ust_gun): the part of a customer's
-- balance that has been past due for more than alt_gun and at most ust_gun days. Payments
-- settle the oldest debts first, so the balance is made of the newest debits: walking back
-- from the newest movement (by date, then record number), each debit is open in full until
-- the one that covers what is left of the balance, which is open for that rest, as the
-- debt-aging report counts it. A movement without a due date is due on its date. Amounts
-- are compared to the cent, a half cent going to the even cent.
CREATE OR ALTER FUNCTION dbo.af_YaslandirmaToplami (@cari nvarchar(50), @bakiye float, @alt_gun bigint, @ust_gun bigint)
RETURNS float
AS
BEGIN
  DECLARE @hareket TABLE (sira int NOT NULL PRIMARY KEY, vade date NOT NULL, borc float NOT NULL);
  DECLARE @adet int;
  DECLARE @kalan float = @bakiye;
  DECLARE @ilk_acik int;
  DECLARE @borc float;
  DECLARE @bugun date = CAST(GETDATE() AS date);
  DECLARE @toplam float = 0;
  DECLARE @gecikme int;
  IF @cari IS NULL OR @bakiye IS NULL OR @alt_gun IS NULL OR @ust_gun IS NULL
    RETURN NULL;
  INSERT INTO @hareket (sira, vade, borc)
  SELECT ROW_NUMBER() OVER (ORDER BY h.TARIH, h.INC_KEY_NUMBER), CAST(COALESCE(h.VADE_TARIHI, h.TARIH) AS date), h.BORC
  FROM dbo.TBLCAHAR AS h
  WHERE h.CARI_KOD = @cari;
  SET @adet = @@ROWCOUNT;
  IF @bakiye <= 0 OR @adet = 0
    RETURN 0;
  SET @ilk_acik = @adet;
  WHILE @ilk_acik > 1
  BEGIN
    SELECT @borc = dbo.af_YuvarlaKurus(borc) FROM @hareket WHERE sira = @ilk_acik;
    IF @borc >= dbo.af_YuvarlaKurus(@kalan)
      BREAK;
    IF (SELECT borc FROM @hareket WHERE sira = @ilk_acik) > 0
      SET @kalan = @kalan - @borc;
    SET @ilk_acik = @ilk_acik - 1;
  END;
  SET @gecikme = DATEDIFF(day, (SELECT vade FROM @hareket WHERE sira = @ilk_acik), @bugun);
  IF @gecikme > @alt_gun AND @gecikme <= @ust_gun
    SET @toplam = @toplam + @kalan;
  SELECT @toplam = @toplam + COALESCE(SUM(borc), 0)
  FROM @hareket
  WHERE sira > @ilk_acik AND borc > 0
    AND DATEDIFF(day, vade, @bugun) > @alt_gun AND DATEDIFF(day, vade, @bugun) <= @ust_gun;
  RETURN @toplam;
END;
GO
