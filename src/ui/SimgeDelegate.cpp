/*
 * Paints an icon cell in two passes. First the style draws the usual background and selection with
 * the icon and text removed. Then the decoration pixmap is drawn centred in the cell at its own
 * size.
 */
#include "ui/SimgeDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

void SimgeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
  QStyleOptionViewItem secenek = option;
  initStyleOption(&secenek, index);
  secenek.icon = QIcon();
  secenek.features &= ~QStyleOptionViewItem::HasDecoration;
  secenek.text.clear();
  const QStyle *stil = secenek.widget ? secenek.widget->style() : QApplication::style();
  stil->drawControl(QStyle::CE_ItemViewItem, &secenek, painter, secenek.widget);

  const QPixmap simge = index.data(Qt::DecorationRole).value<QPixmap>();
  if (simge.isNull())
    return;
  QRect alan(QPoint(), simge.deviceIndependentSize().toSize());
  alan.moveCenter(option.rect.center());
  painter->drawPixmap(alan, simge);
}
