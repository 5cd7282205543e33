-- The salesman's price quotations: a header per quotation and its lines. A customer has at
-- most one open quotation ("A"); saving closes it ("K") with its totals, and a closed one is
-- never changed again. Then what the sales, stock and salesman analyses read.
-- PROCEDURES: ap_TeklifEkle
-- PROCEDURES: ap_BUGUNGIREN, ap_CokSatan, ap_HareketsizStok, ap_FiyatiDegisen, ap_KritikStok
-- PROCEDURES: ap_CariMarkaAnaliz, ap_CariMarkaAnalizDetay, ap_PlsMarkaAnaliz
-- PROCEDURES: ap_SiparisAnaliz, ap_SiparisAnalizDetay, ap_PlasiyerPrim, ap_SevkeHazirStok, ap_SevkEdilemeyenStok
-- PROCEDURES: ap_PlsOdemeAnalizi, ap_OnlineMusteri

CREATE TABLE TB_TEKLIF (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  TARIH       TEXT NOT NULL DEFAULT (date('now', 'localtime')),
  [NOT]       TEXT NOT NULL DEFAULT '',
  KULLID      TEXT NOT NULL DEFAULT '',
  CARI_KODU   TEXT NOT NULL COLLATE NOCASE,
  DURUMU      TEXT NOT NULL DEFAULT 'A',
  BRUTTUTAR   REAL NOT NULL DEFAULT 0,
  ISKONTO     REAL NOT NULL DEFAULT 0,
  ARATOPLAM   REAL NOT NULL DEFAULT 0,
  KDV         REAL NOT NULL DEFAULT 0,
  GENELTOPLAM REAL NOT NULL DEFAULT 0
);
-- Every quotation command works on "the" open quotation of the customer: two open ones
-- would split his lines between quotations nobody sees.
CREATE UNIQUE INDEX ux_teklif_acik ON TB_TEKLIF (CARI_KODU) WHERE DURUMU = 'A';

CREATE TABLE TB_TEKLIFDETAY (
  ID        INTEGER PRIMARY KEY AUTOINCREMENT,
  TEKLIFID  INTEGER NOT NULL REFERENCES TB_TEKLIF (ID),
  STOK_KODU TEXT NOT NULL COLLATE NOCASE,
  CARI_KODU TEXT NOT NULL COLLATE NOCASE,
  KTARIH    TEXT,
  MIKTAR    REAL NOT NULL DEFAULT 0,
  FIYAT     REAL NOT NULL DEFAULT 0,
  ISKONTO   REAL NOT NULL DEFAULT 0,
  KAYITID   TEXT NOT NULL DEFAULT ''
);
-- Adding a part the quotation already holds changes its line; the index keeps a second
-- line of the same part out even when two workstations add it at once.
CREATE UNIQUE INDEX ux_teklifdetay_stok ON TB_TEKLIFDETAY (TEKLIFID, STOK_KODU);

-- What the analyses read beyond the ERP's movements: each part's stock limits and its
-- further codes and purchase price, and the history of list-price changes, written by
-- the database whenever a part's list price changes (whoever changes it).
ALTER TABLE tb_stoksabit ADD COLUMN asgari_stok REAL NOT NULL DEFAULT 0;
ALTER TABLE tb_stoksabit ADD COLUMN azami_stok REAL NOT NULL DEFAULT 0;
ALTER TABLE tb_stoksabit ADD COLUMN kod_3 TEXT NOT NULL DEFAULT '';
ALTER TABLE tb_stoksabit ADD COLUMN alis_fiat2 REAL NOT NULL DEFAULT 0;

CREATE TABLE TB_FIYATDEGISIM (
  INCKEYNO  INTEGER PRIMARY KEY AUTOINCREMENT,
  STOK_KODU TEXT NOT NULL COLLATE NOCASE,
  TARIH     TEXT NOT NULL,
  ESKI_FIAT REAL NOT NULL,
  YENI_FIAT REAL NOT NULL
);
CREATE INDEX ix_fiyatdegisim_tarih ON TB_FIYATDEGISIM (TARIH, STOK_KODU);

CREATE TRIGGER tr_stoksabit_fiyat AFTER UPDATE OF satis_fiat1 ON tb_stoksabit
WHEN NEW.satis_fiat1 <> OLD.satis_fiat1
BEGIN
  INSERT INTO TB_FIYATDEGISIM (STOK_KODU, TARIH, ESKI_FIAT, YENI_FIAT)
  VALUES (NEW.stok_kodu, GETDATE(), OLD.satis_fiat1, NEW.satis_fiat1);
END;

CREATE INDEX ix_sthar_stok_tarih ON TBLSTHAR (STOK_KODU, STHAR_TARIH);

-- The columns every stock list of the analyses shows, one row per catalogue part.
CREATE VIEW VW_ANALIZSTOK AS
SELECT CASE WHEN IFNULL(z.resim, 0) > 0 THEN 1 ELSE 0 END AS IMG, l.stok_kodu AS stok_kodu, l.stok_adi AS stok_adi,
       l.uretici_kodu AS uretici_kodu, l.stok_durum AS stok_durum, l.MARKA AS marka,
       IFNULL(z.arac_marka, '') AS arac_marka, l.liste_fiat AS LISTE_FIAT
FROM VW_LISTE l
JOIN tb_stoksabit s ON s.stok_kodu = l.stok_kodu
LEFT JOIN tb_stokozet z ON z.stok_id = s.stok_id;

-- The sessions of the programs connected to the service host, one row per program
-- running, written by the service host from the presence channel's hello and keep-alive
-- lines; the analyses only read it.
CREATE TABLE TB_OTURUM (
  INCKEYNO  INTEGER PRIMARY KEY AUTOINCREMENT,
  CARI_KOD  TEXT NOT NULL COLLATE NOCASE,
  FIRMA     TEXT NOT NULL DEFAULT '',
  UIP       TEXT NOT NULL DEFAULT '',
  UTERM     INTEGER NOT NULL DEFAULT 0,
  UVERSIYON TEXT NOT NULL DEFAULT '',
  UTIME     TEXT NOT NULL,
  SONPING   TEXT NOT NULL
);
CREATE INDEX ix_oturum_ping ON TB_OTURUM (SONPING);
