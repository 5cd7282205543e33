#!/usr/bin/python3
"""Checks of the SQL Server schema and of the program's statements that need no server.

  dosyalar KOK                 every file of schema/mssql and schema/oem/mssql parses as T-SQL
  agaclar KOK                  the three procedure trees hold the same procedures, parameters
                               and result columns
  yakalanan KOK KLASOR         every statement the tests captured parses as T-SQL, has no
                               construct of another dialect, calls procedures of schema/mssql
                               with at most their parameters and names tables the T-SQL DDL has
Exits 1 with one line per fault.
"""
import pathlib
import re
import sys

import sqlfluff

YASAK = [(r'\bLIMIT\s+\d', 'LIMIT'), (r'\|\|', '||'), (r'\bIFNULL\s*\(', 'IFNULL'), (r'\bON\s+CONFLICT\b', 'ON CONFLICT'),
         (r'::', '::'), (r'\bILIKE\b', 'ILIKE'), (r'\bRETURNING\b', 'RETURNING'), (r'\bGROUP_CONCAT\s*\(', 'GROUP_CONCAT'),
         (r'\bNOW\s*\(\s*\)', 'NOW()'), (r'\bset_config\s*\(', 'set_config'), (r'\bAUTOINCREMENT\b', 'AUTOINCREMENT'),
         (r'\bPRAGMA\b', 'PRAGMA'), (r'\bSERIAL\b', 'SERIAL')]
TSQL_SET = re.compile(r'^\s*SET\s+(@|NOCOUNT\b|XACT_ABORT\b|LOCK_TIMEOUT\b|TRANSACTION\s+ISOLATION\b|DEADLOCK_PRIORITY\b'
                      r'|ANSI_|QUOTED_IDENTIFIER\b|DATEFIRST\b|DATEFORMAT\b|LANGUAGE\b)', re.I)


def kod(metin):
    """The text without its literals and comments (a literal stays as '')."""
    return re.sub(r"--[^\n]*|/\*.*?\*/|N?'(?:[^']|'')*'", "''", metin, flags=re.S)


def ayristirir(metin):
    try:
        sqlfluff.parse(metin, dialect='tsql')
        return None
    except Exception as hata:  # sqlfluff's parse error names the unparsable place
        return str(hata).splitlines()[0][:200]


def mssql_dosyalari(kok):
    return sorted(list((kok / 'schema/mssql').rglob('*.sql')) + list((kok / 'schema/oem/mssql').rglob('*.sql')))


def dosyalar(kok):
    hatalar = []
    for dosya in mssql_dosyalari(kok):
        hata = ayristirir(dosya.read_text(encoding='utf-8'))
        if hata:
            hatalar.append(f'{dosya.relative_to(kok)}: T-SQL olarak ayrıştırılamadı: {hata}')
    return hatalar


def ust_secim(metin):
    """The select list of the script's result set: the last top-level SELECT that is not the
    output values' ("-- OUTPUT") and not an assignment or an INSERT's source."""
    bolumler = re.split(r'\n\s*--\s*OUTPUT\s*\n', metin, flags=re.I)
    govde = kod(bolumler[0])
    secimler = []
    derinlik = 0
    i = 0
    while i < len(govde):
        c = govde[i]
        if c == '(':
            derinlik += 1
        elif c == ')':
            derinlik -= 1
        elif derinlik == 0 and re.match(r'SELECT\b', govde[i:i + 7], re.I) and (i == 0 or not govde[i - 1].isalnum()):
            secimler.append(i)
        i += 1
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


def agaclar(kok):
    hatalar = []
    agac = {'sqlite': kok / 'schema/procedures', 'postgres': kok / 'schema/postgres/procedures',
            'mssql': kok / 'schema/mssql/procedures'}
    adlar = {k: {p.stem for p in v.glob('*.sql')} for k, v in agac.items()}
    hepsi = set().union(*adlar.values())
    for ad in sorted(hepsi):
        eksik = [k for k in agac if ad not in adlar[k]]
        if eksik:
            hatalar.append(f'{ad}: şu ağaçlarda yok: {", ".join(eksik)}')
            continue
        metin = {k: (agac[k] / f'{ad}.sql').read_text(encoding='utf-8') for k in agac}
        params = {'sqlite': parametreler_betik(metin['sqlite']), 'postgres': parametreler_betik(metin['postgres']),
                  'mssql': parametreler_tsql(metin['mssql'])}
        if len({tuple(p or []) for p in params.values()}) > 1:
            hatalar.append(f'{ad}: parametreler farklı: {params}')
        sonuc = {k: ust_secim(v) for k, v in metin.items()}
        if len({tuple(v) for v in sonuc.values()}) > 1:
            hatalar.append(f'{ad}: sonuç kolonları farklı: {sonuc}')
        cikti = {k: ('-- OUTPUT' in v.upper()) for k, v in metin.items()}
        if len(set(cikti.values())) > 1:
            hatalar.append(f'{ad}: çıkış değerleri yalnız bazı ağaçlarda: {cikti}')
    return hatalar


def ddl_adlari(kok):
    """Tables, views and functions the T-SQL schema makes or expects, with their columns."""
    tablolar = {}
    for dosya in mssql_dosyalari(kok):
        metin = dosya.read_text(encoding='utf-8')
        for m in re.finditer(r'CREATE\s+(?:OR\s+ALTER\s+)?(TABLE|VIEW|FUNCTION)\s+(?:dbo|b2b)\.(\w+)\s*\((.*?)\)\s*\n?\s*(AS|RETURNS|;)',
                             metin, re.S | re.I):
            govde = kod(m.group(3))
            sutunlar = {s.strip().split()[0].strip('[]').lower() for s in re.split(r',\s*\n|,\s', govde)
                        if s.strip() and re.match(r'\s*[\[\w]', s)}
            tablolar.setdefault(m.group(2).lower(), set()).update(sutunlar)
        for m in re.finditer(r"ALTER\s+TABLE\s+dbo\.(\w+)\s+ADD\b(.*?);", metin, re.S | re.I):
            tablolar.setdefault(m.group(1).lower(), set()).update(
                s.strip().split()[0].lower() for s in kod(m.group(2)).split(',\n') if s.strip())
        for m in re.finditer(r"EXEC\s+dbo\.b2b_ErpBekle\s+N'(\w+)',\s*N'([^']*)'", metin):
            tablolar.setdefault(m.group(1).lower(), set()).update(c.strip().lower() for c in m.group(2).split(','))
    return tablolar


def prosedurler(kok):
    sonuc = {}
    for dosya in list((kok / 'schema/mssql/procedures').glob('*.sql')) + list((kok / 'schema/oem/mssql/procedures').glob('*.sql')):
        sonuc[dosya.stem.lower()] = parametreler_tsql(dosya.read_text(encoding='utf-8')) or []
    return sonuc


def yakalanan(kok, klasor):
    metinler = set()
    for dosya in pathlib.Path(klasor).glob('*.txt'):
        for kayit in dosya.read_text(encoding='utf-8').split('\x1e'):
            if kayit.strip():
                metinler.add(kayit.strip())
    if not metinler:
        return [f'{klasor}: yakalanmış bir deyim yok']
    tablolar = ddl_adlari(kok)
    procs = prosedurler(kok)
    hatalar = []
    for metin in sorted(metinler):
        ozet = ' '.join(metin.split())[:120]
        temiz = kod(metin)
        for desen, ad in YASAK:
            if re.search(desen, temiz, re.I):
                hatalar.append(f'başka bir lehçenin yapısı ({ad}): {ozet}')
        if re.match(r'\s*SET\b', temiz, re.I) and not TSQL_SET.match(temiz):
            hatalar.append(f"T-SQL'in olmayan SET deyimi: {ozet}")
        cagri = re.match(r'\s*EXEC(?:UTE)?\s+(?:dbo\.)?(\w+)(.*)$', temiz, re.S | re.I)
        if cagri:
            ad = cagri.group(1).lower()
            arguman = [a for a in cagri.group(2).split(',') if a.strip()]
            if ad not in procs:
                hatalar.append(f'schema/mssql içinde olmayan prosedür: {ozet}')
            elif len(arguman) > len(procs[ad]):
                hatalar.append(f'{ad} {len(procs[ad])} parametre alır, {len(arguman)} verildi: {ozet}')
            continue
        # Names after FROM, JOIN, INTO and UPDATE must be objects of the schema (or the
        # table a statement names by a value it was given, checked by the program).
        for m in re.finditer(r'\b(?:FROM|JOIN|INTO|UPDATE)\s+(?:dbo\.)?\[?([A-Za-z_]\w*)\]?', temiz, re.I):
            ad = m.group(1).lower()
            if ad not in tablolar and ad not in ('select', 'set', 'where', 'values'):
                hatalar.append(f'T-SQL şemasında olmayan tablo ya da görünüm {m.group(1)}: {ozet}')
        ekle = re.search(r'\bINSERT\s+INTO\s+(?:dbo\.)?(\w+)\s*\(([^)]*)\)', temiz, re.I)
        if ekle and ekle.group(1).lower() in tablolar:
            for sutun in ekle.group(2).split(','):
                if sutun.strip().strip('[]').lower() not in tablolar[ekle.group(1).lower()]:
                    hatalar.append(f'{ekle.group(1)} tablosunda olmayan kolon {sutun.strip()}: {ozet}')
        hata = ayristirir(metin.replace(':', '@') if False else re.sub(r':(\w+)', r'@\1', metin))
        if hata:
            hatalar.append(f'T-SQL olarak ayrıştırılamadı ({hata}): {ozet}')
    return hatalar


def main():
    komut, kok = sys.argv[1], pathlib.Path(sys.argv[2])
    if komut == 'dosyalar':
        hatalar = dosyalar(kok)
    elif komut == 'agaclar':
        hatalar = agaclar(kok)
    else:
        hatalar = yakalanan(kok, sys.argv[3])
    for h in hatalar:
        print(h)
    print(f'{len(hatalar)} hata')
    return 1 if hatalar else 0


if __name__ == '__main__':
    sys.exit(main())
