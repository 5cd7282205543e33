#pragma once

#include "finance/CariHareketi.h"
#include "reports/Rapor.h"

struct CariKimlik;
struct CariToplamlari;
struct YaslandirmaTablosu;

// The printed account documents: the statement, the previous year's statement and the
// debt-aging report.
namespace CariRaporlari {
// Every movement with the totals the statement page shows under its list.
Rapor cariHesap(const QVector<CariHareketi> &hareketler, const CariKimlik &cari, const CariToplamlari &toplamlar);
// The movements of the year `yil`, after the balance carried over from the years before
// (`devir`, positive while the customer owed); the totals are the year's with the
// carried-over balance, so they end on the balance of the last movement.
Rapor oncekiSene(const QVector<CariHareketi> &hareketler, const CariKimlik &cari, int yil, double devir);
Rapor yaslandirma(const YaslandirmaTablosu &tablo, const CariKimlik &cari);
} // namespace CariRaporlari
