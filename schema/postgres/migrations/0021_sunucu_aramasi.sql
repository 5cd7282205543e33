-- The catalogue search at the speed of its indexes on a server shared by many workstations.
-- Every way of finding parts streams them and stops at five hundred, the first screen is
-- the only one priced, and the statements are planned once per connection:
--  - the search-word dictionary is kept folded, one row per wrong spelling, so that
--    correcting a text is a lookup per word;
--  - the search rows are split over eight parts by their part's id, each with its own
--    indexes: a common word fills five hundred from the first parts' indexes without
--    collecting every part holding it, where one index of the whole catalogue must;
--  - af_KatalogBul finds the parts and orders the list, each way of finding them one
--    statement that stops at five hundred and runs only when the search needs it;
--    af_KriterliStok holds the criteria all of them check.
-- PROCEDURES: ap_Liste, ap_KatalogIndeksi

-- The dictionary as the search reads it: each folded wrong spelling with the folded right
-- word of the first row (in the order of the rows) that lists it; rows without a right
-- word count for nothing. It is built again from tb_robot whenever that changes (the
-- dictionary holds hundreds of words, not thousands).
CREATE TABLE tb_robot_kelime (
  yanlis text COLLATE "C" PRIMARY KEY,
  dogru  text NOT NULL
);

-- af_RobotKelimeYenile(): builds the lookup anew from the dictionary; run by the trigger
-- below, and at the end of a bulk load, which may have written the dictionary without it.
CREATE FUNCTION af_RobotKelimeYenile() RETURNS void
LANGUAGE sql AS $$
  DELETE FROM tb_robot_kelime;
  INSERT INTO tb_robot_kelime (yanlis, dogru)
  SELECT DISTINCT ON (y.normal) y.normal, r.dogru
  FROM (SELECT t.inckeyno, t.y_kelime, af_AramaNormal(t.d_kelime) AS dogru FROM tb_robot t) r
  CROSS JOIN LATERAL (SELECT af_AramaNormal(p.parca) AS normal
                      FROM regexp_split_to_table(r.y_kelime, '[\s,;]+') AS p(parca)) y
  WHERE r.dogru <> '' AND y.normal <> ''
  ORDER BY y.normal, r.inckeyno;
$$;

-- The office changes the dictionary as the workstation role: the lookup is written with
-- the owner's rights, still held by the office session's policies.
CREATE FUNCTION tf_robot_kelime() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  PERFORM af_RobotKelimeYenile();
  RETURN NULL;
END
$$;

CREATE TRIGGER tr_robot_kelime AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON tb_robot
FOR EACH STATEMENT EXECUTE FUNCTION tf_robot_kelime();

SELECT af_RobotKelimeYenile();

-- The search rows and the dictionary's lookup are the same for every customer: every
-- connection reads them (through their indexes, which a row check would switch off), only
-- the office changes them. The partitions are reached only through their table, whose
-- policies hold for them; read on their own they show nothing.
CREATE FUNCTION af_HerkeseAcikTablo(tablo text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', tablo);
  EXECUTE format('ALTER TABLE %I FORCE ROW LEVEL SECURITY', tablo);
  EXECUTE format('CREATE POLICY okuma ON %I FOR SELECT USING (true)', tablo);
  EXECUTE format('CREATE POLICY merkez_ekleme ON %I FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez))', tablo);
  EXECUTE format('CREATE POLICY merkez_degisiklik ON %I FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez))', tablo);
  EXECUTE format('CREATE POLICY merkez_silme ON %I FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez))', tablo);
END
$$;
SELECT af_HerkeseAcikTablo('tb_robot_kelime');

-- The same plan of a search as before, with the dictionary read through its lookup table.
CREATE OR REPLACE FUNCTION af_AramaSorgusu(aranan text, marka text, anagrup text, altgrup1 text, aracmarka text,
                                           aracmodel text, stokdurum text, kmp integer, yeni integer,
                                           OUT metin text, OUT kelimeler text[], OUT ara text[],
                                           OUT etiketler text[], OUT kisa boolean, OUT durum text)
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
  LEFT JOIN tb_robot_kelime d ON d.yanlis = k.normal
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
    -- Only the criteria given are turned into tags (a search gives few of them).
    etiketler := ARRAY(
      SELECT e FROM unnest(ARRAY[
        CASE WHEN COALESCE($2, '') <> '' THEN af_Etiket('M', $2) END,
        CASE WHEN grup <> '' THEN 'G' || af_AramaNormal(grup) END,
        CASE WHEN COALESCE($4, '') <> '' THEN af_Etiket('S', $4) END,
        CASE WHEN durum <> '' THEN af_Etiket('D', durum) END,
        CASE WHEN arac_model = '' AND arac_marka <> '' THEN af_Etiket('A', arac_marka)
             WHEN arac_model <> '' AND arac_marka <> '' THEN af_Etiket('B', arac_marka || '|' || arac_model) END,
        CASE WHEN COALESCE($8, 0) <> 0 THEN 'KMP' END,
        CASE WHEN COALESCE($9, 0) <> 0 THEN 'YEN' END]) AS e
      WHERE length(e) >= 3);
  END IF;
END
$$;

-- The search rows become the search's own table: besides the folded codes and name and
-- the tags, each row carries what the criteria compare (its campaign and its vehicles too)
-- and what the list is ordered by, so that finding and ordering the parts reads no other
-- table (the stock card is read only for the rows a screen shows). The rows are split by their part's id over eight
-- tables, each with its own indexes: a search reads them one after the other and stops as
-- soon as five hundred parts are found, so a word found in tens of thousands of parts
-- costs an eighth of its index; eight keeps a word found nowhere at eight small lookups.
ALTER TABLE tb_stokarama RENAME TO tb_stokarama_eski;
DROP INDEX ix_stokarama_metin;
DROP INDEX ix_stokarama_etiket;
CREATE TABLE tb_stokarama (
  stok_id       integer PRIMARY KEY,
  kod           text NOT NULL DEFAULT '',
  ad            text NOT NULL DEFAULT '',
  etiket        text[] NOT NULL DEFAULT '{}',
  stok_kodu     text NOT NULL DEFAULT '',
  stok_adi      text NOT NULL DEFAULT '',
  arama_kodu    text COLLATE "C" NOT NULL DEFAULT '',
  arama_uretici text COLLATE "C" NOT NULL DEFAULT '',
  marka         text NOT NULL DEFAULT '',
  grup_kodu     text NOT NULL DEFAULT '',
  kod_1         text NOT NULL DEFAULT '',
  kod_2         text NOT NULL DEFAULT '',
  stok_durum    text NOT NULL DEFAULT '',
  yeni_urun     text NOT NULL DEFAULT '',
  webde_goster  text NOT NULL DEFAULT '',
  kampanya      boolean NOT NULL DEFAULT false,
  araclar       integer[] NOT NULL DEFAULT '{}'
) PARTITION BY HASH (stok_id);
CREATE TABLE tb_stokarama_0 PARTITION OF tb_stokarama FOR VALUES WITH (MODULUS 8, REMAINDER 0);
CREATE TABLE tb_stokarama_1 PARTITION OF tb_stokarama FOR VALUES WITH (MODULUS 8, REMAINDER 1);
CREATE TABLE tb_stokarama_2 PARTITION OF tb_stokarama FOR VALUES WITH (MODULUS 8, REMAINDER 2);
CREATE TABLE tb_stokarama_3 PARTITION OF tb_stokarama FOR VALUES WITH (MODULUS 8, REMAINDER 3);
CREATE TABLE tb_stokarama_4 PARTITION OF tb_stokarama FOR VALUES WITH (MODULUS 8, REMAINDER 4);
CREATE TABLE tb_stokarama_5 PARTITION OF tb_stokarama FOR VALUES WITH (MODULUS 8, REMAINDER 5);
CREATE TABLE tb_stokarama_6 PARTITION OF tb_stokarama FOR VALUES WITH (MODULUS 8, REMAINDER 6);
CREATE TABLE tb_stokarama_7 PARTITION OF tb_stokarama FOR VALUES WITH (MODULUS 8, REMAINDER 7);
INSERT INTO tb_stokarama
SELECT e.stok_id, e.kod, e.ad, e.etiket, s.stok_kodu, s.stok_adi, s.arama_kodu, s.arama_uretici, s.marka,
       s.grup_kodu, s.kod_1, s.kod_2, s.stok_durum, s.yeni_urun, s.webde_goster,
       EXISTS (SELECT 1 FROM TB_KAMPANYA k WHERE k.STOK_KODU = s.stok_kodu),
       ARRAY(SELECT sa.ARAC_ID FROM TB_STOKARAC sa WHERE sa.STOK_KODU = s.stok_kodu ORDER BY sa.ARAC_ID)
FROM tb_stokarama_eski e
JOIN tb_stoksabit s ON s.stok_id = e.stok_id;
DROP TABLE tb_stokarama_eski;
SELECT af_HerkeseAcikTablo('tb_stokarama');
DO $$
BEGIN
  FOR parca IN 0..7 LOOP
    EXECUTE format('ALTER TABLE tb_stokarama_%s ENABLE ROW LEVEL SECURITY', parca);
    EXECUTE format('ALTER TABLE tb_stokarama_%s FORCE ROW LEVEL SECURITY', parca);
  END LOOP;
END
$$;
DROP FUNCTION af_HerkeseAcikTablo(text);
-- The codes' indexes give the codes beginning with a text in their order, and a
-- manufacturer's number.
CREATE INDEX ix_stokarama_kod ON tb_stokarama (arama_kodu, stok_id);
CREATE INDEX ix_stokarama_uretici ON tb_stokarama (arama_uretici);
-- A trigram index over half a million texts builds in a fraction of the time with room to
-- sort in memory.
SET LOCAL maintenance_work_mem = '256MB';
CREATE INDEX ix_stokarama_metin ON tb_stokarama USING gin ((kod || ' ' || ad) gin_trgm_ops);
CREATE INDEX ix_stokarama_etiket ON tb_stokarama USING gin (etiket);
ANALYZE tb_stokarama;

CREATE OR REPLACE VIEW vw_stokarama WITH (security_invoker = true) AS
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
             ORDER BY e.etiket) AS etiket,
       s.stok_kodu AS stok_kodu,
       s.stok_adi AS stok_adi,
       s.arama_kodu AS arama_kodu,
       s.arama_uretici AS arama_uretici,
       s.marka AS marka,
       s.grup_kodu AS grup_kodu,
       s.kod_1 AS kod_1,
       s.kod_2 AS kod_2,
       s.stok_durum AS stok_durum,
       s.yeni_urun AS yeni_urun,
       s.webde_goster AS webde_goster,
       EXISTS (SELECT 1 FROM TB_KAMPANYA k WHERE k.STOK_KODU = s.stok_kodu) AS kampanya,
       ARRAY(SELECT sa.ARAC_ID FROM TB_STOKARAC sa WHERE sa.STOK_KODU = s.stok_kodu ORDER BY sa.ARAC_ID) AS araclar
FROM tb_stoksabit s;

CREATE OR REPLACE FUNCTION stokarama_yenile(stoklar integer[]) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO tb_stokarama (stok_id, kod, ad, etiket, stok_kodu, stok_adi, arama_kodu, arama_uretici, marka,
                            grup_kodu, kod_1, kod_2, stok_durum, yeni_urun, webde_goster, kampanya, araclar)
  SELECT v.stok_id, v.kod, v.ad, v.etiket, v.stok_kodu, v.stok_adi, v.arama_kodu, v.arama_uretici, v.marka,
         v.grup_kodu, v.kod_1, v.kod_2, v.stok_durum, v.yeni_urun, v.webde_goster, v.kampanya, v.araclar
  FROM vw_stokarama v WHERE v.stok_id = ANY (stoklar)
  ON CONFLICT (stok_id) DO UPDATE SET kod = EXCLUDED.kod, ad = EXCLUDED.ad, etiket = EXCLUDED.etiket,
    stok_kodu = EXCLUDED.stok_kodu, stok_adi = EXCLUDED.stok_adi, arama_kodu = EXCLUDED.arama_kodu,
    arama_uretici = EXCLUDED.arama_uretici, marka = EXCLUDED.marka, grup_kodu = EXCLUDED.grup_kodu,
    kod_1 = EXCLUDED.kod_1, kod_2 = EXCLUDED.kod_2, stok_durum = EXCLUDED.stok_durum,
    yeni_urun = EXCLUDED.yeni_urun, webde_goster = EXCLUDED.webde_goster, kampanya = EXCLUDED.kampanya,
    araclar = EXCLUDED.araclar;
  DELETE FROM tb_stokarama f
  WHERE f.stok_id = ANY (stoklar) AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_id = f.stok_id);
$$;

-- The search rows follow every column of the stock card they carry, and a vehicle or a
-- campaign moved from one part to another (before, only added and removed ones were
-- followed, and a moved one left both parts' tags behind).
DROP TRIGGER tr_stoksabit_arama_degistir ON tb_stoksabit;
CREATE TRIGGER tr_stoksabit_arama_degistir
AFTER UPDATE OF stok_id, stok_kodu, stok_adi, uretici_kodu, oem_kodu, marka, grup_kodu, kod_1, kod_2, stok_durum,
  yeni_urun, webde_goster ON tb_stoksabit
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_id');
CREATE TRIGGER tr_stokarac_arama_degistir AFTER UPDATE OF STOK_KODU, ARAC_ID ON TB_STOKARAC
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_kodu');
CREATE TRIGGER tr_stokarac_ozet_degistir AFTER UPDATE OF STOK_KODU, ARAC_ID ON TB_STOKARAC
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('ozet', 'stok_kodu');
CREATE TRIGGER tr_kampanya_arama_degistir AFTER UPDATE OF STOK_KODU ON TB_KAMPANYA
FOR EACH ROW EXECUTE FUNCTION tf_stok_yenile('arama', 'stok_kodu');

CREATE OR REPLACE FUNCTION af_KatalogIndeksiYenile() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp SET maintenance_work_mem = '256MB' AS $$
BEGIN
  IF NOT (af_OturumBaglantim()).merkez THEN
    RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Katalog dizinini yalnızca merkez yeniler.';
  END IF;
  DROP INDEX IF EXISTS ix_stokarama_metin;
  DROP INDEX IF EXISTS ix_stokarama_etiket;
  DELETE FROM tb_stokarama;
  INSERT INTO tb_stokarama (stok_id, kod, ad, etiket, stok_kodu, stok_adi, arama_kodu, arama_uretici, marka,
                            grup_kodu, kod_1, kod_2, stok_durum, yeni_urun, webde_goster, kampanya, araclar)
  SELECT stok_id, kod, ad, etiket, stok_kodu, stok_adi, arama_kodu, arama_uretici, marka, grup_kodu, kod_1, kod_2,
         stok_durum, yeni_urun, webde_goster, kampanya, araclar
  FROM vw_stokarama;
  CREATE INDEX ix_stokarama_metin ON tb_stokarama USING gin ((kod || ' ' || ad) gin_trgm_ops);
  CREATE INDEX ix_stokarama_etiket ON tb_stokarama USING gin (etiket);
  ANALYZE tb_stokarama;
END
$$;

-- af_KriterliStok(...): the search rows of the parts that meet every criterion of a
-- catalogue search that is given (an empty text, false or NULL is a criterion not given);
-- araclar are the vehicles of the chosen make and model, kelimeler the text's folded words
-- that the parts' codes or name must hold. The ways of finding parts read the rows through
-- it, so the criteria are written once; being one plain query it is taken into the
-- statement that reads it and planned there, with that way's own index. Every criterion
-- is a column of the row (no table is read per part). The criteria are one condition for
-- the planner: it cannot know which of them a search gives, and counted one by one they
-- would seem to let almost no part through, which would make sorting every code beginning
-- with the text look cheaper than reading the codes' index in order up to five hundred.
CREATE FUNCTION af_KriterliStok(marka text, anagrup text, altgrup1 text, altgrup2 text, durum text, yeni boolean,
                                plasiyer boolean, kmp boolean, araclar integer[], kelimeler text[])
RETURNS SETOF tb_stokarama
LANGUAGE sql STABLE AS $$
  SELECT f.*
  FROM tb_stokarama f
  WHERE CASE WHEN ($1 = '' OR lower(f.marka COLLATE "C") = lower($1 COLLATE "C"))
              AND ($2 = '' OR lower(f.grup_kodu COLLATE "C") LIKE lower($2 COLLATE "C") ESCAPE '')
              AND ($3 = '' OR lower(f.kod_1 COLLATE "C") = lower($3 COLLATE "C"))
              AND ($4 = '' OR lower(f.kod_2 COLLATE "C") = lower($4 COLLATE "C"))
              AND ($5 = '' OR f.stok_durum = $5)
              AND (NOT $6 OR f.yeni_urun = 'E')
              AND ($7 OR f.webde_goster = 'E')
              AND (NOT $8 OR f.kampanya)
              AND ($9 IS NULL OR f.araclar && $9)
              AND ($10 IS NULL OR af_AramaUyar($10, f.kod, f.ad))
             THEN true ELSE false END
$$;

-- af_KatalogBul(...): the parts a catalogue search finds, in the list's order, for the
-- window asked for (the rows after the first ilk, adet of them; without adet all), each
-- with its place in the list and the list's length. The ways of finding them, tried in
-- this order until five hundred are found:
--  0 the codes beginning with the text, in the codes' order (their index);
--  1 the parts whose manufacturer's number is the text (its index);
--  2 the parts whose codes or name hold the text's words (the trigram indexes, with the
--    criteria's tags when there are any); without a text the criteria's tags alone, or
--    the whole catalogue when there are none; or the complementary list, or the
--    equivalent group.
-- A part comes from the first way that finds it. The list's order: the exact code, the
-- exact manufacturer's number, codes beginning with the text, then the rest by name.
-- Each way is a statement of its own, planned once per connection with the search's
-- values as parameters (the same plan serves every search, and a way a search does not
-- need is never started).
CREATE FUNCTION af_KatalogBul(p_metin text, p_marka text, p_anagrup text, p_altgrup1 text, p_altgrup2 text,
                              p_aracmarka text, p_aracmodel text, p_muadil text, p_tamamlayici text,
                              p_stokdurum text, p_kmp integer, p_yeni integer, p_plasiyer integer,
                              p_ilk integer, p_adet integer)
RETURNS TABLE (stok integer, sira_no bigint, liste_boyu bigint)
LANGUAGE plpgsql STABLE
SET plan_cache_mode = force_generic_plan SET jit = off SET max_parallel_workers_per_gather = 0
ROWS 40 AS $$
DECLARE
  q record;
  v_marka constant text := COALESCE(p_marka, '');
  v_anagrup constant text := COALESCE(p_anagrup, '');
  v_altgrup1 constant text := COALESCE(p_altgrup1, '');
  v_altgrup2 constant text := COALESCE(p_altgrup2, '');
  v_aracmarka constant text := COALESCE(p_aracmarka, '');
  v_aracmodel constant text := COALESCE(p_aracmodel, '');
  v_kmp constant boolean := COALESCE(p_kmp, 0) <> 0;
  v_yeni constant boolean := COALESCE(p_yeni, 0) <> 0;
  v_plasiyer constant boolean := COALESCE(p_plasiyer, 0) <> 0;
  v_muadil constant text := btrim(COALESCE(p_muadil, ''));
  v_ilk constant integer := GREATEST(COALESCE(p_ilk, 0), 0);
  v_adet constant integer := COALESCE(p_adet, 0);
  -- The plan's values, read by every statement (plain variables are the cheapest for them
  -- to read, once per part).
  v_metin text;
  v_metin_sonu text;
  v_durum text;
  v_etiketler text[];
  v_araclar integer[];
  v_muadil_id bigint;
  v_kodlar text[];
  v_ham text;
  v_desen text;
  v_desenler text[] := '{}';
  v_kontrol text[];
  v_kelime text;
  -- The parts found so far, in the order found, with what the list is ordered by.
  v_idler integer[] := '{}';
  v_siralar integer[] := '{}';
  v_kodlari text[] := '{}';
  v_adlari text[] := '{}';
BEGIN
  SELECT * INTO q
  FROM af_AramaSorgusu(p_metin, v_marka, v_anagrup, v_altgrup1, v_aracmarka, v_aracmodel, p_stokdurum, p_kmp, p_yeni);
  v_metin := q.metin;
  v_metin_sonu := q.metin || chr(1114111);
  v_durum := q.durum;
  v_etiketler := q.etiketler;
  -- The vehicles of the chosen make and model, looked up once for every part checked.
  IF v_aracmarka <> '' OR v_aracmodel <> '' THEN
    v_araclar := ARRAY(SELECT a.ARAC_ID FROM TB_ARAC a
                       WHERE (v_aracmarka = '' OR lower(a.MARKA COLLATE "C") = lower(v_aracmarka COLLATE "C"))
                         AND (v_aracmodel = '' OR lower(a.MODEL COLLATE "C") = lower(v_aracmodel COLLATE "C")));
  END IF;
  IF v_muadil <> '' THEN
    v_muadil_id := COALESCE(substring(v_muadil FROM '^[+-]?[0-9]+')::bigint, 0);
  END IF;
  IF btrim(COALESCE(p_tamamlayici, '')) <> '' THEN
    v_kodlar := ARRAY(SELECT upper(k) FROM json_array_elements_text(af_KodListesi(p_tamamlayici)::json) AS k);
  END IF;
  -- Parts the text does not find must still hold its words.
  IF v_metin <> '' AND (v_kodlar IS NOT NULL OR v_muadil <> '') THEN
    v_kontrol := q.kelimeler;
  END IF;

  IF v_kodlar IS NOT NULL THEN
    SELECT array_agg(f.stok_id), array_agg(3), array_agg(f.stok_kodu), array_agg(f.stok_adi)
      INTO v_idler, v_siralar, v_kodlari, v_adlari
    FROM (SELECT f.stok_id, f.stok_kodu, f.stok_adi
          FROM tb_stoksabit s
          JOIN af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                               v_araclar, v_kontrol) f ON f.stok_id = s.stok_id
          WHERE upper(s.stok_kodu) = ANY (v_kodlar)
            AND (v_muadil_id IS NULL
                 OR EXISTS (SELECT 1 FROM tb_muadil_urundetay d
                            WHERE d.stok_kodu = s.stok_kodu AND d.muadil_id = v_muadil_id))
          LIMIT 500) f;
  ELSIF v_muadil <> '' THEN
    SELECT array_agg(f.stok_id), array_agg(3), array_agg(f.stok_kodu), array_agg(f.stok_adi)
      INTO v_idler, v_siralar, v_kodlari, v_adlari
    FROM (SELECT f.stok_id, f.stok_kodu, f.stok_adi
          FROM tb_muadil_urundetay d
          JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu
          JOIN af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                               v_araclar, v_kontrol) f ON f.stok_id = s.stok_id
          WHERE d.muadil_id = v_muadil_id
          LIMIT 500) f;
  ELSIF v_metin <> '' THEN
    -- 0 and 1: both read a few index entries, so they are one statement. The later ways
    -- leave out the parts the earlier ones found by a test no index answers, so that it
    -- does not add to the index a way reads.
    SELECT array_agg(b.stok_id), array_agg(b.sira), array_agg(b.stok_kodu), array_agg(b.stok_adi)
      INTO v_idler, v_siralar, v_kodlari, v_adlari
    FROM ((SELECT f.stok_id, f.stok_kodu, f.stok_adi, CASE WHEN f.arama_kodu = v_metin THEN 0 ELSE 2 END AS sira
           FROM af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                                v_araclar, NULL) f
           WHERE f.arama_kodu >= v_metin AND f.arama_kodu < v_metin_sonu
           ORDER BY f.arama_kodu, f.stok_id
           LIMIT 500)
          UNION ALL
          (SELECT f.stok_id, f.stok_kodu, f.stok_adi, 1
           FROM af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                                v_araclar, NULL) f
           WHERE f.arama_uretici = v_metin AND NOT starts_with(f.arama_kodu, v_metin)
           LIMIT 500)
          LIMIT 500) b;
    v_idler := COALESCE(v_idler, '{}');
    -- 2: the trigram index reads the longest word; every word, short ones too, is then
    -- checked on the texts it gives (a folded word holds no blank, so none is found across
    -- the blank between the codes and the name).
    FOREACH v_kelime IN ARRAY q.ara LOOP
      IF v_desen IS NULL OR length(v_kelime) + 2 > length(v_desen) THEN
        v_desen := '%' || v_kelime || '%';
      END IF;
    END LOOP;
    FOREACH v_kelime IN ARRAY CASE WHEN q.kisa THEN q.kelimeler ELSE q.ara END LOOP
      v_desenler := v_desenler || ('%' || v_kelime || '%');
    END LOOP;
    IF v_desen IS NOT NULL AND cardinality(v_idler) < 500 THEN
      IF cardinality(v_etiketler) = 0 THEN
        SELECT v_idler || array_agg(f.stok_id), v_siralar || array_agg(3), v_kodlari || array_agg(f.stok_kodu),
               v_adlari || array_agg(f.stok_adi)
          INTO v_idler, v_siralar, v_kodlari, v_adlari
        FROM (SELECT f.stok_id, f.stok_kodu, f.stok_adi
              FROM af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                                   v_araclar, NULL) f
              WHERE (f.kod || ' ' || f.ad) LIKE v_desen AND (f.kod || ' ' || f.ad) LIKE ALL (v_desenler)
                AND NOT starts_with(f.arama_kodu, v_metin) AND f.arama_uretici <> v_metin
              LIMIT 500 - cardinality(v_idler)) f;
      ELSE
        SELECT v_idler || array_agg(f.stok_id), v_siralar || array_agg(3), v_kodlari || array_agg(f.stok_kodu),
               v_adlari || array_agg(f.stok_adi)
          INTO v_idler, v_siralar, v_kodlari, v_adlari
        FROM (SELECT f.stok_id, f.stok_kodu, f.stok_adi
              FROM af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                                   v_araclar, NULL) f
              WHERE (f.kod || ' ' || f.ad) LIKE v_desen AND (f.kod || ' ' || f.ad) LIKE ALL (v_desenler)
                AND f.etiket @> v_etiketler
                AND NOT starts_with(f.arama_kodu, v_metin) AND f.arama_uretici <> v_metin
              LIMIT 500 - cardinality(v_idler)) f;
      END IF;
    END IF;
  ELSIF btrim(COALESCE(p_metin, '')) <> '' THEN
    -- A text that folds to nothing (only signs) is looked for as it is typed.
    v_ham := btrim(p_metin);
    SELECT array_agg(f.stok_id), array_agg(3), array_agg(f.stok_kodu), array_agg(f.stok_adi)
      INTO v_idler, v_siralar, v_kodlari, v_adlari
    FROM (SELECT f.stok_id, f.stok_kodu, f.stok_adi
          FROM af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                               v_araclar, NULL) f
          JOIN tb_stoksabit s ON s.stok_id = f.stok_id
          WHERE strpos(concat_ws(' ', s.stok_kodu, s.stok_adi, s.uretici_kodu, s.oem_kodu), v_ham) > 0
          LIMIT 500) f;
  ELSIF cardinality(v_etiketler) > 0 THEN
    SELECT array_agg(f.stok_id), array_agg(3), array_agg(f.stok_kodu), array_agg(f.stok_adi)
      INTO v_idler, v_siralar, v_kodlari, v_adlari
    FROM (SELECT f.stok_id, f.stok_kodu, f.stok_adi
          FROM af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                               v_araclar, NULL) f
          WHERE f.etiket @> v_etiketler
          LIMIT 500) f;
  ELSE
    -- No criterion with a tag: the catalogue in its order in the table.
    SELECT array_agg(f.stok_id), array_agg(3), array_agg(f.stok_kodu), array_agg(f.stok_adi)
      INTO v_idler, v_siralar, v_kodlari, v_adlari
    FROM (SELECT f.stok_id, f.stok_kodu, f.stok_adi
          FROM af_KriterliStok(v_marka, v_anagrup, v_altgrup1, v_altgrup2, v_durum, v_yeni, v_plasiyer, v_kmp,
                               v_araclar, NULL) f
          LIMIT 500) f;
  END IF;

  -- Only the window is taken from the ordered list (the rows of the window are ordered
  -- again to number them); the list's length is the number found.
  RETURN QUERY
  SELECT o.stok_id,
         v_ilk + row_number() OVER (ORDER BY o.sira, CASE WHEN o.sira < 3 THEN o.stok_kodu COLLATE "C" END,
                                             o.stok_adi COLLATE "C", lower(o.stok_kodu COLLATE "C")),
         COALESCE(cardinality(v_idler), 0)::bigint
  FROM (SELECT k.stok_id, k.sira, k.stok_kodu, k.stok_adi
        FROM unnest(v_idler, v_siralar, v_kodlari, v_adlari) AS k(stok_id, sira, stok_kodu, stok_adi)
        ORDER BY k.sira, CASE WHEN k.sira < 3 THEN k.stok_kodu COLLATE "C" END, k.stok_adi COLLATE "C",
                 lower(k.stok_kodu COLLATE "C")
        LIMIT CASE WHEN v_adet > 0 THEN v_adet END OFFSET v_ilk) o;
END
$$;
