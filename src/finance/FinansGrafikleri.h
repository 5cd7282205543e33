#pragma once

#include "finance/CariHareketi.h"

#include <QList>
#include <QPointF>

class QChartView;

// The statement's balance as a line over time, beside its grid.
namespace FinansGrafikleri {
// The balance after each listed movement at the movement's date (x in milliseconds since
// the epoch), in the statement's order.
QList<QPointF> bakiyeSeyri(const QVector<CariHareketi> &hareketler);
// Draws the balance line into the view, replacing the chart it showed; an empty statement
// leaves an empty chart rather than the previous customer's line.
void bakiyeCiz(QChartView *gorunum, const QList<QPointF> &noktalar);
} // namespace FinansGrafikleri
