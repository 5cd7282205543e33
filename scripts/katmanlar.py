#!/usr/bin/env python3
"""Checks that every module reaches only modules below it.

The order is that of the add_subdirectory lines in the top CMakeLists.txt, from the
bottom of the dependency order to the top. A module may include and link only modules
listed before it; an include must also name a module its library links (directly or
through the public links of what it links), or the include compiles only by accident of
the shared include root. Prints each violation and exits 1 when there is one.
"""
import pathlib
import re
import sys

KOK = pathlib.Path(__file__).resolve().parent.parent
ALT_KLASOR = re.compile(r"^\s*add_subdirectory\(\s*([\w/]+)\s*\)", re.M)
BAGLANTI = re.compile(r"target_link_libraries\(\s*([\w-]+)((?:[^()]|\([^()]*\))*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([\w-]+)/[^"]+"', re.M)
KAYNAK_UZANTILARI = {".h", ".hpp", ".cpp", ".cc"}


def moduller():
    """The modules in dependency order: folder, name and the targets that are the module."""
    sira = []
    for klasor in ALT_KLASOR.findall((KOK / "CMakeLists.txt").read_text(encoding="utf-8")):
        cmake = KOK / klasor / "CMakeLists.txt"
        if not cmake.is_file() or klasor in ("tests", "bench", "fuzz"):
            continue
        metin = cmake.read_text(encoding="utf-8")
        hedefler = set(re.findall(r"(?:qt_)?add_library\(\s*([\w-]+)", metin))
        sira.append((klasor, pathlib.PurePath(klasor).name, hedefler, metin))
    return sira


def baglantilar(metin, hedefler):
    """(target, PUBLIC?) of every library the module's own targets link."""
    sonuc = []
    for hedef, govde in BAGLANTI.findall(metin):
        if hedef not in hedefler:
            continue
        kapsam = "PUBLIC"
        for parca in govde.split():
            if parca in ("PUBLIC", "PRIVATE", "INTERFACE"):
                kapsam = parca
            else:
                sonuc.append((parca, kapsam != "PRIVATE"))
    return sonuc


def main():
    sira = moduller()
    konum = {ad: i for i, (_, ad, _, _) in enumerate(sira)}
    hedef_modulu = {h: ad for _, ad, hedefler, _ in sira for h in hedefler}
    bagli = {}
    acik = {}
    hatalar = []
    for klasor, ad, hedefler, metin in sira:
        bagli[ad], acik[ad] = set(), set()
        for hedef, herkese in baglantilar(metin, hedefler):
            modul = hedef_modulu.get(hedef)
            if modul is None or modul == ad:
                continue
            bagli[ad].add(modul)
            if herkese:
                acik[ad].add(modul)
            if konum[modul] > konum[ad]:
                hatalar.append(f"{klasor}/CMakeLists.txt: {ad} links {modul}, which is above it")

    def erisilen(ad):
        gorulen, bekleyen = set(), list(bagli[ad])
        while bekleyen:
            m = bekleyen.pop()
            if m not in gorulen:
                gorulen.add(m)
                bekleyen.extend(acik.get(m, ()))
        return gorulen

    for klasor, ad, _, _ in sira:
        ulasilir = erisilen(ad)
        for dosya in sorted((KOK / klasor).rglob("*")):
            if dosya.suffix not in KAYNAK_UZANTILARI:
                continue
            metin = dosya.read_text(encoding="utf-8")
            for eslesme in INCLUDE.finditer(metin):
                modul = eslesme.group(1)
                if modul not in konum or modul == ad:
                    continue
                yer = f"{dosya.relative_to(KOK)}:{metin.count(chr(10), 0, eslesme.start()) + 1}"
                if konum[modul] > konum[ad]:
                    hatalar.append(f"{yer}: {ad} includes {modul}, which is above it")
                elif modul not in ulasilir:
                    hatalar.append(f"{yer}: {ad} includes {modul} without linking it")

    for hata in hatalar:
        print(hata)
    if hatalar:
        print(f"katmanlar: {len(hatalar)} violation(s) of the module order in CMakeLists.txt")
        return 1
    print(f"katmanlar: {len(sira)} modules, each reaching only modules below it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
