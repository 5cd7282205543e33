-- The catalogue: parts with their stock points, prices, groups and vehicles, the search
-- index, the customers' prices, pictures and notes, equivalent and complementary groups,
-- the search-word dictionary, the search log and the users' column switches.
-- PROCEDURES: ap_Liste, ap_AracMarka, ap_AracModel, ap_AnaKategori, ap_AltKategori, ap_KatalogIndeksi

-- Column switches of the result grid: 0 hidden, 1 shown, 2 hidden and not offered.
-- Dealers see no stock balances unless the distributor switches them on, and the
-- campaign-price column has no value to show yet, so it is neither shown nor offered.
ALTER TABLE tb_carisabit ADD COLUMN kl_baslik TEXT NOT NULL DEFAULT 'SATIŞ FİYATINIZ';
ALTER TABLE tb_carisabit ADD COLUMN kl_carpan REAL NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_resim INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_kodu INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_adi INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_marka INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_arac INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_ureticikodu INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_muadil INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_tamamlayici INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_birim INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_min_siparisadet INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_durumu INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_bakiye INTEGER NOT NULL DEFAULT 2;
ALTER TABLE tb_carisabit ADD COLUMN kl_kampanya INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_liste_fiyati INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_kampanya_fiyati INTEGER NOT NULL DEFAULT 2;
ALTER TABLE tb_carisabit ADD COLUMN kl_dovizfiat INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_doviztipi INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk1 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk2 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk3 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk4 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk5 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk6 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_net_maliyet INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_kdv_dahil_net_maliyet INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_sizin_fiyatiniz INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_rafkodu INTEGER NOT NULL DEFAULT 1;

ALTER TABLE tb_plasiyer ADD COLUMN kl_baslik TEXT NOT NULL DEFAULT 'SATIŞ FİYATINIZ';
ALTER TABLE tb_plasiyer ADD COLUMN kl_carpan REAL NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_resim INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_kodu INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_adi INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_marka INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_arac INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_ureticikodu INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_muadil INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_tamamlayici INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_birim INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_min_siparisadet INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_durumu INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_bakiye INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kampanya INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_liste_fiyati INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kampanya_fiyati INTEGER NOT NULL DEFAULT 2;
ALTER TABLE tb_plasiyer ADD COLUMN kl_dovizfiat INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_doviztipi INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk1 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk2 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk3 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk4 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk5 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk6 INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_net_maliyet INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kdv_dahil_net_maliyet INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_sizin_fiyatiniz INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_rafkodu INTEGER NOT NULL DEFAULT 1;

-- Product groups. The search page gives a main group as its code followed by "%", which
-- the parts' grup_kodu and the sub-groups' GRUP_KODU are compared with.
CREATE TABLE TB_ANAGRUP (
  GRUP_KODU TEXT PRIMARY KEY COLLATE NOCASE,
  GRUP_ISIM TEXT NOT NULL
);

CREATE TABLE TB_ALTGRUP (
  ALTGRUP_KODU TEXT PRIMARY KEY COLLATE NOCASE,
  GRUP_KODU    TEXT NOT NULL COLLATE NOCASE REFERENCES TB_ANAGRUP (GRUP_KODU),
  ALTGRUP_ISIM TEXT NOT NULL
);
CREATE INDEX ix_altgrup_grup ON TB_ALTGRUP (GRUP_KODU);

-- Currency rates in TL; a part priced in a foreign currency names its DOVIZ_ID.
CREATE TABLE TB_DOVIZ (
  DOVIZ_ID       INTEGER PRIMARY KEY,
  DOVIZ_DEGER    REAL NOT NULL DEFAULT 0,
  DOVIZ_ACIKLAMA TEXT NOT NULL DEFAULT ''
);

-- The stock card. Stock states are kept per stock point as the codes the program
-- draws ("1VAR", "2KRT", "3YOL", "3ARA", "4SU", "5YOK"); the first point is the one the
-- search filters on. oem_kodu lists the vehicle makers' numbers separated by commas.
-- The arama_ columns are the codes and the name as the search compares them: folded to
-- plain upper-case letters and digits, without blanks, dots or dashes (the OEM numbers
-- separated by blanks).
CREATE TABLE tb_stoksabit (
  stok_id           INTEGER PRIMARY KEY,
  stok_kodu         TEXT NOT NULL UNIQUE COLLATE NOCASE,
  stok_adi          TEXT NOT NULL DEFAULT '',
  uretici_kodu      TEXT NOT NULL DEFAULT '',
  oem_kodu          TEXT NOT NULL DEFAULT '',
  marka             TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  grup_kodu         TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  kod_1             TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  kod_2             TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  olcu_br1          TEXT NOT NULL DEFAULT 'ADET',
  br1_payda         INTEGER NOT NULL DEFAULT 1,
  br2_payda         INTEGER NOT NULL DEFAULT 1,
  kdv_orani         REAL NOT NULL DEFAULT 20,
  satis_fiat1       REAL NOT NULL DEFAULT 0,
  satis_fiat2       REAL NOT NULL DEFAULT 0,
  alis_fiat1        REAL NOT NULL DEFAULT 0,
  doviz_tipi        INTEGER NOT NULL DEFAULT 0,
  dov_fiat          REAL NOT NULL DEFAULT 0,
  raf_kodu          TEXT NOT NULL DEFAULT '',
  -- The largest pocket discount, in percent, a basket line of the part may carry.
  cep_iskonto_kisit INTEGER NOT NULL DEFAULT 0,
  yeni_urun         TEXT NOT NULL DEFAULT 'H',
  -- Parts withdrawn from dealer sale stay visible to salesmen and office users only.
  webde_goster      TEXT NOT NULL DEFAULT 'E',
  stok_durum        TEXT NOT NULL DEFAULT '5YOK',
  stok_durum1       TEXT NOT NULL DEFAULT '5YOK',
  stok_durum2       TEXT NOT NULL DEFAULT '5YOK',
  stok_bakiye       REAL NOT NULL DEFAULT 0,
  stok_bakiye1      REAL NOT NULL DEFAULT 0,
  stok_bakiye2      REAL NOT NULL DEFAULT 0,
  arama_kodu        TEXT GENERATED ALWAYS AS (af_AramaNormal(stok_kodu)) STORED,
  arama_uretici     TEXT GENERATED ALWAYS AS (af_AramaNormal(uretici_kodu)) STORED,
  arama_oem         TEXT GENERATED ALWAYS AS (af_AramaListe(oem_kodu)) STORED,
  arama_adi         TEXT GENERATED ALWAYS AS (af_AramaNormal(stok_adi)) STORED
);
CREATE INDEX ix_stoksabit_arama_kodu ON tb_stoksabit (arama_kodu);
CREATE INDEX ix_stoksabit_arama_uretici ON tb_stoksabit (arama_uretici);
CREATE INDEX ix_stoksabit_marka ON tb_stoksabit (marka);

-- Vehicles and the parts that fit them.
CREATE TABLE TB_ARAC (
  ARAC_ID INTEGER PRIMARY KEY,
  MARKA   TEXT NOT NULL COLLATE NOCASE,
  MODEL   TEXT NOT NULL COLLATE NOCASE,
  UNIQUE (MARKA, MODEL)
);

CREATE TABLE TB_STOKARAC (
  STOK_KODU TEXT NOT NULL COLLATE NOCASE,
  ARAC_ID   INTEGER NOT NULL REFERENCES TB_ARAC (ARAC_ID),
  PRIMARY KEY (STOK_KODU, ARAC_ID)
) WITHOUT ROWID;
CREATE INDEX ix_stokarac_arac ON TB_STOKARAC (ARAC_ID, STOK_KODU);

-- Campaigns: KAMPANYA_TIPI 1 sells at NET_FIAT with no further discount, 2 adds the
-- percentage ISKONTO as the sixth discount.
CREATE TABLE TB_KAMPANYA (
  STOK_KODU     TEXT PRIMARY KEY COLLATE NOCASE,
  KAMPANYA_TIPI INTEGER NOT NULL CHECK (KAMPANYA_TIPI IN (1, 2)),
  NET_FIAT      REAL NOT NULL DEFAULT 0,
  ISKONTO       REAL NOT NULL DEFAULT 0
);

-- A writer that loads a whole catalogue puts a row here for the length of its
-- transaction. The search index and the result summaries are then not kept up part by part
-- (the text index writes itself out after every statement once it has been written to in
-- a transaction, which makes a large load crawl); the writer rebuilds both from their views
-- with one statement each at the end, and takes the row away.
CREATE TABLE tb_toplu_yukleme (
  baslangic TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);

-- The search index: every code of a part (its own, the manufacturer's and the OEM
-- numbers) in kod, its name in ad, both folded like arama_kodu, and in etiket a tag for
-- each criterion value the part has (af_Etiket: brand, sub-group, first stock point's
-- state, vehicle makes and models; the main group's own code; KMP for a campaign, YEN for
-- a new part). Trigrams find any part of a text, so a search for a text and criteria is
-- one lookup in the index, whatever the criteria; blanks between the codes keep one code
-- from running into the next. The tags only narrow the search down: it still checks every
-- criterion on the parts themselves.
CREATE VIRTUAL TABLE tb_stokarama USING fts5(kod, ad, etiket, tokenize = 'trigram');

CREATE VIEW vw_stokarama AS
SELECT s.stok_id AS stok_id,
       s.arama_kodu || ' ' || s.arama_uretici || ' ' || s.arama_oem AS kod,
       s.arama_adi AS ad,
       af_Etiket('M', s.marka) || ' G' || af_AramaNormal(s.grup_kodu) || ' ' || af_Etiket('S', s.kod_1)
         || ' ' || af_Etiket('D', s.stok_durum)
         || CASE WHEN s.yeni_urun = 'E' THEN ' YEN' ELSE '' END
         || CASE WHEN EXISTS (SELECT 1 FROM TB_KAMPANYA k WHERE k.STOK_KODU = s.stok_kodu) THEN ' KMP' ELSE '' END
         || IFNULL((SELECT ' ' || group_concat(e.etiket, ' ')
                    FROM (SELECT af_Etiket('A', a.MARKA) AS etiket
                          FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                          WHERE sa.STOK_KODU = s.stok_kodu
                          UNION
                          SELECT af_Etiket('B', a.MARKA || '|' || a.MODEL)
                          FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                          WHERE sa.STOK_KODU = s.stok_kodu) e), '') AS etiket
FROM tb_stoksabit s;

CREATE TRIGGER tr_stoksabit_arama_ekle AFTER INSERT ON tb_stoksabit
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT stok_id, kod, ad, etiket FROM vw_stokarama WHERE stok_id = new.stok_id;
END;

CREATE TRIGGER tr_stoksabit_arama_degistir
AFTER UPDATE OF stok_id, stok_kodu, stok_adi, uretici_kodu, oem_kodu, marka, grup_kodu, kod_1, stok_durum,
  yeni_urun ON tb_stoksabit
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama WHERE rowid = old.stok_id;
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT stok_id, kod, ad, etiket FROM vw_stokarama WHERE stok_id = new.stok_id;
END;

CREATE TRIGGER tr_stoksabit_arama_sil AFTER DELETE ON tb_stoksabit
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama WHERE rowid = old.stok_id;
END;

-- A part's tags follow its vehicles and campaigns.
CREATE TRIGGER tr_stokarac_arama_ekle AFTER INSERT ON TB_STOKARAC
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama WHERE rowid = (SELECT stok_id FROM tb_stoksabit WHERE stok_kodu = new.STOK_KODU);
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT v.stok_id, v.kod, v.ad, v.etiket
  FROM tb_stoksabit s JOIN vw_stokarama v ON v.stok_id = s.stok_id WHERE s.stok_kodu = new.STOK_KODU;
END;

CREATE TRIGGER tr_stokarac_arama_sil AFTER DELETE ON TB_STOKARAC
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama WHERE rowid = (SELECT stok_id FROM tb_stoksabit WHERE stok_kodu = old.STOK_KODU);
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT v.stok_id, v.kod, v.ad, v.etiket
  FROM tb_stoksabit s JOIN vw_stokarama v ON v.stok_id = s.stok_id WHERE s.stok_kodu = old.STOK_KODU;
END;

CREATE TRIGGER tr_arac_arama_degistir AFTER UPDATE OF MARKA, MODEL ON TB_ARAC
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama WHERE rowid IN (
    SELECT s.stok_id FROM TB_STOKARAC sa JOIN tb_stoksabit s ON s.stok_kodu = sa.STOK_KODU
    WHERE sa.ARAC_ID = new.ARAC_ID);
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT v.stok_id, v.kod, v.ad, v.etiket
  FROM TB_STOKARAC sa JOIN tb_stoksabit s ON s.stok_kodu = sa.STOK_KODU JOIN vw_stokarama v ON v.stok_id = s.stok_id
  WHERE sa.ARAC_ID = new.ARAC_ID;
END;

CREATE TRIGGER tr_kampanya_arama_ekle AFTER INSERT ON TB_KAMPANYA
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama WHERE rowid = (SELECT stok_id FROM tb_stoksabit WHERE stok_kodu = new.STOK_KODU);
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT v.stok_id, v.kod, v.ad, v.etiket
  FROM tb_stoksabit s JOIN vw_stokarama v ON v.stok_id = s.stok_id WHERE s.stok_kodu = new.STOK_KODU;
END;

CREATE TRIGGER tr_kampanya_arama_sil AFTER DELETE ON TB_KAMPANYA
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama WHERE rowid = (SELECT stok_id FROM tb_stoksabit WHERE stok_kodu = old.STOK_KODU);
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT v.stok_id, v.kod, v.ad, v.etiket
  FROM tb_stoksabit s JOIN vw_stokarama v ON v.stok_id = s.stok_id WHERE s.stok_kodu = old.STOK_KODU;
END;

-- The customers' discounts in percent: a row for one supplier brand, and the row with an
-- empty MARKA for every other brand.
CREATE TABLE TB_CARIISKONTO (
  CARI_KOD TEXT NOT NULL COLLATE NOCASE,
  MARKA    TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
  ORAN1    REAL NOT NULL DEFAULT 0,
  ORAN2    REAL NOT NULL DEFAULT 0,
  ORAN3    REAL NOT NULL DEFAULT 0,
  ORAN4    REAL NOT NULL DEFAULT 0,
  ORAN5    REAL NOT NULL DEFAULT 0,
  ORAN6    REAL NOT NULL DEFAULT 0,
  PRIMARY KEY (CARI_KOD, MARKA)
);

-- The ERP's stock notes and stock-card documents (the pictures of a part, as files).
CREATE TABLE TBLSTOKBIL (
  STOK_KODU TEXT PRIMARY KEY COLLATE NOCASE,
  BILGI     TEXT NOT NULL DEFAULT ''
);

CREATE TABLE TBLEVRAK (
  INCKEYNO INTEGER PRIMARY KEY,
  KOD      TEXT NOT NULL COLLATE NOCASE,
  DOSYAADI TEXT NOT NULL,
  BILGI    BLOB
);
CREATE INDEX ix_evrak_kod ON TBLEVRAK (KOD);

-- One row per part and customer with the customer's price and discounts. A net-price
-- campaign replaces the list price and every discount; a percentage campaign takes the
-- sixth discount. ap_Liste prices its rows the same way.
CREATE VIEW VW_SATIS AS
SELECT c.cari_kod AS CARI_KOD,
       s.stok_kodu AS STOK_KODU,
       s.stok_adi AS STOK_ADI,
       s.marka AS MARKA,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN k.NET_FIAT ELSE s.satis_fiat1 END AS LISTE_FIAT,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN1, g.ORAN1, 0.0) END AS ORAN1,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN2, g.ORAN2, 0.0) END AS ORAN2,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN3, g.ORAN3, 0.0) END AS ORAN3,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN4, g.ORAN4, 0.0) END AS ORAN4,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0.0 ELSE COALESCE(i.ORAN5, g.ORAN5, 0.0) END AS ORAN5,
       CASE k.KAMPANYA_TIPI WHEN 1 THEN 0.0 WHEN 2 THEN k.ISKONTO ELSE COALESCE(i.ORAN6, g.ORAN6, 0.0) END AS ORAN6,
       s.kdv_orani AS KDV_ORANI,
       IFNULL(k.KAMPANYA_TIPI, 0) AS KAMPANYA,
       s.stok_durum AS STOK_DURUM,
       s.olcu_br1 AS OLCU_BR1,
       s.br1_payda AS BR1_PAYDA,
       s.br2_payda AS BR2_PAYDA,
       EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.stok_kodu) AS IMG
FROM tb_carisabit c
JOIN tb_stoksabit s
LEFT JOIN TB_CARIISKONTO i ON i.CARI_KOD = c.cari_kod AND i.MARKA = s.marka
LEFT JOIN TB_CARIISKONTO g ON g.CARI_KOD = c.cari_kod AND g.MARKA = ''
LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.stok_kodu;

-- Equivalent groups: parts of different brands that replace each other. A group's
-- members go with it.
CREATE TABLE tb_muadil_urun (
  muadil_id INTEGER PRIMARY KEY,
  aciklama  TEXT NOT NULL DEFAULT ''
);

CREATE TABLE tb_muadil_urundetay (
  inckeyno  INTEGER PRIMARY KEY,
  muadil_id INTEGER NOT NULL REFERENCES tb_muadil_urun (muadil_id) ON DELETE CASCADE,
  stok_kodu TEXT NOT NULL COLLATE NOCASE,
  UNIQUE (muadil_id, stok_kodu)
);
CREATE INDEX ix_muadil_urundetay_stok ON tb_muadil_urundetay (stok_kodu, muadil_id);

-- Complementary groups (the group table itself came with the lookup's sources): parts
-- that go together, such as the pieces of one brake job.
CREATE TABLE tb_tamamlayici_urundetay (
  inckeyno       INTEGER PRIMARY KEY,
  tamamlayici_id INTEGER NOT NULL REFERENCES TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID) ON DELETE CASCADE,
  stok_kodu      TEXT NOT NULL COLLATE NOCASE,
  UNIQUE (tamamlayici_id, stok_kodu)
);
CREATE INDEX ix_tamamlayici_urundetay_stok ON tb_tamamlayici_urundetay (stok_kodu, tamamlayici_id);

-- The complementary groups each part belongs to.
CREATE VIEW vw_tamamlayici_grupstok AS
SELECT d.stok_kodu AS stok_kodu, u.TAMAMLAYICI_ID AS tamamlayici_id, u.ACIKLAMA AS aciklama
FROM tb_tamamlayici_urundetay d
JOIN TB_TAMAMLAYICI_URUN u ON u.TAMAMLAYICI_ID = d.tamamlayici_id;

-- The catalogue as every list of parts reads it, one row per part and the same for every
-- customer. MUADIL_GRUP is the name of the part's (first) equivalent group.
CREATE VIEW VW_LISTE AS
SELECT s.stok_kodu AS stok_kodu,
       s.stok_adi AS stok_adi,
       s.uretici_kodu AS uretici_kodu,
       s.oem_kodu AS oem_kodu,
       s.marka AS MARKA,
       s.grup_kodu AS grup_kodu,
       s.kod_1 AS kod_1,
       s.kod_2 AS kod_2,
       (SELECT u.aciklama FROM tb_muadil_urundetay d JOIN tb_muadil_urun u ON u.muadil_id = d.muadil_id
        WHERE d.stok_kodu = s.stok_kodu ORDER BY d.muadil_id LIMIT 1) AS MUADIL_GRUP,
       s.olcu_br1 AS olcu_br1,
       s.br1_payda AS br1_payda,
       s.br2_payda AS BR2_PAYDA,
       s.kdv_orani AS KDV_ORANI,
       s.satis_fiat1 AS liste_fiat,
       s.satis_fiat2 AS SATIS_FIAT2,
       s.doviz_tipi AS doviz_tipi,
       s.dov_fiat AS DOV_FIAT,
       s.raf_kodu AS raf_kodu,
       s.yeni_urun AS yeni_urun,
       s.stok_durum AS stok_durum,
       s.stok_durum1 AS stok_durum1,
       s.stok_durum2 AS stok_durum2,
       s.stok_bakiye AS stok_bakiye,
       s.stok_bakiye1 AS stok_bakiye1,
       s.stok_bakiye2 AS stok_bakiye2
FROM tb_stoksabit s;

-- What each result row shows about a part's vehicles, pictures, equivalents,
-- complementary groups and campaign, kept up to date as those tables change, so that a
-- search reads it with one lookup per part.
CREATE TABLE tb_stokozet (
  stok_id          INTEGER PRIMARY KEY,
  arac_marka       TEXT NOT NULL DEFAULT '',
  resim            INTEGER NOT NULL DEFAULT 0,
  muadil_id        INTEGER,
  tamamlayici      INTEGER NOT NULL DEFAULT 0,
  kampanya         INTEGER NOT NULL DEFAULT 0,
  kampanya_fiat    REAL,
  kampanya_iskonto REAL
);

CREATE VIEW vw_stokozet AS
SELECT s.stok_id AS stok_id,
       IFNULL((SELECT replace(group_concat(DISTINCT a.MARKA), ',', ', ')
               FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
               WHERE sa.STOK_KODU = s.stok_kodu), '') AS arac_marka,
       EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.stok_kodu) AS resim,
       (SELECT MIN(d.muadil_id) FROM tb_muadil_urundetay d WHERE d.stok_kodu = s.stok_kodu) AS muadil_id,
       EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.stok_kodu) AS tamamlayici,
       IFNULL(k.KAMPANYA_TIPI, 0) AS kampanya,
       k.NET_FIAT AS kampanya_fiat,
       k.ISKONTO AS kampanya_iskonto,
       s.stok_kodu AS stok_kodu
FROM tb_stoksabit s
LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.stok_kodu;

CREATE TRIGGER tr_stoksabit_ozet_ekle AFTER INSERT ON tb_stoksabit
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_id = new.stok_id;
END;

CREATE TRIGGER tr_stoksabit_ozet_degistir AFTER UPDATE OF stok_id, stok_kodu ON tb_stoksabit
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokozet WHERE stok_id = old.stok_id;
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_id = new.stok_id;
END;

CREATE TRIGGER tr_stoksabit_ozet_sil AFTER DELETE ON tb_stoksabit
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokozet WHERE stok_id = old.stok_id;
END;

CREATE TRIGGER tr_stokarac_ozet_ekle AFTER INSERT ON TB_STOKARAC
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = new.STOK_KODU;
END;

CREATE TRIGGER tr_stokarac_ozet_sil AFTER DELETE ON TB_STOKARAC
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = old.STOK_KODU;
END;

CREATE TRIGGER tr_evrak_ozet_ekle AFTER INSERT ON TBLEVRAK
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = new.KOD;
END;

CREATE TRIGGER tr_evrak_ozet_degistir AFTER UPDATE OF KOD ON TBLEVRAK
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu IN (old.KOD, new.KOD);
END;

CREATE TRIGGER tr_evrak_ozet_sil AFTER DELETE ON TBLEVRAK
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = old.KOD;
END;

CREATE TRIGGER tr_muadil_ozet_ekle AFTER INSERT ON tb_muadil_urundetay
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = new.stok_kodu;
END;

CREATE TRIGGER tr_muadil_ozet_degistir AFTER UPDATE OF muadil_id, stok_kodu ON tb_muadil_urundetay
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu IN (old.stok_kodu, new.stok_kodu);
END;

CREATE TRIGGER tr_muadil_ozet_sil AFTER DELETE ON tb_muadil_urundetay
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = old.stok_kodu;
END;

CREATE TRIGGER tr_tamamlayici_ozet_ekle AFTER INSERT ON tb_tamamlayici_urundetay
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = new.stok_kodu;
END;

CREATE TRIGGER tr_tamamlayici_ozet_degistir AFTER UPDATE OF stok_kodu ON tb_tamamlayici_urundetay
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu IN (old.stok_kodu, new.stok_kodu);
END;

CREATE TRIGGER tr_tamamlayici_ozet_sil AFTER DELETE ON tb_tamamlayici_urundetay
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = old.stok_kodu;
END;

CREATE TRIGGER tr_kampanya_ozet_ekle AFTER INSERT ON TB_KAMPANYA
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = new.STOK_KODU;
END;

CREATE TRIGGER tr_kampanya_ozet_degistir AFTER UPDATE OF STOK_KODU, KAMPANYA_TIPI, NET_FIAT, ISKONTO ON TB_KAMPANYA
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu IN (old.STOK_KODU, new.STOK_KODU);
END;

CREATE TRIGGER tr_kampanya_ozet_sil AFTER DELETE ON TB_KAMPANYA
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu = old.STOK_KODU;
END;

CREATE TRIGGER tr_arac_ozet_degistir AFTER UPDATE OF MARKA ON TB_ARAC
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT v.stok_id, v.arac_marka, v.resim, v.muadil_id, v.tamamlayici, v.kampanya, v.kampanya_fiat,
         v.kampanya_iskonto
  FROM TB_STOKARAC sa JOIN vw_stokozet v ON v.stok_kodu = sa.STOK_KODU WHERE sa.ARAC_ID = new.ARAC_ID;
END;

-- The search-word dictionary: d_kelime is the right word, y_kelime the wrong spellings
-- users type for it, separated by blanks, commas or semicolons.
CREATE TABLE tb_robot (
  inckeyno INTEGER PRIMARY KEY AUTOINCREMENT,
  d_kelime TEXT NOT NULL,
  y_kelime TEXT NOT NULL DEFAULT ''
);

-- One row per catalogue search.
CREATE TABLE TB_ARAMA (
  ID         INTEGER PRIMARY KEY AUTOINCREMENT,
  KULLID     TEXT NOT NULL DEFAULT '',
  TERMINALNO INTEGER,
  KISIT1     TEXT,
  SONUC      INTEGER,
  AKTIFSURE  REAL,
  TARIH      TEXT NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime'))
);
