-- Every workstation connects with the same login, which anyone holding the program can
-- recover: so the server itself decides, row by row, what a connection may see and change.
-- A successful login opens a session (a random token, the user's kind, his customer, a
-- salesman's restriction, the terminal) and returns the token; the workstation binds each
-- of its connections to it with ap_OturumBagla. The security policies below admit a
-- dealer's session to his own customer's rows only, a salesman's to his customers' (all of
-- them without a restriction), an office session to every row; a connection bound to no
-- session reaches no customer's or user's row. What is the same for every customer (the
-- catalogue, list prices, groups, notices, settings) is read by every connection and
-- changed by office sessions only. The rights per object and column are in yetkiler.sql.
--
-- How this differs from the PostgreSQL form, and why:
-- * The binding is kept in SESSION_CONTEXT, set read-only by ap_OturumBagla: a client may
--   not change it afterwards. What it holds is a random secret of the connection, never a
--   session's number, and it counts only with the binding row of this connection (@@SPID):
--   a client that sets the key itself before binding names no session it could use. A
--   read-only key cannot be cleared, so logging out removes the binding row instead, and a
--   later login on the same connection binds that same secret to the new session.
-- * The rules are inline table-valued functions WITH SCHEMABINDING, the only form a
--   security policy takes; they cannot raise an error as PostgreSQL's session functions
--   do, so a connection whose session ended simply reaches no row, and the program's
--   sign of life (ap_OturumSuruyor, every minute) is what reports the ended session.
-- * The database's administrators (db_owner) without a session reach every row, as the
--   owner's connections do on PostgreSQL. The procedures that must read whole tables (the
--   login, the sessions, the ERP users, the stock lists' totals) run WITH EXECUTE AS OWNER;
--   the program's own tables that PostgreSQL forces under their policies admit the owner's
--   rights only without a session, so such a procedure still follows the session there.
-- * The ERP's tables get a policy of their own that is not schema-bound and that restricts
--   the workstations' role only: the ERP's own users read and write as before, and an
--   upgrade of the ERP may still change those tables' columns (docs/erp-siniri.md).
-- * An order line or a quotation line belonging to its header's customer is a block
--   predicate rather than a constraint trigger.
-- PROCEDURES: ap_LoginKontrol, ap_OturumBagla, ap_OturumSuruyor, ap_OturumCari, ap_OturumKapat
-- PROCEDURES: ap_ErpKullaniciTuzu, ap_ErpKullaniciDogrula, ap_SifreDegistir
-- PROCEDURES: ap_BUGUNGIREN, ap_CokSatan, ap_HareketsizStok, ap_KritikStok

-- How long a session lives without being used, in minutes (empty or 0: 30).
ALTER TABLE dbo.tb_ayarlar ADD OTURUM_SURESI int NULL;
GO

-- The sessions. Only the token's digest is kept: a copy of the table opens no session.
-- kullanici_tipi as the login gives it (0 dealer, 1 salesman, 2 office, 3 and 4
-- salesmen); cari_kodu the customer the user works for; kisit the salesman code whose
-- customers a restricted salesman may work for (NULL: no restriction). Times are the
-- server's own clock in UTC.
CREATE TABLE dbo.tb_giris_oturumu (
  oturum_id bigint IDENTITY (1, 1) NOT NULL CONSTRAINT pk_giris_oturumu PRIMARY KEY,
  anahtar_ozeti binary(32) NOT NULL CONSTRAINT ux_giris_oturumu_anahtar UNIQUE,
  kullanici_tipi int NOT NULL,
  kullanici_kodu nvarchar(50) NOT NULL,
  cari_kodu nvarchar(50) NOT NULL CONSTRAINT df_giris_oturumu_cari DEFAULT (N''),
  kisit nvarchar(50) NULL,
  terminal_no int NOT NULL,
  baslangic datetime2 NOT NULL CONSTRAINT df_giris_oturumu_baslangic DEFAULT (SYSUTCDATETIME()),
  son_gorulme datetime2 NOT NULL CONSTRAINT df_giris_oturumu_son DEFAULT (SYSUTCDATETIME()),
  gecerlilik datetime2 NOT NULL,
  bitis datetime2 NULL
);

-- The connections bound to a session: the digest of the connection's secret (kept in its
-- SESSION_CONTEXT) and the connection's number.
CREATE TABLE dbo.tb_oturum_baglantisi (
  baglanti_ozeti binary(32) NOT NULL CONSTRAINT pk_oturum_baglantisi PRIMARY KEY,
  oturum_id bigint NOT NULL CONSTRAINT fk_oturum_baglantisi_oturum REFERENCES dbo.tb_giris_oturumu (oturum_id)
    ON DELETE CASCADE,
  spid int NOT NULL,
  baslangic datetime2 NOT NULL CONSTRAINT df_oturum_baglantisi_baslangic DEFAULT (SYSUTCDATETIME())
);
CREATE INDEX ix_oturum_baglantisi_spid ON dbo.tb_oturum_baglantisi (spid);
CREATE INDEX ix_oturum_baglantisi_oturum ON dbo.tb_oturum_baglantisi (oturum_id);

-- A restricted salesman's customers are looked up at every statement.
CREATE INDEX ix_carisabit_plasiyer ON dbo.tb_carisabit (plasiyer_kodu);
GO

CREATE OR ALTER FUNCTION dbo.af_OturumSuresi ()
RETURNS int
AS
BEGIN
  RETURN COALESCE((SELECT MAX(OTURUM_SURESI) FROM dbo.tb_ayarlar WHERE OTURUM_SURESI > 0), 30);
END;
GO

-- The session this connection is bound to, while it lasts; no row for a binding that was
-- removed, ran out, never was or is another connection's.
CREATE OR ALTER FUNCTION dbo.af_OturumSatiri ()
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT g.oturum_id, g.kullanici_tipi, g.kullanici_kodu, g.cari_kodu, g.kisit, g.terminal_no
FROM dbo.tb_oturum_baglantisi AS b
INNER JOIN dbo.tb_giris_oturumu AS g ON g.oturum_id = b.oturum_id
WHERE b.baglanti_ozeti = HASHBYTES('SHA2_256', CAST(SESSION_CONTEXT(N'b2b.baglanti') AS nvarchar(64)))
  AND b.spid = @@SPID
  AND g.bitis IS NULL
  AND g.gecerlilik > SYSUTCDATETIME();
GO

-- A row of customer @cari within the session's customers; an administrator without a
-- session reaches every row.
CREATE OR ALTER FUNCTION dbo.af_SatirCari (@cari nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE (SESSION_CONTEXT(N'b2b.baglanti') IS NULL AND IS_MEMBER(N'db_owner') = 1)
   OR EXISTS (SELECT 1
              FROM dbo.af_OturumSatiri() AS o
              WHERE (o.kullanici_tipi = 0 AND o.cari_kodu = @cari)
                 OR (o.kullanici_tipi <> 0 AND (o.kullanici_tipi = 2 OR o.kisit IS NULL))
                 OR (o.kullanici_tipi NOT IN (0, 2)
                     AND EXISTS (SELECT 1 FROM dbo.tb_carisabit AS c
                                 WHERE c.cari_kod = @cari AND c.plasiyer_kodu = o.kisit)));
GO

-- A row kept under a customer's code or, for a salesman, under his own login code (the
-- search log, the notices seen).
CREATE OR ALTER FUNCTION dbo.af_SatirKullanici (@kod nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_kodu = @kod)
   OR EXISTS (SELECT 1 FROM dbo.af_SatirCari(@kod));
GO

-- What only the office changes (and an administrator without a session).
CREATE OR ALTER FUNCTION dbo.af_SatirMerkez ()
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE (SESSION_CONTEXT(N'b2b.baglanti') IS NULL AND IS_MEMBER(N'db_owner') = 1)
   OR EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_tipi = 2);
GO

-- The distributor's staff (a salesman or the office), and an administrator without a
-- session: the stock lists count every customer's movements for them.
CREATE OR ALTER FUNCTION dbo.af_SatirPersonel ()
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE (SESSION_CONTEXT(N'b2b.baglanti') IS NULL AND IS_MEMBER(N'db_owner') = 1)
   OR EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_tipi <> 0);
GO

-- The owner's rights only: an administrator, or a procedure run WITH EXECUTE AS OWNER.
CREATE OR ALTER FUNCTION dbo.af_SatirSahip ()
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur WHERE IS_MEMBER(N'db_owner') = 1;
GO

-- The customer cards: a dealer reads his own, a salesman his customers' (the card's own
-- salesman code), the office every one; the owner's procedures (the login) every one.
CREATE OR ALTER FUNCTION dbo.af_SatirCariKarti (@cari nvarchar(50), @plasiyer nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE IS_MEMBER(N'db_owner') = 1
   OR EXISTS (SELECT 1
              FROM dbo.af_OturumSatiri() AS o
              WHERE (o.kullanici_tipi = 0 AND o.cari_kodu = @cari)
                 OR (o.kullanici_tipi <> 0 AND (o.kullanici_tipi = 2 OR o.kisit IS NULL))
                 OR (o.kullanici_tipi NOT IN (0, 2) AND @plasiyer = o.kisit));
GO

-- A dealer keeps his own card's column switches; a salesman or office user his own row.
CREATE OR ALTER FUNCTION dbo.af_SatirKendi (@kod nvarchar(50), @bayi bit)
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE IS_MEMBER(N'db_owner') = 1
   OR EXISTS (SELECT 1
              FROM dbo.af_OturumSatiri() AS o
              WHERE (@bayi = 1 AND o.kullanici_tipi = 0 AND o.cari_kodu = @kod)
                 OR (@bayi = 0 AND o.kullanici_tipi <> 0 AND o.kullanici_kodu = @kod));
GO

-- The salesmen and office users: each reads his own row, the office every row.
CREATE OR ALTER FUNCTION dbo.af_SatirPlasiyer (@kod nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE IS_MEMBER(N'db_owner') = 1
   OR EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_kodu = @kod OR o.kullanici_tipi = 2);
GO

-- A new order: the office's, or a waiting one of the session's customers (not approved,
-- not locked, not posted).
CREATE OR ALTER FUNCTION dbo.af_SatirYeniSiparis (@cari nvarchar(50), @onaylanmis nvarchar(1),
                                                 @muhasebe_onay nvarchar(1), @kilitli nvarchar(1),
                                                 @entegre_no nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE EXISTS (SELECT 1 FROM dbo.af_SatirMerkez())
   OR (EXISTS (SELECT 1 FROM dbo.af_SatirCari(@cari))
       AND @onaylanmis = N'H' AND @muhasebe_onay = N'H' AND @kilitli = N'H' AND @entegre_no IS NULL);
GO

-- An order line belongs to its header's customer: a line slipped into another customer's
-- order is refused.
CREATE OR ALTER FUNCTION dbo.af_SatirSiparisDetay (@siparis_no int, @cari nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE EXISTS (SELECT 1 FROM dbo.af_SatirMerkez())
   OR (EXISTS (SELECT 1 FROM dbo.af_SatirCari(@cari))
       AND EXISTS (SELECT 1 FROM dbo.tb_siparis AS s WHERE s.siparis_no = @siparis_no AND s.cari_kodu = @cari));
GO

-- A quotation line belongs to its header's customer.
CREATE OR ALTER FUNCTION dbo.af_SatirTeklifDetay (@teklif int, @cari nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE EXISTS (SELECT 1 FROM dbo.af_SatirMerkez())
   OR (EXISTS (SELECT 1 FROM dbo.af_SatirCari(@cari))
       AND EXISTS (SELECT 1 FROM dbo.TB_TEKLIF AS t WHERE t.ID = @teklif AND t.CARI_KODU = @cari));
GO

-- The ERP's tables: the rules hold for the workstations' role only.
CREATE OR ALTER FUNCTION dbo.af_ErpSatirCari (@cari nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE IS_MEMBER(N'b2b_istasyon') = 0 OR EXISTS (SELECT 1 FROM dbo.af_SatirCari(@cari));
GO

CREATE OR ALTER FUNCTION dbo.af_ErpSatirMerkez ()
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur
WHERE IS_MEMBER(N'b2b_istasyon') = 0 OR EXISTS (SELECT 1 FROM dbo.af_SatirMerkez());
GO

-- Opens the session of a successful login; its token (32 hexadecimal digits, 128 random
-- bits) comes back in @anahtar. Sessions long gone are cleared on the way. Called by the
-- login only (not granted to the workstations).
CREATE OR ALTER PROCEDURE dbo.b2b_OturumAc
  @tipi int,
  @kullanici nvarchar(50),
  @cari nvarchar(50),
  @kisit nvarchar(50),
  @terminal int,
  @anahtar nvarchar(64) OUTPUT
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  SET @anahtar = CONVERT(nvarchar(64), CRYPT_GEN_RANDOM(16), 2);
  BEGIN TRANSACTION;
  DELETE b FROM dbo.tb_oturum_baglantisi AS b
  INNER JOIN dbo.tb_giris_oturumu AS g ON g.oturum_id = b.oturum_id
  WHERE g.bitis IS NOT NULL OR g.gecerlilik < SYSUTCDATETIME();
  DELETE FROM dbo.tb_giris_oturumu WHERE COALESCE(bitis, gecerlilik) < DATEADD(day, -30, SYSUTCDATETIME());
  INSERT INTO dbo.tb_giris_oturumu (anahtar_ozeti, kullanici_tipi, kullanici_kodu, cari_kodu, kisit, terminal_no,
                                    gecerlilik)
  VALUES (HASHBYTES('SHA2_256', @anahtar), @tipi, @kullanici, COALESCE(@cari, N''), @kisit, @terminal,
          DATEADD(minute, dbo.af_OturumSuresi(), SYSUTCDATETIME()));
  COMMIT TRANSACTION;
END;
GO

-- The policies, table by table. A filter predicate decides which rows a statement sees
-- (and so may update or delete); a block predicate refuses a row written outside them.

-- The program's own tables that hold a customer's or a user's rows.
CREATE SECURITY POLICY dbo.b2b_satirlar
  -- The customer cards and the salesmen: read as above, each keeps his own row's column
  -- switches; cards and users are made and removed by the owner only.
  ADD FILTER PREDICATE dbo.af_SatirCariKarti(cari_kod, plasiyer_kodu) ON dbo.tb_carisabit,
  ADD BLOCK PREDICATE dbo.af_SatirKendi(cari_kod, 1) ON dbo.tb_carisabit BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirKendi(cari_kod, 1) ON dbo.tb_carisabit AFTER UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirSahip() ON dbo.tb_carisabit AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirSahip() ON dbo.tb_carisabit BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_SatirPlasiyer(plasiyer_giris_kodu) ON dbo.tb_plasiyer,
  ADD BLOCK PREDICATE dbo.af_SatirKendi(plasiyer_giris_kodu, 0) ON dbo.tb_plasiyer BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirKendi(plasiyer_giris_kodu, 0) ON dbo.tb_plasiyer AFTER UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirSahip() ON dbo.tb_plasiyer AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirSahip() ON dbo.tb_plasiyer BEFORE DELETE,
  -- The ERP's users and the sessions: the owner's procedures only.
  ADD FILTER PREDICATE dbo.af_SatirSahip() ON dbo.TBLERPKULLANICI,
  ADD BLOCK PREDICATE dbo.af_SatirSahip() ON dbo.TBLERPKULLANICI AFTER INSERT,
  ADD FILTER PREDICATE dbo.af_SatirSahip() ON dbo.tb_giris_oturumu,
  ADD BLOCK PREDICATE dbo.af_SatirSahip() ON dbo.tb_giris_oturumu AFTER INSERT,
  ADD FILTER PREDICATE dbo.af_SatirSahip() ON dbo.tb_oturum_baglantisi,
  ADD BLOCK PREDICATE dbo.af_SatirSahip() ON dbo.tb_oturum_baglantisi AFTER INSERT,
  -- The basket, its log, the watch list, quotations, requests and complaints, and the
  -- order balance requests: the session's customers' rows, read and written.
  ADD FILTER PREDICATE dbo.af_SatirCari(cari_kodu) ON dbo.tb_sepet,
  ADD BLOCK PREDICATE dbo.af_SatirCari(cari_kodu) ON dbo.tb_sepet AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirCari(cari_kodu) ON dbo.tb_sepet AFTER UPDATE,
  ADD FILTER PREDICATE dbo.af_SatirCari(CARIKOD) ON dbo.TB_SEPETLOG,
  ADD BLOCK PREDICATE dbo.af_SatirCari(CARIKOD) ON dbo.TB_SEPETLOG AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirCari(CARIKOD) ON dbo.TB_SEPETLOG AFTER UPDATE,
  ADD FILTER PREDICATE dbo.af_SatirCari(CARI_KODU) ON dbo.tb_stoktakiplistesi,
  ADD BLOCK PREDICATE dbo.af_SatirCari(CARI_KODU) ON dbo.tb_stoktakiplistesi AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirCari(CARI_KODU) ON dbo.tb_stoktakiplistesi AFTER UPDATE,
  ADD FILTER PREDICATE dbo.af_SatirCari(CARI_KODU) ON dbo.TB_TEKLIF,
  ADD BLOCK PREDICATE dbo.af_SatirCari(CARI_KODU) ON dbo.TB_TEKLIF AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirCari(CARI_KODU) ON dbo.TB_TEKLIF AFTER UPDATE,
  ADD FILTER PREDICATE dbo.af_SatirCari(CARI_KODU) ON dbo.TB_TEKLIFDETAY,
  ADD BLOCK PREDICATE dbo.af_SatirTeklifDetay(TEKLIFID, CARI_KODU) ON dbo.TB_TEKLIFDETAY AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirTeklifDetay(TEKLIFID, CARI_KODU) ON dbo.TB_TEKLIFDETAY AFTER UPDATE,
  ADD FILTER PREDICATE dbo.af_SatirCari(CARI_KOD) ON dbo.TB_ISTEKSIKAYET,
  ADD BLOCK PREDICATE dbo.af_SatirCari(CARI_KOD) ON dbo.TB_ISTEKSIKAYET AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirCari(CARI_KOD) ON dbo.TB_ISTEKSIKAYET AFTER UPDATE,
  ADD FILTER PREDICATE dbo.af_SatirCari(cari_kod) ON dbo.tb_siparisbakiyeislem,
  ADD BLOCK PREDICATE dbo.af_SatirCari(cari_kod) ON dbo.tb_siparisbakiyeislem AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirCari(cari_kod) ON dbo.tb_siparisbakiyeislem AFTER UPDATE,
  -- The search log and the notices seen: the session's customers' rows and the user's own.
  ADD FILTER PREDICATE dbo.af_SatirKullanici(KULLID) ON dbo.TB_ARAMA,
  ADD BLOCK PREDICATE dbo.af_SatirKullanici(KULLID) ON dbo.TB_ARAMA AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirKullanici(KULLID) ON dbo.TB_ARAMA AFTER UPDATE,
  ADD FILTER PREDICATE dbo.af_SatirKullanici(musteri_id) ON dbo.tb_reklamdetay,
  ADD BLOCK PREDICATE dbo.af_SatirKullanici(musteri_id) ON dbo.tb_reklamdetay AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirKullanici(musteri_id) ON dbo.tb_reklamdetay AFTER UPDATE,
  -- Orders: placed by the session's customers, waiting; approved, locked, posted and
  -- deleted by the office only.
  ADD FILTER PREDICATE dbo.af_SatirCari(cari_kodu) ON dbo.tb_siparis,
  ADD BLOCK PREDICATE dbo.af_SatirYeniSiparis(cari_kodu, onaylanmis, muhasebe_onay, kilitli, entegre_no)
    ON dbo.tb_siparis AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_siparis BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_siparis BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_SatirCari(cari_kodu) ON dbo.tb_siparisdetay,
  ADD BLOCK PREDICATE dbo.af_SatirSiparisDetay(siparis_no, cari_kodu) ON dbo.tb_siparisdetay AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_siparisdetay BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_siparisdetay BEFORE DELETE,
  -- A posted order's lines waiting for dispatch: the office's working list.
  ADD FILTER PREDICATE dbo.af_SatirMerkez() ON dbo.tb_siparis_temp,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_siparis_temp AFTER INSERT,
  -- What the office keeps about each customer: his discounts, cheques, card receipts and
  -- presence. Each session reads its customers' rows; only the office writes.
  ADD FILTER PREDICATE dbo.af_SatirCari(CARI_KOD) ON dbo.TB_CARIISKONTO,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_CARIISKONTO AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_CARIISKONTO BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_CARIISKONTO BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_SatirCari(cari_kod) ON dbo.tb_ceksenet,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_ceksenet AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_ceksenet BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_ceksenet BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_SatirCari(cari_kod) ON dbo.tb_posmakbuz,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_posmakbuz AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_posmakbuz BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_posmakbuz BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_SatirKullanici(CARI_KOD) ON dbo.TB_OTURUM,
  ADD BLOCK PREDICATE dbo.af_SatirKullanici(CARI_KOD) ON dbo.TB_OTURUM AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirKullanici(CARI_KOD) ON dbo.TB_OTURUM AFTER UPDATE
  WITH (STATE = ON, SCHEMABINDING = ON);
GO

-- What is the same for every customer: every connection reads it (no filter, so the
-- catalogue search keeps its indexes), only the office changes it.
CREATE SECURITY POLICY dbo.b2b_merkez_tablolari
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_ayarlar AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_ayarlar BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_ayarlar BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_stoksabit AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_stoksabit BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_stoksabit BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ANAGRUP AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ANAGRUP BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ANAGRUP BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ALTGRUP AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ALTGRUP BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ALTGRUP BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_DOVIZ AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_DOVIZ BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_DOVIZ BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ARAC AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ARAC BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_ARAC BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_STOKARAC AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_STOKARAC BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_STOKARAC BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_KAMPANYA AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_KAMPANYA BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_KAMPANYA BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_toplu_yukleme AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_toplu_yukleme BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_toplu_yukleme BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_muadil_urun AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_muadil_urun BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_muadil_urun BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_muadil_urundetay AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_muadil_urundetay BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_muadil_urundetay BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_TAMAMLAYICI_URUN AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_TAMAMLAYICI_URUN BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_TAMAMLAYICI_URUN BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_tamamlayici_urundetay AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_tamamlayici_urundetay BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_tamamlayici_urundetay BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_robot AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_robot BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_robot BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_SEVKTIPLERI AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_SEVKTIPLERI BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_SEVKTIPLERI BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TBLBELGESERI AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TBLBELGESERI BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TBLBELGESERI BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_reklam AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_reklam BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_reklam BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_banner AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_banner BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_banner BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_YuruyenYazi AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_YuruyenYazi BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_YuruyenYazi BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_STOKTABLO AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_STOKTABLO BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_STOKTABLO BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_katalog AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_katalog BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_katalog BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_bankahesap AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_bankahesap BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.tb_bankahesap BEFORE DELETE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_FIYATDEGISIM AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_FIYATDEGISIM BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_SatirMerkez() ON dbo.TB_FIYATDEGISIM BEFORE DELETE
  WITH (STATE = ON, SCHEMABINDING = ON);
GO

-- The ERP's order headers and lines, statement, invoices, their additions and the stock
-- movements: a workstation's session reads its customers' rows, only the office writes
-- (the program's ERP layer posting orders). Not schema-bound, so that the ERP's upgrades
-- may still change these tables; the ERP's own users are not members of the role and
-- pass. The stock lists' totals read the movements whole, with the owner's rights.
CREATE SECURITY POLICY dbo.b2b_erp_satirlari
  ADD FILTER PREDICATE dbo.af_ErpSatirCari(CARI_KODU) ON dbo.TBLSIPAMAS,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSIPAMAS AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSIPAMAS BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSIPAMAS BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_ErpSatirCari(STHAR_CARIKOD) ON dbo.TBLSIPATRA,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSIPATRA AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSIPATRA BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSIPATRA BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_ErpSatirCari(CARI_KOD) ON dbo.TBLCAHAR,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLCAHAR AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLCAHAR BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLCAHAR BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_ErpSatirCari(CARI_KODU) ON dbo.TBLFATUIRS,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLFATUIRS AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLFATUIRS BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLFATUIRS BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_ErpSatirCari(CKOD) ON dbo.TBLFATUEK,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLFATUEK AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLFATUEK BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLFATUEK BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_ErpSatirCari(STHAR_CARIKOD) ON dbo.TBLSTHAR,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSTHAR AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSTHAR BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSTHAR BEFORE DELETE,
  ADD FILTER PREDICATE dbo.af_ErpSatirCari(STHAR_CARIKOD) ON dbo.TBLSTHAR_ONCEKI,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSTHAR_ONCEKI AFTER INSERT,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSTHAR_ONCEKI BEFORE UPDATE,
  ADD BLOCK PREDICATE dbo.af_ErpSatirMerkez() ON dbo.TBLSTHAR_ONCEKI BEFORE DELETE
  WITH (STATE = ON, SCHEMABINDING = OFF);
GO
