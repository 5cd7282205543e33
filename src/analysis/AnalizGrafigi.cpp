#include "AnalizGrafigi.h"

#include "TListeModeli.h"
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

void ciz(QChartView *gorunum, const QString &baslik, const QVector<QPair<QString, double>> &veri) {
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
  y->setRange(0, enBuyuk > 0 ? enBuyuk * 1.1 : 1);
  y->setLabelFormat(QStringLiteral("%.0f"));
  grafik->addAxis(y, Qt::AlignLeft);
  seri->attachAxis(y);
  QChart *eski = gorunum->chart();
  gorunum->setChart(grafik);
  delete eski;
}

void grafikKur(TfrmAnalizListesi *liste, const QString &baslik,
               std::function<QVector<QPair<QString, double>>(const TListeModeli &)> veri) {
  auto *gorunum = new QChartView(liste);
  gorunum->setObjectName(QStringLiteral("grafik") + liste->objectName());
  gorunum->setRenderHint(QPainter::Antialiasing);
  gorunum->setMinimumWidth(320);
  liste->yanaEkle(gorunum);
  QObject::connect(liste, &TfrmAnalizListesi::listelendi, gorunum,
                   [gorunum, liste, baslik, veri] { ciz(gorunum, baslik, veri(*liste->model())); });
}
} // namespace

QVector<QPair<QString, double>> AnalizGrafigi::Gruplar(const TListeModeli &model, const QString &etiket,
                                                       const QString &deger, int enFazla) {
  QMap<QString, double> toplamlar;
  for (int i = 0; i < model.rowCount(); ++i)
    toplamlar[model.Satir(i).text(etiket)] += model.Satir(i).real(deger);
  QVector<QPair<QString, double>> liste;
  for (auto it = toplamlar.cbegin(); it != toplamlar.cend(); ++it)
    liste.append({it.key(), it.value()});
  std::stable_sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
  if (liste.size() > enFazla) {
    double diger = 0;
    for (int i = enFazla - 1; i < liste.size(); ++i)
      diger += liste[i].second;
    liste.resize(enFazla - 1);
    liste.append({QStringLiteral("Diğer"), diger});
  }
  return liste;
}

QVector<QPair<QString, double>> AnalizGrafigi::Aylar(const TListeModeli &model, const QString &tarih,
                                                     const QString &deger) {
  QMap<QString, double> aylar;
  for (int i = 0; i < model.rowCount(); ++i) {
    const QDate gun = model.Satir(i).dateTime(tarih).date();
    if (gun.isValid())
      aylar[gun.toString(QStringLiteral("yyyy-MM"))] += model.Satir(i).real(deger);
  }
  QVector<QPair<QString, double>> liste;
  for (auto it = aylar.cbegin(); it != aylar.cend(); ++it)
    liste.append({it.key(), it.value()});
  return liste;
}

void AnalizGrafigi::GrupGrafigi(TfrmAnalizListesi *liste, const QString &baslik, const QString &etiket,
                                const QString &deger) {
  grafikKur(liste, baslik, [etiket, deger](const TListeModeli &m) { return Gruplar(m, etiket, deger, EnFazlaCubuk); });
}

void AnalizGrafigi::AylikGrafik(TfrmAnalizListesi *liste, const QString &baslik, const QString &tarih,
                                const QString &deger) {
  grafikKur(liste, baslik, [tarih, deger](const TListeModeli &m) { return Aylar(m, tarih, deger); });
}
