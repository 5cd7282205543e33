-- Delivery notes and the closing of order lines: the salesmen's requests on open order
-- lines, the ERP's delivery notes with their stock movements, and the order lines a
-- posted order leaves waiting for dispatch.
-- PROCEDURES: ap_SiparisBakiyeIslemleri

-- A salesman's request on one open ERP order line: dispatch ("SEVK") or cancel ("IPTAL").
-- Filed open ("A"); closed ("K") once, by whoever carries it out or closes it.
CREATE TABLE tb_siparisbakiyeislem (
  inc_key_no        INTEGER PRIMARY KEY AUTOINCREMENT,
  cari_kod          TEXT NOT NULL COLLATE NOCASE,
  islem_tarih       TEXT NOT NULL,
  stok_kodu         TEXT NOT NULL COLLATE NOCASE,
  siparis_no        TEXT NOT NULL,
  kalan_miktar      REAL NOT NULL DEFAULT 0,
  islem             TEXT NOT NULL,
  durum             TEXT NOT NULL DEFAULT 'A',
  kapatan_kullanici TEXT,
  kapatma_tarihi    TEXT
);
CREATE INDEX ix_bakiyeislem_acik ON tb_siparisbakiyeislem (durum, cari_kod, islem);

-- The lines of a posted order (this system's order number) still waiting for dispatch;
-- a delivery note takes them out.
CREATE TABLE tb_siparis_temp (
  siparis_no INTEGER NOT NULL,
  stok_kodu  TEXT NOT NULL COLLATE NOCASE,
  miktar     REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (siparis_no, stok_kodu)
);

-- The ERP's invoice and delivery-note headers. FTIRSIP 1 to 4 is the kind of document
-- (3 a sales delivery note); the lines are the stock movements of TBLSTHAR.
CREATE TABLE TBLFATUIRS (
  INCKEYNO       INTEGER PRIMARY KEY AUTOINCREMENT,
  SUBE_KODU      INTEGER NOT NULL DEFAULT 0,
  FTIRSIP        INTEGER NOT NULL,
  FATIRS_NO      TEXT NOT NULL,
  CARI_KODU      TEXT NOT NULL COLLATE NOCASE,
  TARIH          TEXT,
  TIPI           INTEGER NOT NULL DEFAULT 2,
  KDV_DAHILMI    TEXT NOT NULL DEFAULT 'H',
  PLA_KODU       TEXT NOT NULL DEFAULT '',
  KOD1           TEXT NOT NULL DEFAULT '',
  KOD2           TEXT NOT NULL DEFAULT '',
  ACIKLAMA       TEXT NOT NULL DEFAULT '',
  KOSULKODU      TEXT NOT NULL DEFAULT '',
  FATKALEM_ADEDI INTEGER NOT NULL DEFAULT 0,
  BRUTTUTAR      REAL NOT NULL DEFAULT 0,
  SAT_ISKT       REAL NOT NULL DEFAULT 0,
  GEN_ISK1T REAL NOT NULL DEFAULT 0, GEN_ISK2T REAL NOT NULL DEFAULT 0, GEN_ISK3T REAL NOT NULL DEFAULT 0,
  GEN_ISK1O REAL NOT NULL DEFAULT 0, GEN_ISK2O REAL NOT NULL DEFAULT 0, GEN_ISK3O REAL NOT NULL DEFAULT 0,
  FAT_ALTM1      REAL NOT NULL DEFAULT 0,
  FAT_ALTM2      REAL NOT NULL DEFAULT 0,
  KDV            REAL NOT NULL DEFAULT 0,
  GENELTOPLAM    REAL NOT NULL DEFAULT 0,
  ODEMEGUNU      INTEGER NOT NULL DEFAULT 0,
  ODEMETARIHI    TEXT,
  SEVK_TARIHI    TEXT,
  KAYIT_TARIHI   TEXT,
  UNIQUE (SUBE_KODU, FTIRSIP, FATIRS_NO)
);
CREATE INDEX ix_fatuirs_cari ON TBLFATUIRS (CARI_KODU);

-- The ERP's stock movements: the lines of invoices and delivery notes (STHAR_GCKOD "C"
-- out, "G" in; STHAR_BGTIP "F" invoice, "I" delivery note). A line delivered against an
-- order carries the order's number (STHAR_SIPNUM) and line (STRA_SIPKONT); closing the
-- order line sets STHAR_SIP_TURU to "K".
CREATE TABLE TBLSTHAR (
  INCKEYNO       INTEGER PRIMARY KEY AUTOINCREMENT,
  SUBE_KODU      INTEGER NOT NULL DEFAULT 0,
  STHAR_FTIRSIP  INTEGER NOT NULL,
  FISNO          TEXT NOT NULL,
  SIRA           INTEGER NOT NULL DEFAULT 0,
  STOK_KODU      TEXT NOT NULL COLLATE NOCASE,
  STHAR_TARIH    TEXT,
  STHAR_GCKOD    TEXT NOT NULL DEFAULT 'C',
  STHAR_BGTIP    TEXT NOT NULL DEFAULT 'I',
  STHAR_GCMIK    REAL NOT NULL DEFAULT 0,
  STHAR_BF       REAL NOT NULL DEFAULT 0,
  STHAR_NF       REAL NOT NULL DEFAULT 0,
  STHAR_KDV      REAL NOT NULL DEFAULT 0,
  STHAR_SATISK   REAL NOT NULL DEFAULT 0,
  STHAR_SATISK2  REAL NOT NULL DEFAULT 0,
  STRA_SATISK3   REAL NOT NULL DEFAULT 0,
  STRA_SATISK4   REAL NOT NULL DEFAULT 0,
  STRA_SATISK5   REAL NOT NULL DEFAULT 0,
  STRA_SATISK6   REAL NOT NULL DEFAULT 0,
  DEPO_KODU      INTEGER NOT NULL DEFAULT 0,
  STHAR_CARIKOD  TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  STHAR_ACIKLAMA TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  PLASIYER_KODU  TEXT NOT NULL DEFAULT '',
  STHAR_SIPNUM   TEXT NOT NULL DEFAULT '',
  STRA_SIPKONT   INTEGER NOT NULL DEFAULT 0,
  STHAR_SIP_TURU TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ix_sthar_fis ON TBLSTHAR (FISNO, STHAR_FTIRSIP, SUBE_KODU);
CREATE INDEX ix_sthar_siparis ON TBLSTHAR (STHAR_SIPNUM, STOK_KODU, STRA_SIPKONT);
