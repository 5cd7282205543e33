-- Delivery notes and the closing of order lines: the salesmen's requests on open order
-- lines, the ERP's delivery notes with their stock movements, and the order lines a
-- posted order leaves waiting for dispatch.
-- PROCEDURES: ap_SiparisBakiyeIslemleri

-- The ERP's invoice and delivery-note headers (FTIRSIP 1 to 4 the kind of document, 3 a
-- sales delivery note) and their lines, the stock movements (STHAR_GCKOD "C" out, "G" in;
-- STHAR_BGTIP "F" invoice, "I" delivery note; a line delivered against an order carries
-- the order's number STHAR_SIPNUM and line STRA_SIPKONT; closing the order line sets
-- STHAR_SIP_TURU to "K").
EXEC dbo.b2b_ErpBekle N'TBLFATUIRS', N'INCKEYNO, SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KDV_DAHILMI,
  PLA_KODU, KOD1, KOD2, ACIKLAMA, KOSULKODU, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, GEN_ISK1T, GEN_ISK2T, GEN_ISK3T,
  GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, FAT_ALTM1, FAT_ALTM2, KDV, GENELTOPLAM, ODEMEGUNU, ODEMETARIHI, SEVK_TARIHI,
  KAYIT_TARIHI';
EXEC dbo.b2b_ErpBekle N'TBLSTHAR', N'INCKEYNO, SUBE_KODU, STHAR_FTIRSIP, FISNO, SIRA, STOK_KODU, STHAR_TARIH,
  STHAR_GCKOD, STHAR_BGTIP, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3,
  STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, DEPO_KODU, STHAR_CARIKOD, STHAR_ACIKLAMA, PLASIYER_KODU, STHAR_SIPNUM,
  STRA_SIPKONT, STHAR_SIP_TURU';
GO

-- A salesman's request on one open ERP order line: dispatch ("SEVK") or cancel ("IPTAL").
-- Filed open ("A"); closed ("K") once, by whoever carries it out or closes it.
CREATE TABLE dbo.tb_siparisbakiyeislem (
  inc_key_no int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_siparisbakiyeislem PRIMARY KEY,
  cari_kod nvarchar(50) NOT NULL,
  islem_tarih datetime NOT NULL,
  stok_kodu nvarchar(50) NOT NULL,
  siparis_no nvarchar(50) NOT NULL,
  kalan_miktar float NOT NULL CONSTRAINT df_siparisbakiyeislem_kalan_miktar DEFAULT (0),
  islem nvarchar(10) NOT NULL,
  durum nvarchar(1) NOT NULL CONSTRAINT df_siparisbakiyeislem_durum DEFAULT (N'A'),
  kapatan_kullanici nvarchar(50) NULL,
  kapatma_tarihi datetime NULL
);
CREATE INDEX ix_bakiyeislem_acik ON dbo.tb_siparisbakiyeislem (durum, cari_kod, islem);

-- The lines of a posted order (this system's order number) still waiting for dispatch;
-- a delivery note takes them out.
CREATE TABLE dbo.tb_siparis_temp (
  siparis_no int NOT NULL,
  stok_kodu nvarchar(50) NOT NULL,
  miktar float NOT NULL CONSTRAINT df_siparis_temp_miktar DEFAULT (0),
  CONSTRAINT pk_siparis_temp PRIMARY KEY (siparis_no, stok_kodu)
);
GO
