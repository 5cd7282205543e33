#include "ui/OkunurGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

#include <algorithm>

namespace {

class HucreDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  void initStyleOption(QStyleOptionViewItem *secenek, const QModelIndex &hucre) const override {
    QStyledItemDelegate::initStyleOption(secenek, hucre);
    // Numbers are the right-aligned cells; texts may still wrap onto a second line.
    if (secenek->displayAlignment.testFlag(Qt::AlignRight))
      secenek->features &= ~QStyleOptionViewItem::WrapText;
  }
};

bool BaslikKirilir(const QAbstractItemModel &model, int kolon) {
  const QVariant hiza = model.headerData(kolon, Qt::Horizontal, Qt::TextAlignmentRole);
  return hiza.isValid() && (hiza.toInt() & Qt::TextWordWrap);
}

int BaslikGenisligi(const QTableView &grid, int kolon) {
  const QHeaderView &baslik = *grid.horizontalHeader();
  const QString metin = grid.model()->headerData(kolon, Qt::Horizontal).toString();
  if (metin.isEmpty())
    return 0;
  const QFontMetrics olcu(baslik.font());
  const int bosluk = 2 * baslik.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &baslik) + 4;
  return (BaslikKirilir(*grid.model(), kolon) ? IkiSatirGenisligi(olcu, metin) : olcu.horizontalAdvance(metin)) +
         bosluk;
}

// Shows a cut caption in full when the model gives the header no hint of its own.
class BaslikIpucu : public QObject {
public:
  explicit BaslikIpucu(QTableView *grid) : QObject(grid), grid_(grid) {}

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override {
    if (olay->type() != QEvent::ToolTip || !grid_ || !grid_->model())
      return false;
    const QHeaderView *baslik = grid_->horizontalHeader();
    const auto *yardim = static_cast<QHelpEvent *>(olay);
    const int kolon = baslik->logicalIndexAt(yardim->pos());
    if (kolon < 0 || grid_->model()->headerData(kolon, Qt::Horizontal, Qt::ToolTipRole).isValid())
      return false;
    if (BaslikGenisligi(*grid_, kolon) <= baslik->sectionSize(kolon))
      return false;
    QToolTip::showText(yardim->globalPos(), grid_->model()->headerData(kolon, Qt::Horizontal).toString(),
                       qobject_cast<QWidget *>(nesne));
    return true;
  }

private:
  QPointer<QTableView> grid_;
};

} // namespace

int IkiSatirGenisligi(const QFontMetrics &olcu, const QString &metin) {
  int enDar = olcu.horizontalAdvance(metin);
  for (qsizetype yer = metin.indexOf(QLatin1Char(' ')); yer >= 0; yer = metin.indexOf(QLatin1Char(' '), yer + 1))
    enDar = qMin(enDar, qMax(olcu.horizontalAdvance(metin.left(yer)), olcu.horizontalAdvance(metin.mid(yer + 1))));
  return enDar;
}

void KolonlariSigdir(QTableView *grid) {
  const QAbstractItemModel *model = grid->model();
  if (!model)
    return;
  // Columns only widen: a column keeps the width it was designed with, or the user gave it,
  // whenever that is enough.
  for (int kolon = 0; kolon < model->columnCount(); ++kolon)
    if (!grid->isColumnHidden(kolon))
      grid->setColumnWidth(kolon, std::max({grid->columnWidth(kolon),
                                            static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(kolon),
                                            BaslikGenisligi(*grid, kolon)}));
}

void OkunurGrid(QTableView *grid) {
  grid->setItemDelegate(new HucreDelegate(grid));
  // The cells measured for a column's width are the visible ones: a long list would
  // otherwise have its first thousand rows laid out on every change.
  grid->horizontalHeader()->setResizeContentsPrecision(0);
  grid->verticalHeader()->setResizeContentsPrecision(0);
  grid->horizontalHeader()->viewport()->installEventFilter(new BaslikIpucu(grid));
  KolonlariSigdir(grid);
  QAbstractItemModel *model = grid->model();
  const auto sigdir = [grid] { KolonlariSigdir(grid); };
  QObject::connect(model, &QAbstractItemModel::modelReset, grid, sigdir);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, sigdir);
  QObject::connect(model, &QAbstractItemModel::columnsInserted, grid, sigdir);
  QObject::connect(model, &QAbstractItemModel::headerDataChanged, grid, sigdir);
}
