-- The tables the login, the session and the main window read: customer cards with their
-- terminal passwords, salesmen and office users, the central settings row and the basket.
-- PROCEDURES: ap_LoginKontrol

CREATE TABLE tb_carisabit (
  cari_kod     TEXT PRIMARY KEY COLLATE NOCASE,
  cari_isim    TEXT NOT NULL DEFAULT '',
  cari_durumu  TEXT NOT NULL DEFAULT 'A',
  kosul_kodu   TEXT NOT NULL DEFAULT '',
  adres1       TEXT NOT NULL DEFAULT '',
  il           TEXT NOT NULL DEFAULT '',
  ilce         TEXT NOT NULL DEFAULT '',
  tel1         TEXT NOT NULL DEFAULT '',
  KULL1S       TEXT NOT NULL DEFAULT '',
  plasiyer_kodu TEXT NOT NULL DEFAULT '',
  -- Whether the customer may log in at all; an account switched off answers "definitions
  -- problem" rather than "wrong password".
  b2b_aktif    TEXT NOT NULL DEFAULT 'E',
  -- MD5 digests (32 upper-case hexadecimal digits) of the password of terminals 1 to 5.
  sifre1 TEXT, sifre2 TEXT, sifre3 TEXT, sifre4 TEXT, sifre5 TEXT
);

CREATE TABLE tb_plasiyer (
  plasiyer_giris_kodu TEXT PRIMARY KEY COLLATE NOCASE,
  plasiyer_adi  TEXT NOT NULL DEFAULT '',
  sifre         TEXT NOT NULL,
  aktif         TEXT NOT NULL DEFAULT 'E',
  -- 1 field salesman, 2 office user (3 and 4 are salesmen who change their password in
  -- the customer record).
  KULLANICITIPI INTEGER NOT NULL DEFAULT 1,
  NETSISADI     TEXT NOT NULL DEFAULT '',
  -- The ERP password in the program's own encoding; the login decodes it.
  NETSISFIFRE   TEXT NOT NULL DEFAULT '',
  -- Condition fragment appended to the customer lookup, beginning with "and".
  PLSKISIT      TEXT NOT NULL DEFAULT '',
  PLSKODU       TEXT NOT NULL DEFAULT ''
);

CREATE TABLE tb_ayarlar (
  teccat_adres       TEXT,
  vtsunucu_dbase     TEXT,
  WEBADRESI          TEXT,
  SERINO             TEXT,
  MESAJ_GOSSIK       INTEGER,
  VERSIYON           TEXT,
  YAZIHIZI           INTEGER,
  SUBE_KODU          INTEGER,
  DEPO_KODU          INTEGER,
  ISK1NAME           TEXT,
  ISK2NAME           TEXT,
  ISK3NAME           TEXT,
  ISK4NAME           TEXT,
  ISK5NAME           TEXT,
  ISK6NAME           TEXT,
  KMPISKONTOSU       TEXT,
  SANALPOS_ISACTIVE  INTEGER,
  SANALPOS_WEB_ADRES TEXT,
  CEPISKNAME         TEXT,
  DOVIZ_ISVISIBLE    INTEGER,
  FATURA_KILIT       INTEGER,
  FATURA_MESAJ       TEXT,
  TUM_KILIT          INTEGER,
  TUM_MESAJ          TEXT,
  WEBOEM             INTEGER,
  BANNER_SURE        INTEGER,
  BANNER_TEKRAR      INTEGER,
  YAZI_TEKRAR        INTEGER,
  VADE_UYARI         INTEGER,
  VADE_ALTLIMIT      REAL,
  VADE_GECMISGUN     INTEGER,
  VADE_MESAJ         TEXT,
  SERIOTOGELSIN      TEXT,
  MUHASEBEONAY       TEXT,
  YASLANDIRMACIKSIN  TEXT,
  MUSTERIISIM        TEXT,
  YURUYENYAZI        TEXT,
  ALTBANNER          TEXT,
  FIYATSEKMESI       TEXT,
  MUADILGELSIN       TEXT,
  SIPARIS_UYARISI    TEXT,
  USTBANNER          TEXT
);

CREATE TABLE tb_sepet (
  inckeyno      INTEGER PRIMARY KEY AUTOINCREMENT,
  cari_kodu     TEXT NOT NULL COLLATE NOCASE,
  stok_kodu     TEXT NOT NULL,
  miktar        REAL NOT NULL DEFAULT 0,
  plasiyermi    TEXT NOT NULL DEFAULT 'H',
  plasiyer_kodu TEXT NOT NULL DEFAULT '',
  terminal_no   INTEGER NOT NULL DEFAULT 1,
  cep_isk       REAL NOT NULL DEFAULT 0,
  kayit_id      TEXT NOT NULL DEFAULT '',
  sp_not        TEXT NOT NULL DEFAULT '',
  ACILSEVK      INTEGER NOT NULL DEFAULT 0,
  sp_onay       INTEGER NOT NULL DEFAULT 1,
  kayit_zamani  TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
CREATE INDEX ix_sepet_cari ON tb_sepet (cari_kodu, stok_kodu);
