-- The row checks read the connection's session at the cost of one lookup in the statement
-- itself. Until now every checked table a statement named cost a call of af_OturumBaglantim
-- (a query of its own, run apart from the statement) and in it a call of the key's digest
-- through the SQL function executor; a basket's round of five statements names its checked
-- tables twenty-two times, and those calls were more than a quarter of its time on the server.
--
-- The digest is declared STABLE, as the conversion it makes is (convert_to depends on the
-- database's encoding): a function that claims more than its body holds is never written
-- into the statement that calls it, and is called as a function each time instead.
ALTER FUNCTION af_OturumAnahtarOzeti(text) STABLE;

-- The policies read the scope and the office flag straight from the connection's binding
-- row, with af_OturumBaglantim's answer where there is none (af_OturumYok: an administrator
-- sees everything, a connection without a session nothing, and a token that is unknown or
-- ran out fails with the message of a lost session). Each policy is rewritten in place, so
-- what it allows is unchanged. A policy written later may still read af_OturumBaglantim:
-- it is as safe, only slower.
DO $$
DECLARE
  p record;
  baglanti constant text :=
    'FROM public.tb_oturum_baglantisi k '
    'WHERE k.baglanti_ozeti = public.af_OturumAnahtarOzeti(current_setting(''b2b.oturum'', true)) '
    'AND k.pid = pg_backend_pid() AND k.gecerlilik > now()';
  kapsam constant text := format('COALESCE((SELECT k.kapsam %s), public.af_OturumYok())', baglanti);
  merkez constant text := format('COALESCE((SELECT k.merkez %s), public.af_OturumYok() = ''{NULL}''::text[])',
                                 baglanti);
  kullanim text;
  denetim text;
  komut text;
BEGIN
  FOR p IN SELECT pol.polname, pol.polrelid::regclass AS tablo, pg_get_expr(pol.polqual, pol.polrelid) AS kullanim,
                  pg_get_expr(pol.polwithcheck, pol.polrelid) AS denetim
           FROM pg_policy pol LOOP
    kullanim := replace(replace(p.kullanim, '(af_oturumbaglantim()).kapsam', kapsam),
                        '(af_oturumbaglantim()).merkez', merkez);
    denetim := replace(replace(p.denetim, '(af_oturumbaglantim()).kapsam', kapsam),
                       '(af_oturumbaglantim()).merkez', merkez);
    CONTINUE WHEN kullanim IS NOT DISTINCT FROM p.kullanim AND denetim IS NOT DISTINCT FROM p.denetim;
    komut := format('ALTER POLICY %I ON %s', p.polname, p.tablo);
    IF kullanim IS NOT NULL THEN
      komut := komut || ' USING (' || kullanim || ')';
    END IF;
    IF denetim IS NOT NULL THEN
      komut := komut || ' WITH CHECK (' || denetim || ')';
    END IF;
    EXECUTE komut;
  END LOOP;
  -- Nothing may be left on the slow road unnoticed (a name written another way).
  IF EXISTS (SELECT 1 FROM pg_policies
             WHERE concat(qual, ' ', with_check) ~ 'af_oturumbaglantim\(\)\)\.(kapsam|merkez)') THEN
    RAISE EXCEPTION 'a policy still reads the session through af_OturumBaglantim';
  END IF;
END
$$;
