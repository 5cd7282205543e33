-- Every workstation connects with the same login, which anyone holding the program can
-- recover: so the server itself decides, row by row, what a connection may see and change.
-- A successful login opens a session on the server (a random token, the user's kind, his
-- customer, a salesman's restriction, the terminal) and returns the token; the
-- workstation binds each of its connections to it with af_OturumBagla. The policies below
-- admit a dealer's session to his own customer's rows only, a salesman's to his customers'
-- (all of them without a restriction), an office session to every row; a connection bound
-- to no session sees no customer's or user's row at all. What is the same for every
-- customer (the catalogue, list prices, groups, notices, settings) stays readable to every
-- connection, and only office sessions change it. Which commands the workstations may run
-- at all on each table and column is granted in yetkiler.sql.
--
-- The connections of the database's administrators (the logins that act as its owner:
-- provisioning, migrations, demo data) see and change every row: they are the database's
-- owner in all but name. Every other login, the workstations', follows its session, also
-- inside the owner's functions it calls, as the tables are forced under their policies;
-- only the accounts (which the login reads before any session exists), the sessions and
-- their connections, the ERP's users and the stock movements the owner's aggregate functions sum
-- up are read whole by the owner's functions, and those tables are not forced.
-- PROCEDURES: ap_LoginKontrol, ap_OturumBagla, ap_OturumSuruyor, ap_OturumCari, ap_OturumKapat
-- PROCEDURES: ap_ErpKullaniciTuzu, ap_ErpKullaniciDogrula
-- PROCEDURES: ap_BUGUNGIREN, ap_CokSatan, ap_HareketsizStok, ap_KritikStok

-- The session tokens come from the server's strong random source.
CREATE EXTENSION IF NOT EXISTS pgcrypto;

-- How long a session lives without being used, in minutes (empty or 0: 30). A running
-- program keeps its session alive every minute; a program that went away without logging
-- out leaves a session that ends this long after its last sign of life.
ALTER TABLE tb_ayarlar ADD COLUMN OTURUM_SURESI integer;

-- The sessions. Only the token's digest is kept: a copy of the table opens no session.
-- kullanici_tipi as the login gives it (0 dealer, 1 salesman, 2 office, 3 and 4
-- salesmen); cari_kodu the customer the user works for; kisit the salesman code whose
-- customers a restricted salesman may work for (empty: none; NULL: no restriction).
-- Time is the server's own clock, never the one a test may hand to getdate(): a client
-- could set that one.
CREATE TABLE tb_giris_oturumu (
  oturum_id      bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  anahtar_ozeti  bytea NOT NULL UNIQUE,
  kullanici_tipi integer NOT NULL,
  kullanici_kodu text NOT NULL,
  cari_kodu      text NOT NULL DEFAULT '',
  kisit          text,
  terminal_no    integer NOT NULL,
  baslangic      timestamptz NOT NULL DEFAULT now(),
  son_gorulme    timestamptz NOT NULL DEFAULT now(),
  gecerlilik     timestamptz NOT NULL,
  bitis          timestamptz
);
-- Reachable through the owner's functions only: no policy admits anyone else.
ALTER TABLE tb_giris_oturumu ENABLE ROW LEVEL SECURITY;

-- The connections bound to a session. af_OturumBagla hands each a secret of its own,
-- which the connection keeps in its setting b2b.oturum and which counts on that connection
-- (that server process) only: the session's token alone binds nothing, so every binding
-- passes af_OturumBagla's checks, and a secret copied to another connection is worthless.
-- Each row also carries what the row checks need of its session, written whenever the
-- binding or its session changes, so that the checks of a statement read this one row
-- (no hashing of the session's token, no join, no switch of rights): kapsam the customers the session reaches ('{NULL}'
-- every customer: no customer code is NULL; never a NULL, so that nothing missing can mean
-- everything), merkez an office session, personel the distributor's staff, kullanici_kodu
-- the user, bayi a dealer's own customer, gecerlilik the session's own (minus infinity once
-- it ended). A row just inserted reaches nothing until its session's values are written.
CREATE TABLE tb_oturum_baglantisi (
  baglanti_ozeti bytea PRIMARY KEY,
  oturum_id      bigint NOT NULL REFERENCES tb_giris_oturumu (oturum_id) ON DELETE CASCADE,
  pid            integer NOT NULL,
  baslangic      timestamptz NOT NULL DEFAULT now(),
  kapsam         text[] NOT NULL DEFAULT '{}',
  merkez         boolean NOT NULL DEFAULT false,
  personel       boolean NOT NULL DEFAULT false,
  kullanici_kodu text,
  bayi           text,
  gecerlilik     timestamptz NOT NULL DEFAULT '-infinity'
);
CREATE INDEX ix_oturum_baglantisi_pid ON tb_oturum_baglantisi (pid);
CREATE INDEX ix_oturum_baglantisi_oturum ON tb_oturum_baglantisi (oturum_id);
ALTER TABLE tb_oturum_baglantisi ENABLE ROW LEVEL SECURITY;

-- A restricted salesman's customers are looked up whenever his bindings are written.
CREATE INDEX ix_carisabit_plasiyer ON tb_carisabit (plasiyer_kodu);

CREATE FUNCTION af_OturumSuresi() RETURNS interval
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
  SELECT make_interval(mins => COALESCE((SELECT MAX(OTURUM_SURESI) FROM tb_ayarlar WHERE OTURUM_SURESI > 0), 30))
$$;

CREATE FUNCTION af_OturumAnahtarOzeti(anahtar text) RETURNS bytea
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT sha256(convert_to(COALESCE(anahtar, ''), 'UTF8'))
$$;

-- A connection reads its own binding row, and only that one: the row of its server process
-- and of the secret it holds. The row holds digests and the connection's own scope only.
-- The owner's functions read every row and add their own conditions.
CREATE POLICY kendi ON tb_oturum_baglantisi FOR SELECT
  USING (pid = pg_backend_pid() AND baglanti_ozeti = af_OturumAnahtarOzeti(current_setting('b2b.oturum', true)));

-- The functions below run in the row checks' slow path and in the owner's functions; they
-- do not set a search path per call but name every table with its schema. Functions and
-- operators are never looked up in a connection's temporary schema, and no workstation may
-- create anything in public.

-- Whether the connection is one of the database's administrators'.
CREATE FUNCTION af_YoneticiBaglantisi() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT pg_has_role(session_user, d.datdba, 'MEMBER') FROM pg_catalog.pg_database d
                   WHERE d.datname = current_database()), false)
$$;

-- The session of the binding secret on this connection (this server process), while it
-- lasts; no row for a binding that ended, ran out, never was or is another connection's.
-- Written as one query that the functions below fold into theirs.
CREATE FUNCTION af_OturumSatiri(baglanti text) RETURNS SETOF public.tb_giris_oturumu
LANGUAGE sql STABLE AS $$
  SELECT g.*
  FROM public.tb_oturum_baglantisi b JOIN public.tb_giris_oturumu g ON g.oturum_id = b.oturum_id
  WHERE b.baglanti_ozeti = public.af_OturumAnahtarOzeti(baglanti) AND b.pid = pg_backend_pid()
    AND g.bitis IS NULL AND g.gecerlilik > now()
$$;

-- The session this connection is bound to; NULL when it is bound to none. A connection
-- bound to a session that ended, ran out or never existed, or claiming a binding that is
-- not its own, fails every statement with B2B01, which the program answers by asking for
-- the login again. Called by the owner's functions only.
CREATE FUNCTION af_Oturum() RETURNS public.tb_giris_oturumu
LANGUAGE plpgsql STABLE AS $$
DECLARE
  baglanti constant text := COALESCE(current_setting('b2b.oturum', true), '');
  o public.tb_giris_oturumu;
BEGIN
  IF baglanti = '' THEN
    RETURN NULL;
  END IF;
  SELECT * INTO o FROM public.af_OturumSatiri(baglanti);
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'B2B01', MESSAGE = 'Oturumunuz sona erdi, lütfen yeniden giriş yapınız.';
  END IF;
  RETURN o;
END
$$;

-- Writes onto every binding of a session what its row checks need, from the session as
-- it stands: run whenever a session changes and after a binding is made. A restricted
-- salesman's customers are the ones whose salesman code is his restriction now.
CREATE FUNCTION af_OturumBaglantilariniYaz(oturum bigint) RETURNS void
LANGUAGE sql VOLATILE AS $$
  UPDATE public.tb_oturum_baglantisi b
  SET kapsam = CASE WHEN g.kullanici_tipi = 0 THEN ARRAY[g.cari_kodu]
                    WHEN g.kullanici_tipi = 2 OR g.kisit IS NULL THEN '{NULL}'::text[]
                    ELSE ARRAY(SELECT c.cari_kod FROM public.tb_carisabit c WHERE c.plasiyer_kodu = g.kisit) END,
      merkez = g.kullanici_tipi = 2,
      personel = g.kullanici_tipi <> 0,
      kullanici_kodu = g.kullanici_kodu,
      bayi = CASE WHEN g.kullanici_tipi = 0 THEN g.cari_kodu END,
      gecerlilik = CASE WHEN g.bitis IS NULL THEN g.gecerlilik ELSE '-infinity' END
  FROM public.tb_giris_oturumu g
  WHERE g.oturum_id = oturum AND b.oturum_id = g.oturum_id
$$;

-- A session's bindings follow every change of the session: its customer, its validity
-- (kept alive, run out, set by the administrator) and its end.
CREATE FUNCTION tf_oturum_baglantilari() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  PERFORM af_OturumBaglantilariniYaz(NEW.oturum_id);
  RETURN NULL;
END
$$;
CREATE TRIGGER tr_giris_oturumu_baglantilar AFTER UPDATE ON tb_giris_oturumu
FOR EACH ROW EXECUTE FUNCTION tf_oturum_baglantilari();

-- A restricted salesman's bound sessions follow a change of which customers are his: a
-- customer added, removed or given to another salesman.
CREATE FUNCTION tf_plasiyer_carileri() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  PERFORM af_OturumBaglantilariniYaz(g.oturum_id)
  FROM tb_giris_oturumu g
  WHERE g.kullanici_tipi NOT IN (0, 2) AND g.kisit IS NOT NULL AND g.bitis IS NULL
    AND EXISTS (SELECT 1 FROM tb_oturum_baglantisi b WHERE b.oturum_id = g.oturum_id);
  RETURN NULL;
END
$$;
CREATE TRIGGER tr_carisabit_plasiyer AFTER INSERT OR DELETE OR UPDATE OF plasiyer_kodu, cari_kod ON tb_carisabit
FOR EACH STATEMENT EXECUTE FUNCTION tf_plasiyer_carileri();

-- What the row checks see of a connection that has no valid binding row, reached only
-- then: with a binding secret set (a session that ended, ran out, never existed, or a
-- secret that is another connection's) it fails the statement with B2B01, which the
-- program answers by asking for the login again; without one, an administrator's
-- connection reaches every customer and any other connection none.
CREATE FUNCTION af_OturumYok() RETURNS text[]
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF COALESCE(current_setting('b2b.oturum', true), '') <> '' THEN
    RAISE EXCEPTION USING ERRCODE = 'B2B01', MESSAGE = 'Oturumunuz sona erdi, lütfen yeniden giriş yapınız.';
  END IF;
  RETURN CASE WHEN public.af_YoneticiBaglantisi() THEN '{NULL}'::text[] ELSE '{}'::text[] END;
END
$$;

-- The session of this connection as the row checks read it: its binding row while it is
-- valid, else af_OturumYok's answer (its scope, and the office's and the staff's rights for
-- an administrator only, no user). The policies read one field of it once per statement,
-- as (SELECT (af_OturumBaglantim()).kapsam). A function of the caller's rights whose query
-- plan the server keeps for the connection: cheaper per statement than planning the read
-- of the binding row into every statement (measured: about 30 µs against 70 to 110 µs per
-- checked table reference), and no switch to the owner's rights. The workstations read
-- their own row through the table's policy, the owner's functions theirs through the
-- conditions here.
CREATE FUNCTION af_OturumBaglantim() RETURNS public.tb_oturum_baglantisi
LANGUAGE plpgsql STABLE PARALLEL RESTRICTED AS $$
DECLARE
  b public.tb_oturum_baglantisi;
BEGIN
  SELECT * INTO b FROM public.tb_oturum_baglantisi k
  WHERE k.baglanti_ozeti = public.af_OturumAnahtarOzeti(current_setting('b2b.oturum', true))
    AND k.pid = pg_backend_pid() AND k.gecerlilik > now();
  IF NOT FOUND THEN
    b.kapsam := public.af_OturumYok();
    b.merkez := b.kapsam = '{NULL}';
    b.personel := b.merkez;
  END IF;
  RETURN b;
END
$$;

-- A row of customer kod within the customers kapsam (af_OturumBaglantim's: '{NULL}' every
-- one). Written so that the server folds it into the statement, with kapsam worked out
-- once: kapsam is named once, as a sub-select named twice would keep it from folding.
CREATE FUNCTION af_Gorur(kod text, kapsam text[]) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT kod = ANY (array_replace(kapsam, NULL, kod))
$$;
-- Opens the session of a successful login and returns its token (32 hexadecimal digits,
-- 128 random bits). Sessions long gone are cleared on the way.
CREATE FUNCTION af_OturumAc(tipi integer, kullanici text, cari text, kisit text, terminal integer) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  anahtar constant text := encode(gen_random_bytes(16), 'hex');
BEGIN
  DELETE FROM tb_oturum_baglantisi b USING tb_giris_oturumu g
  WHERE g.oturum_id = b.oturum_id AND (g.bitis IS NOT NULL OR g.gecerlilik < now());
  DELETE FROM tb_giris_oturumu WHERE COALESCE(bitis, gecerlilik) < now() - interval '30 days';
  INSERT INTO tb_giris_oturumu (anahtar_ozeti, kullanici_tipi, kullanici_kodu, cari_kodu, kisit, terminal_no,
                                gecerlilik)
  VALUES (af_OturumAnahtarOzeti(anahtar), tipi, kullanici, COALESCE(cari, ''), kisit, terminal,
          now() + af_OturumSuresi());
  RETURN anahtar;
END
$$;

-- The login's check of a code and a password digest, run with the owner's rights because
-- the workstations may not read the digests. SONUC: 0 success, 2 a definitions problem
-- (terminal number outside 1..5, account switched off), 7 wrong password. An unknown code,
-- and a missing password even where no digest is stored, answer 7 exactly like a wrong
-- password, and nothing of the account is returned unless the password is right, so the
-- login never tells which codes exist. The code must be typed as it is stored. A success
-- opens the user's session (OTURUM, its token). The ERP user and password reach an office
-- user only, who posts into the ERP; a salesman's restriction goes into his session
-- (the customers whose salesman code is his PLSKODU).
DROP FUNCTION af_LoginKontrol(text, text, bigint, integer);
CREATE FUNCTION af_LoginKontrol(giriskodu text, pass text, terminalno bigint, isplasiyer integer)
RETURNS TABLE (SONUC integer, CARIDURUM text, NETSISADI text, NETSISFIFRE text, KULLANICITIPI integer,
               PLSKISIT text, PLSKODU text, OTURUM text)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  c tb_carisabit;
  p tb_plasiyer;
  dogru boolean;
BEGIN
  IF COALESCE(isplasiyer, 0) = 0 THEN
    SELECT * INTO c FROM tb_carisabit k WHERE k.cari_kod = giriskodu;
    dogru := pass IS NOT NULL AND c.cari_kod IS NOT NULL
             AND pass = CASE terminalno WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                                        WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 END;
    SONUC := CASE WHEN terminalno IS NULL OR terminalno NOT BETWEEN 1 AND 5 THEN 2
                  WHEN NOT dogru THEN 7
                  WHEN c.b2b_aktif <> 'E' THEN 2
                  ELSE 0 END;
    CARIDURUM := CASE WHEN dogru THEN c.cari_durumu END;
    IF SONUC = 0 THEN
      OTURUM := af_OturumAc(0, c.cari_kod, c.cari_kod, NULL, terminalno::integer);
    END IF;
    RETURN NEXT;
    RETURN;
  END IF;

  SELECT * INTO p FROM tb_plasiyer k WHERE k.plasiyer_giris_kodu = giriskodu;
  dogru := pass IS NOT NULL AND p.plasiyer_giris_kodu IS NOT NULL AND p.sifre = pass;
  SONUC := CASE WHEN NOT dogru THEN 7 WHEN p.aktif <> 'E' THEN 2 ELSE 0 END;
  IF dogru THEN
    KULLANICITIPI := p.KULLANICITIPI;
    PLSKISIT := p.PLSKISIT;
    PLSKODU := p.PLSKODU;
    IF p.KULLANICITIPI = 2 THEN
      NETSISADI := p.NETSISADI;
      NETSISFIFRE := p.NETSISFIFRE;
    END IF;
  END IF;
  IF SONUC = 0 THEN
    -- A salesman works at terminal 1, whatever the workstation was provisioned with.
    OTURUM := af_OturumAc(p.KULLANICITIPI, p.plasiyer_giris_kodu, NULL,
                          CASE WHEN p.PLSKISIT <> '' THEN p.PLSKODU END, 1);
  END IF;
  RETURN NEXT;
END
$$;
REVOKE ALL ON FUNCTION af_LoginKontrol(text, text, bigint, integer) FROM PUBLIC;

-- Binds this connection to the session of the token: from now on its statements see what
-- the session may see. Run again after every reconnect. A token that is unknown, ended,
-- ran out or belongs to another terminal fails with B2B01. A binding left by an earlier
-- server process of the same number is gone with that process and is cleared.
CREATE FUNCTION af_OturumBagla(anahtar text, terminal integer) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  o tb_giris_oturumu;
  baglanti constant text := encode(gen_random_bytes(16), 'hex');
BEGIN
  SELECT * INTO o FROM tb_giris_oturumu WHERE anahtar_ozeti = af_OturumAnahtarOzeti(anahtar) FOR UPDATE;
  IF NOT FOUND OR o.bitis IS NOT NULL OR o.gecerlilik <= now() OR o.terminal_no IS DISTINCT FROM terminal THEN
    RAISE EXCEPTION USING ERRCODE = 'B2B01', MESSAGE = 'Oturumunuz sona erdi, lütfen yeniden giriş yapınız.';
  END IF;
  DELETE FROM tb_oturum_baglantisi WHERE pid = pg_backend_pid();
  INSERT INTO tb_oturum_baglantisi (baglanti_ozeti, oturum_id, pid)
  VALUES (af_OturumAnahtarOzeti(baglanti), o.oturum_id, pg_backend_pid());
  -- The session lives on; its trigger writes the new binding's row checks with it.
  UPDATE tb_giris_oturumu SET son_gorulme = now(), gecerlilik = now() + af_OturumSuresi()
  WHERE oturum_id = o.oturum_id;
  PERFORM set_config('b2b.oturum', baglanti, false);
  RETURN 0;
END
$$;

-- The running program's sign of life: the session lives on.
CREATE FUNCTION af_OturumSuruyor() RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  o constant tb_giris_oturumu := af_Oturum();
BEGIN
  IF o.oturum_id IS NULL THEN
    RAISE EXCEPTION USING ERRCODE = 'B2B01', MESSAGE = 'Oturumunuz sona erdi, lütfen yeniden giriş yapınız.';
  END IF;
  UPDATE tb_giris_oturumu SET son_gorulme = now(), gecerlilik = now() + af_OturumSuresi()
  WHERE oturum_id = o.oturum_id;
  RETURN 0;
END
$$;

-- The customer the session's user works for from now on. 0 done; 1 he may not work for
-- that customer (a dealer only for himself, a restricted salesman only for his customers).
CREATE FUNCTION af_OturumCari(cari text) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  o constant tb_giris_oturumu := af_Oturum();
BEGIN
  IF o.oturum_id IS NULL THEN
    RAISE EXCEPTION USING ERRCODE = 'B2B01', MESSAGE = 'Oturumunuz sona erdi, lütfen yeniden giriş yapınız.';
  END IF;
  IF (CASE WHEN o.kullanici_tipi = 0 THEN cari IS NOT DISTINCT FROM o.cari_kodu
           WHEN o.kullanici_tipi = 2 OR o.kisit IS NULL THEN cari IS NOT NULL
           ELSE EXISTS (SELECT 1 FROM tb_carisabit c WHERE c.cari_kod = cari AND c.plasiyer_kodu = o.kisit) END) THEN
    UPDATE tb_giris_oturumu SET cari_kodu = cari, son_gorulme = now(), gecerlilik = now() + af_OturumSuresi()
    WHERE oturum_id = o.oturum_id;
    RETURN 0;
  END IF;
  RETURN 1;
END
$$;

-- Logging out: the session ends and the connection is bound to none.
CREATE FUNCTION af_OturumKapat() RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
  oturum bigint;
BEGIN
  SELECT b.oturum_id INTO oturum FROM tb_oturum_baglantisi b
  WHERE b.baglanti_ozeti = af_OturumAnahtarOzeti(current_setting('b2b.oturum', true)) AND b.pid = pg_backend_pid();
  UPDATE tb_giris_oturumu SET bitis = now() WHERE oturum_id = oturum AND bitis IS NULL;
  DELETE FROM tb_oturum_baglantisi WHERE oturum_id = oturum;
  PERFORM set_config('b2b.oturum', '', false);
  RETURN 0;
END
$$;

-- A user changes his own password only: the salesman's code or the customer and terminal
-- of his session. Anything else is refused before a digest is compared.
CREATE OR REPLACE FUNCTION af_SifreDegistir(p_kod text, p_plasiyermi integer, p_terminal_no integer, p_eski text,
                                            p_yeni text)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
AS $$
DECLARE
  o constant tb_giris_oturumu := af_Oturum();
BEGIN
  IF o.oturum_id IS NULL
     OR (CASE WHEN COALESCE(p_plasiyermi, 0) <> 0 THEN o.kullanici_tipi = 0 OR o.kullanici_kodu IS DISTINCT FROM p_kod
              ELSE o.cari_kodu IS DISTINCT FROM p_kod OR o.terminal_no IS DISTINCT FROM p_terminal_no END) THEN
    RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Yalnızca kendi şifrenizi değiştirebilirsiniz.';
  END IF;
  IF COALESCE(p_plasiyermi, 0) <> 0 THEN
    UPDATE tb_plasiyer SET sifre = p_yeni
     WHERE plasiyer_giris_kodu = p_kod AND sifre = p_eski;
    RETURN CASE WHEN FOUND THEN 0 ELSE 1 END;
  END IF;
  IF p_terminal_no IS NULL OR p_terminal_no NOT BETWEEN 1 AND 5 THEN
    RETURN 3;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE cari_kod = p_kod) THEN
    RETURN 2;
  END IF;
  UPDATE tb_carisabit
     SET sifre1 = CASE p_terminal_no WHEN 1 THEN p_yeni ELSE sifre1 END,
         sifre2 = CASE p_terminal_no WHEN 2 THEN p_yeni ELSE sifre2 END,
         sifre3 = CASE p_terminal_no WHEN 3 THEN p_yeni ELSE sifre3 END,
         sifre4 = CASE p_terminal_no WHEN 4 THEN p_yeni ELSE sifre4 END,
         sifre5 = CASE p_terminal_no WHEN 5 THEN p_yeni ELSE sifre5 END
   WHERE cari_kod = p_kod
     AND CASE p_terminal_no WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3
                            WHEN 4 THEN sifre4 WHEN 5 THEN sifre5 END = p_eski;
  RETURN CASE WHEN FOUND THEN 0 ELSE 1 END;
END
$$;

-- Rebuilding the search index blocks every search for seconds: the office's work.
CREATE OR REPLACE FUNCTION af_KatalogIndeksiYenile() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  IF NOT (SELECT (af_OturumBaglantim()).merkez) THEN
    RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Katalog dizinini yalnızca merkez yeniler.';
  END IF;
  DROP INDEX IF EXISTS ix_stokarama_metin;
  DROP INDEX IF EXISTS ix_stokarama_etiket;
  DELETE FROM tb_stokarama;
  INSERT INTO tb_stokarama (stok_id, kod, ad, etiket) SELECT stok_id, kod, ad, etiket FROM vw_stokarama;
  CREATE INDEX ix_stokarama_metin ON tb_stokarama USING gin ((kod || ' ' || ad) gin_trgm_ops);
  CREATE INDEX ix_stokarama_etiket ON tb_stokarama USING gin (etiket);
  ANALYZE tb_stokarama;
END
$$;

-- The search rows and the summaries follow the catalogue, which only the office changes:
-- its triggers keep them with the owner's rights (still held by the office session's
-- policies), and the workstations write neither table themselves.
ALTER FUNCTION tf_stok_yenile() SECURITY DEFINER SET search_path = public, pg_temp;

-- The ERP's users are checked with the owner's rights: the workstations read nothing of
-- them. The salt of a user (NULL for an unknown one), and whether a digest is his.
CREATE FUNCTION af_ErpKullaniciTuzu(p_kullanici text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  IF NOT (SELECT (af_OturumBaglantim()).merkez) THEN
    RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'ERP kullanıcısını yalnızca merkez doğrular.';
  END IF;
  RETURN (SELECT e.TUZ FROM TBLERPKULLANICI e WHERE upper(e.KULLANICI) = upper(p_kullanici));
END
$$;

CREATE FUNCTION af_ErpKullaniciDogrula(p_kullanici text, p_ozet text) RETURNS integer
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
BEGIN
  IF NOT (SELECT (af_OturumBaglantim()).merkez) THEN
    RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'ERP kullanıcısını yalnızca merkez doğrular.';
  END IF;
  RETURN CASE WHEN EXISTS (SELECT 1 FROM TBLERPKULLANICI e
                           WHERE upper(e.KULLANICI) = upper(p_kullanici) AND e.SIFRE_OZET = p_ozet) THEN 0
              ELSE 1 END;
END
$$;

-- The stock lists of the salesmen and the office count every customer's stock movements
-- and open orders, part by part, without showing whose they were.
CREATE FUNCTION af_StokHareketToplami(ilk date, son date)
RETURNS TABLE (stok_kodu text, giris double precision, cikis double precision, giris_adet bigint,
               cikis_adet bigint, adet bigint)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
  SELECT upper(h.STOK_KODU),
         COALESCE(SUM(h.STHAR_GCMIK) FILTER (WHERE h.STHAR_GCKOD = 'G'), 0),
         COALESCE(SUM(h.STHAR_GCMIK) FILTER (WHERE h.STHAR_GCKOD = 'C'), 0),
         COUNT(*) FILTER (WHERE h.STHAR_GCKOD = 'G'),
         COUNT(*) FILTER (WHERE h.STHAR_GCKOD = 'C'),
         COUNT(*)
  FROM TBLSTHAR h
  WHERE (ilk IS NULL OR h.STHAR_TARIH >= ilk) AND (son IS NULL OR h.STHAR_TARIH <= son)
    AND (SELECT (af_OturumBaglantim()).personel)
  GROUP BY upper(h.STOK_KODU)
$$;

-- Open order quantities per part: customer orders (kind 6) and orders placed with
-- suppliers (kind 7).
CREATE FUNCTION af_AcikSiparisToplami()
RETURNS TABLE (stok_kodu text, musteri double precision, satici double precision)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
  SELECT upper(t.STOK_KODU),
         SUM(CASE WHEN t.STHAR_FTIRSIP = '6' THEN t.STHAR_GCMIK - t.FIRMA_DOVTUT ELSE 0 END),
         SUM(CASE WHEN t.STHAR_FTIRSIP = '7' THEN t.STHAR_GCMIK - t.FIRMA_DOVTUT ELSE 0 END)
  FROM TBLSIPATRA t
  WHERE t.STHAR_HTUR = 'H' AND (SELECT (af_OturumBaglantim()).personel)
  GROUP BY upper(t.STOK_KODU)
$$;

-- An order line and a quotation line belong to their header's customer: a line slipped
-- into another customer's order or quotation is refused. Checked at the end of the
-- statement, which also sees a header written by the same statement.
CREATE FUNCTION tf_satir_cari_kontrol() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  baslik_cari text;
BEGIN
  IF (SELECT (af_OturumBaglantim()).merkez) THEN
    RETURN NULL;
  END IF;
  IF TG_TABLE_NAME = 'tb_siparisdetay' THEN
    SELECT s.cari_kodu INTO baslik_cari FROM tb_siparis s WHERE s.siparis_no = NEW.siparis_no;
    IF baslik_cari IS DISTINCT FROM NEW.cari_kodu THEN
      RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Sipariş satırı siparişin carisine ait olmalı.';
    END IF;
  ELSE
    SELECT t.CARI_KODU INTO baslik_cari FROM TB_TEKLIF t WHERE t.ID = NEW.TEKLIFID;
    IF baslik_cari IS DISTINCT FROM NEW.CARI_KODU THEN
      RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Teklif satırı teklifin carisine ait olmalı.';
    END IF;
  END IF;
  RETURN NULL;
END
$$;
CREATE CONSTRAINT TRIGGER tr_siparisdetay_cari AFTER INSERT OR UPDATE ON tb_siparisdetay
FOR EACH ROW EXECUTE FUNCTION tf_satir_cari_kontrol();
CREATE CONSTRAINT TRIGGER tr_teklifdetay_cari AFTER INSERT OR UPDATE ON TB_TEKLIFDETAY
FOR EACH ROW EXECUTE FUNCTION tf_satir_cari_kontrol();

-- Views read their tables with the rights and the session of whoever reads the view, so
-- that no view opens a table's rows to a session its policies keep out.
ALTER VIEW VW_CARI SET (security_invoker = true);
ALTER VIEW vw_pls_aciksepet SET (security_invoker = true);
ALTER VIEW vw_musteri_aciksepet SET (security_invoker = true);
ALTER VIEW vw_stokarama SET (security_invoker = true);
ALTER VIEW VW_SATIS SET (security_invoker = true);
ALTER VIEW vw_tamamlayici_grupstok SET (security_invoker = true);
ALTER VIEW VW_LISTE SET (security_invoker = true);
ALTER VIEW vw_stokozet SET (security_invoker = true);
ALTER VIEW VW_SEPETFIYAT SET (security_invoker = true);
ALTER VIEW VW_SEPET SET (security_invoker = true);
ALTER VIEW VW_CARIBAKIYE SET (security_invoker = true);
ALTER VIEW VW_SIPARIS_TESLIM SET (security_invoker = true);
ALTER VIEW VW_MUSTERI_SIPARIS SET (security_invoker = true);
ALTER VIEW vw_stokhareket_yillar SET (security_invoker = true);
ALTER VIEW VW_ANALIZSTOK SET (security_invoker = true);

-- The policies, table by table. "kapsam" admits the rows of the session's customers;
-- "okuma" is what every session reads; "merkez_ekleme", "merkez_degisiklik" and
-- "merkez_silme" are the office's (and the administrators') changes.

-- The customer cards: a dealer reads his own, a salesman his customers', the office all;
-- a dealer keeps his own column switches. Not forced: the login and the session's own
-- functions read every card with the owner's rights.
ALTER TABLE tb_carisabit ENABLE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_carisabit FOR SELECT USING (af_Gorur(cari_kod, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY kendi_ayari ON tb_carisabit FOR UPDATE USING (cari_kod = (SELECT (af_OturumBaglantim()).bayi));

-- Salesmen and office users: each reads and keeps his own row (his column switches); the
-- office reads every row. Not forced, for the login.
ALTER TABLE tb_plasiyer ENABLE ROW LEVEL SECURITY;
CREATE POLICY kendi ON tb_plasiyer FOR SELECT
  USING (plasiyer_giris_kodu = (SELECT (af_OturumBaglantim()).kullanici_kodu) OR (SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY kendi_ayari ON tb_plasiyer FOR UPDATE USING (plasiyer_giris_kodu = (SELECT (af_OturumBaglantim()).kullanici_kodu));

-- The ERP's users: nobody but the owner's functions. Not forced, for them.
ALTER TABLE TBLERPKULLANICI ENABLE ROW LEVEL SECURITY;

-- The basket, its log, the watch list, quotations, requests and complaints, and the order
-- balance requests: the session's customers' rows, read and written.
ALTER TABLE tb_sepet ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_sepet FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_sepet USING (af_Gorur(cari_kodu, (SELECT (af_OturumBaglantim()).kapsam)));

ALTER TABLE TB_SEPETLOG ENABLE ROW LEVEL SECURITY;
ALTER TABLE TB_SEPETLOG FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TB_SEPETLOG USING (af_Gorur(CARIKOD, (SELECT (af_OturumBaglantim()).kapsam)));

ALTER TABLE tb_stoktakiplistesi ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_stoktakiplistesi FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_stoktakiplistesi USING (af_Gorur(CARI_KODU, (SELECT (af_OturumBaglantim()).kapsam)));

ALTER TABLE TB_TEKLIF ENABLE ROW LEVEL SECURITY;
ALTER TABLE TB_TEKLIF FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TB_TEKLIF USING (af_Gorur(CARI_KODU, (SELECT (af_OturumBaglantim()).kapsam)));

ALTER TABLE TB_TEKLIFDETAY ENABLE ROW LEVEL SECURITY;
ALTER TABLE TB_TEKLIFDETAY FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TB_TEKLIFDETAY USING (af_Gorur(CARI_KODU, (SELECT (af_OturumBaglantim()).kapsam)));

ALTER TABLE TB_ISTEKSIKAYET ENABLE ROW LEVEL SECURITY;
ALTER TABLE TB_ISTEKSIKAYET FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TB_ISTEKSIKAYET USING (af_Gorur(CARI_KOD, (SELECT (af_OturumBaglantim()).kapsam)));

ALTER TABLE tb_siparisbakiyeislem ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_siparisbakiyeislem FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_siparisbakiyeislem USING (af_Gorur(cari_kod, (SELECT (af_OturumBaglantim()).kapsam)));

-- The search log and the notices seen, kept under the customer's code or, for a salesman,
-- his own: the session's customers' rows and the user's own.
ALTER TABLE TB_ARAMA ENABLE ROW LEVEL SECURITY;
ALTER TABLE TB_ARAMA FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TB_ARAMA
  USING (KULLID = (SELECT (af_OturumBaglantim()).kullanici_kodu) OR af_Gorur(KULLID, (SELECT (af_OturumBaglantim()).kapsam)));

ALTER TABLE tb_reklamdetay ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_reklamdetay FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_reklamdetay
  USING (musteri_id = (SELECT (af_OturumBaglantim()).kullanici_kodu) OR af_Gorur(musteri_id, (SELECT (af_OturumBaglantim()).kapsam)));

-- Orders: placed by the session's customers, waiting; approved, locked, posted and
-- deleted by the office only.
ALTER TABLE tb_siparis ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_siparis FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_siparis FOR SELECT USING (af_Gorur(cari_kodu, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY yeni_siparis ON tb_siparis FOR INSERT
  WITH CHECK ((SELECT (af_OturumBaglantim()).merkez)
              OR af_Gorur(cari_kodu, (SELECT (af_OturumBaglantim()).kapsam))
                 AND onaylanmis = 'H' AND muhasebe_onay = 'H' AND kilitli = 'H' AND entegre_no IS NULL);
CREATE POLICY merkez_degisiklik ON tb_siparis FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON tb_siparis FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE tb_siparisdetay ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_siparisdetay FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_siparisdetay FOR SELECT USING (af_Gorur(cari_kodu, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY yeni_satir ON tb_siparisdetay FOR INSERT
  WITH CHECK ((SELECT (af_OturumBaglantim()).merkez) OR af_Gorur(cari_kodu, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_degisiklik ON tb_siparisdetay FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON tb_siparisdetay FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

-- A posted order's lines waiting for dispatch: the office's working list.
ALTER TABLE tb_siparis_temp ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_siparis_temp FORCE ROW LEVEL SECURITY;
CREATE POLICY merkez ON tb_siparis_temp USING ((SELECT (af_OturumBaglantim()).merkez));

-- What the ERP and the office keep about each customer: his discounts, his ERP orders,
-- statement, invoices and their lines, cheques, card receipts and presence. Each session
-- reads its customers' rows; only the office writes. The stock movements and the ERP's
-- order lines are not forced: the stock lists' aggregate functions sum them whole.
ALTER TABLE TB_CARIISKONTO ENABLE ROW LEVEL SECURITY;
ALTER TABLE TB_CARIISKONTO FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TB_CARIISKONTO FOR SELECT USING (af_Gorur(CARI_KOD, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON TB_CARIISKONTO FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON TB_CARIISKONTO FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON TB_CARIISKONTO FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE TBLSIPAMAS ENABLE ROW LEVEL SECURITY;
ALTER TABLE TBLSIPAMAS FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TBLSIPAMAS FOR SELECT USING (af_Gorur(CARI_KODU, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON TBLSIPAMAS FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON TBLSIPAMAS FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON TBLSIPAMAS FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE TBLSIPATRA ENABLE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TBLSIPATRA FOR SELECT USING (af_Gorur(STHAR_CARIKOD, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON TBLSIPATRA FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON TBLSIPATRA FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON TBLSIPATRA FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE TBLCAHAR ENABLE ROW LEVEL SECURITY;
ALTER TABLE TBLCAHAR FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TBLCAHAR FOR SELECT USING (af_Gorur(CARI_KOD, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON TBLCAHAR FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON TBLCAHAR FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON TBLCAHAR FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE TBLFATUIRS ENABLE ROW LEVEL SECURITY;
ALTER TABLE TBLFATUIRS FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TBLFATUIRS FOR SELECT USING (af_Gorur(CARI_KODU, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON TBLFATUIRS FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON TBLFATUIRS FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON TBLFATUIRS FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE TBLFATUEK ENABLE ROW LEVEL SECURITY;
ALTER TABLE TBLFATUEK FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TBLFATUEK FOR SELECT USING (af_Gorur(CKOD, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON TBLFATUEK FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON TBLFATUEK FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON TBLFATUEK FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE TBLSTHAR ENABLE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TBLSTHAR FOR SELECT USING (af_Gorur(STHAR_CARIKOD, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON TBLSTHAR FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON TBLSTHAR FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON TBLSTHAR FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE TBLSTHAR_ONCEKI ENABLE ROW LEVEL SECURITY;
ALTER TABLE TBLSTHAR_ONCEKI FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON TBLSTHAR_ONCEKI FOR SELECT USING (af_Gorur(STHAR_CARIKOD, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON TBLSTHAR_ONCEKI FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON TBLSTHAR_ONCEKI FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON TBLSTHAR_ONCEKI FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE tb_ceksenet ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_ceksenet FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_ceksenet FOR SELECT USING (af_Gorur(cari_kod, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON tb_ceksenet FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON tb_ceksenet FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON tb_ceksenet FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE tb_posmakbuz ENABLE ROW LEVEL SECURITY;
ALTER TABLE tb_posmakbuz FORCE ROW LEVEL SECURITY;
CREATE POLICY kapsam ON tb_posmakbuz FOR SELECT USING (af_Gorur(cari_kod, (SELECT (af_OturumBaglantim()).kapsam)));
CREATE POLICY merkez_ekleme ON tb_posmakbuz FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_degisiklik ON tb_posmakbuz FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez));
CREATE POLICY merkez_silme ON tb_posmakbuz FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez));

ALTER TABLE TB_OTURUM ENABLE ROW LEVEL SECURITY;
ALTER TABLE TB_OTURUM FORCE ROW LEVEL SECURITY;
-- A workstation without a service host keeps its own presence row, under its customer's
-- code or, for a salesman, his own: like the search log, the session's customers' rows and
-- the user's own.
CREATE POLICY kapsam ON TB_OTURUM
  USING (CARI_KOD = (SELECT (af_OturumBaglantim()).kullanici_kodu) OR af_Gorur(CARI_KOD, (SELECT (af_OturumBaglantim()).kapsam)));

-- What is the same for every customer: every connection reads it (the catalogue search
-- reads it through indexes that a row check would switch off), only the office changes it.
DO $$
DECLARE
  tablo text;
BEGIN
  FOREACH tablo IN ARRAY ARRAY[
    'tb_ayarlar', 'tb_stoksabit', 'tb_anagrup', 'tb_altgrup', 'tb_doviz', 'tb_arac', 'tb_stokarac', 'tb_kampanya',
    'tb_toplu_yukleme', 'tb_stokarama', 'tb_stokozet', 'tblstokbil', 'tblevrak', 'tb_muadil_urun',
    'tb_muadil_urundetay', 'tb_tamamlayici_urun', 'tb_tamamlayici_urundetay', 'tb_robot', 'tb_sevktipleri',
    'tblbelgeseri', 'tblsfatuprm', 'tb_reklam', 'tb_banner', 'tb_yuruyenyazi', 'tb_stoktablo', 'tb_katalog',
    'tb_bankahesap', 'tb_fiyatdegisim']
  LOOP
    EXECUTE format('ALTER TABLE %I ENABLE ROW LEVEL SECURITY', tablo);
    EXECUTE format('ALTER TABLE %I FORCE ROW LEVEL SECURITY', tablo);
    EXECUTE format('CREATE POLICY okuma ON %I FOR SELECT USING (true)', tablo);
    EXECUTE format('CREATE POLICY merkez_ekleme ON %I FOR INSERT WITH CHECK ((SELECT (af_OturumBaglantim()).merkez))', tablo);
    EXECUTE format('CREATE POLICY merkez_degisiklik ON %I FOR UPDATE USING ((SELECT (af_OturumBaglantim()).merkez))', tablo);
    EXECUTE format('CREATE POLICY merkez_silme ON %I FOR DELETE USING ((SELECT (af_OturumBaglantim()).merkez))', tablo);
  END LOOP;
END
$$;
