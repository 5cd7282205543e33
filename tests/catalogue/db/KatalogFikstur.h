#pragma once

#include "core/ResultSet.h"

#include <QString>
#include <QStringList>

class Connection;

// A small catalogue on a fresh database: eight parts whose codes, names, numbers, groups,
// vehicles, stock states, campaigns and groups each let one matching rule show, a dealer
// with discounts and the search-word dictionary.
//
//   KVB-100   FREN BALATASI ÖN      KVB     01/0101 1VAR  FORD FOCUS    100 TL, 2 pictures,
//             maker's number 4 513 208 771, OEM numbers 3X7 615 301 AA and 8812 208 265
//   KVB-1001  BALATALI PABUÇ ARKA   KVB     01/0103 2KRT  FORD FIESTA
//   ANK-200   ŞAFT KAFASI DIŞ       ANKORA  08/0801 3YOL  RENAULT CLIO  percentage campaign 15
//   ANK-201   SAFT KAFASI İÇ        ANKORA  08/0801 4SU   RENAULT MEGANE new
//   TRX-300   DEBRİYAJ SETİ         TREXA   02/0201 5YOK                net-price campaign 500
//   DLF-400   YAĞ FİLTRESİ          DELFA   03/0301 3ARA                withdrawn from dealers
//   DLF-401   HAVA FİLTRESİ         DELFA   03/0302 1VAR                kod_2 X1, OEM number XKVB1002
//   O'NEIL-1  AMORTİSÖR ÖN          ANKORA  04/0401 1VAR                100 TL, maker's number KVB 100
namespace KatalogFikstur {
void doldur(Connection &db);

// The fourteen criteria of the search, empty unless set.
struct Kriter {
  QString metin, marka, cariKod = QStringLiteral("BAYI01"), anaGrup, altGrup1, altGrup2, aracMarka, aracModel, muadil,
                        tamamlayici, stokDurum;
  bool kampanya = false, yeni = false, plasiyer = false;
  // The window of the ordered list: the rows after the first ilk, adet of them (0: all).
  int ilk = 0, adet = 0;
};

// ap_Liste called as the search page calls it.
ResultSet ara(Connection &db, const Kriter &k);
// The stock codes of a result in its order.
QStringList kodlar(const ResultSet &sonuc);
} // namespace KatalogFikstur
