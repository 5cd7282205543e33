-- The tables the login, the session and the main window read: customer cards with their
-- terminal passwords, salesmen and office users, the central settings row and the basket;
-- and the server functions the program's statements and the schema call.
-- PROCEDURES: ap_LoginKontrol

-- The clock every statement reads. A test that fixes the program's clock sets b2b.simdi
-- for its session, so that the server's "now" is the program's.
CREATE FUNCTION getdate() RETURNS timestamp(3)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT COALESCE(NULLIF(current_setting('b2b.simdi', true), '')::timestamp(3), LOCALTIMESTAMP(3))
$$;

-- DATEADD(part, n, date) as T-SQL counts: n is cut toward zero to a whole number, months
-- and years keep the day where the month allows it and take the month's last day
-- otherwise. Day of year and weekday add whole days, as in T-SQL.
CREATE FUNCTION dateadd(part text, n double precision, d timestamp) RETURNS timestamp(3)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  adet constant double precision := trunc(n);
BEGIN
  IF part IS NULL OR n IS NULL OR d IS NULL THEN
    RETURN NULL;
  END IF;
  CASE lower(part)
    WHEN 'year', 'yy', 'yyyy' THEN RETURN d + interval '1 year' * adet;
    WHEN 'quarter', 'qq', 'q' THEN RETURN d + interval '3 months' * adet;
    WHEN 'month', 'mm', 'm' THEN RETURN d + interval '1 month' * adet;
    WHEN 'week', 'wk', 'ww' THEN RETURN d + interval '7 days' * adet;
    WHEN 'day', 'dd', 'd', 'dayofyear', 'dy', 'y', 'weekday', 'dw', 'w' THEN RETURN d + interval '1 day' * adet;
    WHEN 'hour', 'hh' THEN RETURN d + interval '1 hour' * adet;
    WHEN 'minute', 'mi', 'n' THEN RETURN d + interval '1 minute' * adet;
    WHEN 'second', 'ss', 's' THEN RETURN d + interval '1 second' * adet;
    WHEN 'millisecond', 'ms' THEN RETURN d + interval '1 millisecond' * adet;
    ELSE RAISE EXCEPTION 'DATEADD: unknown date part ''%''', part;
  END CASE;
END
$$;

-- af_EngChange(text, '') folds a text for searching: the Turkish letters, and the
-- characters the lookup's letter mapping turns them into (the Turkish code page's bytes
-- read as Latin-1), become their plain English letters and everything is upper-cased, so
-- a search typed with or without Turkish letters finds the same names. The case mapping is
-- the root locale's, never the database's: a Turkish database would turn "i" into "İ".
-- The second argument is part of the function's signature only.
CREATE FUNCTION af_EngChange(metin text, bos text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT upper(translate(metin, 'ŞşÞþİıÝýĞğÐðÜüÖöÇç', 'SSSSIIIIGGGGUUOOCC') COLLATE "und-x-icu") COLLATE "default"
$$;

-- The catalogue search compares texts folded to plain upper-case letters and digits: the
-- Turkish letters (and the code-page characters the lookup's letter mapping gives them)
-- become their English letters, other accented letters lose their accents, and blanks,
-- dots, dashes and every other sign are dropped, so "4 513-208.771" and "4513208771",
-- or "şaft" and "SAFT", are the same text. Letters are upper-cased one by one, so "ß",
-- which has no single upper-case letter, stays as it is. A missing text folds to ''.
CREATE FUNCTION af_AramaNormal(metin text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT COALESCE(
    replace(
      upper(replace(
        regexp_replace(normalize(translate(metin, 'ŞşÞþİıÝýĞğÐð', 'SSSSIIIIGGGG'), NFD) COLLATE "und-x-icu",
                       '[^[:alnum:]¹²³¼½¾]', '', 'g'),
        'ß', U&'\E000')),
      U&'\E000', 'ß') COLLATE "default",
    '')
$$;

-- A list of codes separated by commas or semicolons, each folded, joined by blanks: the
-- blank keeps the end of one code from reading as the start of the next.
CREATE FUNCTION af_AramaListe(metin text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT COALESCE(string_agg(k.normal, ' ' ORDER BY k.sira), '')
  FROM (SELECT af_AramaNormal(t.kod) AS normal, t.sira
        FROM unnest(regexp_split_to_array(metin, '[,;]')) WITH ORDINALITY AS t(kod, sira)) k
  WHERE k.normal <> ''
$$;

-- af_Etiket(onek, deger): the search index's tag of a criterion value: the one-letter
-- prefix of the criterion and two letters or digits drawn from the folded value (FNV-1a
-- over its UTF-8 bytes, so every engine and platform makes the same tags). Two values may
-- share a tag, which is why the search checks the criteria on the parts it finds. Empty
-- for an empty value.
CREATE FUNCTION af_Etiket(onek text, deger text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  harfler constant text := '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  bayt bytea;
  ozet bigint := 2166136261;
BEGIN
  IF onek IS NULL OR deger IS NULL THEN
    RETURN '';
  END IF;
  bayt := convert_to(af_AramaNormal(deger), 'UTF8');
  IF length(bayt) = 0 THEN
    RETURN '';
  END IF;
  FOR i IN 0 .. length(bayt) - 1 LOOP
    ozet := ((ozet # get_byte(bayt, i)) * 16777619) % 4294967296;
  END LOOP;
  RETURN onek || substr(harfler, (ozet % 36)::integer + 1, 1) || substr(harfler, (ozet / 36 % 36)::integer + 1, 1);
END
$$;

-- af_KodListesi(text): the stock codes of a list written as "('A1','B2')", as a JSON
-- array. Only what stands between single quotes counts (a doubled quote is a quote in the
-- code, a quote left open drops what follows it); everything else is ignored, so the list
-- is read as data and nothing in it can act as SQL.
CREATE FUNCTION af_KodListesi(metin text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  kodlar text[] := '{}';
  kod text;
  kapandi boolean;
  i integer := 1;
  uzunluk constant integer := COALESCE(length(metin), 0);
BEGIN
  WHILE i <= uzunluk LOOP
    IF substr(metin, i, 1) = '''' THEN
      kod := '';
      kapandi := false;
      i := i + 1;
      WHILE i <= uzunluk LOOP
        IF substr(metin, i, 1) <> '''' THEN
          kod := kod || substr(metin, i, 1);
        ELSIF i < uzunluk AND substr(metin, i + 1, 1) = '''' THEN
          kod := kod || '''';
          i := i + 1;
        ELSE
          kapandi := true;
          EXIT;
        END IF;
        i := i + 1;
      END LOOP;
      IF kapandi THEN
        kodlar := kodlar || kod;
      END IF;
    END IF;
    i := i + 1;
  END LOOP;
  RETURN array_to_json(kodlar)::text;
END
$$;

-- af_YaslandirmaToplami(cari_kod, bakiye, alt_gun, ust_gun): the part of a customer's
-- balance that has been past due for more than alt_gun and at most ust_gun days. Payments
-- settle the oldest debts first, so the balance is made of the newest debits: walking back
-- from the newest movement (by date, then record number), each debit is open in full
-- until the one that covers what is left of the balance, which is open for that rest, as
-- the debt-aging report counts it. A movement without a due date is due on its date.
-- Amounts are compared to the cent, a half cent going to the even cent (round() of a
-- double precision does that).
CREATE FUNCTION af_YaslandirmaToplami(cari text, bakiye double precision, alt_gun bigint, ust_gun bigint)
RETURNS double precision
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  vadeler date[];
  tutarlar double precision[];
  adet integer;
  kalan double precision := bakiye;
  ilk_acik integer;
  borc double precision;
  bugun constant date := getdate()::date;
  toplam double precision := 0;
  gecikme integer;
BEGIN
  IF cari IS NULL OR bakiye IS NULL OR alt_gun IS NULL OR ust_gun IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT array_agg(COALESCE(h.vade_tarihi, h.tarih)::date ORDER BY h.tarih, h.inc_key_number),
         array_agg(h.borc::double precision ORDER BY h.tarih, h.inc_key_number)
    INTO vadeler, tutarlar
  FROM tblcahar h
  WHERE h.cari_kod = cari;
  adet := COALESCE(cardinality(tutarlar), 0);
  IF bakiye <= 0 OR adet = 0 THEN
    RETURN 0;
  END IF;
  ilk_acik := adet;
  WHILE ilk_acik > 1 LOOP
    borc := round(tutarlar[ilk_acik] * 100) / 100;
    EXIT WHEN borc >= round(kalan * 100) / 100;
    IF tutarlar[ilk_acik] > 0 THEN
      kalan := kalan - borc;
    END IF;
    ilk_acik := ilk_acik - 1;
  END LOOP;
  gecikme := bugun - vadeler[ilk_acik];
  IF gecikme > alt_gun AND gecikme <= ust_gun THEN
    toplam := toplam + kalan;
  END IF;
  FOR i IN ilk_acik + 1 .. adet LOOP
    CONTINUE WHEN tutarlar[i] <= 0;
    gecikme := bugun - vadeler[i];
    IF gecikme > alt_gun AND gecikme <= ust_gun THEN
      toplam := toplam + tutarlar[i];
    END IF;
  END LOOP;
  RETURN toplam;
END
$$;

CREATE TABLE tb_carisabit (
  cari_kod     text PRIMARY KEY,
  cari_isim    text NOT NULL DEFAULT '',
  cari_durumu  text NOT NULL DEFAULT 'A',
  kosul_kodu   text NOT NULL DEFAULT '',
  adres1       text NOT NULL DEFAULT '',
  il           text NOT NULL DEFAULT '',
  ilce         text NOT NULL DEFAULT '',
  tel1         text NOT NULL DEFAULT '',
  KULL1S       text NOT NULL DEFAULT '',
  plasiyer_kodu text NOT NULL DEFAULT '',
  -- Whether the customer may log in at all; an account switched off answers "definitions
  -- problem" rather than "wrong password".
  b2b_aktif    text NOT NULL DEFAULT 'E',
  -- MD5 digests (32 upper-case hexadecimal digits) of the password of terminals 1 to 5.
  -- The workstations may not read them; the login compares them in af_LoginKontrol.
  sifre1 text, sifre2 text, sifre3 text, sifre4 text, sifre5 text
);
-- A code is one account however its letters are cased: the login finds it typed in
-- either case, and no second account may differ from it in case only.
CREATE UNIQUE INDEX ux_carisabit_kod_buyuk ON tb_carisabit (upper(cari_kod));

CREATE TABLE tb_plasiyer (
  plasiyer_giris_kodu text PRIMARY KEY,
  plasiyer_adi  text NOT NULL DEFAULT '',
  sifre         text NOT NULL,
  aktif         text NOT NULL DEFAULT 'E',
  -- 1 field salesman, 2 office user (3 and 4 are salesmen who change their password in
  -- the customer record).
  KULLANICITIPI integer NOT NULL DEFAULT 1,
  NETSISADI     text NOT NULL DEFAULT '',
  -- The ERP password in the program's own encoding; the login decodes it.
  NETSISFIFRE   text NOT NULL DEFAULT '',
  -- Condition fragment appended to the customer lookup, beginning with "and".
  PLSKISIT      text NOT NULL DEFAULT '',
  PLSKODU       text NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX ux_plasiyer_kod_buyuk ON tb_plasiyer (upper(plasiyer_giris_kodu));

CREATE TABLE tb_ayarlar (
  teccat_adres       text,
  vtsunucu_dbase     text,
  WEBADRESI          text,
  SERINO             text,
  MESAJ_GOSSIK       integer,
  VERSIYON           text,
  YAZIHIZI           integer,
  SUBE_KODU          integer,
  DEPO_KODU          integer,
  ISK1NAME           text,
  ISK2NAME           text,
  ISK3NAME           text,
  ISK4NAME           text,
  ISK5NAME           text,
  ISK6NAME           text,
  KMPISKONTOSU       text,
  SANALPOS_ISACTIVE  integer,
  SANALPOS_WEB_ADRES text,
  CEPISKNAME         text,
  DOVIZ_ISVISIBLE    integer,
  FATURA_KILIT       integer,
  FATURA_MESAJ       text,
  TUM_KILIT          integer,
  TUM_MESAJ          text,
  WEBOEM             integer,
  BANNER_SURE        integer,
  BANNER_TEKRAR      integer,
  YAZI_TEKRAR        integer,
  VADE_UYARI         integer,
  VADE_ALTLIMIT      double precision,
  VADE_GECMISGUN     integer,
  VADE_MESAJ         text,
  SERIOTOGELSIN      text,
  MUHASEBEONAY       text,
  YASLANDIRMACIKSIN  text,
  MUSTERIISIM        text,
  YURUYENYAZI        text,
  ALTBANNER          text,
  FIYATSEKMESI       text,
  MUADILGELSIN       text,
  SIPARIS_UYARISI    text,
  USTBANNER          text
);

CREATE TABLE tb_sepet (
  inckeyno      integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  cari_kodu     text NOT NULL,
  stok_kodu     text NOT NULL,
  miktar        double precision NOT NULL DEFAULT 0,
  plasiyermi    text NOT NULL DEFAULT 'H',
  plasiyer_kodu text NOT NULL DEFAULT '',
  terminal_no   integer NOT NULL DEFAULT 1,
  cep_isk       double precision NOT NULL DEFAULT 0,
  kayit_id      text NOT NULL DEFAULT '',
  sp_not        text NOT NULL DEFAULT '',
  ACILSEVK      integer NOT NULL DEFAULT 0,
  sp_onay       integer NOT NULL DEFAULT 1,
  kayit_zamani  timestamp(3) NOT NULL DEFAULT getdate()
);
CREATE INDEX ix_sepet_cari ON tb_sepet (cari_kodu, stok_kodu);

-- The login's check of a code and a password digest, run with the owner's rights because
-- the workstations may not read the digests. SONUC: 0 success, 2 a definitions problem
-- (terminal number outside 1..5, account switched off), 7 wrong password. An unknown code
-- answers 7 exactly like a wrong password, and nothing of the account is returned unless
-- the password is right, so the login never tells which codes exist. The code must be
-- typed as it is stored: the program goes on with the code as typed, and on this server
-- every other table compares codes exactly (the unique indexes on upper() keep two codes
-- from differing in case alone).
CREATE FUNCTION af_LoginKontrol(giriskodu text, pass text, terminalno bigint, isplasiyer integer)
RETURNS TABLE (SONUC integer, CARIDURUM text, NETSISADI text, NETSISFIFRE text, KULLANICITIPI integer,
               PLSKISIT text, PLSKODU text)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
  SELECT
    CASE
      WHEN NOT terminalno BETWEEN 1 AND 5 THEN 2
      WHEN c.cari_kod IS NULL
        OR (CASE terminalno WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                            WHEN 4 THEN c.sifre4 ELSE c.sifre5 END) IS DISTINCT FROM pass THEN 7
      WHEN c.b2b_aktif <> 'E' THEN 2
      ELSE 0
    END,
    CASE WHEN c.cari_kod IS NOT NULL
          AND (CASE terminalno WHEN 1 THEN c.sifre1 WHEN 2 THEN c.sifre2 WHEN 3 THEN c.sifre3
                               WHEN 4 THEN c.sifre4 WHEN 5 THEN c.sifre5 END) IS NOT DISTINCT FROM pass
         THEN c.cari_durumu END,
    NULL::text, NULL::text, NULL::integer, NULL::text, NULL::text
  FROM (SELECT 1) AS tek
  LEFT JOIN tb_carisabit c ON c.cari_kod = giriskodu
  WHERE isplasiyer = 0
  UNION ALL
  SELECT
    CASE
      WHEN p.plasiyer_giris_kodu IS NULL OR p.sifre IS DISTINCT FROM pass THEN 7
      WHEN p.aktif <> 'E' THEN 2
      ELSE 0
    END,
    NULL::text,
    CASE WHEN p.sifre IS NOT DISTINCT FROM pass THEN p.NETSISADI END,
    CASE WHEN p.sifre IS NOT DISTINCT FROM pass THEN p.NETSISFIFRE END,
    CASE WHEN p.sifre IS NOT DISTINCT FROM pass THEN p.KULLANICITIPI END,
    CASE WHEN p.sifre IS NOT DISTINCT FROM pass THEN p.PLSKISIT END,
    CASE WHEN p.sifre IS NOT DISTINCT FROM pass THEN p.PLSKODU END
  FROM (SELECT 1) AS tek
  LEFT JOIN tb_plasiyer p ON p.plasiyer_giris_kodu = giriskodu
  WHERE isplasiyer <> 0
$$;
REVOKE ALL ON FUNCTION af_LoginKontrol(text, text, bigint, integer) FROM PUBLIC;
