#!/usr/bin/python3
"""Each T-SQL check finds the fault planted in a small schema tree, and passes the tree
without it: a check that stopped finding anything (a grammar that accepts every text, a
capture read as empty) would otherwise pass in silence."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import tsql_denetimi as denetim  # noqa: E402

TABLO = """CREATE TABLE dbo.tb_a (
  kod nvarchar(50) NOT NULL CONSTRAINT pk_a PRIMARY KEY,
  -- the part's name
  ad nvarchar(100) NULL,
  tutar float NOT NULL CONSTRAINT df_a_tutar DEFAULT (0)
);
GO
EXEC dbo.b2b_ErpBekle N'TBLX', N'KOD, MIKTAR';
GO
ALTER TABLE dbo.tb_a ADD
  -- a code, upper-cased
  b nvarchar(5) NULL,
  b_buyuk AS UPPER(b) PERSISTED CONSTRAINT ux_a_b UNIQUE;
GO
CREATE OR ALTER TRIGGER dbo.tr_a ON dbo.tb_a AFTER UPDATE
AS
BEGIN
  SET NOCOUNT ON;
  IF NOT UPDATE(ad)
    RETURN;
  EXEC (N'SELECT 1');
END;
GO
CREATE OR ALTER FUNCTION dbo.af_Gorur (@kod nvarchar(50))
RETURNS TABLE
WITH SCHEMABINDING
AS
RETURN
SELECT 1 AS gorur WHERE @kod = CAST(SESSION_CONTEXT(N'kod') AS nvarchar(50));
GO
CREATE SECURITY POLICY dbo.b2b_a
  -- the rows of one code
  ADD FILTER PREDICATE dbo.af_Gorur(kod) ON dbo.tb_a,
  ADD BLOCK PREDICATE dbo.af_Gorur(kod) ON dbo.tb_a AFTER INSERT
  WITH (STATE = ON, SCHEMABINDING = ON);
GO
"""
PROSEDUR = """CREATE OR ALTER PROCEDURE dbo.ap_A
  @KOD nvarchar(50),
  @ILK int
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  SELECT kod AS KOD, ad AS AD FROM dbo.tb_a WHERE kod LIKE @KOD
  ORDER BY kod OFFSET @ILK ROWS FETCH NEXT 50 ROWS ONLY;

  -- OUTPUT
  SELECT COUNT(*) AS ADET FROM dbo.tb_a;
END;
"""
BETIK = """-- PARAMS: KOD, ILK
SELECT kod AS KOD, ad AS AD FROM tb_a WHERE kod LIKE :KOD LIMIT 50 OFFSET :ILK;

-- OUTPUT
SELECT COUNT(*) AS ADET FROM tb_a;
"""
DEYIMLER = ['SELECT a.kod, ad, x.MIKTAR FROM tb_a a JOIN TBLX x ON x.KOD = a.kod WHERE a.tutar > :TUTAR',
            'EXEC ap_A :KOD,:ILK',
            "UPDATE tb_a SET tutar = ISNULL(:TUTAR, 0) WHERE DATEADD(day, 1, GETDATE()) > GETDATE()"]


def agac(kok, degisiklik):
    dosyalar = {'schema/mssql/migrations/0001_a.sql': TABLO, 'schema/mssql/procedures/ap_A.sql': PROSEDUR,
                'schema/procedures/ap_A.sql': BETIK, 'schema/postgres/procedures/ap_A.sql': BETIK}
    deyimler = list(DEYIMLER)
    degisiklik(dosyalar, deyimler)
    for yol, metin in dosyalar.items():
        (kok / yol).parent.mkdir(parents=True, exist_ok=True)
        (kok / yol).write_text(metin, encoding='utf-8')
    (kok / 'deyimler').mkdir()
    if deyimler:
        (kok / 'deyimler/t.txt').write_text(''.join(f'src/x.cpp:{i}\x1f{d}\x1e' for i, d in enumerate(deyimler)),
                                            encoding='utf-8')


def degistir(yol, eski, yeni):
    def uygula(dosyalar, _):
        assert eski in dosyalar[yol], eski
        dosyalar[yol] = dosyalar[yol].replace(eski, yeni)
    return uygula


def sunucu_yordami(degisiklik):
    """A procedure only the two server trees hold (the embedded database issues no
    sessions), with the planted fault."""
    def uygula(dosyalar, _):
        dosyalar['schema/mssql/procedures/ap_OturumKapat.sql'] = (
            'CREATE OR ALTER PROCEDURE dbo.ap_OturumKapat\nAS\nBEGIN\n  SELECT 0 AS SONUC;\nEND;\n')
        dosyalar['schema/postgres/procedures/ap_OturumKapat.sql'] = '-- PARAMS:\nSELECT af_OturumKapat() AS SONUC\n'
        degisiklik(dosyalar)
    return uygula


def deyim_ekle(metin):
    return lambda _, deyimler: deyimler.append(metin)


def calistir(komut, kok):
    onbellek = denetim.Onbellek(None)
    if komut == 'dosyalar':
        return denetim.dosyalar(kok, onbellek, 1)
    if komut == 'agaclar':
        return denetim.agaclar(kok)
    return denetim.yakalanan(kok, kok / 'deyimler', onbellek, 1)


DURUMLAR = [
    # (check, planted fault, what the check must say)
    ('dosyalar', degistir('schema/mssql/migrations/0001_a.sql', 'CREATE TABLE dbo.tb_a (', 'CREATE TABLE dbo.tb_a'),
     'ayrıştırılamadı'),
    ('dosyalar', degistir('schema/mssql/procedures/ap_A.sql', 'ROWS FETCH', 'FETCH'), 'ayrıştırılamadı'),
    ('dosyalar', degistir('schema/mssql/migrations/0001_a.sql', "EXEC (N'SELECT 1')", "EXEC (N'SELECT 1' +)"),
     'ayrıştırılamadı'),
    ('dosyalar', degistir('schema/mssql/migrations/0001_a.sql', 'UPPER(b) PERSISTED', 'UPPER(b +) PERSISTED'),
     'ayrıştırılamadı'),
    ('dosyalar', degistir('schema/mssql/migrations/0001_a.sql', 'b nvarchar(5) NULL,', 'b nvarchar(5) NULL NULL NOT,'),
     'ayrıştırılamadı'),
    ('dosyalar', degistir('schema/mssql/migrations/0001_a.sql', 'AFTER INSERT\n', 'BEFORE INSERT\n'),
     'ayrıştırılamadı'),
    ('dosyalar', degistir('schema/mssql/migrations/0001_a.sql', 'af_Gorur(kod) ON dbo.tb_a,', 'af_Gorur(kod) ON,'),
     'ayrıştırılamadı'),
    ('dosyalar', degistir('schema/mssql/procedures/ap_A.sql', 'AS OWNER', 'AS OWNER OWNER'), 'ayrıştırılamadı'),
    ('agaclar', lambda d, _: d.pop('schema/postgres/procedures/ap_A.sql'), 'ağaçlarda yok: postgres'),
    ('agaclar', sunucu_yordami(lambda d: d.pop('schema/mssql/procedures/ap_OturumKapat.sql')), 'ağaçlarda yok: mssql'),
    ('agaclar', degistir('schema/mssql/procedures/ap_A.sql', '@ILK int', '@ILK int,\n  @SON int'),
     'parametreler farklı'),
    ('agaclar', degistir('schema/procedures/ap_A.sql', 'ad AS AD', 'ad AS ADI'), 'sonuç kolonları farklı'),
    ('agaclar', degistir('schema/postgres/procedures/ap_A.sql', 'AS ADET', 'AS SAYI'), 'çıkış değerleri farklı'),
    ('yakalanan', lambda _, d: d.clear(), 'yakalanmış bir deyim yok'),
    ('yakalanan', deyim_ekle('SELECT kod FROM tb_a LIMIT 5'), '(LIMIT)'),
    ('yakalanan', deyim_ekle("SELECT kod || 'x' AS k FROM tb_a"), '(||)'),
    ('yakalanan', deyim_ekle('SELECT IFNULL(ad, kod) AS k FROM tb_a'), '(IFNULL)'),
    ('yakalanan', deyim_ekle('INSERT INTO tb_a (kod) VALUES (:KOD) ON CONFLICT DO NOTHING'), '(ON CONFLICT)'),
    ('yakalanan', deyim_ekle('SELECT kod::int AS k FROM tb_a'), '(::)'),
    ('yakalanan', deyim_ekle('SET statement_timeout = 5000'), 'SET deyimi'),
    ('yakalanan', deyim_ekle('SELECT kod FROM tb_a WHERE'), 'ayrıştırılamadı'),
    ('yakalanan', deyim_ekle('EXEC ap_B :KOD'), 'olmayan prosedür'),
    ('yakalanan', deyim_ekle('EXEC ap_A :KOD,:ILK,:SON'), 'ap_a 2 parametre alır, 3 verildi'),
    ('yakalanan', deyim_ekle('SELECT kod FROM tb_b'), 'olmayan tablo ya da görünüm tb_b'),
    ('yakalanan', deyim_ekle('SELECT a.kodu FROM tb_a a'), 'tb_a tablosunda olmayan kolon a.kodu'),
    ('yakalanan', deyim_ekle('UPDATE tb_a SET fiyat = 1 WHERE kod = :KOD'), 'olmayan kolon fiyat'),
    ('yakalanan', deyim_ekle('INSERT INTO tb_a (kod, adi) VALUES (:KOD, :AD)'), 'olmayan kolon adi'),
    ('yakalanan', deyim_ekle('SELECT x.TUTAR FROM TBLX x'), 'tblx tablosunda olmayan kolon x.tutar'),
]


class DenetimHatalari(unittest.TestCase):
    def test_temiz_agac_gecer(self):
        for komut in ('dosyalar', 'agaclar', 'yakalanan'):
            with self.subTest(komut), tempfile.TemporaryDirectory() as klasor:
                agac(pathlib.Path(klasor), lambda *_: None)
                self.assertEqual(calistir(komut, pathlib.Path(klasor)), [])

    def test_dikilen_hata_bulunur(self):
        for komut, degisiklik, beklenen in DURUMLAR:
            with self.subTest(komut=komut, beklenen=beklenen), tempfile.TemporaryDirectory() as klasor:
                agac(pathlib.Path(klasor), degisiklik)
                hatalar = calistir(komut, pathlib.Path(klasor))
                self.assertTrue(any(beklenen in h for h in hatalar), hatalar)


if __name__ == '__main__':
    unittest.main()
