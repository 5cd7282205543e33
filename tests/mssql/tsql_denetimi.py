#!/usr/bin/python3
"""Checks of the SQL Server schema and of the program's statements that need no server.

  dosyalar KOK                 every file of schema/mssql and schema/oem/mssql parses as T-SQL
  agaclar KOK                  the three procedure trees hold the same procedures, parameters,
                               result columns and output values
  yakalanan KOK KLASOR         every statement the tests captured (tests/mssql/DeyimYakalama.cpp)
                               parses as T-SQL, has no construct of another dialect, calls
                               procedures of schema/mssql with at most their parameters and
                               names only tables, views and columns the T-SQL DDL has

--onbellek FILE keeps what the grammar made of each text (keyed by the text, the grammar's
version and this file), so that a text already parsed is not parsed again; --is N parses on N
processes. Exits 1 with one line per fault.
"""
import argparse
import hashlib
import inspect
import json
import multiprocessing
import os
import pathlib
import re
import sys

import sqlfluff
from sqlfluff.core import FluffConfig, Linter

YASAK = [(r'\bLIMIT\s+\d', 'LIMIT'), (r'\|\|', '||'), (r'\bIFNULL\s*\(', 'IFNULL'), (r'\bON\s+CONFLICT\b', 'ON CONFLICT'),
         (r'::', '::'), (r'\bILIKE\b', 'ILIKE'), (r'\bRETURNING\b', 'RETURNING'), (r'\bGROUP_CONCAT\s*\(', 'GROUP_CONCAT'),
         (r'\bNOW\s*\(\s*\)', 'NOW()'), (r'\bset_config\s*\(', 'set_config'), (r'\bAUTOINCREMENT\b', 'AUTOINCREMENT'),
         (r'\bPRAGMA\b', 'PRAGMA'), (r'\bSERIAL\b', 'SERIAL'), (r'\bSUBSTR\s*\(', 'SUBSTR'), (r'\bINSTR\s*\(', 'INSTR'),
         (r'\bLENGTH\s*\(', 'LENGTH'), (r'\bstrftime\s*\(', 'strftime'), (r'\bOFFSET\s+\S+\s*(?!ROWS?\b)\w', 'OFFSET without ROWS'),
         (r'\bINSERT\s+OR\s+(REPLACE|IGNORE)\b', 'INSERT OR …'), (r'\bREPLACE\s+INTO\b', 'REPLACE INTO'),
         (r'\bTRUE\b|\bFALSE\b', 'TRUE/FALSE'), (r'\bBOOLEAN\b', 'BOOLEAN'), (r'\$\d', '$n'), (r'\bSIMILAR\s+TO\b', 'SIMILAR TO')]
TSQL_SET = re.compile(r'^\s*SET\s+(@|NOCOUNT\b|XACT_ABORT\b|LOCK_TIMEOUT\b|TRANSACTION\s+ISOLATION\b|DEADLOCK_PRIORITY\b'
                      r'|ANSI_|QUOTED_IDENTIFIER\b|DATEFIRST\b|DATEFORMAT\b|LANGUAGE\b)', re.I)

# Valid T-SQL that the Debian 12 grammar (sqlfluff 1.4) does not know. Each is checked here by
# the exact shape the schema writes it in, and replaced by a form the grammar parses, so that
# everything around it is still held to the grammar. A shape not written exactly so stays as it
# is and fails the parse. Two more, computed columns and ALTER TABLE ... ADD with several
# columns, are rewritten by tablo_tanimlari().
EKSIK_GRAMER = [
    # The window of an ordered list: OFFSET n ROWS FETCH NEXT m ROWS ONLY after ORDER BY.
    (re.compile(r'\bOFFSET\s+(@\w+|\d+)\s+ROWS?\s+FETCH\s+(?:NEXT|FIRST)\s+(@\w+|\d+)\s+ROWS?\s+ONLY\b', re.I), ''),
    # CREATE OR ALTER TRIGGER (SQL Server 2016 SP1): the trigger itself is parsed as CREATE TRIGGER.
    (re.compile(r'\bCREATE\s+OR\s+ALTER\s+TRIGGER\b', re.I), 'CREATE TRIGGER'),
    # EXEC (text): a batch built as text; the text's expression is parsed as a SELECT's.
    (re.compile(r'\bEXEC(?:UTE)?\s*\(', re.I), 'SELECT ('),
    # CREATE ROLE name AUTHORIZATION owner.
    (re.compile(r'(\bCREATE\s+ROLE\s+\[?\w+\]?)\s+AUTHORIZATION\s+\[?\w+\]?', re.I), r'\1'),
    # A trigger's test of an updated column: IF [NOT] UPDATE(column).
    (re.compile(r'(\bIF\s+(?:NOT\s+)?)UPDATE\s*\(\s*\[?\w+\]?\s*\)', re.I), r'\1 1 = 1'),
    # A procedure run with its owner's rights: WITH EXECUTE AS OWNER on the line of its own
    # between the parameters and AS.
    (re.compile(r'^WITH\s+EXECUTE\s+AS\s+OWNER[ \t]*\n(AS[ \t]*\n)', re.I | re.M), r'\1'),
]
# CREATE SECURITY POLICY (SQL Server 2016): each predicate is checked as a call of its
# function on its table, the only forms SQL Server takes (a filter predicate without an
# operation, a block predicate AFTER INSERT or UPDATE, BEFORE UPDATE or DELETE), and the
# policy's options as written in the schema.
POLITIKA = re.compile(r'\bCREATE\s+SECURITY\s+POLICY\s+[\w.\[\]]+\s+(.*?)\bWITH\s*\(\s*STATE\s*=\s*ON'
                      r'(?:\s*,\s*SCHEMABINDING\s*=\s*(?:ON|OFF))?\s*\)\s*;', re.I | re.S)
PREDIKAT = re.compile(r'\s*ADD\s+(?:FILTER\s+PREDICATE\s+([\w.]+\s*\([^()]*\))\s+ON\s+([\w.\[\]]+)'
                      r'|BLOCK\s+PREDICATE\s+([\w.]+\s*\([^()]*\))\s+ON\s+([\w.\[\]]+)\s+'
                      r'(?:AFTER\s+(?:INSERT|UPDATE)|BEFORE\s+(?:UPDATE|DELETE)))\s*', re.I)
# Date parts the grammar reads as names of columns (DATEADD(day, ...)).
TARIH_PARCALARI = {'year', 'yy', 'yyyy', 'quarter', 'qq', 'month', 'mm', 'm', 'dayofyear', 'dy', 'day', 'dd', 'd',
                   'week', 'wk', 'ww', 'weekday', 'dw', 'hour', 'hh', 'minute', 'mi', 'n', 'second', 'ss', 's',
                   'millisecond', 'ms'}

_linter = None


def linter():
    global _linter
    if _linter is None:
        _linter = Linter(config=FluffConfig(overrides={'dialect': 'tsql', 'templater': 'raw'}))
    return _linter


def kod(metin):
    """The text without its literals and comments (a literal stays as '', a comment as a blank)."""
    return re.sub(r"--[^\n]*|/\*.*?\*/|N?'(?:[^']|'')*'", lambda m: ' ' if m.group(0)[0] in '-/' else "''", metin,
                  flags=re.S)


def ad(ham):
    return ham.strip().strip('[]"').lower()


def adlar_agactan(agac):
    """What the statement names: tables, qualified and bare column references, and the names
    it makes itself (aliases, common table expressions, declared variables' tables)."""
    tablolar, kolonlar, kendi, takma = [], [], set(), {}
    for oge in agac.recursive_crawl('from_expression_element'):
        tablo = next(oge.recursive_crawl('table_reference'), None)
        takma_ad = [s for s in oge.segments if s.type == 'alias_expression']
        alt_sorgu = next(oge.recursive_crawl('select_statement'), None) is not None
        isim = ad(takma_ad[0].raw.split()[-1]) if takma_ad else None
        if tablo is not None and not alt_sorgu:
            hedef = ad(tablo.raw.split('.')[-1])
            takma[isim or hedef] = hedef
        elif isim:
            takma[isim] = None
    for oge in agac.recursive_crawl('alias_expression', 'common_table_expression'):
        kelimeler = oge.raw.split() if oge.type == 'alias_expression' else [oge.raw.split()[0]]
        if kelimeler:
            kendi.add(ad(kelimeler[-1]))
    for oge in agac.recursive_crawl('table_reference'):
        parcalar = [ad(p) for p in oge.raw.split('.')]
        if parcalar[-1].startswith(('#', '@')) or parcalar[-1] in takma and takma[parcalar[-1]] is None:
            continue
        tablolar.append(parcalar[-1])
    for oge in agac.recursive_crawl('column_reference'):
        parcalar = [ad(p) for p in oge.raw.split('.')]
        kolonlar.append(parcalar[-2:] if len(parcalar) > 1 else [None, parcalar[0]])
    return {'tablolar': sorted(set(tablolar)), 'kolonlar': kolonlar, 'kendi': sorted(kendi),
            'takma': takma}


def ust_duzey(metin):
    """The top-level commas of a list (outside parentheses, literals and comments)."""
    parcalar, derinlik, bas = [], 0, 0
    for m in re.finditer(r"--[^\n]*|/\*.*?\*/|N?'(?:[^']|'')*'|[(),]", metin, re.S):
        derinlik += (m.group(0) == '(') - (m.group(0) == ')')
        if m.group(0) == ',' and derinlik == 0:
            parcalar.append(metin[bas:m.start()])
            bas = m.end()
    return parcalar + [metin[bas:]]


def kapanis(metin, bas):
    """The index of the parenthesis that closes the one opening at bas."""
    derinlik = 0
    for m in re.finditer(r"--[^\n]*|/\*.*?\*/|N?'(?:[^']|'')*'|[()]", metin[bas:], re.S):
        derinlik += (m.group(0) == '(') - (m.group(0) == ')')
        if derinlik == 0:
            return bas + m.start()
    return len(metin)


HESAPLANAN = re.compile(r'^(\s*(?:--[^\n]*\n\s*)*)(\[?\w+\]?)\s+AS\s+(.*?)(\s+PERSISTED\b.*)?$', re.S | re.I)


def hesaplanan_kolon(kolon, sonra):
    """A computed column (name AS expression [PERSISTED]) as a plain column, its expression
    checked as a SELECT's after the statement."""
    m = HESAPLANAN.match(kolon)
    if not m:
        return kolon
    sonra.append(f'SELECT {m.group(3)} AS {m.group(2)};')
    kisitlar = re.sub(r'^\s+PERSISTED', '', m.group(4) or '', flags=re.I)
    return f'{m.group(1)}{m.group(2)} int{kisitlar}'


def tablo_tanimlari(metin):
    """CREATE TABLE's computed columns and ALTER TABLE ... ADD with several columns, which
    the Debian 12 grammar does not know, as the equivalent statements it parses."""
    for m in reversed(list(re.finditer(r'\bCREATE\s+TABLE\s+[\w.\[\]#]+\s*\(', metin, re.I))):
        son = kapanis(metin, m.end() - 1)
        sonra = []
        kolonlar = [hesaplanan_kolon(k, sonra) for k in ust_duzey(metin[m.end():son])]
        bitis = re.match(r'\)\s*;?', metin[son:]).end() + son
        metin = metin[:m.end()] + ','.join(kolonlar) + ');\n' + '\n'.join(sonra) + metin[bitis:]
    for m in reversed(list(re.finditer(r'\bALTER\s+TABLE\s+([\w.\[\]]+)\s+ADD\b(.*?);', metin, re.I | re.S))):
        sonra = []
        kolonlar = [hesaplanan_kolon(k, sonra) for k in ust_duzey(m.group(2))]
        tek = ''.join(f'ALTER TABLE {m.group(1)} ADD {k.strip()};\n' for k in kolonlar)
        metin = metin[:m.start()] + tek + '\n'.join(sonra) + metin[m.end():]
    return metin


def politika(m):
    """A security policy as the predicate calls it makes, or as it stands (and fails the
    parse) when a predicate is not of a form SQL Server takes."""
    ifadeler = ust_duzey(m.group(1))
    cagrilar = []
    for ifade in ifadeler:
        p = PREDIKAT.fullmatch(re.sub(r'--[^\n]*', ' ', ifade))
        if not p:
            return m.group(0)
        fonksiyon, tablo = (p.group(1), p.group(2)) if p.group(1) else (p.group(3), p.group(4))
        cagrilar.append(f'SELECT 1 AS p FROM {tablo} CROSS APPLY {fonksiyon} AS k;')
    return '\n'.join(cagrilar)


def hazirla(metin):
    """The text as the grammar is given it (see EKSIK_GRAMER and POLITIKA)."""
    for desen, yerine in EKSIK_GRAMER:
        metin = desen.sub(yerine, metin)
    metin = POLITIKA.sub(politika, metin)
    return tablo_tanimlari(metin)


def ayristir(metin):
    """What the grammar makes of a prepared text: the fault when it does not parse, else None
    with the names."""
    sonuc = linter().parse_string(metin)
    if sonuc.violations:
        return {'hata': str(sonuc.violations[0]).splitlines()[0][:200]}
    return {'hata': None, **adlar_agactan(sonuc.tree)}


class Onbellek:
    """What the grammar made of texts already parsed, kept between runs in a JSON file: keyed
    by the text as the grammar is given it, the grammar's version and the code that reads
    the grammar's tree."""

    def __init__(self, dosya):
        self.dosya = pathlib.Path(dosya) if dosya else None
        kod_metni = ''.join(inspect.getsource(f) for f in (ayristir, adlar_agactan, ad))
        self.surum = sqlfluff.__version__ + hashlib.sha256(kod_metni.encode('utf-8')).hexdigest()
        self.kayitlar = {}
        if self.dosya and self.dosya.exists():
            try:
                self.kayitlar = json.loads(self.dosya.read_text(encoding='utf-8'))
            except ValueError:
                self.kayitlar = {}

    def anahtar(self, hazir):
        return hashlib.sha256((self.surum + '\0' + hazir).encode('utf-8')).hexdigest()

    def hepsi(self, metinler, isler):
        hazir = {m: hazirla(m) for m in metinler}
        eksik = sorted({h for h in hazir.values() if self.anahtar(h) not in self.kayitlar})
        if eksik:
            if isler > 1 and len(eksik) > 1:
                with multiprocessing.Pool(min(isler, len(eksik))) as havuz:
                    sonuclar = havuz.map(ayristir, eksik, chunksize=1)
            else:
                sonuclar = [ayristir(h) for h in eksik]
            for h, sonuc in zip(eksik, sonuclar):
                self.kayitlar[self.anahtar(h)] = sonuc
            if self.dosya:
                gecici = self.dosya.with_suffix('.tmp')
                gecici.write_text(json.dumps(self.kayitlar), encoding='utf-8')
                os.replace(gecici, self.dosya)
        return {m: self.kayitlar[self.anahtar(h)] for m, h in hazir.items()}


def mssql_dosyalari(kok):
    return sorted(list((kok / 'schema/mssql').rglob('*.sql')) + list((kok / 'schema/oem/mssql').rglob('*.sql')))


def dosyalar(kok, onbellek, isler):
    metinler = {dosya: dosya.read_text(encoding='utf-8') for dosya in mssql_dosyalari(kok)}
    if not metinler:
        return [f'{kok}/schema/mssql: T-SQL dosyası yok']
    sonuclar = onbellek.hepsi(list(metinler.values()), isler)
    return [f'{dosya.relative_to(kok)}: T-SQL olarak ayrıştırılamadı: {sonuclar[metin]["hata"]}'
            for dosya, metin in metinler.items() if sonuclar[metin]['hata']]


def ust_secim(metin):
    """The select list of the script's result set: the last top-level SELECT that is not the
    output values' ("-- OUTPUT"), not an assignment or an INSERT's source, and not a bare
    function call made for its effect (a PostgreSQL script calls its void functions so)."""
    bolumler = re.split(r'\n\s*--\s*OUTPUT\s*\n', metin, flags=re.I)
    govde = kod(bolumler[0])
    secimler = []
    derinlik = 0
    for i, c in enumerate(govde):
        if c == '(':
            derinlik += 1
        elif c == ')':
            derinlik -= 1
        elif derinlik == 0 and re.match(r'SELECT\b', govde[i:i + 7], re.I) and (i == 0 or not govde[i - 1].isalnum()):
            secimler.append(i)
    for bas in reversed(secimler):
        onceki = govde[max(0, bas - 200):bas]
        if re.search(r'\bINTO\b[^;]*\)\s*$', onceki, re.I | re.S) or re.search(r'\bINSERT\b[^;]*$', onceki, re.I | re.S):
            continue
        kalan = govde[bas + 6:]
        liste, derinlik = kalan, 0
        for j, c in enumerate(kalan):
            derinlik += (c == '(') - (c == ')')
            if derinlik == 0 and (c == ';' or re.match(r'FROM\b', kalan[j:j + 5], re.I) and not kalan[j - 1:j].isalnum()):
                liste = kalan[:j]
                break
        if re.search(r'@\w+\s*=', liste) or re.search(r'\bINTO\b', liste, re.I):
            continue
        if re.fullmatch(r'\s*[\w.]+\s*\(\s*\)\s*', liste):
            continue
        return kolonlar(liste)
    return []


def kolonlar(liste):
    parcalar, derinlik, cur = [], 0, ''
    for c in liste:
        if c == '(':
            derinlik += 1
        elif c == ')':
            derinlik -= 1
        if c == ',' and derinlik == 0:
            parcalar.append(cur)
            cur = ''
        else:
            cur += c
    parcalar.append(cur)
    adlar = []
    for p in parcalar:
        p = ' '.join(p.split())
        p = re.sub(r'^(TOP\s*\(?\s*\d+\s*\)?|DISTINCT)\s+', '', p, flags=re.I)
        m = re.search(r'\bAS\s+"?\[?(\w+)\]?"?$', p, re.I) or re.search(r'(\*)$', p) or re.search(r'(?:^|\.)"?(\w+)"?$', p)
        adlar.append(m.group(1).lower() if m else p.lower())
    return adlar


def parametreler_betik(metin):
    m = re.search(r'^--\s*PARAMS\s*:(.*)$', metin, re.M)
    return [p.strip().split()[0].lstrip(':@').lower() for p in m.group(1).split(',') if p.strip()] if m else None


def parametreler_tsql(metin):
    m = re.search(r'CREATE\s+OR\s+ALTER\s+PROCEDURE\s+[\w.]+(.*?)\bAS\s*\n\s*BEGIN', kod(metin), re.S | re.I)
    return [a.lower() for a in re.findall(r'@(\w+)\s+\w', m.group(1))] if m else None


def cikis_degerleri(metin, tsql):
    """The names of the output values: a script's "-- OUTPUT" select list, a T-SQL
    procedure's final one-row result set after its "-- OUTPUT" comment."""
    parca = re.split(r'\n\s*--\s*OUTPUT\b[^\n]*\n', metin, flags=re.I)
    if len(parca) < 2:
        return []
    secim = re.search(r'SELECT\b(.*?)(?:\bFROM\b|;|$)', kod(parca[1]), re.S | re.I)
    return sorted(kolonlar(secim.group(1))) if secim else ['?']


# The sessions the server issues at login: the embedded database is one workstation's own,
# issues none and never calls these, so they are held to the two server trees only.
YALNIZ_SUNUCU = {'ap_OturumBagla', 'ap_OturumCari', 'ap_OturumKapat', 'ap_OturumSuruyor'}


def agaclar(kok):
    hatalar = []
    agac = {'sqlite': kok / 'schema/procedures', 'postgres': kok / 'schema/postgres/procedures',
            'mssql': kok / 'schema/mssql/procedures'}
    adlar = {k: {p.stem for p in v.glob('*.sql')} for k, v in agac.items()}
    hepsi = set().union(*adlar.values())
    if not hepsi:
        return [f'{kok}: prosedür yok']
    for isim in sorted(hepsi):
        kapsam = [k for k in agac if k != 'sqlite' or isim not in YALNIZ_SUNUCU]
        eksik = [k for k in kapsam if isim not in adlar[k]]
        if eksik:
            hatalar.append(f'{isim}: şu ağaçlarda yok: {", ".join(eksik)}')
            continue
        metin = {k: (agac[k] / f'{isim}.sql').read_text(encoding='utf-8') for k in kapsam}
        params = {k: parametreler_tsql(v) if k == 'mssql' else parametreler_betik(v) for k, v in metin.items()}
        if len({tuple(p or []) for p in params.values()}) > 1:
            hatalar.append(f'{isim}: parametreler farklı: {params}')
        sonuc = {k: ust_secim(v) for k, v in metin.items()}
        if len({tuple(v) for v in sonuc.values()}) > 1:
            hatalar.append(f'{isim}: sonuç kolonları farklı: {sonuc}')
        cikti = {k: cikis_degerleri(v, k == 'mssql') for k, v in metin.items()}
        if len({tuple(v) for v in cikti.values()}) > 1:
            hatalar.append(f'{isim}: çıkış değerleri farklı: {cikti}')
    return hatalar


def parantez_ici(metin, bas):
    """The text inside the parenthesis that opens at bas, and the index after it."""
    derinlik = 0
    for i in range(bas, len(metin)):
        derinlik += (metin[i] == '(') - (metin[i] == ')')
        if derinlik == 0:
            return metin[bas + 1:i], i + 1
    return metin[bas + 1:], len(metin)


def ust_duzey_virgul(metin):
    parcalar, derinlik, cur = [], 0, ''
    for c in metin:
        derinlik += (c == '(') - (c == ')')
        if c == ',' and derinlik == 0:
            parcalar.append(cur)
            cur = ''
        else:
            cur += c
    return parcalar + [cur]


KISIT = re.compile(r'\s*(CONSTRAINT|PRIMARY|UNIQUE|INDEX|FOREIGN|CHECK)\b', re.I)


def ddl_adlari(kok):
    """Tables and views the T-SQL schema makes or expects of the ERP, with their columns."""
    tablolar = {}
    for dosya in mssql_dosyalari(kok):
        metin = kod(dosya.read_text(encoding='utf-8'))
        for m in re.finditer(r'CREATE\s+(?:OR\s+ALTER\s+)?(?:TABLE|VIEW)\s+(?:\[?\w+\]?\.)?\[?(\w+)\]?\s*\(', metin, re.I):
            govde, _ = parantez_ici(metin, m.end() - 1)
            tablolar.setdefault(m.group(1).lower(), set()).update(
                ad(s.split()[0]) for s in ust_duzey_virgul(govde) if s.strip() and not KISIT.match(s))
        for m in re.finditer(r'ALTER\s+TABLE\s+(?:\[?\w+\]?\.)?\[?(\w+)\]?\s+ADD\b(.*?)(?:;|\bGO\b)', metin, re.S | re.I):
            tablolar.setdefault(m.group(1).lower(), set()).update(
                ad(s.split()[0]) for s in ust_duzey_virgul(m.group(2)) if s.strip() and not KISIT.match(s))
    for dosya in mssql_dosyalari(kok):
        # The ERP's tables, with the columns the program reads of them.
        for m in re.finditer(r"EXEC\s+dbo\.b2b_ErpBekle\s+N'(\w+)',\s*N'([^']*)'", dosya.read_text(encoding='utf-8')):
            tablolar.setdefault(m.group(1).lower(), set()).update(c.strip().lower() for c in m.group(2).split(','))
    return tablolar


def prosedurler(kok):
    sonuc = {}
    for dosya in list((kok / 'schema/mssql/procedures').glob('*.sql')) + list((kok / 'schema/oem/mssql/procedures').glob('*.sql')):
        sonuc[dosya.stem.lower()] = parametreler_tsql(dosya.read_text(encoding='utf-8')) or []
    return sonuc


def yakalanan_deyimler(klasor):
    """The captured texts, each with the first place in the sources that sent it."""
    deyimler = {}
    for dosya in sorted(pathlib.Path(klasor).glob('*.txt')):
        for kayit in dosya.read_text(encoding='utf-8').split('\x1e'):
            if '\x1f' in kayit:
                yer, metin = kayit.split('\x1f', 1)
                deyimler.setdefault(metin.strip(), yer.strip())
    return deyimler


def ad_denetimi(sonuc, tablolar):
    """The tables, views and columns a parsed statement names that the T-SQL DDL lacks."""
    hatalar = []
    kendi = set(sonuc['kendi'])
    takma = sonuc['takma']
    bilinen = [t for t in sonuc['tablolar'] if t in tablolar]
    for t in sonuc['tablolar']:
        # A name in UPDATE or DELETE may be the alias its FROM gives a table.
        if t not in tablolar and t not in kendi and takma.get(t, t) == t:
            hatalar.append(f'T-SQL şemasında olmayan tablo ya da görünüm {t}')
    kapsam = set().union(*(tablolar[t] for t in bilinen)) if bilinen else set()
    for nitelik, kolon in sonuc['kolonlar']:
        if kolon == '*' or kolon.startswith('@') or kolon in kendi:
            continue
        if nitelik is None:
            if kolon not in kapsam and kolon not in TARIH_PARCALARI:
                hatalar.append(f'deyimin tablolarında olmayan kolon {kolon}')
            continue
        tablo = takma.get(nitelik, nitelik if nitelik in tablolar else None)
        if tablo in tablolar and kolon not in tablolar[tablo]:
            hatalar.append(f'{tablo} tablosunda olmayan kolon {nitelik}.{kolon}')
    return hatalar


def yakalanan(kok, klasor, onbellek, isler):
    deyimler = yakalanan_deyimler(klasor)
    if not deyimler:
        return [f'{klasor}: yakalanmış bir deyim yok']
    tablolar = ddl_adlari(kok)
    procs = prosedurler(kok)
    # The values are bound by name (":NAME"); SQL Server's own texts name them "@NAME".
    tsql = {metin: re.sub(r'(?<![:\w]):(\w+)', r'@\1', metin) for metin in deyimler}
    sonuclar = onbellek.hepsi(sorted(set(tsql.values())), isler)
    hatalar = []
    for metin, yer in sorted(deyimler.items(), key=lambda d: d[1]):
        ozet = f"{yer}: {' '.join(metin.split())[:100]}"
        temiz = kod(metin)
        for desen, isim in YASAK:
            if re.search(desen, temiz, re.I):
                hatalar.append(f'başka bir lehçenin yapısı ({isim}): {ozet}')
        if re.match(r'\s*SET\b', temiz, re.I) and not TSQL_SET.match(temiz):
            hatalar.append(f"T-SQL'de olmayan SET deyimi: {ozet}")
        sonuc = sonuclar[tsql[metin]]
        if sonuc['hata']:
            hatalar.append(f'T-SQL olarak ayrıştırılamadı ({sonuc["hata"]}): {ozet}')
        cagri = re.match(r'\s*EXEC(?:UTE)?\s+(?:dbo\.)?(\w+)(.*)$', temiz, re.S | re.I)
        if cagri:
            isim = cagri.group(1).lower()
            arguman = [a for a in cagri.group(2).split(',') if a.strip()]
            if isim not in procs:
                hatalar.append(f'schema/mssql içinde olmayan prosedür: {ozet}')
            elif len(arguman) > len(procs[isim]):
                hatalar.append(f'{isim} {len(procs[isim])} parametre alır, {len(arguman)} verildi: {ozet}')
            continue
        if not sonuc['hata']:
            hatalar.extend(f'{h}: {ozet}' for h in dict.fromkeys(ad_denetimi(sonuc, tablolar)))
    return hatalar


def main():
    secenekler = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    secenekler.add_argument('komut', choices=['dosyalar', 'agaclar', 'yakalanan'])
    secenekler.add_argument('kok', type=pathlib.Path)
    secenekler.add_argument('klasor', nargs='?')
    secenekler.add_argument('--onbellek')
    secenekler.add_argument('--is', dest='isler', type=int, default=os.cpu_count() or 1)
    arg = secenekler.parse_args()
    onbellek = Onbellek(arg.onbellek)
    if arg.komut == 'dosyalar':
        hatalar = dosyalar(arg.kok, onbellek, arg.isler)
    elif arg.komut == 'agaclar':
        hatalar = agaclar(arg.kok)
    else:
        if not arg.klasor:
            secenekler.error('yakalanan için KLASOR gerekli')
        hatalar = yakalanan(arg.kok, arg.klasor, onbellek, arg.isler)
    for h in hatalar:
        print(h)
    print(f'{len(hatalar)} hata')
    return 1 if hatalar else 0


if __name__ == '__main__':
    sys.exit(main())
