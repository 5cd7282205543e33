-- The search rows split into parts of growing size instead of eight equal ones. A search
-- reads the parts one after the other and stops as soon as five hundred parts are found,
-- and a part's trigram and tag indexes cost a search in proportion to the rows the part
-- holds (a bitmap of every row of the part that matches is made before the first is read).
-- A common criterion or word (a make that fits a tenth of the catalogue, a stock state,
-- "balata") fills the five hundred from the first part alone. The first parts are now
-- small (a thirty-second of the catalogue, another, a sixteenth, an eighth: a quarter
-- together), the four others hold 3/16 each: a common search reads a quarter of the index
-- it read before, a rare one still reads eight parts, and one that needs more than half of
-- the catalogue still stops within a part of what it needs.
-- A part's place is its id modulo 32 (af_AramaKumesi), kept in the row as kume: ids follow
-- one another, so every place gets its share of every make, group and word.

-- af_AramaKumesi(stok): the place of a part's search row, 0..31 (a negative id, which the
-- catalogue does not give, goes to the first part).
CREATE FUNCTION af_AramaKumesi(stok integer) RETURNS smallint
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT (stok % 32)::smallint
$$;

-- The same columns, and the place.
CREATE TABLE tb_stokarama_yeni (LIKE tb_stokarama INCLUDING DEFAULTS, kume smallint NOT NULL)
PARTITION BY RANGE (kume);
-- A search reads the parts in the order of their places: the small ones first.
CREATE TABLE tb_stokarama_yeni_0 PARTITION OF tb_stokarama_yeni FOR VALUES FROM (MINVALUE) TO (1);
CREATE TABLE tb_stokarama_yeni_1 PARTITION OF tb_stokarama_yeni FOR VALUES FROM (1) TO (2);
CREATE TABLE tb_stokarama_yeni_2 PARTITION OF tb_stokarama_yeni FOR VALUES FROM (2) TO (4);
CREATE TABLE tb_stokarama_yeni_3 PARTITION OF tb_stokarama_yeni FOR VALUES FROM (4) TO (8);
CREATE TABLE tb_stokarama_yeni_4 PARTITION OF tb_stokarama_yeni FOR VALUES FROM (8) TO (14);
CREATE TABLE tb_stokarama_yeni_5 PARTITION OF tb_stokarama_yeni FOR VALUES FROM (14) TO (20);
CREATE TABLE tb_stokarama_yeni_6 PARTITION OF tb_stokarama_yeni FOR VALUES FROM (20) TO (26);
CREATE TABLE tb_stokarama_yeni_7 PARTITION OF tb_stokarama_yeni FOR VALUES FROM (26) TO (MAXVALUE);
-- In the order of the ids, as a rebuild from the stock cards writes them: the parts of one
-- make and the codes that follow one another lie together.
INSERT INTO tb_stokarama_yeni SELECT e.*, af_AramaKumesi(e.stok_id) FROM tb_stokarama e ORDER BY e.stok_id;

-- The new table is read and written as the old one was: the same row checks, the same
-- rights; its parts are reached only through it (read on their own they show nothing).
DO $$
DECLARE
  p record;
  h record;
BEGIN
  ALTER TABLE tb_stokarama_yeni ENABLE ROW LEVEL SECURITY;
  ALTER TABLE tb_stokarama_yeni FORCE ROW LEVEL SECURITY;
  FOR parca IN 0..7 LOOP
    EXECUTE format('ALTER TABLE tb_stokarama_yeni_%s ENABLE ROW LEVEL SECURITY', parca);
    EXECUTE format('ALTER TABLE tb_stokarama_yeni_%s FORCE ROW LEVEL SECURITY', parca);
  END LOOP;
  FOR p IN SELECT * FROM pg_policies WHERE schemaname = 'public' AND tablename = 'tb_stokarama' LOOP
    EXECUTE format('CREATE POLICY %I ON tb_stokarama_yeni AS %s FOR %s TO %s', p.policyname, p.permissive, p.cmd,
                   (SELECT string_agg(CASE WHEN r = 'public' THEN 'PUBLIC' ELSE quote_ident(r) END, ', ')
                    FROM unnest(p.roles) AS r))
            || COALESCE(' USING (' || p.qual || ')', '') || COALESCE(' WITH CHECK (' || p.with_check || ')', '');
  END LOOP;
  FOR h IN SELECT a.privilege_type, a.grantee
           FROM pg_class c CROSS JOIN LATERAL aclexplode(c.relacl) AS a
           WHERE c.oid = 'tb_stokarama'::regclass AND a.grantee <> c.relowner LOOP
    EXECUTE format('GRANT %s ON tb_stokarama_yeni TO %s', h.privilege_type,
                   CASE WHEN h.grantee = 0 THEN 'PUBLIC' ELSE h.grantee::regrole::text END);
  END LOOP;
END
$$;

-- af_KriterliStok gives the table's rows: it goes with the old table and comes back, as it
-- is, for the new one (its definition names the table, which the new one is called when it
-- is made again).
DO $$
DECLARE
  kriterli constant regprocedure :=
    'af_KriterliStok(text, text, text, text, text, boolean, boolean, boolean, integer[], text[])'::regprocedure;
  tanim constant text := pg_get_functiondef(kriterli);
BEGIN
  EXECUTE format('DROP FUNCTION %s', kriterli);
  DROP TABLE tb_stokarama;
  ALTER TABLE tb_stokarama_yeni RENAME TO tb_stokarama;
  FOR parca IN 0..7 LOOP
    EXECUTE format('ALTER TABLE tb_stokarama_yeni_%s RENAME TO tb_stokarama_%s', parca, parca);
  END LOOP;
  EXECUTE tanim;
END
$$;

-- A part's row is found by its id in each part (the id leads the key).
ALTER TABLE tb_stokarama ADD PRIMARY KEY (stok_id, kume);
CREATE INDEX ix_stokarama_kod ON tb_stokarama (arama_kodu, stok_id);
CREATE INDEX ix_stokarama_uretici ON tb_stokarama (arama_uretici);
SET LOCAL maintenance_work_mem = '256MB';
CREATE INDEX ix_stokarama_metin ON tb_stokarama USING gin ((kod || ' ' || ad) gin_trgm_ops);
CREATE INDEX ix_stokarama_etiket ON tb_stokarama USING gin (etiket);
ANALYZE tb_stokarama;

-- The writers of the search rows give each row its place.
CREATE OR REPLACE FUNCTION stokarama_yenile(stoklar integer[]) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO tb_stokarama (stok_id, kume, kod, ad, etiket, stok_kodu, stok_adi, arama_kodu, arama_uretici, marka,
                            grup_kodu, kod_1, kod_2, stok_durum, yeni_urun, webde_goster, kampanya, araclar)
  SELECT v.stok_id, af_AramaKumesi(v.stok_id), v.kod, v.ad, v.etiket, v.stok_kodu, v.stok_adi, v.arama_kodu,
         v.arama_uretici, v.marka, v.grup_kodu, v.kod_1, v.kod_2, v.stok_durum, v.yeni_urun, v.webde_goster,
         v.kampanya, v.araclar
  FROM vw_stokarama v WHERE v.stok_id = ANY (stoklar)
  ON CONFLICT (stok_id, kume) DO UPDATE SET kod = EXCLUDED.kod, ad = EXCLUDED.ad, etiket = EXCLUDED.etiket,
    stok_kodu = EXCLUDED.stok_kodu, stok_adi = EXCLUDED.stok_adi, arama_kodu = EXCLUDED.arama_kodu,
    arama_uretici = EXCLUDED.arama_uretici, marka = EXCLUDED.marka, grup_kodu = EXCLUDED.grup_kodu,
    kod_1 = EXCLUDED.kod_1, kod_2 = EXCLUDED.kod_2, stok_durum = EXCLUDED.stok_durum,
    yeni_urun = EXCLUDED.yeni_urun, webde_goster = EXCLUDED.webde_goster, kampanya = EXCLUDED.kampanya,
    araclar = EXCLUDED.araclar;
  DELETE FROM tb_stokarama f
  WHERE f.stok_id = ANY (stoklar) AND NOT EXISTS (SELECT 1 FROM tb_stoksabit s WHERE s.stok_id = f.stok_id);
$$;

CREATE OR REPLACE FUNCTION af_KatalogIndeksiYenile() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp SET maintenance_work_mem = '256MB' AS $$
BEGIN
  IF NOT (af_OturumBaglantim()).merkez THEN
    RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Katalog dizinini yalnızca merkez yeniler.';
  END IF;
  DROP INDEX IF EXISTS ix_stokarama_metin;
  DROP INDEX IF EXISTS ix_stokarama_etiket;
  DELETE FROM tb_stokarama;
  INSERT INTO tb_stokarama (stok_id, kume, kod, ad, etiket, stok_kodu, stok_adi, arama_kodu, arama_uretici, marka,
                            grup_kodu, kod_1, kod_2, stok_durum, yeni_urun, webde_goster, kampanya, araclar)
  SELECT stok_id, af_AramaKumesi(stok_id), kod, ad, etiket, stok_kodu, stok_adi, arama_kodu, arama_uretici, marka,
         grup_kodu, kod_1, kod_2, stok_durum, yeni_urun, webde_goster, kampanya, araclar
  FROM vw_stokarama;
  CREATE INDEX ix_stokarama_metin ON tb_stokarama USING gin ((kod || ' ' || ad) gin_trgm_ops);
  CREATE INDEX ix_stokarama_etiket ON tb_stokarama USING gin (etiket);
  ANALYZE tb_stokarama;
END
$$;
