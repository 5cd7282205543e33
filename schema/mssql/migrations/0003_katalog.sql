-- The catalogue: parts with their stock points, prices, groups and vehicles, the customers'
-- prices, pictures and notes, equivalent and complementary groups, the search-word
-- dictionary, the search log and the users' column switches.
-- PROCEDURES: ap_Liste, ap_AracMarka, ap_AracModel, ap_AnaKategori, ap_AltKategori, ap_KatalogIndeksi

-- The ERP's stock notes and stock-card documents (the pictures of a part, as files).
EXEC dbo.b2b_ErpBekle N'TBLSTOKBIL', N'STOK_KODU, BILGI';
EXEC dbo.b2b_ErpBekle N'TBLEVRAK', N'INCKEYNO, KOD, DOSYAADI, BILGI';
GO

-- Column switches of the result grid: 0 hidden, 1 shown, 2 hidden and not offered.
-- Dealers see no stock balances unless the distributor switches them on, and the
-- campaign-price column has no value to show yet, so it is neither shown nor offered.
ALTER TABLE dbo.tb_carisabit ADD
  kl_baslik nvarchar(100) NOT NULL CONSTRAINT df_carisabit_kl_baslik DEFAULT (N'SATIŞ FİYATINIZ'),
  kl_carpan float NOT NULL CONSTRAINT df_carisabit_kl_carpan DEFAULT (1),
  kl_resim int NOT NULL CONSTRAINT df_carisabit_kl_resim DEFAULT (1),
  kl_stok_kodu int NOT NULL CONSTRAINT df_carisabit_kl_stok_kodu DEFAULT (1),
  kl_stok_adi int NOT NULL CONSTRAINT df_carisabit_kl_stok_adi DEFAULT (1),
  kl_marka int NOT NULL CONSTRAINT df_carisabit_kl_marka DEFAULT (1),
  kl_arac int NOT NULL CONSTRAINT df_carisabit_kl_arac DEFAULT (1),
  kl_ureticikodu int NOT NULL CONSTRAINT df_carisabit_kl_ureticikodu DEFAULT (1),
  kl_muadil int NOT NULL CONSTRAINT df_carisabit_kl_muadil DEFAULT (1),
  kl_tamamlayici int NOT NULL CONSTRAINT df_carisabit_kl_tamamlayici DEFAULT (1),
  kl_birim int NOT NULL CONSTRAINT df_carisabit_kl_birim DEFAULT (1),
  kl_min_siparisadet int NOT NULL CONSTRAINT df_carisabit_kl_min_siparisadet DEFAULT (1),
  kl_stok_durumu int NOT NULL CONSTRAINT df_carisabit_kl_stok_durumu DEFAULT (1),
  kl_bakiye int NOT NULL CONSTRAINT df_carisabit_kl_bakiye DEFAULT (2),
  kl_kampanya int NOT NULL CONSTRAINT df_carisabit_kl_kampanya DEFAULT (1),
  kl_liste_fiyati int NOT NULL CONSTRAINT df_carisabit_kl_liste_fiyati DEFAULT (1),
  kl_kampanya_fiyati int NOT NULL CONSTRAINT df_carisabit_kl_kampanya_fiyati DEFAULT (2),
  kl_dovizfiat int NOT NULL CONSTRAINT df_carisabit_kl_dovizfiat DEFAULT (1),
  kl_doviztipi int NOT NULL CONSTRAINT df_carisabit_kl_doviztipi DEFAULT (1),
  kl_isk1 int NOT NULL CONSTRAINT df_carisabit_kl_isk1 DEFAULT (1),
  kl_isk2 int NOT NULL CONSTRAINT df_carisabit_kl_isk2 DEFAULT (1),
  kl_isk3 int NOT NULL CONSTRAINT df_carisabit_kl_isk3 DEFAULT (1),
  kl_isk4 int NOT NULL CONSTRAINT df_carisabit_kl_isk4 DEFAULT (1),
  kl_isk5 int NOT NULL CONSTRAINT df_carisabit_kl_isk5 DEFAULT (1),
  kl_isk6 int NOT NULL CONSTRAINT df_carisabit_kl_isk6 DEFAULT (1),
  kl_net_maliyet int NOT NULL CONSTRAINT df_carisabit_kl_net_maliyet DEFAULT (1),
  kl_kdv_dahil_net_maliyet int NOT NULL CONSTRAINT df_carisabit_kl_kdv_dahil_net_maliyet DEFAULT (1),
  kl_sizin_fiyatiniz int NOT NULL CONSTRAINT df_carisabit_kl_sizin_fiyatiniz DEFAULT (1),
  kl_rafkodu int NOT NULL CONSTRAINT df_carisabit_kl_rafkodu DEFAULT (1);
GO

ALTER TABLE dbo.tb_plasiyer ADD
  kl_baslik nvarchar(100) NOT NULL CONSTRAINT df_plasiyer_kl_baslik DEFAULT (N'SATIŞ FİYATINIZ'),
  kl_carpan float NOT NULL CONSTRAINT df_plasiyer_kl_carpan DEFAULT (1),
  kl_resim int NOT NULL CONSTRAINT df_plasiyer_kl_resim DEFAULT (1),
  kl_stok_kodu int NOT NULL CONSTRAINT df_plasiyer_kl_stok_kodu DEFAULT (1),
  kl_stok_adi int NOT NULL CONSTRAINT df_plasiyer_kl_stok_adi DEFAULT (1),
  kl_marka int NOT NULL CONSTRAINT df_plasiyer_kl_marka DEFAULT (1),
  kl_arac int NOT NULL CONSTRAINT df_plasiyer_kl_arac DEFAULT (1),
  kl_ureticikodu int NOT NULL CONSTRAINT df_plasiyer_kl_ureticikodu DEFAULT (1),
  kl_muadil int NOT NULL CONSTRAINT df_plasiyer_kl_muadil DEFAULT (1),
  kl_tamamlayici int NOT NULL CONSTRAINT df_plasiyer_kl_tamamlayici DEFAULT (1),
  kl_birim int NOT NULL CONSTRAINT df_plasiyer_kl_birim DEFAULT (1),
  kl_min_siparisadet int NOT NULL CONSTRAINT df_plasiyer_kl_min_siparisadet DEFAULT (1),
  kl_stok_durumu int NOT NULL CONSTRAINT df_plasiyer_kl_stok_durumu DEFAULT (1),
  kl_bakiye int NOT NULL CONSTRAINT df_plasiyer_kl_bakiye DEFAULT (1),
  kl_kampanya int NOT NULL CONSTRAINT df_plasiyer_kl_kampanya DEFAULT (1),
  kl_liste_fiyati int NOT NULL CONSTRAINT df_plasiyer_kl_liste_fiyati DEFAULT (1),
  kl_kampanya_fiyati int NOT NULL CONSTRAINT df_plasiyer_kl_kampanya_fiyati DEFAULT (2),
  kl_dovizfiat int NOT NULL CONSTRAINT df_plasiyer_kl_dovizfiat DEFAULT (1),
  kl_doviztipi int NOT NULL CONSTRAINT df_plasiyer_kl_doviztipi DEFAULT (1),
  kl_isk1 int NOT NULL CONSTRAINT df_plasiyer_kl_isk1 DEFAULT (1),
  kl_isk2 int NOT NULL CONSTRAINT df_plasiyer_kl_isk2 DEFAULT (1),
  kl_isk3 int NOT NULL CONSTRAINT df_plasiyer_kl_isk3 DEFAULT (1),
  kl_isk4 int NOT NULL CONSTRAINT df_plasiyer_kl_isk4 DEFAULT (1),
  kl_isk5 int NOT NULL CONSTRAINT df_plasiyer_kl_isk5 DEFAULT (1),
  kl_isk6 int NOT NULL CONSTRAINT df_plasiyer_kl_isk6 DEFAULT (1),
  kl_net_maliyet int NOT NULL CONSTRAINT df_plasiyer_kl_net_maliyet DEFAULT (1),
  kl_kdv_dahil_net_maliyet int NOT NULL CONSTRAINT df_plasiyer_kl_kdv_dahil_net_maliyet DEFAULT (1),
  kl_sizin_fiyatiniz int NOT NULL CONSTRAINT df_plasiyer_kl_sizin_fiyatiniz DEFAULT (1),
  kl_rafkodu int NOT NULL CONSTRAINT df_plasiyer_kl_rafkodu DEFAULT (1);
GO
-- Product groups. The search page gives a main group as its code followed by "%", which
-- the parts' grup_kodu and the sub-groups' GRUP_KODU are compared with.
CREATE TABLE dbo.TB_ANAGRUP (
  GRUP_KODU nvarchar(50) NOT NULL CONSTRAINT pk_anagrup PRIMARY KEY,
  GRUP_ISIM nvarchar(200) NOT NULL
);

CREATE TABLE dbo.TB_ALTGRUP (
  ALTGRUP_KODU nvarchar(50) NOT NULL CONSTRAINT pk_altgrup PRIMARY KEY,
  GRUP_KODU nvarchar(50) NOT NULL CONSTRAINT fk_altgrup_anagrup REFERENCES dbo.TB_ANAGRUP (GRUP_KODU),
  ALTGRUP_ISIM nvarchar(200) NOT NULL
);
CREATE INDEX ix_altgrup_grup ON dbo.TB_ALTGRUP (GRUP_KODU);

-- Currency rates in TL; a part priced in a foreign currency names its DOVIZ_ID.
CREATE TABLE dbo.TB_DOVIZ (
  DOVIZ_ID int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_doviz PRIMARY KEY,
  DOVIZ_DEGER float NOT NULL CONSTRAINT df_doviz_doviz_deger DEFAULT (0),
  DOVIZ_ACIKLAMA nvarchar(100) NOT NULL CONSTRAINT df_doviz_doviz_aciklama DEFAULT (N'')
);
GO

-- The stock card. Stock states are kept per stock point as the codes the program draws
-- ("1VAR", "2KRT", "3YOL", "3ARA", "4SU", "5YOK"); the first point is the one the search
-- filters on. oem_kodu lists the vehicle makers' numbers separated by commas.
-- The arama_ columns are the codes and the name as the search compares them, folded by
-- af_AramaNormal (the OEM numbers by af_AramaListe, separated by blanks) and kept with
-- the row, in a binary collation: the codes beginning with a text are one range of their
-- index whatever the database's language, and a search for a part of a code or name reads
-- the narrow index of the folded texts instead of the stock cards (see ap_Liste).
CREATE TABLE dbo.tb_stoksabit (
  stok_id int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_stoksabit PRIMARY KEY,
  stok_kodu nvarchar(50) NOT NULL CONSTRAINT ux_stoksabit_kodu UNIQUE,
  stok_adi nvarchar(200) NOT NULL CONSTRAINT df_stoksabit_stok_adi DEFAULT (N''),
  uretici_kodu nvarchar(100) NOT NULL CONSTRAINT df_stoksabit_uretici_kodu DEFAULT (N''),
  oem_kodu nvarchar(1000) NOT NULL CONSTRAINT df_stoksabit_oem_kodu DEFAULT (N''),
  marka nvarchar(100) NOT NULL CONSTRAINT df_stoksabit_marka DEFAULT (N''),
  grup_kodu nvarchar(50) NOT NULL CONSTRAINT df_stoksabit_grup_kodu DEFAULT (N''),
  kod_1 nvarchar(50) NOT NULL CONSTRAINT df_stoksabit_kod_1 DEFAULT (N''),
  kod_2 nvarchar(50) NOT NULL CONSTRAINT df_stoksabit_kod_2 DEFAULT (N''),
  olcu_br1 nvarchar(20) NOT NULL CONSTRAINT df_stoksabit_olcu_br1 DEFAULT (N'ADET'),
  br1_payda int NOT NULL CONSTRAINT df_stoksabit_br1_payda DEFAULT (1),
  br2_payda int NOT NULL CONSTRAINT df_stoksabit_br2_payda DEFAULT (1),
  kdv_orani float NOT NULL CONSTRAINT df_stoksabit_kdv_orani DEFAULT (20),
  satis_fiat1 float NOT NULL CONSTRAINT df_stoksabit_satis_fiat1 DEFAULT (0),
  satis_fiat2 float NOT NULL CONSTRAINT df_stoksabit_satis_fiat2 DEFAULT (0),
  alis_fiat1 float NOT NULL CONSTRAINT df_stoksabit_alis_fiat1 DEFAULT (0),
  doviz_tipi int NOT NULL CONSTRAINT df_stoksabit_doviz_tipi DEFAULT (0),
  dov_fiat float NOT NULL CONSTRAINT df_stoksabit_dov_fiat DEFAULT (0),
  raf_kodu nvarchar(50) NOT NULL CONSTRAINT df_stoksabit_raf_kodu DEFAULT (N''),
  -- The largest pocket discount, in percent, a basket line of the part may carry.
  cep_iskonto_kisit int NOT NULL CONSTRAINT df_stoksabit_cep_iskonto_kisit DEFAULT (0),
  yeni_urun nvarchar(1) NOT NULL CONSTRAINT df_stoksabit_yeni_urun DEFAULT (N'H'),
  -- Parts withdrawn from dealer sale stay visible to salesmen and office users only.
  webde_goster nvarchar(1) NOT NULL CONSTRAINT df_stoksabit_webde_goster DEFAULT (N'E'),
  stok_durum nvarchar(10) NOT NULL CONSTRAINT df_stoksabit_stok_durum DEFAULT (N'5YOK'),
  stok_durum1 nvarchar(10) NOT NULL CONSTRAINT df_stoksabit_stok_durum1 DEFAULT (N'5YOK'),
  stok_durum2 nvarchar(10) NOT NULL CONSTRAINT df_stoksabit_stok_durum2 DEFAULT (N'5YOK'),
  stok_bakiye float NOT NULL CONSTRAINT df_stoksabit_stok_bakiye DEFAULT (0),
  stok_bakiye1 float NOT NULL CONSTRAINT df_stoksabit_stok_bakiye1 DEFAULT (0),
  stok_bakiye2 float NOT NULL CONSTRAINT df_stoksabit_stok_bakiye2 DEFAULT (0),
  arama_kodu AS CAST(dbo.af_AramaNormal(stok_kodu) AS nvarchar(50)) COLLATE Latin1_General_100_BIN2 PERSISTED,
  arama_uretici AS CAST(dbo.af_AramaNormal(uretici_kodu) AS nvarchar(100)) COLLATE Latin1_General_100_BIN2 PERSISTED,
  arama_oem AS CAST(dbo.af_AramaListe(oem_kodu) AS nvarchar(1000)) COLLATE Latin1_General_100_BIN2 PERSISTED,
  arama_adi AS CAST(dbo.af_AramaNormal(stok_adi) AS nvarchar(200)) COLLATE Latin1_General_100_BIN2 PERSISTED
);
CREATE INDEX ix_stoksabit_arama_kodu ON dbo.tb_stoksabit (arama_kodu);
CREATE INDEX ix_stoksabit_arama_uretici ON dbo.tb_stoksabit (arama_uretici);
CREATE INDEX ix_stoksabit_marka ON dbo.tb_stoksabit (marka);
-- The folded texts alone: a search for a part of a code or name scans these pages only.
CREATE INDEX ix_stoksabit_arama_metin ON dbo.tb_stoksabit (stok_id) INCLUDE (arama_kodu, arama_uretici, arama_oem, arama_adi);
GO

-- af_IskontoKisiti(stok_kodu): the largest pocket discount in percent a basket line of the
-- part may carry; 0 for an unknown part.
CREATE OR ALTER FUNCTION dbo.af_IskontoKisiti (@stok_kodu nvarchar(50))
RETURNS bigint
AS
BEGIN
  RETURN COALESCE((SELECT CAST(s.cep_iskonto_kisit AS bigint) FROM dbo.tb_stoksabit AS s WHERE s.stok_kodu = @stok_kodu), 0);
END;
GO

-- Vehicles and the parts that fit them.
CREATE TABLE dbo.TB_ARAC (
  ARAC_ID int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_arac PRIMARY KEY,
  MARKA nvarchar(100) NOT NULL,
  MODEL nvarchar(100) NOT NULL,
  CONSTRAINT ux_arac_marka_model UNIQUE (MARKA, MODEL)
);

CREATE TABLE dbo.TB_STOKARAC (
  STOK_KODU nvarchar(50) NOT NULL,
  ARAC_ID int NOT NULL CONSTRAINT fk_stokarac_arac REFERENCES dbo.TB_ARAC (ARAC_ID),
  CONSTRAINT pk_stokarac PRIMARY KEY (STOK_KODU, ARAC_ID)
);
CREATE INDEX ix_stokarac_arac ON dbo.TB_STOKARAC (ARAC_ID, STOK_KODU);

-- Campaigns: KAMPANYA_TIPI 1 sells at NET_FIAT with no further discount, 2 adds the
-- percentage ISKONTO as the sixth discount.
CREATE TABLE dbo.TB_KAMPANYA (
  STOK_KODU nvarchar(50) NOT NULL CONSTRAINT pk_kampanya PRIMARY KEY,
  KAMPANYA_TIPI int NOT NULL CONSTRAINT ck_kampanya_tipi CHECK (KAMPANYA_TIPI IN (1, 2)),
  NET_FIAT float NOT NULL CONSTRAINT df_kampanya_net_fiat DEFAULT (0),
  ISKONTO float NOT NULL CONSTRAINT df_kampanya_iskonto DEFAULT (0)
);

-- A writer that loads a whole catalogue puts a row here for the length of its transaction
-- and ends the load with ap_KatalogIndeksi. The search's folded texts are kept with each
-- row and the result summaries are worked out when read, so nothing waits for the load's
-- end here; the row is kept for the writers, which are the same on every engine.
CREATE TABLE dbo.tb_toplu_yukleme (
  baslangic datetime NOT NULL CONSTRAINT df_toplu_yukleme_baslangic DEFAULT (GETDATE())
);

-- The customers' discounts in percent: a row for one supplier brand, and the row with an
-- empty MARKA for every other brand.
CREATE TABLE dbo.TB_CARIISKONTO (
  CARI_KOD nvarchar(50) NOT NULL,
  MARKA nvarchar(100) NOT NULL CONSTRAINT df_cariiskonto_marka DEFAULT (N''),
  ORAN1 float NOT NULL CONSTRAINT df_cariiskonto_oran1 DEFAULT (0),
  ORAN2 float NOT NULL CONSTRAINT df_cariiskonto_oran2 DEFAULT (0),
  ORAN3 float NOT NULL CONSTRAINT df_cariiskonto_oran3 DEFAULT (0),
  ORAN4 float NOT NULL CONSTRAINT df_cariiskonto_oran4 DEFAULT (0),
  ORAN5 float NOT NULL CONSTRAINT df_cariiskonto_oran5 DEFAULT (0),
  ORAN6 float NOT NULL CONSTRAINT df_cariiskonto_oran6 DEFAULT (0),
  CONSTRAINT pk_cariiskonto PRIMARY KEY (CARI_KOD, MARKA)
);
GO

-- One row per part and customer with the customer's price and discounts. A net-price
-- campaign replaces the list price and every discount; a percentage campaign takes the
-- sixth discount. ap_Liste prices its rows the same way.
CREATE OR ALTER VIEW dbo.VW_SATIS (CARI_KOD, STOK_KODU, STOK_ADI, MARKA, LISTE_FIAT, ORAN1, ORAN2, ORAN3, ORAN4,
                                   ORAN5, ORAN6, KDV_ORANI, KAMPANYA, STOK_DURUM, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, IMG)
AS
SELECT c.cari_kod, s.stok_kodu, s.stok_adi, s.marka,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN k.NET_FIAT ELSE s.satis_fiat1 END,
       CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN1, g.ORAN1, 0) END AS float),
       CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN2, g.ORAN2, 0) END AS float),
       CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN3, g.ORAN3, 0) END AS float),
       CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN4, g.ORAN4, 0) END AS float),
       CAST(CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN5, g.ORAN5, 0) END AS float),
       CAST(CASE k.KAMPANYA_TIPI WHEN 1 THEN 0 WHEN 2 THEN k.ISKONTO ELSE COALESCE(i.ORAN6, g.ORAN6, 0) END AS float),
       s.kdv_orani, COALESCE(k.KAMPANYA_TIPI, 0), s.stok_durum, s.olcu_br1, s.br1_payda, s.br2_payda,
       CASE WHEN EXISTS (SELECT 1 FROM dbo.TBLEVRAK AS e WHERE e.KOD = s.stok_kodu) THEN 1 ELSE 0 END
FROM dbo.tb_carisabit AS c
CROSS JOIN dbo.tb_stoksabit AS s
LEFT JOIN dbo.TB_CARIISKONTO AS i ON i.CARI_KOD = c.cari_kod AND i.MARKA = s.marka
LEFT JOIN dbo.TB_CARIISKONTO AS g ON g.CARI_KOD = c.cari_kod AND g.MARKA = N''
LEFT JOIN dbo.TB_KAMPANYA AS k ON k.STOK_KODU = s.stok_kodu;
GO

-- Equivalent groups: parts of different brands that replace each other. A group's members
-- go with it.
CREATE TABLE dbo.tb_muadil_urun (
  muadil_id int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_muadil_urun PRIMARY KEY,
  aciklama nvarchar(200) NOT NULL CONSTRAINT df_muadil_urun_aciklama DEFAULT (N'')
);

CREATE TABLE dbo.tb_muadil_urundetay (
  inckeyno int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_muadil_urundetay PRIMARY KEY,
  muadil_id int NOT NULL CONSTRAINT fk_muadil_urundetay_urun REFERENCES dbo.tb_muadil_urun (muadil_id) ON DELETE CASCADE,
  stok_kodu nvarchar(50) NOT NULL,
  CONSTRAINT ux_muadil_urundetay UNIQUE (muadil_id, stok_kodu)
);
CREATE INDEX ix_muadil_urundetay_stok ON dbo.tb_muadil_urundetay (stok_kodu, muadil_id);

-- Complementary groups (the group table itself came with the lookup's sources): parts
-- that go together, such as the pieces of one brake job.
CREATE TABLE dbo.tb_tamamlayici_urundetay (
  inckeyno int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_tamamlayici_urundetay PRIMARY KEY,
  tamamlayici_id int NOT NULL CONSTRAINT fk_tamamlayici_urundetay_urun
    REFERENCES dbo.TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID) ON DELETE CASCADE,
  stok_kodu nvarchar(50) NOT NULL,
  CONSTRAINT ux_tamamlayici_urundetay UNIQUE (tamamlayici_id, stok_kodu)
);
CREATE INDEX ix_tamamlayici_urundetay_stok ON dbo.tb_tamamlayici_urundetay (stok_kodu, tamamlayici_id);
GO

-- The complementary groups each part belongs to.
CREATE OR ALTER VIEW dbo.vw_tamamlayici_grupstok (stok_kodu, tamamlayici_id, aciklama)
AS
SELECT d.stok_kodu, u.TAMAMLAYICI_ID, u.ACIKLAMA
FROM dbo.tb_tamamlayici_urundetay AS d
INNER JOIN dbo.TB_TAMAMLAYICI_URUN AS u ON u.TAMAMLAYICI_ID = d.tamamlayici_id;
GO

-- The catalogue as every list of parts reads it, one row per part and the same for every
-- customer. MUADIL_GRUP is the name of the part's (first) equivalent group.
CREATE OR ALTER VIEW dbo.VW_LISTE (stok_kodu, stok_adi, uretici_kodu, oem_kodu, MARKA, grup_kodu, kod_1, kod_2,
                                   MUADIL_GRUP, olcu_br1, br1_payda, BR2_PAYDA, KDV_ORANI, liste_fiat, SATIS_FIAT2,
                                   doviz_tipi, DOV_FIAT, raf_kodu, yeni_urun, stok_durum, stok_durum1, stok_durum2,
                                   stok_bakiye, stok_bakiye1, stok_bakiye2)
AS
SELECT s.stok_kodu, s.stok_adi, s.uretici_kodu, s.oem_kodu, s.marka, s.grup_kodu, s.kod_1, s.kod_2,
       (SELECT TOP (1) u.aciklama FROM dbo.tb_muadil_urundetay AS d
        INNER JOIN dbo.tb_muadil_urun AS u ON u.muadil_id = d.muadil_id
        WHERE d.stok_kodu = s.stok_kodu ORDER BY d.muadil_id),
       s.olcu_br1, s.br1_payda, s.br2_payda, s.kdv_orani, s.satis_fiat1, s.satis_fiat2, s.doviz_tipi, s.dov_fiat,
       s.raf_kodu, s.yeni_urun, s.stok_durum, s.stok_durum1, s.stok_durum2, s.stok_bakiye, s.stok_bakiye1,
       s.stok_bakiye2
FROM dbo.tb_stoksabit AS s;
GO

-- What each result row shows about a part's vehicles, pictures, equivalents,
-- complementary groups and campaign. The pictures are the ERP's documents, whose table
-- takes no trigger of this program, so the summary is worked out when it is read, for
-- the rows a screen shows. arac_marka names each vehicle make once, in the order the
-- makes were recorded.
CREATE OR ALTER VIEW dbo.vw_stokozet (stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat,
                                      kampanya_iskonto, stok_kodu)
AS
SELECT s.stok_id,
       COALESCE((SELECT STRING_AGG(m.marka, N', ') WITHIN GROUP (ORDER BY m.ilk)
                 FROM (SELECT a.MARKA AS marka, MIN(a.ARAC_ID) AS ilk
                       FROM dbo.TB_STOKARAC AS sa INNER JOIN dbo.TB_ARAC AS a ON a.ARAC_ID = sa.ARAC_ID
                       WHERE sa.STOK_KODU = s.stok_kodu
                       GROUP BY a.MARKA) AS m), N''),
       CASE WHEN EXISTS (SELECT 1 FROM dbo.TBLEVRAK AS e WHERE e.KOD = s.stok_kodu) THEN 1 ELSE 0 END,
       (SELECT MIN(d.muadil_id) FROM dbo.tb_muadil_urundetay AS d WHERE d.stok_kodu = s.stok_kodu),
       CASE WHEN EXISTS (SELECT 1 FROM dbo.tb_tamamlayici_urundetay AS t WHERE t.stok_kodu = s.stok_kodu) THEN 1 ELSE 0 END,
       COALESCE(k.KAMPANYA_TIPI, 0), k.NET_FIAT, k.ISKONTO, s.stok_kodu
FROM dbo.tb_stoksabit AS s
LEFT JOIN dbo.TB_KAMPANYA AS k ON k.STOK_KODU = s.stok_kodu;
GO

-- The search-word dictionary: d_kelime is the right word, y_kelime the wrong spellings
-- users type for it, separated by blanks, commas or semicolons.
CREATE TABLE dbo.tb_robot (
  inckeyno int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_robot PRIMARY KEY,
  d_kelime nvarchar(200) NOT NULL,
  y_kelime nvarchar(2000) NOT NULL CONSTRAINT df_robot_y_kelime DEFAULT (N'')
);

-- One row per catalogue search.
CREATE TABLE dbo.TB_ARAMA (
  ID int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_arama PRIMARY KEY,
  KULLID nvarchar(50) NOT NULL CONSTRAINT df_arama_kullid DEFAULT (N''),
  TERMINALNO int NULL,
  KISIT1 nvarchar(1000) NULL,
  SONUC int NULL,
  AKTIFSURE float NULL,
  TARIH datetime NOT NULL CONSTRAINT df_arama_tarih DEFAULT (GETDATE())
);
GO

-- af_AramaKelimeleri(aranan): a search text's words, folded and corrected by the
-- dictionary, in their order; empty words are dropped. A wrong spelling is corrected by
-- the first dictionary row, in the order of the rows, that lists it.
CREATE OR ALTER FUNCTION dbo.af_AramaKelimeleri (@aranan nvarchar(4000))
RETURNS @kelimeler TABLE (sira int NOT NULL, kelime nvarchar(4000) NOT NULL)
AS
BEGIN
  DECLARE @metin nvarchar(4000) = TRANSLATE(COALESCE(@aranan, N''), NCHAR(9) + NCHAR(10) + NCHAR(13) + NCHAR(11) + NCHAR(12), N'     ');
  DECLARE @yer int;
  DECLARE @parca nvarchar(4000);
  DECLARE @sira int = 0;
  WHILE LEN(@metin) > 0
  BEGIN
    SET @metin = LTRIM(@metin);
    SET @yer = CHARINDEX(N' ', @metin + N' ');
    SET @parca = dbo.af_AramaNormal(LEFT(@metin, @yer - 1));
    SET @metin = SUBSTRING(@metin, @yer + 1, 4000);
    IF @parca <> N''
    BEGIN
      SET @sira = @sira + 1;
      INSERT INTO @kelimeler (sira, kelime)
      SELECT @sira, COALESCE((SELECT TOP (1) dbo.af_AramaNormal(r.d_kelime)
                              FROM dbo.tb_robot AS r
                              CROSS APPLY STRING_SPLIT(TRANSLATE(r.y_kelime, N',;', N'  '), N' ') AS y
                              WHERE dbo.af_AramaNormal(r.d_kelime) <> N''
                                AND dbo.af_AramaNormal(y.value) = @parca
                              ORDER BY r.inckeyno), @parca);
    END;
  END;
  RETURN;
END;
GO
