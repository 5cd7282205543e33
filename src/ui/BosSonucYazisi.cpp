/*
 * Lays a centred, bold grey label over a grid's viewport and shows it only while the caller's
 * `bos` says the result is empty, asking `bos` again after each reset, insert or remove in the
 * grid's model.
 */
#include "ui/BosSonucYazisi.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QVBoxLayout>

QLabel *BosSonucYazisi(QAbstractItemView *grid, const QString &metin, std::function<bool()> bos) {
  QWidget *alan = grid->viewport();
  auto *yazi = new QLabel(metin, alan);
  yazi->setObjectName(grid->objectName() + QStringLiteral("BosSonuc"));
  yazi->setAlignment(Qt::AlignCenter);
  yazi->setWordWrap(true);
  // The grid's own menu and clicks still work over the text.
  yazi->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont kalin = yazi->font();
  kalin.setPointSizeF(kalin.pointSizeF() * 1.2);
  kalin.setBold(true);
  yazi->setFont(kalin);
  yazi->setStyleSheet(QStringLiteral("QLabel { color: #606060; background: transparent; }"));
  // The layout on the viewport keeps the label filling the visible area, so it stays centred as
  // the grid resizes.
  auto *duzen = new QVBoxLayout(alan);
  duzen->addWidget(yazi);
  // `bos` is not asked here, so the label stays hidden until the model's first reset, insert or
  // remove.
  yazi->hide();
  const auto guncelle = [yazi, bos = std::move(bos)] { yazi->setVisible(bos()); };
  QAbstractItemModel *model = grid->model();
  // The label is the connections' context, so they end when the label is destroyed.
  QObject::connect(model, &QAbstractItemModel::modelReset, yazi, guncelle);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, yazi, guncelle);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, yazi, guncelle);
  return yazi;
}
