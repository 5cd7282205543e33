-- The ERP's own tables the program's ERP layer needs beyond the order tables.

-- Document numbers are handed out per series; the counter is the last number taken.
CREATE TABLE TBLBELGESERI (
  SERI  text PRIMARY KEY,
  SAYAC integer NOT NULL DEFAULT 0
);

-- The ERP's own users; the password is kept only as a salted SHA-256 digest (hex). A user
-- name is one name however it is written, so two users may not differ only in case.
CREATE TABLE TBLERPKULLANICI (
  KULLANICI  text PRIMARY KEY,
  TUZ        text NOT NULL,
  SIFRE_OZET text NOT NULL
);
CREATE UNIQUE INDEX ux_erpkullanici_buyuk ON TBLERPKULLANICI (upper(KULLANICI));

-- Sales parameters per branch; C_YEDEK16 = 'E' when condition pricing is in use.
CREATE TABLE TBLSFATUPRM (
  SUBE_KODU integer PRIMARY KEY,
  C_YEDEK16 text NOT NULL DEFAULT 'H'
);
INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) VALUES (0, 'H');

-- An order line's own note and the price-list and condition values it was priced with.
-- STHAR_ACIKLAMA carries the customer code the balance queries join on, so the note
-- needs a column of its own.
ALTER TABLE TBLSIPATRA ADD COLUMN SATIR_NOTU text NOT NULL DEFAULT '';
ALTER TABLE TBLSIPATRA ADD COLUMN LISTE_NO integer NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN LISTE_SIRA integer NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN LISTE_FIYATI double precision NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN KOSUL_SIRA integer NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN KOSUL_FIYATI double precision NOT NULL DEFAULT 0;
