-- The basket and what becomes of it: the priced basket lines, the basket log, the orders
-- placed from the basket, the shipment types, the watch list, and the ERP's order and
-- account-movement tables that the basket's checks read.
-- PROCEDURES: ap_Sepet, ap_SepetDelete, ap_SiparisKaydet, ap_SevkTipleri
-- PROCEDURES: ap_TakipListesi, ap_TakipListesiTum

-- Basket lines priced for their customer: the price and the six discounts of VW_SATIS,
-- then the line's pocket discount. A line whose part or customer has no price row (a part
-- taken out of the catalogue) still shows, at no price, so that it can be seen and removed.
CREATE VIEW VW_SEPETFIYAT AS
SELECT b.inckeyno AS inckeyno, b.cari_kodu AS cari_kodu, b.stok_kodu AS stok_kodu, b.miktar AS miktar,
       b.plasiyermi AS plasiyermi, b.plasiyer_kodu AS plasiyer_kodu, b.terminal_no AS terminal_no,
       b.cep_isk AS cep_isk, b.kayit_id AS kayit_id, b.sp_not AS sp_not, b.ACILSEVK AS ACILSEVK,
       b.sp_onay AS sp_onay, b.kayit_zamani AS kayit_zamani,
       v.STOK_ADI AS STOK_ADI, l.uretici_kodu AS uretici_kodu, l.MARKA AS marka, l.stok_durum AS stok_durum,
       l.olcu_br1 AS olcu_br1, l.stok_bakiye AS STOK_BAKIYE, l.liste_fiat AS katalog_fiat, l.doviz_tipi AS doviz_tipi,
       v.LISTE_FIAT AS Liste_fiat, v.ORAN1 AS ORAN1, v.ORAN2 AS ORAN2, v.ORAN3 AS ORAN3, v.ORAN4 AS ORAN4,
       v.ORAN5 AS ORAN5, v.ORAN6 AS ORAN6, v.KDV_ORANI AS KDV_ORANI,
       v.LISTE_FIAT * (1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100) * (1 - v.ORAN4 / 100)
         * (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - b.cep_isk / 100) AS NETMALIYET
FROM tb_sepet b
JOIN VW_SATIS v ON v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu
JOIN VW_LISTE l ON l.stok_kodu = b.stok_kodu
UNION ALL
SELECT b.inckeyno, b.cari_kodu, b.stok_kodu, b.miktar, b.plasiyermi, b.plasiyer_kodu, b.terminal_no, b.cep_isk,
       b.kayit_id, b.sp_not, b.ACILSEVK, b.sp_onay, b.kayit_zamani,
       IFNULL(l.stok_adi, ''), IFNULL(l.uretici_kodu, ''), IFNULL(l.MARKA, ''), IFNULL(l.stok_durum, '5YOK'),
       IFNULL(l.olcu_br1, ''), IFNULL(l.stok_bakiye, 0.0), 0.0, IFNULL(l.doviz_tipi, 0),
       0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, IFNULL(l.KDV_ORANI, 0.0), 0.0
FROM tb_sepet b
LEFT JOIN VW_LISTE l ON l.stok_kodu = b.stok_kodu
WHERE NOT EXISTS (SELECT 1 FROM VW_SATIS v WHERE v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu);

-- The amounts of each line. sepet_kayit names who put the line into the basket: its
-- writer, or for a line written without one (moved in from the watch list) the user
-- whose basket it is.
CREATE VIEW VW_SEPET AS
SELECT f.*,
       CASE WHEN f.kayit_id <> '' THEN f.kayit_id
            WHEN f.plasiyermi = 'E' THEN f.plasiyer_kodu
            ELSE f.cari_kodu END AS sepet_kayit,
       f.NETMALIYET * (1 + f.KDV_ORANI / 100) AS KDVNETMALIYET,
       f.Liste_fiat * f.miktar AS BRUTTOPLAM,
       f.NETMALIYET * f.miktar AS NETTOPLAM,
       f.NETMALIYET * f.miktar * f.KDV_ORANI / 100 AS KDVTUTARI,
       f.NETMALIYET * f.miktar * (1 + f.KDV_ORANI / 100) AS KDVLINETTOPLAM
FROM VW_SEPETFIYAT f;

-- Every basket line deleted from the basket page, written just before the deletion.
CREATE TABLE TB_SEPETLOG (
  ID           INTEGER PRIMARY KEY AUTOINCREMENT,
  STOK_KODU    TEXT NOT NULL,
  MIKTAR       REAL NOT NULL DEFAULT 0,
  SEPET_KULLID TEXT NOT NULL DEFAULT '',
  NET_FIAT     REAL NOT NULL DEFAULT 0,
  BAKIYE       REAL NOT NULL DEFAULT 0,
  CARIKOD      TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  TERMINAL_NO  INTEGER,
  KAYIT_ZAMANI TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- Orders placed from the basket. They start waiting (onaylanmis "H"), without the
-- accounting approval and unlocked; AUTOINCREMENT never gives a number twice. No column
-- here may share a name with a column of tb_carisabit that the order window reads without
-- a table name (cari_isim).
CREATE TABLE tb_siparis (
  siparis_no      INTEGER PRIMARY KEY AUTOINCREMENT,
  cari_kodu       TEXT NOT NULL COLLATE NOCASE,
  kayit_carikodu  TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  kayit_tarih     TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
  tarih           TEXT NOT NULL DEFAULT (date('now', 'localtime')),
  plasiyermi      TEXT NOT NULL DEFAULT 'H',
  plasiyer_kodu   TEXT NOT NULL DEFAULT '',
  GONDERENID      TEXT NOT NULL DEFAULT '',
  terminal_no     INTEGER,
  siparis_not     TEXT NOT NULL DEFAULT '',
  brut_toplam     REAL NOT NULL DEFAULT 0,
  iskonto         REAL NOT NULL DEFAULT 0,
  kdv             REAL NOT NULL DEFAULT 0,
  genel_toplam    REAL NOT NULL DEFAULT 0,
  genel_isk1o     REAL NOT NULL DEFAULT 0,
  genel_isk2o     REAL NOT NULL DEFAULT 0,
  genel_isk3o     REAL NOT NULL DEFAULT 0,
  genel_isk1t     REAL NOT NULL DEFAULT 0,
  genel_isk2t     REAL NOT NULL DEFAULT 0,
  genel_isk3t     REAL NOT NULL DEFAULT 0,
  kosul_kodu      TEXT NOT NULL DEFAULT '',
  vade            INTEGER,
  SEVKTIPI        TEXT NOT NULL DEFAULT 'N',
  SEVKFIRMA       TEXT NOT NULL DEFAULT '',
  ODEMESEKLI      TEXT NOT NULL DEFAULT '',
  EKSIPNO         TEXT NOT NULL DEFAULT '',
  -- The buyer's identity, given for the walk-in customer "M".
  CARIISIM        TEXT NOT NULL DEFAULT '',
  ADRES           TEXT NOT NULL DEFAULT '',
  ILCEIL          TEXT NOT NULL DEFAULT '',
  VERGIDANO       TEXT NOT NULL DEFAULT '',
  onaylanmis      TEXT NOT NULL DEFAULT 'H',
  onaylayan       TEXT,
  onay_tarih      TEXT,
  muhasebe_onay   TEXT NOT NULL DEFAULT 'H',
  aktaran         TEXT,
  entegre         TEXT,
  entegre_no      TEXT,
  siparis_yanit   TEXT,
  kilitli         TEXT NOT NULL DEFAULT 'H',
  kilit_sifre     TEXT,
  kilit_aciklama  TEXT,
  kilit_kullanici TEXT,
  HATAACK         TEXT
);
CREATE INDEX ix_siparis_cari ON tb_siparis (cari_kodu, onaylanmis);
CREATE INDEX ix_siparis_durum ON tb_siparis (onaylanmis, kilitli);

-- The order's lines. isk4 carries the customer's fourth discount compounded with the
-- pocket discount (cep_isk keeps the pocket discount as given), so that the six discounts
-- alone give the net price wherever the order is priced again or sent to the ERP. No
-- column here may share a name with a column of VW_LISTE that the order window reads
-- without a table name (marka, br1_payda, stok_adi, stok_bakiye).
CREATE TABLE tb_siparisdetay (
  inckeyno    INTEGER PRIMARY KEY AUTOINCREMENT,
  siparis_no  INTEGER NOT NULL REFERENCES tb_siparis (siparis_no),
  kayit_tarih TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')),
  stok_kodu   TEXT NOT NULL COLLATE NOCASE,
  miktar      REAL NOT NULL DEFAULT 0,
  brutfiyat   REAL NOT NULL DEFAULT 0,
  netfiyat    REAL NOT NULL DEFAULT 0,
  kdv_orani   REAL NOT NULL DEFAULT 0,
  isk1        REAL NOT NULL DEFAULT 0,
  isk2        REAL NOT NULL DEFAULT 0,
  isk3        REAL NOT NULL DEFAULT 0,
  isk4        REAL NOT NULL DEFAULT 0,
  isk5        REAL NOT NULL DEFAULT 0,
  isk6        REAL NOT NULL DEFAULT 0,
  cep_isk     REAL NOT NULL DEFAULT 0,
  genel_isk1  REAL NOT NULL DEFAULT 0,
  genel_isk2  REAL NOT NULL DEFAULT 0,
  genel_isk3  REAL NOT NULL DEFAULT 0,
  liste_fiat  REAL NOT NULL DEFAULT 0,
  doviz_tipi  REAL NOT NULL DEFAULT 0,
  cari_kodu   TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  kosul_kodu  TEXT NOT NULL DEFAULT '',
  kayit_id    TEXT NOT NULL DEFAULT '',
  gonderen_id TEXT NOT NULL DEFAULT '',
  terminal_no INTEGER,
  sp_not      TEXT NOT NULL DEFAULT '',
  ACILSEVK    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_siparisdetay_siparis ON tb_siparisdetay (siparis_no);
CREATE INDEX ix_siparisdetay_stok ON tb_siparisdetay (stok_kodu);

-- The carriers and ways of shipment offered when an order is placed, in SIRA order.
CREATE TABLE TB_SEVKTIPLERI (
  SEVKTIPI TEXT PRIMARY KEY,
  ACIK     TEXT NOT NULL DEFAULT '',
  SIRA     INTEGER NOT NULL DEFAULT 0
);

-- Parts a customer waits for, with the quantity he wants once they are available.
CREATE TABLE tb_stoktakiplistesi (
  INCKEYNO     INTEGER PRIMARY KEY AUTOINCREMENT,
  CARI_KODU    TEXT NOT NULL COLLATE NOCASE,
  STOK_KODU    TEXT NOT NULL COLLATE NOCASE,
  MIKTAR       REAL NOT NULL DEFAULT 0,
  onay         INTEGER NOT NULL DEFAULT 0,
  KAYIT_ZAMANI TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
CREATE INDEX ix_stoktakip_cari ON tb_stoktakiplistesi (CARI_KODU, STOK_KODU);

-- The ERP's customer orders as the ERP writes them: headers (FTIRSIP "6" a customer
-- order, ACIKLAMA this system's order number) and lines (STHAR_HTUR "H" open, "K" closed;
-- FIRMA_DOVTUT the delivered quantity; STHAR_ACIKLAMA the customer code; STHAR_SATISK the
-- first discount over 100000).
CREATE TABLE TBLSIPAMAS (
  INCKEYNO    INTEGER PRIMARY KEY AUTOINCREMENT,
  SUBE_KODU   INTEGER NOT NULL DEFAULT 0,
  FTIRSIP     TEXT NOT NULL DEFAULT '6',
  FATIRS_NO   TEXT NOT NULL,
  CARI_KODU   TEXT NOT NULL COLLATE NOCASE,
  TARIH       TEXT,
  SIPARIS_TEST TEXT,
  TIPI        INTEGER NOT NULL DEFAULT 2,
  PLA_KODU    TEXT NOT NULL DEFAULT '',
  KOD1        TEXT NOT NULL DEFAULT '',
  KOD2        TEXT NOT NULL DEFAULT '',
  ACIKLAMA    TEXT NOT NULL DEFAULT '',
  UPDATE_KODU TEXT,
  BRUTTUTAR   REAL NOT NULL DEFAULT 0,
  SAT_ISKT    REAL NOT NULL DEFAULT 0,
  KDV         REAL NOT NULL DEFAULT 0,
  GENELTOPLAM REAL NOT NULL DEFAULT 0,
  EKACK1  TEXT NOT NULL DEFAULT '', EKACK2  TEXT NOT NULL DEFAULT '', EKACK3  TEXT NOT NULL DEFAULT '',
  EKACK4  TEXT NOT NULL DEFAULT '', EKACK5  TEXT NOT NULL DEFAULT '', EKACK6  TEXT NOT NULL DEFAULT '',
  EKACK7  TEXT NOT NULL DEFAULT '', EKACK8  TEXT NOT NULL DEFAULT '', EKACK9  TEXT NOT NULL DEFAULT '',
  EKACK10 TEXT NOT NULL DEFAULT '', EKACK11 TEXT NOT NULL DEFAULT '',
  UNIQUE (SUBE_KODU, FTIRSIP, FATIRS_NO)
);
CREATE INDEX ix_sipamas_cari ON TBLSIPAMAS (CARI_KODU);

CREATE TABLE TBLSIPATRA (
  INCKEYNO       INTEGER PRIMARY KEY AUTOINCREMENT,
  SUBE_KODU      INTEGER NOT NULL DEFAULT 0,
  STHAR_FTIRSIP  TEXT NOT NULL DEFAULT '6',
  FISNO          TEXT NOT NULL,
  STRA_SIPKONT   INTEGER NOT NULL DEFAULT 0,
  STOK_KODU      TEXT NOT NULL COLLATE NOCASE,
  STHAR_TARIH    TEXT,
  STHAR_TESTAR   TEXT,
  STHAR_GCKOD    TEXT NOT NULL DEFAULT 'C',
  STHAR_HTUR     TEXT NOT NULL DEFAULT 'H',
  STHAR_GCMIK    REAL NOT NULL DEFAULT 0,
  STHAR_GCMIK2   REAL NOT NULL DEFAULT 0,
  FIRMA_DOVTUT   REAL NOT NULL DEFAULT 0,
  STHAR_MALFISK  REAL NOT NULL DEFAULT 0,
  FIRMA_DOVMAL   REAL NOT NULL DEFAULT 0,
  KKMALF         REAL NOT NULL DEFAULT 0,
  L_YEDEK9       INTEGER NOT NULL DEFAULT 0,
  C_YEDEK6       TEXT,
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
  STHAR_ACIKLAMA TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  STHAR_CARIKOD  TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  PLASIYER_KODU  TEXT NOT NULL DEFAULT '',
  KOSULKODU      TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ix_sipatra_stok ON TBLSIPATRA (STOK_KODU, STHAR_CARIKOD);
CREATE INDEX ix_sipatra_fis ON TBLSIPATRA (FISNO, STHAR_FTIRSIP);

-- The ERP's customer account movements; INC_KEY_NUMBER orders the movements of one day.
CREATE TABLE TBLCAHAR (
  INC_KEY_NUMBER INTEGER PRIMARY KEY AUTOINCREMENT,
  CARI_KOD       TEXT NOT NULL COLLATE NOCASE,
  TARIH          TEXT NOT NULL,
  VADE_TARIHI    TEXT,
  BELGE_NO       TEXT NOT NULL DEFAULT '',
  ACIKLAMA       TEXT NOT NULL DEFAULT '',
  HAREKET_TURU   TEXT NOT NULL DEFAULT '',
  BORC           REAL NOT NULL DEFAULT 0,
  ALACAK         REAL NOT NULL DEFAULT 0
);
CREATE INDEX ix_cahar_cari ON TBLCAHAR (CARI_KOD, TARIH, INC_KEY_NUMBER);

-- Each customer's balance: debits less credits (positive when he owes).
CREATE VIEW VW_CARIBAKIYE AS
SELECT CARI_KOD AS CARI_KOD, SUM(BORC) AS BORC, SUM(ALACAK) AS ALACAK, SUM(BORC) - SUM(ALACAK) AS BAKIYE
FROM TBLCAHAR
GROUP BY CARI_KOD;
