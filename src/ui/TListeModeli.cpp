/*
 * A read-only list model over a result set whose columns each carry a source field, caption,
 * format and width. Ac and Kapat replace the result with a full reset and drop the check-mark
 * edits. data formats each cell by its column's format, alternates the two row colours, and
 * supplies icons and tips for icon columns. The only editable state is the check mark, kept per
 * row apart from the result. ListeGridi builds a grid over the model with the columns' widths.
 */
#include "ui/TListeModeli.h"

#include "core/Bicim.h"
#include "ui/OkunurGrid.h"
#include "ui/SvgSimge.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableView>

namespace {
constexpr int SimgeBoyu = 16;
}

TListeModeli::TListeModeli(QVector<ListeKolonu> kolonlar, QObject *parent)
    : QAbstractTableModel(parent), kolonlar_(std::move(kolonlar)) {}

void TListeModeli::Ac(ResultSet sonuc) {
  beginResetModel();
  sonuc_ = std::move(sonuc);
  acik_ = true;
  // Edited check marks refer to row numbers of the previous result, so they are cleared with it.
  degisenler_.clear();
  endResetModel();
}

void TListeModeli::Kapat() {
  beginResetModel();
  sonuc_ = ResultSet();
  acik_ = false;
  degisenler_.clear();
  endResetModel();
}

int TListeModeli::KolonSirasi(const QString &ad) const {
  for (int i = 0; i < kolonlar_.size(); ++i)
    if (kolonlar_.at(i).ad == ad)
      return i;
  return -1;
}

void TListeModeli::KolonEkle(const ListeKolonu &kolon) {
  const int yer = int(kolonlar_.size());
  beginInsertColumns({}, yer, yer);
  kolonlar_.append(kolon);
  endInsertColumns();
}

void TListeModeli::setBaslik(int kolon, const QString &baslik) {
  kolonlar_[kolon].baslik = baslik;
  emit headerDataChanged(Qt::Horizontal, kolon, kolon);
}

void TListeModeli::setSatirRenkleri(const QColor &ilk, const QColor &sonraki) {
  ilkSatir_ = ilk;
  sonrakiSatir_ = sonraki;
  // An empty model sends no change, since index(rowCount() - 1, ...) would not be valid.
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

// Onay reads only the first Onay column's field, and the marks are keyed by row alone, so a second
// Onay column shows the same marks.
int TListeModeli::onayKolonu() const {
  for (int i = 0; i < kolonlar_.size(); ++i)
    if (kolonlar_.at(i).bicim == HucreBicimi::Onay)
      return i;
  return -1;
}

bool TListeModeli::Onay(int satir) const {
  // A mark the user set overrides the stored value; otherwise the row is checked only when the
  // field holds 1.
  if (const auto degisen = degisenler_.constFind(satir); degisen != degisenler_.cend())
    return *degisen;
  const int kolon = onayKolonu();
  return kolon >= 0 && sonuc_.row(satir).integer(kolonlar_.at(kolon).alan) == 1;
}

int TListeModeli::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : sonuc_.size(); }

int TListeModeli::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(kolonlar_.size()); }

QVariant TListeModeli::gorunen(const Row &satir, const ListeKolonu &kolon) const {
  // A result without one of the columns shows an empty cell rather than failing on every
  // repaint; the commands that need a column still ask for it by name.
  if (!satir.has(kolon.alan))
    return {};
  const QVariant v = satir.value(kolon.alan);
  if (v.isNull())
    return {};
  static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  switch (kolon.bicim) {
  case HucreBicimi::Metin:
    return kolon.metin ? kolon.metin(v.toString()) : v.toString();
  case HucreBicimi::EvetHayir:
    // Only the exact value E shows a tick; anything else, including a lowercase e, is blank.
    return v.toString() == QLatin1String("E") ? QStringLiteral("✔") : QString();
  case HucreBicimi::Sayi:
    // The decimal the real stands for (15 significant digits), not its binary tail:
    // 1508.852 rather than 1508.8519999999999.
    return turkce.toString(QString::number(v.toDouble(), 'g', 15).toDouble(), 'f', QLocale::FloatingPointShortest);
  case HucreBicimi::Tam:
    return Bicim::miktar(v.toDouble());
  case HucreBicimi::Tutar:
    return Bicim::tutar(v.toDouble());
  case HucreBicimi::NetFiyat:
    // Net prices show three decimals and prices four, in Turkish notation: 12.5 shows as 12,500
    // and as 12,5000.
    return turkce.toString(v.toDouble(), 'f', 3);
  case HucreBicimi::Fiyat:
    return turkce.toString(v.toDouble(), 'f', 4);
  case HucreBicimi::Tarih:
    // Dates are read through the row's dateTime rather than the variant, and shown in the Turkish
    // short format.
    return turkce.toString(satir.dateTime(kolon.alan).date(), QLocale::ShortFormat);
  case HucreBicimi::TarihSaat:
    return turkce.toString(satir.dateTime(kolon.alan), QLocale::ShortFormat);
  case HucreBicimi::Simge:
  case HucreBicimi::Onay:
    // These columns draw through the decoration and check roles, not through text.
    return {};
  }
  return {};
}

QVariant TListeModeli::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= sonuc_.size())
    return {};
  const Row satir = sonuc_.row(index.row());
  const ListeKolonu &kolon = kolonlar_.at(index.column());
  switch (role) {
  case Qt::DisplayRole:
    return gorunen(satir, kolon);
  case Qt::CheckStateRole:
    if (kolon.bicim == HucreBicimi::Onay)
      return Onay(index.row()) ? Qt::Checked : Qt::Unchecked;
    return {};
  case Qt::DecorationRole:
    // Icon columns need both a mapping function and the field; the mapper turns the field's text
    // into a source and a tip.
    if (kolon.bicim == HucreBicimi::Simge && kolon.simge && satir.has(kolon.alan))
      return SvgSimge(kolon.simge(satir.text(kolon.alan)).kaynak, SimgeBoyu);
    return {};
  case Qt::ToolTipRole:
    if (kolon.bicim == HucreBicimi::Simge && kolon.simge && satir.has(kolon.alan))
      if (const QString ipucu = kolon.simge(satir.text(kolon.alan)).ipucu; !ipucu.isEmpty())
        return ipucu;
    return {};
  case Qt::BackgroundRole:
    // Even rows (0, 2, ...) get the first colour and odd rows the second.
    return index.row() % 2 == 0 ? ilkSatir_ : sonrakiSatir_;
  case Qt::TextAlignmentRole:
    switch (kolon.bicim) {
    case HucreBicimi::Metin:
    case HucreBicimi::Tarih:
    case HucreBicimi::TarihSaat:
      // Text and dates align left, marks align centre, and every numeric format aligns right.
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    case HucreBicimi::Simge:
    case HucreBicimi::Onay:
    case HucreBicimi::EvetHayir:
      return int(Qt::AlignCenter);
    default:
      return int(Qt::AlignRight | Qt::AlignVCenter);
    }
  default:
    return {};
  }
}

bool TListeModeli::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || role != Qt::CheckStateRole || kolonlar_.at(index.column()).bicim != HucreBicimi::Onay)
    return false;
  // The change is kept only in the model, keyed by row, until the next Ac or Kapat.
  degisenler_.insert(index.row(), value.toInt() == Qt::Checked);
  emit dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

Qt::ItemFlags TListeModeli::flags(const QModelIndex &index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (kolonlar_.at(index.column()).bicim == HucreBicimi::Onay)
    f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant TListeModeli::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section >= 0 && section < kolonlar_.size()) {
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
      return kolonlar_.at(section).baslik;
    if (role == Qt::TextAlignmentRole)
      return int(Qt::AlignCenter | Qt::TextWordWrap);
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

QTableView *ListeGridi(TListeModeli *model, const QString &ad, QWidget *ebeveyn) {
  auto *grid = new QTableView(ebeveyn);
  grid->setObjectName(ad);
  grid->setModel(model);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  // Captions wrap onto a second line rather than being cut off in a narrow column.
  grid->horizontalHeader()->setMinimumHeight(2 * grid->fontMetrics().height() + 8);
  // Widths come from the columns present now, and columns added later get none here; OkunurGrid
  // then only widens them.
  for (int i = 0; i < model->columnCount(); ++i)
    grid->setColumnWidth(i, model->Kolonlar().at(i).genislik);
  OkunurGrid(grid);
  return grid;
}
