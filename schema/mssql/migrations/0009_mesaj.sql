-- The distributor's messages to its users: notices shown in a window after login and
-- during work with the record of who saw which one when, the pictures of the top banner
-- and the footer strip, the scrolling texts, and the requests and complaints users send.
-- PROCEDURES: ap_GetBanner, ap_GetFooter

-- yeri: 'A' once after each login, 'P' periodically; tip: 'M' text, 'R' picture.
-- BITIS_ZAMANI is the last day of the period: the notice runs until the end of that day.
-- gosterilecek_grup: 'G' everybody, 'K' customers whose condition code is KISIT, 'P' salesmen.
CREATE TABLE dbo.tb_reklam (
  inckeyno int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_reklam PRIMARY KEY,
  yeri nvarchar(1) NOT NULL CONSTRAINT df_reklam_yeri DEFAULT (N'P'),
  tip nvarchar(1) NOT NULL CONSTRAINT df_reklam_tip DEFAULT (N'M'),
  aciklama nvarchar(max) NOT NULL CONSTRAINT df_reklam_aciklama DEFAULT (N''),
  resim varbinary(max) NULL,
  BASLAMA_ZAMANI datetime NOT NULL,
  BITIS_ZAMANI datetime NOT NULL,
  gosterilecek_grup nvarchar(1) NOT NULL CONSTRAINT df_reklam_gosterilecek_grup DEFAULT (N'G'),
  KISIT nvarchar(50) NOT NULL CONSTRAINT df_reklam_kisit DEFAULT (N'')
);

-- One row per notice, workstation and viewer.
CREATE TABLE dbo.tb_reklamdetay (
  reklam_id int NOT NULL CONSTRAINT fk_reklamdetay_reklam REFERENCES dbo.tb_reklam (inckeyno) ON DELETE CASCADE,
  terminal_no int NOT NULL,
  musteri_id nvarchar(50) NOT NULL,
  GOSTERIM_ZAMANI datetime NOT NULL CONSTRAINT df_reklamdetay_gosterim_zamani DEFAULT (GETDATE()),
  CONSTRAINT pk_reklamdetay PRIMARY KEY (reklam_id, terminal_no, musteri_id)
);

-- Banner pictures: YERI 'U' the top banner of the search page, 'A' the footer strip.
-- ISLINK 'A' runs a catalogue search for ARAMATEXT / MARKA, 'W' opens LINK.
CREATE TABLE dbo.tb_banner (
  INCKEYNO int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_banner PRIMARY KEY,
  YERI nvarchar(1) NOT NULL CONSTRAINT df_banner_yeri DEFAULT (N'U'),
  RESIM varbinary(max) NULL,
  ARAMATEXT nvarchar(200) NOT NULL CONSTRAINT df_banner_aramatext DEFAULT (N''),
  MARKA nvarchar(100) NOT NULL CONSTRAINT df_banner_marka DEFAULT (N''),
  LINK nvarchar(1000) NOT NULL CONSTRAINT df_banner_link DEFAULT (N''),
  ISLINK nvarchar(1) NOT NULL CONSTRAINT df_banner_islink DEFAULT (N'A'),
  AKTIF nvarchar(1) NOT NULL CONSTRAINT df_banner_aktif DEFAULT (N'E')
);

CREATE TABLE dbo.tb_YuruyenYazi (
  inckeyno int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_yuruyenyazi PRIMARY KEY,
  yazi nvarchar(max) NOT NULL CONSTRAINT df_yuruyenyazi_yazi DEFAULT (N''),
  sure int NOT NULL CONSTRAINT df_yuruyenyazi_sure DEFAULT (10),
  gosterilecek_grup nvarchar(1) NOT NULL CONSTRAINT df_yuruyenyazi_gosterilecek_grup DEFAULT (N'G'),
  KISIT nvarchar(50) NOT NULL CONSTRAINT df_yuruyenyazi_kisit DEFAULT (N'')
);

CREATE TABLE dbo.TB_ISTEKSIKAYET (
  ID int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_isteksikayet PRIMARY KEY,
  CARI_KOD nvarchar(50) NOT NULL CONSTRAINT df_isteksikayet_cari_kod DEFAULT (N''),
  KAYITID nvarchar(50) NOT NULL CONSTRAINT df_isteksikayet_kayitid DEFAULT (N''),
  MESSAGE nvarchar(max) NOT NULL CONSTRAINT df_isteksikayet_message DEFAULT (N''),
  KAYIT_ZAMANI datetime NOT NULL CONSTRAINT df_isteksikayet_kayit_zamani DEFAULT (GETDATE())
);
GO
