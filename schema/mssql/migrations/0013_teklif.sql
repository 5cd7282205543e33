-- The salesman's price quotations: a header per quotation and its lines. A customer has at
-- most one open quotation ("A"); saving closes it ("K") with its totals, and a closed one is
-- never changed again. Then what the sales, stock and salesman analyses read.
-- PROCEDURES: ap_TeklifEkle
-- PROCEDURES: ap_BUGUNGIREN, ap_CokSatan, ap_HareketsizStok, ap_FiyatiDegisen, ap_KritikStok
-- PROCEDURES: ap_CariMarkaAnaliz, ap_CariMarkaAnalizDetay, ap_PlsMarkaAnaliz
-- PROCEDURES: ap_SiparisAnaliz, ap_SiparisAnalizDetay, ap_PlasiyerPrim, ap_SevkeHazirStok, ap_SevkEdilemeyenStok
-- PROCEDURES: ap_PlsOdemeAnalizi, ap_OnlineMusteri

CREATE TABLE dbo.TB_TEKLIF (
  ID int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_teklif PRIMARY KEY,
  TARIH date NOT NULL CONSTRAINT df_teklif_tarih DEFAULT (CAST(GETDATE() AS date)),
  [not] nvarchar(2000) NOT NULL CONSTRAINT df_teklif_not DEFAULT (N''),
  KULLID nvarchar(50) NOT NULL CONSTRAINT df_teklif_kullid DEFAULT (N''),
  CARI_KODU nvarchar(50) NOT NULL,
  DURUMU nvarchar(1) NOT NULL CONSTRAINT df_teklif_durumu DEFAULT (N'A'),
  BRUTTUTAR float NOT NULL CONSTRAINT df_teklif_bruttutar DEFAULT (0),
  ISKONTO float NOT NULL CONSTRAINT df_teklif_iskonto DEFAULT (0),
  ARATOPLAM float NOT NULL CONSTRAINT df_teklif_aratoplam DEFAULT (0),
  KDV float NOT NULL CONSTRAINT df_teklif_kdv DEFAULT (0),
  GENELTOPLAM float NOT NULL CONSTRAINT df_teklif_geneltoplam DEFAULT (0)
);
-- Every quotation command works on "the" open quotation of the customer: two open ones
-- would split his lines between quotations nobody sees.
CREATE UNIQUE INDEX ux_teklif_acik ON dbo.TB_TEKLIF (CARI_KODU) WHERE DURUMU = N'A';

CREATE TABLE dbo.TB_TEKLIFDETAY (
  ID int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_teklifdetay PRIMARY KEY,
  TEKLIFID int NOT NULL CONSTRAINT fk_teklifdetay_teklif REFERENCES dbo.TB_TEKLIF (ID),
  STOK_KODU nvarchar(50) NOT NULL,
  CARI_KODU nvarchar(50) NOT NULL,
  KTARIH date NULL,
  MIKTAR float NOT NULL CONSTRAINT df_teklifdetay_miktar DEFAULT (0),
  FIYAT float NOT NULL CONSTRAINT df_teklifdetay_fiyat DEFAULT (0),
  ISKONTO float NOT NULL CONSTRAINT df_teklifdetay_iskonto DEFAULT (0),
  KAYITID nvarchar(50) NOT NULL CONSTRAINT df_teklifdetay_kayitid DEFAULT (N'')
);
-- Adding a part the quotation already holds changes its line; the index keeps a second
-- line of the same part out even when two workstations add it at once.
CREATE UNIQUE INDEX ux_teklifdetay_stok ON dbo.TB_TEKLIFDETAY (TEKLIFID, STOK_KODU);
GO

-- What the analyses read beyond the ERP's movements: each part's stock limits and its
-- further codes and purchase price, and the history of list-price changes, written by
-- the database whenever a part's list price changes (whoever changes it).
ALTER TABLE dbo.tb_stoksabit ADD
  asgari_stok float NOT NULL CONSTRAINT df_stoksabit_asgari_stok DEFAULT (0),
  azami_stok float NOT NULL CONSTRAINT df_stoksabit_azami_stok DEFAULT (0),
  kod_3 nvarchar(50) NOT NULL CONSTRAINT df_stoksabit_kod_3 DEFAULT (N''),
  alis_fiat2 float NOT NULL CONSTRAINT df_stoksabit_alis_fiat2 DEFAULT (0);

CREATE TABLE dbo.TB_FIYATDEGISIM (
  INCKEYNO int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_fiyatdegisim PRIMARY KEY,
  STOK_KODU nvarchar(50) NOT NULL,
  TARIH datetime NOT NULL,
  ESKI_FIAT float NOT NULL,
  YENI_FIAT float NOT NULL
);
CREATE INDEX ix_fiyatdegisim_tarih ON dbo.TB_FIYATDEGISIM (TARIH, STOK_KODU);
GO

-- The trigger runs as its table's owner: the workstations write prices but not the
-- history.
CREATE TRIGGER dbo.tr_stoksabit_fiyat ON dbo.tb_stoksabit AFTER UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT UPDATE(satis_fiat1)
    RETURN;
  INSERT INTO dbo.TB_FIYATDEGISIM (STOK_KODU, TARIH, ESKI_FIAT, YENI_FIAT)
  SELECT i.stok_kodu, GETDATE(), d.satis_fiat1, i.satis_fiat1
  FROM inserted AS i
  INNER JOIN deleted AS d ON d.stok_id = i.stok_id
  WHERE i.satis_fiat1 <> d.satis_fiat1;
END;
GO

-- The columns every stock list of the analyses shows, one row per catalogue part.
CREATE OR ALTER VIEW dbo.VW_ANALIZSTOK (IMG, stok_kodu, stok_adi, uretici_kodu, stok_durum, marka, arac_marka, LISTE_FIAT)
AS
SELECT CASE WHEN COALESCE(z.resim, 0) > 0 THEN 1 ELSE 0 END, l.stok_kodu, l.stok_adi, l.uretici_kodu, l.stok_durum,
       l.MARKA, COALESCE(z.arac_marka, N''), l.liste_fiat
FROM dbo.VW_LISTE AS l
LEFT JOIN dbo.vw_stokozet AS z ON z.stok_kodu = l.stok_kodu;
GO

-- The sessions of the programs connected to the service host, one row per program
-- running, written by the service host from the presence channel's hello and keep-alive
-- lines; the analyses only read it.
CREATE TABLE dbo.TB_OTURUM (
  INCKEYNO int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_oturum PRIMARY KEY,
  CARI_KOD nvarchar(50) NOT NULL,
  FIRMA nvarchar(100) NOT NULL CONSTRAINT df_oturum_firma DEFAULT (N''),
  UIP nvarchar(50) NOT NULL CONSTRAINT df_oturum_uip DEFAULT (N''),
  UTERM int NOT NULL CONSTRAINT df_oturum_uterm DEFAULT (0),
  UVERSIYON nvarchar(50) NOT NULL CONSTRAINT df_oturum_uversiyon DEFAULT (N''),
  UTIME datetime NOT NULL,
  SONPING datetime NOT NULL
);
CREATE INDEX ix_oturum_ping ON dbo.TB_OTURUM (SONPING);
GO
