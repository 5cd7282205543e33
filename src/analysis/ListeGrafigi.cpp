/*
 * Attaches a bar chart to an analysis list: grafikKur puts a QChartView beside the list's grid and
 * redraws it on each listelendi signal from the rows the grid shows at that moment. The two public
 * functions only choose how those rows become bars, either grouped by a label field or by month.
 */
#include "analysis/ListeGrafigi.h"

#include "analysis/TfrmAnalizListesi.h"
#include "ui/AnalizGrafigi.h"

#include <QChartView>

#include <functional>

namespace {
// Enough bars to read at the chart's width beside a grid.
constexpr int EnFazlaCubuk = 10;

// The view is a child of the list and the connection's context object, so the redraw connection
// ends when the view or the list is destroyed.
void grafikKur(TfrmAnalizListesi *liste, const QString &baslik,
               const std::function<QVector<QPair<QString, double>>(const std::vector<Row> &)> &veri) {
  auto *gorunum = new QChartView(liste);
  gorunum->setObjectName(QStringLiteral("grafik") + liste->objectName());
  gorunum->setRenderHint(QPainter::Antialiasing);
  liste->yanaEkle(gorunum);
  QObject::connect(liste, &TfrmAnalizListesi::listelendi, gorunum, [gorunum, liste, baslik, veri] {
    AnalizGrafigi::CubukCiz(gorunum, baslik, veri(liste->gorunenSatirlar()));
  });
}
} // namespace

void ListeGrafigi::GrupGrafigi(TfrmAnalizListesi *liste, const QString &baslik, const QString &etiket,
                               const QString &deger) {
  grafikKur(liste, baslik, [etiket, deger](const std::vector<Row> &r) {
    // The bar limit EnFazlaCubuk is passed to Gruplar together with the label and value fields.
    return AnalizGrafigi::Gruplar(r, etiket, deger, EnFazlaCubuk);
  });
}

void ListeGrafigi::AylikGrafik(TfrmAnalizListesi *liste, const QString &baslik, const QString &tarih,
                               const QString &deger) {
  grafikKur(liste, baslik, [tarih, deger](const std::vector<Row> &r) { return AnalizGrafigi::Aylar(r, tarih, deger); });
}
