#pragma once

#include <QString>

class QFontMetrics;
class QTableView;

// Makes a list grid readable whatever its data: a number cell stays on one line (a
// wrapped amount splits at its thousands separator), a shown column is at least as wide
// as its widest cell and its caption (columns widen, never narrow), and a caption that still does not fit shows in
// full as the header's hint. The columns follow every new result of the grid's model;
// a grid whose columns are shown or hidden later calls KolonlariSigdir again.
void OkunurGrid(QTableView *grid);
void KolonlariSigdir(QTableView *grid);

// The narrowest width that shows a caption on at most two lines broken at blanks.
int IkiSatirGenisligi(const QFontMetrics &olcu, const QString &metin);
