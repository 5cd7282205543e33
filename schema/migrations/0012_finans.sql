-- The finance page: the customer's statement, invoices' extra fields, waiting cheques and
-- notes, card-payment receipts, the distributor's bank accounts, the customers' tax
-- details for the monthly BA/BS figures and their region and payment term for the region
-- aging list.
-- PROCEDURES: ap_CariHareket, ap_OncekiSeneCariHareket, ap_BolgeYaslandirmaListesi, ap_CekSenet, ap_BankaMakbuz, ap_BABS, ap_BankaBilgileri

ALTER TABLE tb_carisabit ADD COLUMN vergi_dairesi TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_carisabit ADD COLUMN vergi_no TEXT NOT NULL DEFAULT '';
-- The sales region the customer belongs to, as its name; the payment term in days.
ALTER TABLE tb_carisabit ADD COLUMN bolge TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_carisabit ADD COLUMN vade_gunu INTEGER NOT NULL DEFAULT 0;

-- The ERP's extra fields of an invoice: ACIK1 the parcel count, ACIK2 the carrier.
-- FKOD is the document kind (FTIRSIP) as text, as the ERP keeps it.
CREATE TABLE TBLFATUEK (
  INCKEYNO  INTEGER PRIMARY KEY AUTOINCREMENT,
  SUBE_KODU INTEGER NOT NULL DEFAULT 0,
  FKOD      TEXT NOT NULL,
  FATIRSNO  TEXT NOT NULL,
  CKOD      TEXT NOT NULL COLLATE NOCASE,
  ACIK1     TEXT NOT NULL DEFAULT '',
  ACIK2     TEXT NOT NULL DEFAULT '',
  UNIQUE (SUBE_KODU, FKOD, FATIRSNO, CKOD)
);

-- Cheques and notes the customer has given that are not cashed yet ("B" waiting) or are
-- done with ("T" cashed, "I" returned).
CREATE TABLE tb_ceksenet (
  inc_key_no  INTEGER PRIMARY KEY AUTOINCREMENT,
  cari_kod    TEXT NOT NULL COLLATE NOCASE,
  evrak_tipi  TEXT NOT NULL,
  evrak_no    TEXT NOT NULL DEFAULT '',
  vade_tarih  TEXT NOT NULL,
  asil_borclu TEXT NOT NULL DEFAULT '',
  tutar       REAL NOT NULL DEFAULT 0,
  evrak_bilgi TEXT NOT NULL DEFAULT '',
  serino      TEXT NOT NULL DEFAULT '',
  durum       TEXT NOT NULL DEFAULT 'B'
);
CREATE INDEX ix_ceksenet_cari ON tb_ceksenet (cari_kod, durum, vade_tarih);

-- Card payments made on the virtual POS; the card number is kept masked.
CREATE TABLE tb_posmakbuz (
  inc_key_no           INTEGER PRIMARY KEY AUTOINCREMENT,
  cari_kod             TEXT NOT NULL COLLATE NOCASE,
  islem_tarihi         TEXT NOT NULL,
  banka_adi            TEXT NOT NULL DEFAULT '',
  taksit_sayisi        INTEGER NOT NULL DEFAULT 1,
  kart_uzerindeki_isim TEXT NOT NULL DEFAULT '',
  kart_no              TEXT NOT NULL DEFAULT '',
  onay_kodu            TEXT NOT NULL DEFAULT '',
  islem_no             TEXT NOT NULL DEFAULT '',
  tutar                REAL NOT NULL DEFAULT 0,
  komisyonlu_tutar     REAL NOT NULL DEFAULT 0,
  ip_adres             TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ix_posmakbuz_cari ON tb_posmakbuz (cari_kod, islem_tarihi);

-- The distributor's bank accounts customers pay into, in the order they are listed.
CREATE TABLE tb_bankahesap (
  inc_key_no INTEGER PRIMARY KEY AUTOINCREMENT,
  sira       INTEGER NOT NULL DEFAULT 0,
  banka_adi  TEXT NOT NULL,
  subesi     TEXT NOT NULL DEFAULT '',
  hesap_no   TEXT NOT NULL DEFAULT '',
  iban_no    TEXT NOT NULL DEFAULT '',
  aciklama   TEXT NOT NULL DEFAULT ''
);
