/*
 * Turns statement movements into balance-over-time points and draws them as one line series on a
 * QChartView, fitting both axes to the points.
 */
#include "finance/FinansGrafikleri.h"

#include "ui/AnalizGrafigi.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

QList<QPointF> FinansGrafikleri::bakiyeSeyri(const QVector<CariHareketi> &hareketler) {
  QList<QPointF> noktalar;
  for (const CariHareketi &h : hareketler)
    if (h.tarih.isValid())
      noktalar.append(QPointF(double(h.tarih.toMSecsSinceEpoch()), h.bakiye));
  return noktalar;
}

void FinansGrafikleri::bakiyeCiz(QChartView *gorunum, const QList<QPointF> &noktalar) {
  auto *grafik = new QChart;
  grafik->setTitle(QStringLiteral("Bakiye"));
  grafik->legend()->hide();
  auto *seri = new QLineSeries;
  seri->append(noktalar);
  grafik->addSeries(seri);
  auto *x = new QDateTimeAxis;
  x->setFormat(QStringLiteral("dd.MM.yy"));
  x->setLabelsAngle(-60);
  grafik->addAxis(x, Qt::AlignBottom);
  seri->attachAxis(x);
  auto *y = new QValueAxis;
  AnalizGrafigi::SayiEkseni(grafik, y);
  grafik->addAxis(y, Qt::AlignLeft);
  seri->attachAxis(y);
  if (!noktalar.isEmpty()) {
    const auto [enAz, enCok] = std::minmax_element(noktalar.begin(), noktalar.end(),
                                                   [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    // Zero stays in sight, so a balance that changes side crosses a visible line.
    const double alt = std::min(0.0, enAz->y());
    const double ust = std::max(0.0, enCok->y());
    // The margin is 5 % of the span but at least 1. Balances from -200 to 800 give a range of -250
    // to 850; balances from 100 to 300 give -15 to 315.
    const double pay = std::max(1.0, (ust - alt) * 0.05);
    y->setRange(alt - pay, ust + pay);
    // A single movement still needs a time span to place it on.
    const qint64 ilk = qint64(noktalar.first().x());
    const qint64 son = qint64(noktalar.last().x());
    const qint64 gun = 24LL * 3600 * 1000;
    x->setRange(QDateTime::fromMSecsSinceEpoch(ilk - gun), QDateTime::fromMSecsSinceEpoch(son + gun));
  }
  QChart *eski = gorunum->chart();
  // The new chart is set before the old one is deleted, since the view releases ownership of the
  // chart it replaces.
  gorunum->setChart(grafik);
  delete eski;
}
