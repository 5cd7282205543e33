-- The distributor's messages to its users: notices shown in a window after login and
-- during work with the record of who saw which one when, the pictures of the top banner
-- and the footer strip, the scrolling texts, and the requests and complaints users send.
-- PROCEDURES: ap_GetBanner, ap_GetFooter

-- yeri: 'A' once after each login, 'P' periodically; tip: 'M' text, 'R' picture.
-- BITIS_ZAMANI is the last day of the period: the notice runs until the end of that day.
-- gosterilecek_grup: 'G' everybody, 'K' customers whose condition code is KISIT, 'P' salesmen.
CREATE TABLE tb_reklam (
  inckeyno          INTEGER PRIMARY KEY AUTOINCREMENT,
  yeri              TEXT NOT NULL DEFAULT 'P',
  tip               TEXT NOT NULL DEFAULT 'M',
  aciklama          TEXT NOT NULL DEFAULT '',
  resim             BLOB,
  BASLAMA_ZAMANI    TEXT NOT NULL,
  BITIS_ZAMANI      TEXT NOT NULL,
  gosterilecek_grup TEXT NOT NULL DEFAULT 'G',
  KISIT             TEXT NOT NULL DEFAULT ''
);

-- One row per notice, workstation and viewer. The stamp is the program's clock (GETDATE),
-- not the engine's own 'now', so that the due-again cycle follows the same clock as the
-- selections comparing against it.
CREATE TABLE tb_reklamdetay (
  reklam_id       INTEGER NOT NULL REFERENCES tb_reklam (inckeyno) ON DELETE CASCADE,
  terminal_no     INTEGER NOT NULL,
  musteri_id      TEXT NOT NULL,
  GOSTERIM_ZAMANI TEXT NOT NULL DEFAULT (GETDATE()),
  PRIMARY KEY (reklam_id, terminal_no, musteri_id)
);

-- Banner pictures: YERI 'U' the top banner of the search page, 'A' the footer strip.
-- ISLINK 'A' runs a catalogue search for ARAMATEXT / MARKA, 'W' opens LINK.
CREATE TABLE tb_banner (
  INCKEYNO  INTEGER PRIMARY KEY AUTOINCREMENT,
  YERI      TEXT NOT NULL DEFAULT 'U',
  RESIM     BLOB,
  ARAMATEXT TEXT NOT NULL DEFAULT '',
  MARKA     TEXT NOT NULL DEFAULT '',
  LINK      TEXT NOT NULL DEFAULT '',
  ISLINK    TEXT NOT NULL DEFAULT 'A',
  AKTIF     TEXT NOT NULL DEFAULT 'E'
);

CREATE TABLE tb_YuruyenYazi (
  inckeyno          INTEGER PRIMARY KEY AUTOINCREMENT,
  yazi              TEXT NOT NULL DEFAULT '',
  sure              INTEGER NOT NULL DEFAULT 10,
  gosterilecek_grup TEXT NOT NULL DEFAULT 'G',
  KISIT             TEXT NOT NULL DEFAULT ''
);

CREATE TABLE TB_ISTEKSIKAYET (
  ID           INTEGER PRIMARY KEY AUTOINCREMENT,
  CARI_KOD     TEXT NOT NULL DEFAULT '',
  KAYITID      TEXT NOT NULL DEFAULT '',
  MESSAGE      TEXT NOT NULL DEFAULT '',
  KAYIT_ZAMANI TEXT NOT NULL DEFAULT (GETDATE())
);
