-- The ERP's own tables the program's ERP layer needs beyond the order tables.

-- Document numbers are handed out per series; the counter is the last number taken.
CREATE TABLE TBLBELGESERI (
  SERI  TEXT PRIMARY KEY,
  SAYAC INTEGER NOT NULL DEFAULT 0
);

-- The ERP's own users; the password is kept only as a salted SHA-256 digest (hex).
CREATE TABLE TBLERPKULLANICI (
  KULLANICI  TEXT PRIMARY KEY COLLATE NOCASE,
  TUZ        TEXT NOT NULL,
  SIFRE_OZET TEXT NOT NULL
);

-- Sales parameters per branch; C_YEDEK16 = 'E' when condition pricing is in use.
CREATE TABLE TBLSFATUPRM (
  SUBE_KODU INTEGER PRIMARY KEY,
  C_YEDEK16 TEXT NOT NULL DEFAULT 'H'
);
INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (0, 'H');

-- An order line's own note and the price-list and condition values it was priced with.
-- STHAR_ACIKLAMA carries the customer code the balance queries join on, so the note
-- needs a column of its own.
ALTER TABLE TBLSIPATRA ADD COLUMN SATIR_NOTU TEXT NOT NULL DEFAULT '';
ALTER TABLE TBLSIPATRA ADD COLUMN LISTE_NO INTEGER NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN LISTE_SIRA INTEGER NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN LISTE_FIYATI REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN KOSUL_SIRA INTEGER NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN KOSUL_FIYATI REAL NOT NULL DEFAULT 0;
