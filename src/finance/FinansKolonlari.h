#pragma once

#include "ui/TListeModeli.h"

// The columns of the finance lists, shared by the pages that show the same list.
namespace FinansKolonlari {
QVector<ListeKolonu> cekSenet();
QVector<ListeKolonu> bankaMakbuz();
QVector<ListeKolonu> babs();
QVector<ListeKolonu> bankaBilgileri();
QVector<ListeKolonu> bolgeYaslandirma();
} // namespace FinansKolonlari
