#pragma once

#include "core/ResultSet.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <vector>

class QChart;
class QChartView;
class QValueAxis;

// The bar charts beside the lists and reports: one bar per label, summed from rows.
namespace AnalizGrafigi {
// Sums of `deger` per value of `etiket`, the largest first, at most `enFazla` bars (the
// rest summed into "Diğer").
QVector<QPair<QString, double>> Gruplar(const std::vector<Row> &satirlar, const QString &etiket, const QString &deger,
                                        int enFazla);
// Sums of `deger` per month ("2026-03") of the date field `tarih`, in calendar order.
QVector<QPair<QString, double>> Aylar(const std::vector<Row> &satirlar, const QString &tarih, const QString &deger);

// What hovering a bar shows: its label and its amount ("BORVEX: 1.234,56").
QString CubukIpucu(const QString &etiket, double deger);
// A value axis writing its numbers with the Turkish thousands separators.
void SayiEkseni(QChart *grafik, QValueAxis *eksen);

// Draws one bar per label into the view, replacing the chart it showed; every label is
// written out in full.
void CubukCiz(QChartView *gorunum, const QString &baslik, const QVector<QPair<QString, double>> &veri);
} // namespace AnalizGrafigi
