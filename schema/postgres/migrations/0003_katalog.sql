-- The catalogue: parts with their stock points, prices, groups and vehicles, the search
-- index, the customers' prices, pictures and notes, equivalent and complementary groups,
-- the search-word dictionary, the search log and the users' column switches.
-- PROCEDURES: ap_Liste, ap_AracMarka, ap_AracModel, ap_AnaKategori, ap_AltKategori, ap_KatalogIndeksi

CREATE EXTENSION IF NOT EXISTS pg_trgm;

-- Column switches of the result grid: 0 hidden, 1 shown, 2 hidden and not offered.
-- Dealers see no stock balances unless the distributor switches them on, and the
-- campaign-price column has no value to show yet, so it is neither shown nor offered.
ALTER TABLE tb_carisabit ADD COLUMN kl_baslik text NOT NULL DEFAULT 'SATIŞ FİYATINIZ';
ALTER TABLE tb_carisabit ADD COLUMN kl_carpan double precision NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_resim integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_kodu integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_adi integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_marka integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_arac integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_ureticikodu integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_muadil integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_tamamlayici integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_birim integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_min_siparisadet integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_stok_durumu integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_bakiye integer NOT NULL DEFAULT 2;
ALTER TABLE tb_carisabit ADD COLUMN kl_kampanya integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_liste_fiyati integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_kampanya_fiyati integer NOT NULL DEFAULT 2;
ALTER TABLE tb_carisabit ADD COLUMN kl_dovizfiat integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_doviztipi integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk1 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk2 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk3 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk4 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk5 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_isk6 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_net_maliyet integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_kdv_dahil_net_maliyet integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_sizin_fiyatiniz integer NOT NULL DEFAULT 1;
ALTER TABLE tb_carisabit ADD COLUMN kl_rafkodu integer NOT NULL DEFAULT 1;

ALTER TABLE tb_plasiyer ADD COLUMN kl_baslik text NOT NULL DEFAULT 'SATIŞ FİYATINIZ';
ALTER TABLE tb_plasiyer ADD COLUMN kl_carpan double precision NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_resim integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_kodu integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_adi integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_marka integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_arac integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_ureticikodu integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_muadil integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_tamamlayici integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_birim integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_min_siparisadet integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_stok_durumu integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_bakiye integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kampanya integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_liste_fiyati integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kampanya_fiyati integer NOT NULL DEFAULT 2;
ALTER TABLE tb_plasiyer ADD COLUMN kl_dovizfiat integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_doviztipi integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk1 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk2 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk3 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk4 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk5 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_isk6 integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_net_maliyet integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_kdv_dahil_net_maliyet integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_sizin_fiyatiniz integer NOT NULL DEFAULT 1;
ALTER TABLE tb_plasiyer ADD COLUMN kl_rafkodu integer NOT NULL DEFAULT 1;

-- Product groups. The search page gives a main group as its code followed by "%", which
-- the parts' grup_kodu and the sub-groups' GRUP_KODU are compared with.
CREATE TABLE TB_ANAGRUP (
  GRUP_KODU text PRIMARY KEY,
  GRUP_ISIM text NOT NULL
);

CREATE TABLE TB_ALTGRUP (
  ALTGRUP_KODU text PRIMARY KEY,
  GRUP_KODU    text NOT NULL REFERENCES TB_ANAGRUP (GRUP_KODU),
  ALTGRUP_ISIM text NOT NULL
);
CREATE INDEX ix_altgrup_grup ON TB_ALTGRUP (GRUP_KODU);

-- Currency rates in TL; a part priced in a foreign currency names its DOVIZ_ID.
CREATE TABLE TB_DOVIZ (
  DOVIZ_ID       integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  DOVIZ_DEGER    double precision NOT NULL DEFAULT 0,
  DOVIZ_ACIKLAMA text NOT NULL DEFAULT ''
);

-- The stock card. Stock states are kept per stock point as the codes the program
-- draws ("1VAR", "2KRT", "3YOL", "3ARA", "4SU", "5YOK"); the first point is the one the
-- search filters on. oem_kodu lists the vehicle makers' numbers separated by commas.
-- The arama_ columns are the codes and the name as the search compares them: folded to
-- plain upper-case letters and digits, without blanks, dots or dashes (the OEM numbers
-- separated by blanks). They compare byte by byte, so that the codes beginning with a
-- text are one range of their index whatever the database's language.
CREATE TABLE tb_stoksabit (
  stok_id           integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  stok_kodu         text NOT NULL UNIQUE,
  stok_adi          text NOT NULL DEFAULT '',
  uretici_kodu      text NOT NULL DEFAULT '',
  oem_kodu          text NOT NULL DEFAULT '',
  marka             text NOT NULL DEFAULT '',
  grup_kodu         text NOT NULL DEFAULT '',
  kod_1             text NOT NULL DEFAULT '',
  kod_2             text NOT NULL DEFAULT '',
  olcu_br1          text NOT NULL DEFAULT 'ADET',
  br1_payda         integer NOT NULL DEFAULT 1,
  br2_payda         integer NOT NULL DEFAULT 1,
  kdv_orani         double precision NOT NULL DEFAULT 20,
  satis_fiat1       double precision NOT NULL DEFAULT 0,
  satis_fiat2       double precision NOT NULL DEFAULT 0,
  alis_fiat1        double precision NOT NULL DEFAULT 0,
  doviz_tipi        integer NOT NULL DEFAULT 0,
  dov_fiat          double precision NOT NULL DEFAULT 0,
  raf_kodu          text NOT NULL DEFAULT '',
  -- The largest pocket discount, in percent, a basket line of the part may carry.
  cep_iskonto_kisit integer NOT NULL DEFAULT 0,
  yeni_urun         text NOT NULL DEFAULT 'H',
  -- Parts withdrawn from dealer sale stay visible to salesmen and office users only.
  webde_goster      text NOT NULL DEFAULT 'E',
  stok_durum        text NOT NULL DEFAULT '5YOK',
  stok_durum1       text NOT NULL DEFAULT '5YOK',
  stok_durum2       text NOT NULL DEFAULT '5YOK',
  stok_bakiye       double precision NOT NULL DEFAULT 0,
  stok_bakiye1      double precision NOT NULL DEFAULT 0,
  stok_bakiye2      double precision NOT NULL DEFAULT 0,
  arama_kodu        text COLLATE "C" GENERATED ALWAYS AS (af_AramaNormal(stok_kodu)) STORED,
  arama_uretici     text COLLATE "C" GENERATED ALWAYS AS (af_AramaNormal(uretici_kodu)) STORED,
  arama_oem         text COLLATE "C" GENERATED ALWAYS AS (af_AramaListe(oem_kodu)) STORED,
  arama_adi         text COLLATE "C" GENERATED ALWAYS AS (af_AramaNormal(stok_adi)) STORED
);
-- A stock code is one part however its letters are cased.
CREATE UNIQUE INDEX ux_stoksabit_kod_buyuk ON tb_stoksabit (upper(stok_kodu));
CREATE INDEX ix_stoksabit_arama_kodu ON tb_stoksabit (arama_kodu);
CREATE INDEX ix_stoksabit_arama_uretici ON tb_stoksabit (arama_uretici);
CREATE INDEX ix_stoksabit_marka ON tb_stoksabit (marka);

-- af_IskontoKisiti(stok_kodu): the largest pocket discount in percent a basket line of
-- the part may carry; 0 for an unknown part.
CREATE FUNCTION af_IskontoKisiti(stok_kodu text) RETURNS bigint
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT COALESCE((SELECT s.cep_iskonto_kisit FROM tb_stoksabit s WHERE upper(s.stok_kodu) = upper($1)), 0)::bigint
$$;

-- Vehicles and the parts that fit them.
CREATE TABLE TB_ARAC (
  ARAC_ID integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  MARKA   text NOT NULL,
  MODEL   text NOT NULL,
  UNIQUE (MARKA, MODEL)
);

CREATE TABLE TB_STOKARAC (
  STOK_KODU text NOT NULL,
  ARAC_ID   integer NOT NULL REFERENCES TB_ARAC (ARAC_ID),
  PRIMARY KEY (STOK_KODU, ARAC_ID)
);
CREATE INDEX ix_stokarac_arac ON TB_STOKARAC (ARAC_ID, STOK_KODU);

-- Campaigns: KAMPANYA_TIPI 1 sells at NET_FIAT with no further discount, 2 adds the
-- percentage ISKONTO as the sixth discount.
CREATE TABLE TB_KAMPANYA (
  STOK_KODU     text PRIMARY KEY,
  KAMPANYA_TIPI integer NOT NULL CHECK (KAMPANYA_TIPI IN (1, 2)),
  NET_FIAT      double precision NOT NULL DEFAULT 0,
  ISKONTO       double precision NOT NULL DEFAULT 0
);

-- A writer that loads a whole catalogue puts a row here for the length of its
-- transaction. The search rows and the result summaries are then not kept up part by part
-- (a trigger per part and table would make a large load crawl); the writer rebuilds both
-- from their views with one statement each at the end (ap_KatalogIndeksi), and takes the
-- row away. Other sessions do not see the row before the load commits, so they keep
-- maintaining what they change themselves.
CREATE TABLE tb_toplu_yukleme (
  baslangic timestamp(3) NOT NULL DEFAULT getdate()
);

-- The search index, one row per part: every code of the part (its own, the
-- manufacturer's and the OEM numbers) in kod, its name in ad, both folded like arama_kodu,
-- and in etiket a tag for each criterion value the part has (af_Etiket: brand, sub-group,
-- first stock point's state, vehicle makes and models; G and the main group's folded code
-- cut to each of its lengths from two characters on, so that a main group's code stands
-- for every code that begins with it; KMP for a campaign, YEN for a new part). The
-- trigram index finds any part of the codes and the name; blanks between the codes keep
-- one code from running into the next, and between the codes and the name, since no
-- folded word holds a blank, no word is found across them. A search for a text and
-- criteria is then one lookup in the two indexes, whatever the criteria. The tags only
-- narrow the search down: it still checks every criterion on the parts themselves.
CREATE TABLE tb_stokarama (
  stok_id integer PRIMARY KEY,
  kod     text NOT NULL DEFAULT '',
  ad      text NOT NULL DEFAULT '',
  etiket  text[] NOT NULL DEFAULT '{}'
);
CREATE INDEX ix_stokarama_metin ON tb_stokarama USING gin ((kod || ' ' || ad) gin_trgm_ops);
CREATE INDEX ix_stokarama_etiket ON tb_stokarama USING gin (etiket);

-- af_KatalogIndeksiYenile(): fills the search rows of every part anew after a catalogue
-- load. A trigram index kept up row by row makes a load of hundreds of thousands of parts
-- take many minutes; built once over the filled table it takes a fraction of that. Dropping
-- and building an index needs the owner's rights, hence SECURITY DEFINER; the function
-- does nothing else and takes no input.
CREATE FUNCTION af_KatalogIndeksiYenile() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  DROP INDEX IF EXISTS ix_stokarama_metin;
  DROP INDEX IF EXISTS ix_stokarama_etiket;
  DELETE FROM tb_stokarama;
  INSERT INTO tb_stokarama (stok_id, kod, ad, etiket) SELECT stok_id, kod, ad, etiket FROM vw_stokarama;
  CREATE INDEX ix_stokarama_metin ON tb_stokarama USING gin ((kod || ' ' || ad) gin_trgm_ops);
  CREATE INDEX ix_stokarama_etiket ON tb_stokarama USING gin (etiket);
  ANALYZE tb_stokarama;
END
$$;

CREATE VIEW vw_stokarama AS
SELECT s.stok_id AS stok_id,
       s.arama_kodu || ' ' || s.arama_uretici || ' ' || s.arama_oem AS kod,
       s.arama_adi AS ad,
       ARRAY(SELECT DISTINCT e.etiket
             FROM (SELECT af_Etiket('M', s.marka) AS etiket
                   UNION ALL SELECT af_Etiket('S', s.kod_1)
                   UNION ALL SELECT af_Etiket('D', s.stok_durum)
                   UNION ALL SELECT 'YEN' WHERE s.yeni_urun = 'E'
                   UNION ALL SELECT 'KMP' WHERE EXISTS (SELECT 1 FROM TB_KAMPANYA k WHERE k.STOK_KODU = s.stok_kodu)
                   UNION ALL SELECT 'G' || left(af_AramaNormal(s.grup_kodu), n.uzunluk)
                             FROM generate_series(2, length(af_AramaNormal(s.grup_kodu))) AS n(uzunluk)
                   UNION ALL SELECT af_Etiket('A', a.MARKA)
                             FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                             WHERE sa.STOK_KODU = s.stok_kodu
                   UNION ALL SELECT af_Etiket('B', a.MARKA || '|' || a.MODEL)
                             FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                             WHERE sa.STOK_KODU = s.stok_kodu) e
             WHERE length(e.etiket) >= 3
             ORDER BY e.etiket) AS etiket
FROM tb_stoksabit s;

-- The customers' discounts in percent: a row for one supplier brand, and the row with an
-- empty MARKA for every other brand.
CREATE TABLE TB_CARIISKONTO (
  CARI_KOD text NOT NULL,
  MARKA    text NOT NULL DEFAULT '',
  ORAN1    double precision NOT NULL DEFAULT 0,
  ORAN2    double precision NOT NULL DEFAULT 0,
  ORAN3    double precision NOT NULL DEFAULT 0,
  ORAN4    double precision NOT NULL DEFAULT 0,
  ORAN5    double precision NOT NULL DEFAULT 0,
  ORAN6    double precision NOT NULL DEFAULT 0,
  PRIMARY KEY (CARI_KOD, MARKA)
);

-- The ERP's stock notes and stock-card documents (the pictures of a part, as files).
CREATE TABLE TBLSTOKBIL (
  STOK_KODU text PRIMARY KEY,
  BILGI     text NOT NULL DEFAULT ''
);

CREATE TABLE TBLEVRAK (
  INCKEYNO integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  KOD      text NOT NULL,
  DOSYAADI text NOT NULL,
  BILGI    bytea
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
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN1, g.ORAN1, 0) END::double precision AS ORAN1,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN2, g.ORAN2, 0) END::double precision AS ORAN2,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN3, g.ORAN3, 0) END::double precision AS ORAN3,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN4, g.ORAN4, 0) END::double precision AS ORAN4,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN5, g.ORAN5, 0) END::double precision AS ORAN5,
       CASE k.KAMPANYA_TIPI WHEN 1 THEN 0 WHEN 2 THEN k.ISKONTO ELSE COALESCE(i.ORAN6, g.ORAN6, 0) END::double precision
         AS ORAN6,
       s.kdv_orani AS KDV_ORANI,
       COALESCE(k.KAMPANYA_TIPI, 0) AS KAMPANYA,
       s.stok_durum AS STOK_DURUM,
       s.olcu_br1 AS OLCU_BR1,
       s.br1_payda AS BR1_PAYDA,
       s.br2_payda AS BR2_PAYDA,
       CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.stok_kodu) THEN 1 ELSE 0 END AS IMG
FROM tb_carisabit c
CROSS JOIN tb_stoksabit s
LEFT JOIN TB_CARIISKONTO i ON i.CARI_KOD = c.cari_kod AND i.MARKA = s.marka
LEFT JOIN TB_CARIISKONTO g ON g.CARI_KOD = c.cari_kod AND g.MARKA = ''
LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.stok_kodu;

-- Equivalent groups: parts of different brands that replace each other. A group's
-- members go with it.
CREATE TABLE tb_muadil_urun (
  muadil_id integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  aciklama  text NOT NULL DEFAULT ''
);

CREATE TABLE tb_muadil_urundetay (
  inckeyno  integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  muadil_id integer NOT NULL REFERENCES tb_muadil_urun (muadil_id) ON DELETE CASCADE,
  stok_kodu text NOT NULL,
  UNIQUE (muadil_id, stok_kodu)
);
CREATE INDEX ix_muadil_urundetay_stok ON tb_muadil_urundetay (stok_kodu, muadil_id);

-- Complementary groups (the group table itself came with the lookup's sources): parts
-- that go together, such as the pieces of one brake job.
CREATE TABLE tb_tamamlayici_urundetay (
  inckeyno       integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  tamamlayici_id integer NOT NULL REFERENCES TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID) ON DELETE CASCADE,
  stok_kodu      text NOT NULL,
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
  stok_id          integer PRIMARY KEY,
  arac_marka       text NOT NULL DEFAULT '',
  resim            integer NOT NULL DEFAULT 0,
  muadil_id        integer,
  tamamlayici      integer NOT NULL DEFAULT 0,
  kampanya         integer NOT NULL DEFAULT 0,
  kampanya_fiat    double precision,
  kampanya_iskonto double precision
);

-- arac_marka names each vehicle make once, in the order the makes were recorded.
CREATE VIEW vw_stokozet AS
SELECT s.stok_id AS stok_id,
       COALESCE((SELECT replace(string_agg(m.marka, ',' ORDER BY m.ilk), ',', ', ')
                 FROM (SELECT a.MARKA AS marka, MIN(a.ARAC_ID) AS ilk
                       FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID
                       WHERE sa.STOK_KODU = s.stok_kodu
                       GROUP BY a.MARKA) m), '') AS arac_marka,
       CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.stok_kodu) THEN 1 ELSE 0 END AS resim,
       (SELECT MIN(d.muadil_id) FROM tb_muadil_urundetay d WHERE d.stok_kodu = s.stok_kodu) AS muadil_id,
       CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.stok_kodu) THEN 1 ELSE 0 END
         AS tamamlayici,
       COALESCE(k.KAMPANYA_TIPI, 0) AS kampanya,
       k.NET_FIAT AS kampanya_fiat,
       k.ISKONTO AS kampanya_iskonto,
       s.stok_kodu AS stok_kodu
FROM tb_stoksabit s
LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.stok_kodu;

-- Bring the search rows and the summaries of the given parts up to date with their views;
-- a part that is gone loses its rows. Written as upserts, so that two sessions changing
-- the same part at once do not collide on its row.
CREATE FUNCTION stokarama_yenile(stoklar integer[]) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO tb_stokarama (stok_id, kod, ad, etiket)
  SELECT v.stok_id, v.kod, v.ad, v.etiket FROM vw_stokarama v WHERE v.stok_id = ANY (stoklar)
  ON CONFLICT (stok_id) DO UPDATE SET kod = EXCLUDED.kod, ad = EXCLUDED.ad, etiket = EXCLUDED.etiket;
  DELETE FROM tb_stokarama f
  WHERE f.stok_id = ANY (stoklar) AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_id = f.stok_id);
$$;

CREATE FUNCTION stokozet_yenile(stoklar integer[]) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO tb_stokozet (stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat,
                           kampanya_iskonto)
  SELECT v.stok_id, v.arac_marka, v.resim, v.muadil_id, v.tamamlayici, v.kampanya, v.kampanya_fiat,
         v.kampanya_iskonto
  FROM vw_stokozet v WHERE v.stok_id = ANY (stoklar)
  ON CONFLICT (stok_id) DO UPDATE SET arac_marka = EXCLUDED.arac_marka, resim = EXCLUDED.resim,
    muadil_id = EXCLUDED.muadil_id, tamamlayici = EXCLUDED.tamamlayici, kampanya = EXCLUDED.kampanya,
    kampanya_fiat = EXCLUDED.kampanya_fiat, kampanya_iskonto = EXCLUDED.kampanya_iskonto;
  DELETE FROM tb_stokozet z
  WHERE z.stok_id = ANY (stoklar) AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_id = z.stok_id);
$$;

-- The triggers keeping both up to date. TG_ARGV[0] says which to refresh ('arama' the
-- search rows, 'ozet' the summaries), TG_ARGV[1] how the changed row names its parts:
-- 'stok_id' on the stock card itself, 'arac_id' on a vehicle, else the column holding a
-- stock code. Both the old and the new row's parts are refreshed, so a row moved from one
-- part to another leaves neither behind. Nothing is done while a catalogue load runs.
CREATE FUNCTION tf_stok_yenile() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  eski jsonb;
  yeni jsonb;
  stoklar integer[];
BEGIN
  IF EXISTS (SELECT 1 FROM tb_toplu_yukleme) THEN
    RETURN NULL;
  END IF;
  IF TG_OP <> 'INSERT' THEN
    eski := to_jsonb(OLD);
  END IF;
  IF TG_OP <> 'DELETE' THEN
    yeni := to_jsonb(NEW);
  END IF;
  IF TG_ARGV[1] = 'stok_id' THEN
    stoklar := ARRAY[(eski ->> 'stok_id')::integer, (yeni ->> 'stok_id')::integer];
  ELSIF TG_ARGV[1] = 'arac_id' THEN
    stoklar := ARRAY(SELECT s.stok_id
                     FROM TB_STOKARAC sa JOIN tb_stoksabit s ON s.stok_kodu = sa.STOK_KODU
                     WHERE sa.ARAC_ID IN ((eski ->> 'arac_id')::integer, (yeni ->> 'arac_id')::integer));
  ELSE
    stoklar := ARRAY(SELECT s.stok_id FROM tb_stoksabit s
                     WHERE s.stok_kodu IN (eski ->> TG_ARGV[1], yeni ->> TG_ARGV[1]));
  END IF;
  IF TG_ARGV[0] = 'arama' THEN
    PERFORM stokarama_yenile(stoklar);
  ELSE
    PERFORM stokozet_yenile(stoklar);
  END IF;
  RETURN NULL;
END
$$;

CREATE TRIGGER tr_stoksabit_arama_ekle AFTER INSERT ON tb_stoksabit
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_id');
CREATE TRIGGER tr_stoksabit_arama_degistir
AFTER UPDATE OF stok_id, stok_kodu, stok_adi, uretici_kodu, oem_kodu, marka, grup_kodu, kod_1, stok_durum,
  yeni_urun ON tb_stoksabit
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_id');
CREATE TRIGGER tr_stoksabit_arama_sil AFTER DELETE ON tb_stoksabit
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_id');

-- A part's tags follow its vehicles and campaigns.
CREATE TRIGGER tr_stokarac_arama_ekle AFTER INSERT ON TB_STOKARAC
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_kodu');
CREATE TRIGGER tr_stokarac_arama_sil AFTER DELETE ON TB_STOKARAC
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_kodu');
CREATE TRIGGER tr_arac_arama_degistir AFTER UPDATE OF MARKA, MODEL ON TB_ARAC
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'arac_id');
CREATE TRIGGER tr_kampanya_arama_ekle AFTER INSERT ON TB_KAMPANYA
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_kodu');
CREATE TRIGGER tr_kampanya_arama_sil AFTER DELETE ON TB_KAMPANYA
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_kodu');

CREATE TRIGGER tr_stoksabit_ozet_ekle AFTER INSERT ON tb_stoksabit
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_id');
CREATE TRIGGER tr_stoksabit_ozet_degistir AFTER UPDATE OF stok_id, stok_kodu ON tb_stoksabit
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_id');
CREATE TRIGGER tr_stoksabit_ozet_sil AFTER DELETE ON tb_stoksabit
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_id');
CREATE TRIGGER tr_stokarac_ozet_ekle AFTER INSERT ON TB_STOKARAC
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_stokarac_ozet_sil AFTER DELETE ON TB_STOKARAC
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_evrak_ozet_ekle AFTER INSERT ON TBLEVRAK
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'kod');
CREATE TRIGGER tr_evrak_ozet_degistir AFTER UPDATE OF KOD ON TBLEVRAK
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'kod');
CREATE TRIGGER tr_evrak_ozet_sil AFTER DELETE ON TBLEVRAK
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'kod');
CREATE TRIGGER tr_muadil_ozet_ekle AFTER INSERT ON tb_muadil_urundetay
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_muadil_ozet_degistir AFTER UPDATE OF muadil_id, stok_kodu ON tb_muadil_urundetay
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_muadil_ozet_sil AFTER DELETE ON tb_muadil_urundetay
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_tamamlayici_ozet_ekle AFTER INSERT ON tb_tamamlayici_urundetay
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_tamamlayici_ozet_degistir AFTER UPDATE OF stok_kodu ON tb_tamamlayici_urundetay
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_tamamlayici_ozet_sil AFTER DELETE ON tb_tamamlayici_urundetay
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_kampanya_ozet_ekle AFTER INSERT ON TB_KAMPANYA
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_kampanya_ozet_degistir AFTER UPDATE OF STOK_KODU, KAMPANYA_TIPI, NET_FIAT, ISKONTO ON TB_KAMPANYA
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_kampanya_ozet_sil AFTER DELETE ON TB_KAMPANYA
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_arac_ozet_degistir AFTER UPDATE OF MARKA ON TB_ARAC
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'arac_id');

-- The search-word dictionary: d_kelime is the right word, y_kelime the wrong spellings
-- users type for it, separated by blanks, commas or semicolons.
CREATE TABLE tb_robot (
  inckeyno integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  d_kelime text NOT NULL,
  y_kelime text NOT NULL DEFAULT ''
);

-- One row per catalogue search.
CREATE TABLE TB_ARAMA (
  ID         integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  KULLID     text NOT NULL DEFAULT '',
  TERMINALNO integer,
  KISIT1     text,
  SONUC      integer,
  AKTIFSURE  double precision,
  TARIH      timestamp(3) NOT NULL DEFAULT getdate()
);

-- af_AramaSorgusu(aranan, marka, anagrup, altgrup1, aracmarka, aracmodel, stokdurum, kmp,
-- yeni): how the catalogue search asks its index.
--  - metin: the text's words, folded and corrected by the dictionary, run together
--    (blanks ignored); kelimeler: those words one by one.
--  - ara: the words the trigram index looks for, each in the codes or the name: every
--    word of three characters or more, or the words run together when all are shorter.
--    Empty when the index cannot narrow the search: a text shorter than three characters
--    is looked for at the beginning of the codes instead.
--  - etiketler: the tags of the given criteria the parts must carry (none when the text
--    is too short for the index, as the index is not read then).
--  - kisa: words too short for the index must still be checked on the parts it gives.
--  - durum: the stock state code of the stock-state filter ("S1".."S6"; any other value
--    is a state code itself, a blank no filter).
-- A wrong spelling is corrected by the first dictionary row, in the order of the rows,
-- that lists it.
CREATE FUNCTION af_AramaSorgusu(aranan text, marka text, anagrup text, altgrup1 text, aracmarka text,
                                aracmodel text, stokdurum text, kmp integer, yeni integer,
                                OUT metin text, OUT kelimeler text[], OUT ara text[], OUT etiketler text[],
                                OUT kisa boolean, OUT durum text)
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  kelime text;
  grup text := COALESCE($3, '');
  arac_marka constant text := COALESCE($5, '');
  arac_model constant text := COALESCE($6, '');
BEGIN
  SELECT COALESCE(array_agg(COALESCE(d.dogru, k.normal) ORDER BY k.sira), '{}')
    INTO kelimeler
  FROM (SELECT af_AramaNormal(t.parca) AS normal, t.sira
        FROM regexp_split_to_table(COALESCE($1, ''), '\s+') WITH ORDINALITY AS t(parca, sira)) k
  LEFT JOIN LATERAL (
    SELECT af_AramaNormal(r.d_kelime) AS dogru
    FROM tb_robot r
    WHERE af_AramaNormal(r.d_kelime) <> ''
      AND k.normal IN (SELECT af_AramaNormal(y.yanlis)
                       FROM regexp_split_to_table(r.y_kelime, '[\s,;]+') AS y(yanlis))
    ORDER BY r.inckeyno
    LIMIT 1) d ON true
  WHERE k.normal <> '';
  metin := array_to_string(kelimeler, '');
  durum := btrim(COALESCE($7, ''), E' \t\n\r\f\v');
  durum := CASE durum WHEN 'S1' THEN '1VAR' WHEN 'S2' THEN '2KRT' WHEN 'S3' THEN '3YOL' WHEN 'S4' THEN '4SU'
                      WHEN 'S5' THEN '5YOK' WHEN 'S6' THEN '3ARA' ELSE durum END;

  ara := '{}';
  kisa := false;
  FOREACH kelime IN ARRAY kelimeler LOOP
    IF length(kelime) >= 3 THEN
      ara := ara || kelime;
    ELSE
      kisa := true;
    END IF;
  END LOOP;
  IF cardinality(ara) = 0 THEN
    kisa := false;
    IF length(metin) >= 3 THEN
      ara := ARRAY[metin];
    END IF;
  END IF;

  etiketler := '{}';
  IF metin = '' OR cardinality(ara) > 0 THEN
    -- A main group's pattern is its code and a final "%"; the code's own tag stands for
    -- every code that begins with it.
    IF right(grup, 1) = '%' THEN
      grup := left(grup, -1);
    END IF;
    IF strpos(grup, '%') > 0 OR strpos(grup, '_') > 0 THEN
      grup := '';
    END IF;
    etiketler := ARRAY(
      SELECT e FROM unnest(ARRAY[
        af_Etiket('M', COALESCE($2, '')),
        CASE WHEN grup <> '' THEN 'G' || af_AramaNormal(grup) END,
        af_Etiket('S', COALESCE($4, '')),
        af_Etiket('D', durum),
        CASE WHEN arac_model = '' THEN af_Etiket('A', arac_marka)
             WHEN arac_marka <> '' THEN af_Etiket('B', arac_marka || '|' || arac_model) END,
        CASE WHEN COALESCE($8, 0) <> 0 THEN 'KMP' END,
        CASE WHEN COALESCE($9, 0) <> 0 THEN 'YEN' END]) AS e
      WHERE length(e) >= 3);
  END IF;
END
$$;

-- af_AramaUyar(kelimeler, kodlar, ad): whether a part's folded codes and name hold a
-- search's folded words (af_AramaSorgusu's kelimeler): each word must be found in one of
-- them. Words all shorter than the index's pieces are taken run together.
CREATE FUNCTION af_AramaUyar(kelimeler text[], kodlar text, ad text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE
    WHEN EXISTS (SELECT 1 FROM unnest(kelimeler) k WHERE length(k) >= 3)
      THEN NOT EXISTS (SELECT 1 FROM unnest(kelimeler) k WHERE strpos(kodlar, k) = 0 AND strpos(ad, k) = 0)
    ELSE strpos(kodlar, array_to_string(kelimeler, '')) > 0 OR strpos(ad, array_to_string(kelimeler, '')) > 0
  END
$$;
