/*
 * A table model for the quick-order grid, kept over a vector of HizliSatir. Edits go to the
 * THizliSiparis operations, and each change emits toplamDegisti so that the totals can refresh. A
 * stock-code cell with choices is edited through THizliSecimDelegate, which reads the choices from
 * SecimlerRolu and the current pick from the EditRole index. Rows that will not be added get a
 * pale red background. Ac replaces the whole row set through a model reset.
 */
#include "basket/THizliSiparisModeli.h"

#include "basket/HizliSiparis.h"
#include "catalogue/StokDurumu.h"
#include "core/Bicim.h"
#include "ui/SvgSimge.h"

#include <QColor>
#include <QComboBox>

namespace {

constexpr int SimgeBoyu = 16;

const QColor &reddedilenRengi() {
  static const QColor renk(255, 228, 225);
  return renk;
}

} // namespace

THizliSiparisModeli::THizliSiparisModeli(const THizliSiparis &islemler, bool plasiyer, QObject *parent)
    : QAbstractTableModel(parent), islemler_(islemler), plasiyer_(plasiyer) {}

void THizliSiparisModeli::Ac(QVector<HizliSatir> satirlar) {
  beginResetModel();
  satirlar_ = std::move(satirlar);
  endResetModel();
  // The signal comes after endResetModel, so listeners read the new rows.
  emit toplamDegisti();
}

// Only rows that will not be added are kept. The moved-from vector is then replaced wholesale by
// Ac.
void THizliSiparisModeli::EklenenleriCikar() {
  QVector<HizliSatir> kalan;
  for (HizliSatir &s : satirlar_)
    if (!s.eklenecek())
      kalan.append(std::move(s));
  Ac(std::move(kalan));
}

int THizliSiparisModeli::rowCount(const QModelIndex &parent) const {
  // The table is flat: a valid parent has no rows.
  return parent.isValid() ? 0 : int(satirlar_.size());
}

int THizliSiparisModeli::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : KolonSayisi; }

QVariant THizliSiparisModeli::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  static const QStringList basliklar{QStringLiteral("Satır"),     QStringLiteral("Yazılan"),
                                     QStringLiteral("Stok Kodu"), QStringLiteral("Ürün Adı"),
                                     QStringLiteral("Marka"),     QStringLiteral("Stok Durumu"),
                                     QStringLiteral("Net Fiyat"), QStringLiteral("Miktar"),
                                     QStringLiteral("Tutar"),     QStringLiteral("Durum"),
                                     QStringLiteral("Açıklama")};
  // value() gives an empty string for a section past the captions.
  return basliklar.value(section);
}

// Suggestions take precedence over candidates, and candidates are listed only when there are more
// than one. A single candidate therefore gives an empty list, which leaves the cell not editable.
QStringList THizliSiparisModeli::secimler(const HizliSatir &s) const {
  QStringList liste;
  if (!s.oneriler.isEmpty()) {
    for (const HizliOneri &o : s.oneriler)
      liste.append(QStringLiteral("%1 - %2 (%3)").arg(o.stokKodu, o.stokAdi, o.marka));
  } else if (s.adaylar.size() > 1) {
    for (const HizliParca &p : s.adaylar)
      liste.append(QStringLiteral("%1 - %2 (%3)").arg(p.stokKodu, p.stokAdi, p.marka));
  }
  return liste;
}

// Without suggestions, the result is the chosen candidate index. With suggestions, it is the index
// of the suggestion whose stock code matches the current part, or -1 when there is no part or no
// match.
int THizliSiparisModeli::seciliSecim(const HizliSatir &s) const {
  if (s.oneriler.isEmpty())
    return s.secilen;
  const HizliParca *p = s.parca();
  for (int i = 0; p && i < s.oneriler.size(); ++i)
    if (s.oneriler.at(i).stokKodu == p->stokKodu)
      return i;
  return -1;
}

QVariant THizliSiparisModeli::metin(const HizliSatir &s, int kolon) const {
  const HizliParca *p = s.parca();
  // A dealer is not shown the price of a part withdrawn from his sale.
  const bool fiyatli = p && (plasiyer_ || p->satista);
  switch (kolon) {
  case Satir:
    return s.girdi.satirNo;
  case Yazilan:
    return QString(s.girdi.yazilan).replace(u'\t', QStringLiteral("  "));
  case StokKodu:
    if (p)
      return p->stokKodu;
    if (!s.oneriler.isEmpty())
      return QStringLiteral("(öneri seçiniz)");
    // For example, three candidates and no part show "(3 parça, seçiniz)".
    return s.adaylar.size() > 1 ? QStringLiteral("(%1 parça, seçiniz)").arg(s.adaylar.size()) : QVariant();
  case StokAdi:
    return p ? p->stokAdi : QVariant();
  case Marka:
    return p ? p->marka : QVariant();
  case NetFiyat:
    return fiyatli ? Bicim::tutar(p->netFiat) : QVariant();
  case Miktar:
    // A quantity of zero or less shows the text as typed.
    return s.girdi.miktar > 0 ? Bicim::miktar(s.girdi.miktar) : s.girdi.miktarYazisi;
  case Tutar:
    return fiyatli ? Bicim::tutar(s.tutarlar().net.tl()) : QVariant();
  case Durum:
    return durumYazisi(s.durum);
  case Aciklama:
    return s.aciklama;
  default:
    return {};
  }
}

QVariant THizliSiparisModeli::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= satirlar_.size())
    return {};
  const HizliSatir &s = satirlar_.at(index.row());
  const int kolon = index.column();
  switch (role) {
  case Qt::DisplayRole:
    return metin(s, kolon);
  case Qt::EditRole:
    if (kolon == StokKodu)
      return seciliSecim(s);
    // The quantity editor opens at least at 1, so a row with no quantity starts at 1.
    return kolon == Miktar ? QVariant(qMax(1, s.girdi.miktar)) : metin(s, kolon);
  case SecimlerRolu:
    return kolon == StokKodu ? secimler(s) : QStringList();
  case Qt::DecorationRole:
    if (kolon == StokDurum && s.parca())
      return SvgSimge(StokDurumSimgesi(s.parca()->stokDurum), SimgeBoyu);
    return {};
  case Qt::ToolTipRole:
    // When the status code is not found, control falls through to the next return, which gives
    // nothing for this column.
    if (kolon == StokDurum && s.parca())
      if (const StokDurumKodu *d = StokDurumBul(s.parca()->stokDurum))
        return d->ipucu;
    return kolon == Aciklama || kolon == Yazilan ? metin(s, kolon) : QVariant();
  case Qt::BackgroundRole:
    return s.eklenecek() ? QVariant() : QVariant(reddedilenRengi());
  case Qt::TextAlignmentRole:
    if (kolon == Satir || kolon == NetFiyat || kolon == Miktar || kolon == Tutar)
      return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  default:
    return {};
  }
}

Qt::ItemFlags THizliSiparisModeli::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (!index.isValid() || index.row() >= satirlar_.size())
    return f;
  const HizliSatir &s = satirlar_.at(index.row());
  // The quantity is editable only for a typed code that is not empty and not longer than
  // EnUzunHizliKod.
  if ((index.column() == StokKodu && !secimler(s).isEmpty()) ||
      (index.column() == Miktar && !s.girdi.kod.isEmpty() && s.girdi.kod.size() <= EnUzunHizliKod))
    f |= Qt::ItemIsEditable;
  return f;
}

bool THizliSiparisModeli::setData(const QModelIndex &index, const QVariant &value, int role) {
  // The flags are checked again, so a cell that is not editable cannot be written through setData
  // either.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
    return false;
  HizliSatir &s = satirlar_[index.row()];
  if (index.column() == StokKodu) {
    // The index refers to the same list secimler built, because both test suggestions first.
    if (!s.oneriler.isEmpty())
      islemler_.OneriSec(s, value.toInt());
    else
      islemler_.AdaySec(s, value.toInt());
  } else {
    islemler_.MiktarDegistir(s, value.toInt());
  }
  // The whole row is signalled, since a pick can change the code, name, brand, price, amount and
  // status.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), KolonSayisi - 1));
  emit toplamDegisti();
  return true;
}

QWidget *THizliSecimDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const {
  const QStringList secimler = index.data(THizliSiparisModeli::SecimlerRolu).toStringList();
  // Cells without choices, such as the quantity, get the default editor.
  if (secimler.isEmpty())
    return QStyledItemDelegate::createEditor(parent, option, index);
  auto *kutu = new QComboBox(parent);
  kutu->addItems(secimler);
  // A pick is taken at once, not when the cell is left. The editor's signals are the
  // delegate's own, which a const member reaches through its object.
  auto *delegate = const_cast<THizliSecimDelegate *>(this);
  connect(kutu, &QComboBox::activated, delegate, [delegate, kutu] {
    emit delegate->commitData(kutu);
    emit delegate->closeEditor(kutu);
  });
  return kutu;
}

void THizliSecimDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
  if (auto *kutu = qobject_cast<QComboBox *>(editor)) {
    // An index of -1 leaves the combo box with no current item.
    kutu->setCurrentIndex(index.data(Qt::EditRole).toInt());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void THizliSecimDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const {
  if (auto *kutu = qobject_cast<QComboBox *>(editor)) {
    // With nothing chosen the index is -1, and the model is not written.
    if (kutu->currentIndex() >= 0)
      model->setData(index, kutu->currentIndex(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}
