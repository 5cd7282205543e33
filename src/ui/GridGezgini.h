#pragma once

#include <QPersistentModelIndex>
#include <QWidget>

class GridFiltresi;
class QTableView;
class QToolButton;

// The record navigator under a read-only grid: first, previous, next and last row, the
// filter row shown or put away (putting it away shows every row again), and one bookmark
// that finds its row again while the list is not reread.
class GridGezgini : public QWidget {
  Q_OBJECT
public:
  // The filter row is the caller's to place; the navigator shows and hides it.
  GridGezgini(QTableView *grid, GridFiltresi *filtre, QWidget *parent = nullptr);

  void Ilk();
  void Onceki();
  void Sonraki();
  void Son();
  void setFiltreAcik(bool acik);
  void YerImiKoy();
  // Back to the bookmarked row; nothing when there is none, it was reread away or the
  // filter hides it.
  void YerImineGit();

private:
  void satiraGit(int satir);

  QTableView *grid_;
  GridFiltresi *filtre_;
  QToolButton *btnFiltre_;
  // Held on the grid's own model, so the bookmark outlives a change of filter.
  QPersistentModelIndex yerImi_;
};
