-- The workstation role's rights, run by the migrator after every upgrade, so that what
-- later migrations add gets its rights too. The role's name comes from the setting
-- b2b.istasyon_rolu. Run again, it gives the same rights: everything is taken away first
-- and granted anew in the same transaction.
--
-- The workstations run the program's statements and procedures and nothing else: they
-- read and write the data, take numbers from the sequences and call the functions, read
-- the schema's version and procedures, and change no object. The password digests stay
-- unreadable: the login compares them in af_LoginKontrol, with the owner's rights.
DO $$
DECLARE
  rol constant text := current_setting('b2b.istasyon_rolu');
  nesne record;
  kolonlar text;
BEGIN
  EXECUTE format('GRANT USAGE ON SCHEMA public TO %I', rol);
  EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public FROM %I', rol);
  EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA public FROM %I', rol);

  FOR nesne IN
    SELECT c.relname
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
    WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p', 'v', 'm')
      AND c.relname NOT IN ('sema_surum', 'sema_prosedur', 'tb_carisabit', 'tb_plasiyer')
  LOOP
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON %I TO %I', nesne.relname, rol);
  END LOOP;

  -- The tables holding digests: every column but the digests may be read; rows may be
  -- written as usual (writing a column does not let one read it).
  FOR nesne IN
    SELECT t.tablo, t.gizli
    FROM (VALUES ('tb_carisabit', ARRAY['sifre1', 'sifre2', 'sifre3', 'sifre4', 'sifre5']),
                 ('tb_plasiyer', ARRAY['sifre'])) AS t(tablo, gizli)
    WHERE to_regclass(t.tablo) IS NOT NULL
  LOOP
    SELECT string_agg(quote_ident(k.column_name), ', ' ORDER BY k.ordinal_position)
      INTO kolonlar
    FROM information_schema.columns k
    WHERE k.table_schema = 'public' AND k.table_name = nesne.tablo AND k.column_name <> ALL (nesne.gizli);
    EXECUTE format('GRANT SELECT (%s) ON %I TO %I', kolonlar, nesne.tablo, rol);
    EXECUTE format('GRANT INSERT, UPDATE, DELETE ON %I TO %I', nesne.tablo, rol);
  END LOOP;

  IF to_regclass('sema_surum') IS NOT NULL THEN
    EXECUTE format('GRANT SELECT ON sema_surum TO %I', rol);
  END IF;
  IF to_regclass('sema_prosedur') IS NOT NULL THEN
    EXECUTE format('GRANT SELECT ON sema_prosedur TO %I', rol);
  END IF;

  EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA public TO %I', rol);
  -- The program's own functions; an extension's functions are its owner's to grant.
  FOR nesne IN
    SELECT p.oid::regprocedure AS imza
    FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
    WHERE n.nspname = 'public'
      AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_proc'::regclass AND d.objid = p.oid
                                                  AND d.deptype = 'e')
  LOOP
    EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', nesne.imza, rol);
  END LOOP;
END
$$;
