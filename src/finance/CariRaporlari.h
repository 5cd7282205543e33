#pragma once

#include "Rapor.h"

class ResultSet;
struct CariKimlik;
struct YaslandirmaTablosu;

// The printed account documents: the statement (current or previous year, whichever
// movements it is given) and the debt-aging report.
namespace CariRaporlari {
Rapor cariHesap(const ResultSet &hareketler, const CariKimlik &cari);
Rapor yaslandirma(const YaslandirmaTablosu &tablo, const CariKimlik &cari);
} // namespace CariRaporlari
