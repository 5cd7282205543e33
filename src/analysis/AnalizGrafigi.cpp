/*
 * Turns the rows an analysis list is showing into bar charts drawn beside the list. grafikKur adds
 * a chart view to the list and redraws it each time the list reports a listing, passing the
 * visible rows through a data function. Gruplar sums a value per label and keeps the largest
 * groups, while Aylar sums it per calendar month. CubukCiz builds a fresh chart from the label and
 * value pairs and swaps it into the view.
 */
#include "AnalizGrafigi.h"

#include "TfrmAnalizListesi.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QMap>
#include <QValueAxis>

#include <algorithm>
#include <functional>

namespace {
// Enough bars to read at the chart's width beside a grid.
constexpr int EnFazlaCubuk = 10;

} // namespace

void AnalizGrafigi::CubukCiz(QChartView *gorunum, const QString &baslik, const QVector<QPair<QString, double>> &veri) {
  auto *grafik = new QChart;
  grafik->setTitle(baslik);
  grafik->legend()->hide();
  auto *set = new QBarSet(baslik);
  QStringList etiketler;
  double enBuyuk = 0;
  for (const auto &[etiket, deger] : veri) {
    *set << deger;
    etiketler.append(etiket);
    enBuyuk = std::max(enBuyuk, deger);
  }
  auto *seri = new QBarSeries;
  seri->append(set);
  grafik->addSeries(seri);
  auto *x = new QBarCategoryAxis;
  x->append(etiketler);
  x->setLabelsAngle(-60);
  grafik->addAxis(x, Qt::AlignBottom);
  seri->attachAxis(x);
  auto *y = new QValueAxis;
  // Leaves 10% headroom above the tallest bar, so 200 gives an axis of 0 to 220. With no positive
  // value the axis runs 0 to 1, so its range is never empty.
  y->setRange(0, enBuyuk > 0 ? enBuyuk * 1.1 : 1);
  y->setLabelFormat(QStringLiteral("%.0f"));
  grafik->addAxis(y, Qt::AlignLeft);
  seri->attachAxis(y);
  // setChart hands the previous chart back instead of deleting it, so it is deleted here after the
  // swap.
  QChart *eski = gorunum->chart();
  gorunum->setChart(grafik);
  delete eski;
}

namespace {

void grafikKur(TfrmAnalizListesi *liste, const QString &baslik,
               const std::function<QVector<QPair<QString, double>>(const std::vector<Row> &)> &veri) {
  auto *gorunum = new QChartView(liste);
  gorunum->setObjectName(QStringLiteral("grafik") + liste->objectName());
  gorunum->setRenderHint(QPainter::Antialiasing);
  gorunum->setMinimumWidth(320);
  liste->yanaEkle(gorunum);
  // The view is the connection's context, so the redraw ends with the view. Each redraw reads the
  // rows visible at the time of that listing.
  QObject::connect(liste, &TfrmAnalizListesi::listelendi, gorunum, [gorunum, liste, baslik, veri] {
    AnalizGrafigi::CubukCiz(gorunum, baslik, veri(liste->gorunenSatirlar()));
  });
}
} // namespace

QVector<QPair<QString, double>> AnalizGrafigi::Gruplar(const std::vector<Row> &satirlar, const QString &etiket,
                                                       const QString &deger, int enFazla) {
  QMap<QString, double> toplamlar;
  for (const Row &r : satirlar)
    toplamlar[r.text(etiket)] += r.real(deger);
  QVector<QPair<QString, double>> liste;
  for (auto it = toplamlar.cbegin(); it != toplamlar.cend(); ++it)
    liste.append({it.key(), it.value()});
  // Largest first; equal amounts keep their labels' order.
  std::sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  // Over the limit, the first enFazla - 1 groups stay and the rest merge into one Diğer bar. With
  // a limit of 10 and 14 groups, 9 stay and the tenth bar sums groups 10 to 14.
  if (liste.size() > enFazla) {
    double diger = 0;
    for (int i = enFazla - 1; i < liste.size(); ++i)
      diger += liste[i].second;
    liste.resize(enFazla - 1);
    liste.append({QStringLiteral("Diğer"), diger});
  }
  return liste;
}

QVector<QPair<QString, double>> AnalizGrafigi::Aylar(const std::vector<Row> &satirlar, const QString &tarih,
                                                     const QString &deger) {
  QMap<QString, double> aylar;
  for (const Row &r : satirlar) {
    const QDate gun = r.dateTime(tarih).date();
    // The yyyy-MM key makes QMap's sorted order chronological. Rows without a valid date are left
    // out.
    if (gun.isValid())
      aylar[gun.toString(QStringLiteral("yyyy-MM"))] += r.real(deger);
  }
  QVector<QPair<QString, double>> liste;
  for (auto it = aylar.cbegin(); it != aylar.cend(); ++it)
    liste.append({it.key(), it.value()});
  return liste;
}

void AnalizGrafigi::GrupGrafigi(TfrmAnalizListesi *liste, const QString &baslik, const QString &etiket,
                                const QString &deger) {
  grafikKur(liste, baslik,
            [etiket, deger](const std::vector<Row> &r) { return Gruplar(r, etiket, deger, EnFazlaCubuk); });
}

void AnalizGrafigi::AylikGrafik(TfrmAnalizListesi *liste, const QString &baslik, const QString &tarih,
                                const QString &deger) {
  grafikKur(liste, baslik, [tarih, deger](const std::vector<Row> &r) { return Aylar(r, tarih, deger); });
}
