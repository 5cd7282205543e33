#pragma once

#include <QString>

class TfrmAnalizListesi;

// A bar chart beside an analysis list: one bar per label, from the rows the list's grid
// shows now, drawn again every time the list is read, so the chart follows the list's
// inputs and its filter.
namespace ListeGrafigi {
// The `deger` sums per value of `etiket`, the largest bars first.
void GrupGrafigi(TfrmAnalizListesi *liste, const QString &baslik, const QString &etiket, const QString &deger);
// The `deger` sums per month of the date field `tarih`.
void AylikGrafik(TfrmAnalizListesi *liste, const QString &baslik, const QString &tarih, const QString &deger);
} // namespace ListeGrafigi
