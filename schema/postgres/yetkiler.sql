-- The workstation role's rights, run by the migrator after every upgrade, so that what
-- later migrations add gets its rights too. The role's name comes from the setting
-- b2b.istasyon_rolu. Run again, it gives the same rights: everything is taken away first
-- and granted anew in the same transaction.
--
-- Every workstation holds this login and anyone holding the program can recover it, so it
-- gets the commands the program runs, table by table and, where a table mixes public and
-- secret fields, column by column: nothing else. Which rows each command reaches is the
-- business of the tables' policies and the connection's session. No digest, ERP
-- credential or session is readable or writable here: the login, the password change, the
-- ERP user's check and the sessions go through the owner's functions; a connection reads
-- only its own binding row, which holds digests and its own scope. A table missing
-- from the list gets no right at all; a table the list names that does not exist (yet)
-- is passed over.
DO $$
DECLARE
  rol constant text := current_setting('b2b.istasyon_rolu');
  nesne record;
  kolonlar text;
BEGIN
  EXECUTE format('GRANT USAGE ON SCHEMA public TO %I', rol);
  EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %I', rol);
  EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA public FROM %I', rol);
  EXECUTE format('REVOKE ALL ON ALL FUNCTIONS IN SCHEMA public FROM %I', rol);

  FOR nesne IN
    SELECT t.tablo, t.yetki
    FROM (VALUES
      -- The schema's version and the procedures' scripts, which the program runs.
      ('sema_surum', 'SELECT'),
      ('sema_prosedur', 'SELECT'),
      -- Settings, the catalogue, its groups, search index and summaries, pictures, notes.
      ('tb_ayarlar', 'SELECT'),
      ('tb_stoksabit', 'SELECT'),
      ('tb_anagrup', 'SELECT'),
      ('tb_altgrup', 'SELECT'),
      ('tb_doviz', 'SELECT'),
      ('tb_arac', 'SELECT'),
      ('tb_stokarac', 'SELECT'),
      ('tb_kampanya', 'SELECT'),
      ('tb_toplu_yukleme', 'SELECT'),
      ('tb_stokarama', 'SELECT'),
      ('tb_robot_kelime', 'SELECT'),
      ('tb_stokozet', 'SELECT'),
      ('tblstokbil', 'SELECT'),
      ('tblevrak', 'SELECT'),
      ('tb_fiyatdegisim', 'SELECT'),
      -- The office's maintenance: equivalent and complementary groups, the dictionary.
      ('tb_muadil_urun', 'SELECT, INSERT, UPDATE, DELETE'),
      ('tb_muadil_urundetay', 'SELECT, INSERT, DELETE'),
      ('tb_tamamlayici_urun', 'SELECT, INSERT, UPDATE, DELETE'),
      ('tb_tamamlayici_urundetay', 'SELECT, INSERT, DELETE'),
      ('tb_robot', 'SELECT, INSERT, UPDATE, DELETE'),
      -- The customer's discounts, the search log, the basket and its log, the watch list.
      ('tb_cariiskonto', 'SELECT'),
      ('tb_arama', 'SELECT, INSERT'),
      ('tb_sepet', 'SELECT, INSERT, UPDATE, DELETE'),
      ('tb_sepetlog', 'INSERT'),
      ('tb_stoktakiplistesi', 'SELECT, INSERT, DELETE'),
      ('tb_sevktipleri', 'SELECT'),
      -- Orders, their lines, the balance requests and the lines waiting for dispatch.
      ('tb_siparis', 'SELECT, INSERT, UPDATE'),
      ('tb_siparisdetay', 'SELECT, INSERT, UPDATE, DELETE'),
      ('tb_siparisbakiyeislem', 'SELECT, INSERT, UPDATE'),
      ('tb_siparis_temp', 'SELECT, DELETE'),
      -- The ERP's tables: its orders, delivery notes and series written when the office
      -- posts and delivers; the statement, invoices and movements read.
      ('tblsipamas', 'SELECT, INSERT'),
      ('tblsipatra', 'SELECT, INSERT, UPDATE'),
      ('tblbelgeseri', 'SELECT, INSERT, UPDATE'),
      ('tblsfatuprm', 'SELECT'),
      ('tblfatuirs', 'SELECT, INSERT'),
      ('tblfatuek', 'SELECT'),
      ('tblsthar', 'SELECT, INSERT, UPDATE'),
      ('tblsthar_onceki', 'SELECT'),
      ('tblcahar', 'SELECT'),
      ('tb_stoktablo', 'SELECT'),
      -- Finance lists.
      ('tb_ceksenet', 'SELECT'),
      ('tb_posmakbuz', 'SELECT'),
      ('tb_bankahesap', 'SELECT'),
      -- Notices (and who saw them), banners, scrolling texts, requests, catalogues.
      ('tb_reklam', 'SELECT'),
      ('tb_reklamdetay', 'SELECT, INSERT, UPDATE'),
      ('tb_banner', 'SELECT'),
      ('tb_yuruyenyazi', 'SELECT'),
      ('tb_isteksikayet', 'INSERT'),
      ('tb_katalog', 'SELECT'),
      -- Quotations.
      ('tb_teklif', 'SELECT, INSERT, UPDATE, DELETE'),
      ('tb_teklifdetay', 'SELECT, INSERT, UPDATE, DELETE'),
      -- The presence the service host records, or the workstation itself without one.
      ('tb_oturum', 'SELECT, INSERT, UPDATE, DELETE'),
      -- The connection's own binding row (its policy shows no other), which the row checks
      -- read for the session's scope.
      ('tb_oturum_baglantisi', 'SELECT'),
      -- The views the program and its procedures read.
      ('vw_cari', 'SELECT'),
      ('vw_pls_aciksepet', 'SELECT'),
      ('vw_musteri_aciksepet', 'SELECT'),
      ('vw_satis', 'SELECT'),
      ('vw_tamamlayici_grupstok', 'SELECT'),
      ('vw_liste', 'SELECT'),
      ('vw_sepetfiyat', 'SELECT'),
      ('vw_sepet', 'SELECT'),
      ('vw_caribakiye', 'SELECT'),
      ('vw_siparis_teslim', 'SELECT'),
      ('vw_musteri_siparis', 'SELECT'),
      ('vw_stokhareket_yillar', 'SELECT'),
      ('vw_analizstok', 'SELECT')) AS t(tablo, yetki)
    WHERE to_regclass(t.tablo) IS NOT NULL
  LOOP
    EXECUTE format('GRANT %s ON %I TO %I', nesne.yetki, nesne.tablo, rol);
  END LOOP;

  -- The accounts: every column but the secrets may be read (the digests, the ERP user and
  -- password, a salesman's restriction, which the login hands over); only the column
  -- switches of the result grid may be changed.
  FOR nesne IN
    SELECT t.tablo, t.gizli
    FROM (VALUES ('tb_carisabit', ARRAY['sifre1', 'sifre2', 'sifre3', 'sifre4', 'sifre5']),
                 ('tb_plasiyer', ARRAY['sifre', 'netsisadi', 'netsisfifre', 'plskisit'])) AS t(tablo, gizli)
    WHERE to_regclass(t.tablo) IS NOT NULL
  LOOP
    SELECT string_agg(quote_ident(k.column_name), ', ' ORDER BY k.ordinal_position)
      INTO kolonlar
    FROM information_schema.columns k
    WHERE k.table_schema = 'public' AND k.table_name = nesne.tablo AND k.column_name <> ALL (nesne.gizli);
    EXECUTE format('GRANT SELECT (%s) ON %I TO %I', kolonlar, nesne.tablo, rol);
    SELECT string_agg(quote_ident(k.column_name), ', ' ORDER BY k.ordinal_position)
      INTO kolonlar
    FROM information_schema.columns k
    WHERE k.table_schema = 'public' AND k.table_name = nesne.tablo AND k.column_name LIKE 'kl\_%';
    EXECUTE format('GRANT UPDATE (%s) ON %I TO %I', kolonlar, nesne.tablo, rol);
  END LOOP;

  -- The program's functions, but for those only the server itself calls: the triggers',
  -- the index maintenance's and the session's internals. Every role may run a new
  -- function unless that is taken back, so it is. An extension's functions are its
  -- owner's to grant.
  FOR nesne IN
    SELECT p.oid::regprocedure AS imza,
           p.prorettype <> 'trigger'::regtype
             AND lower(p.proname) NOT IN ('af_oturum', 'af_oturumsatiri', 'af_oturumac',
                                           'af_oturumbaglantilariniyaz', 'stokarama_yenile', 'stokozet_yenile',
                                           'af_robotkelimeyenile') AS acik
    FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
    WHERE n.nspname = 'public'
      AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_proc'::regclass AND d.objid = p.oid
                                                  AND d.deptype = 'e')
  LOOP
    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', nesne.imza);
    IF nesne.acik THEN
      EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', nesne.imza, rol);
    END IF;
  END LOOP;
END
$$;
