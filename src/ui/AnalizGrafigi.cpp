#include "ui/AnalizGrafigi.h"

#include "core/Bicim.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLocale>
#include <QMap>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace {
// Room for one upright label per bar, so that no two labels overlap.
constexpr int CubukBasinaGenislik = 18;
constexpr int EnAzGenislik = 320;

} // namespace

QString AnalizGrafigi::CubukIpucu(const QString &etiket, double deger) {
  return etiket + QStringLiteral(": ") + Bicim::tutar(deger);
}

void AnalizGrafigi::SayiEkseni(QChart *grafik, QValueAxis *eksen) {
  // The axis writes its numbers through the chart's locale: "4.738.286", not "4738286".
  grafik->setLocalizeNumbers(true);
  grafik->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
  eksen->setLabelFormat(QStringLiteral("%.0f"));
}

void AnalizGrafigi::CubukCiz(QChartView *gorunum, const QString &baslik, const QVector<QPair<QString, double>> &veri) {
  auto *grafik = new QChart;
  grafik->setTitle(baslik);
  grafik->legend()->hide();
  auto *set = new QBarSet(baslik);
  QStringList etiketler;
  double enBuyuk = 0;
  for (const auto &[etiket, deger] : veri) {
    *set << deger;
    // The axis reads its labels as rich text.
    etiketler.append(etiket.toHtmlEscaped());
    enBuyuk = std::max(enBuyuk, deger);
  }
  // Hovering a bar names it with its amount, also where a label is hard to read.
  QObject::connect(set, &QBarSet::hovered, gorunum, [veri](bool uzerinde, int sira) {
    if (uzerinde && sira >= 0 && sira < veri.size())
      QToolTip::showText(QCursor::pos(), CubukIpucu(veri.at(sira).first, veri.at(sira).second));
    else
      QToolTip::hideText();
  });
  auto *seri = new QBarSeries;
  seri->append(set);
  grafik->addSeries(seri);
  // Upright labels written out in full: a slanted label was cut to its first letter
  // ("A…") once the bars grew narrow. The view is made wide enough for one line each.
  auto *x = new QBarCategoryAxis;
  x->append(etiketler);
  x->setLabelsAngle(-90);
  x->setTruncateLabels(false);
  grafik->addAxis(x, Qt::AlignBottom);
  seri->attachAxis(x);
  auto *y = new QValueAxis;
  y->setRange(0, enBuyuk > 0 ? enBuyuk * 1.1 : 1);
  SayiEkseni(grafik, y);
  grafik->addAxis(y, Qt::AlignLeft);
  seri->attachAxis(y);
  gorunum->setMinimumWidth(std::max(EnAzGenislik, 100 + CubukBasinaGenislik * int(veri.size())));
  QChart *eski = gorunum->chart();
  gorunum->setChart(grafik);
  delete eski;
}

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
    if (gun.isValid())
      aylar[gun.toString(QStringLiteral("yyyy-MM"))] += r.real(deger);
  }
  QVector<QPair<QString, double>> liste;
  for (auto it = aylar.cbegin(); it != aylar.cend(); ++it)
    liste.append({it.key(), it.value()});
  return liste;
}
