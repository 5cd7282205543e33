#pragma once

#include "ui/TListeModeli.h"

#include <QString>
#include <QVector>

// A stock state code as the database delivers it; the leading digit orders them from
// best to worst availability.
struct StokDurumKodu {
  QString kod;      // "1VAR", "2KRT", ...
  QString ipucu;    // hint of the result grid
  QString aciklama; // description in the add-to-basket dialog
};

// The six codes of the search, basket, quotations and order balances, best first.
const QVector<StokDurumKodu> &StokDurumKodlari();
// The code's entry; nullptr for a value that is not one of the six codes.
const StokDurumKodu *StokDurumBul(const QString &kod);

// Icon resource of a code; empty for a value that is not a code. The "4SU" disc is blue
// in the grids and dark grey in the search filter and the add-to-basket dialog.
QString StokDurumSimgesi(const QString &kod, bool gri = false);
// A stock-state column of a list grid: the code's icon and hint.
HucreSimgesi StokDurumHucresi(const QString &kod);
// The code's description ("Var", "Kritik", ...) for a list that shows the state as a
// word; a value that is not a code stays as it is.
QString StokDurumAdi(const QString &kod);

// An entry of the stock-state filter of the search: the value passed to the search, its
// description and the code whose icon it carries (the blank first entry has none).
struct StokDurumFiltresi {
  QString deger;
  QString aciklama;
  QString kod;
};
const QVector<StokDurumFiltresi> &StokDurumFiltreleri();

// Campaign kind of a result row: 0 none, 1 net-price campaign, 2 percentage campaign.
QString KampanyaIpucu(int kampanya);
QString KampanyaSimgesi(int kampanya);

// Icons of the result row's flags.
inline const QString ResimSimgesi = QStringLiteral(":/catalogue/resim.svg");
inline const QString MuadilSimgesi = QStringLiteral(":/catalogue/muadil.svg");
inline const QString TamamlayiciSimgesi = QStringLiteral(":/catalogue/tamamlayici.svg");
