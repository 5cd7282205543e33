#pragma once

#include <QLineEdit>

class QSortFilterProxyModel;
class QTableView;

// The filter row over a read-only grid: only the rows holding the typed text in some
// column stay. The grid then shows its model through the filter, so whatever works on a
// focused row maps it back with kaynakSatiri first.
class GridFiltresi : public QLineEdit {
  Q_OBJECT
public:
  explicit GridFiltresi(QTableView *grid, QWidget *parent = nullptr);

  QSortFilterProxyModel *suzgec() const { return suzgec_; }
  // The model row of a row the grid shows; -1 for none.
  int kaynakSatiri(int gorunenSatir) const;
  // The model rows the grid shows now, in its order.
  QList<int> gorunenSatirlar() const;

signals:
  // The grid shows other rows: the filter text changed.
  void suzuldu();

private:
  QSortFilterProxyModel *suzgec_;
};
