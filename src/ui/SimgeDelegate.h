#pragma once

#include <QStyledItemDelegate>

// Draws a cell's icon centred and without text, over the cell's usual background and
// selection, for the grid's icon columns.
class SimgeDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
