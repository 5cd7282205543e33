/*
 * Presents a search result to the grid as a table whose columns follow KatalogKolonlari in order
 * and whose cells are formatted, iconed, hinted and coloured from the current ResultSet. Ac and
 * Kapat reset the model; each reset runs yerleriBul, which looks up the position of every column's
 * field once so that the per-cell methods read by index. data dispatches each role to gorunen,
 * simge, ipucu or zemin, which all go through deger. When opened with a fetcher, the view's
 * canFetchMore/fetchMore calls append later windows through getir, and HepsiniGetir pulls the
 * remainder in one call.
 */
#include "catalogue/TAramaModeli.h"

#include "catalogue/KatalogKolonlari.h"
#include "catalogue/StokDurumu.h"
#include "core/Bicim.h"
#include "ui/SvgSimge.h"

#include <QFont>
#include <QLocale>
#include <algorithm>

namespace {

// Side length passed to SvgSimge for every cell icon.
constexpr int SimgeBoyu = 16;

// Turkish locale with the shortest exact form, so 2.5 shows as "2,5" and 3.0 as "3"; the locale is
// built once on first use.
QString sayi(const QVariant &deger) {
  static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  return turkce.toString(deger.toDouble(), 'f', QLocale::FloatingPointShortest);
}

} // namespace

// The three special columns are found by grid name once; the captions are copied so setBaslik can
// rename a header without touching the catalogue definitions.
TAramaModeli::TAramaModeli(QObject *parent)
    : QAbstractTableModel(parent), durumKolonu_(KatalogKolonSirasi(QStringLiteral("grdAramaViewStokDurumu"))),
      sizinFiatKolonu_(KatalogKolonSirasi(QStringLiteral("grdAramaViewSizinFiat"))),
      maliyetKolonu_(KatalogKolonSirasi(QStringLiteral("grdAramaViewKDVDahilMaliyet"))) {
  for (const KatalogKolonu &kolon : KatalogKolonlari())
    basliklar_.append(kolon.baslik);
}

// A whole result has nothing more to fetch: the total is its own size and the fetcher is empty, so
// canFetchMore stays false.
void TAramaModeli::Ac(ResultSet sonuc) {
  const int toplam = sonuc.size();
  Ac(std::move(sonuc), toplam, {}, 0);
}

void TAramaModeli::Ac(ResultSet ilkPencere, int toplam, PencereGetirici getir, int pencereBoyu) {
  beginResetModel();
  sonuc_ = std::move(ilkPencere);
  // The total never drops below the rows already given: a count of 40 with a first window of 50
  // rows gives 50, so no delivered row is hidden.
  toplam_ = std::max(toplam, sonuc_.size());
  getir_ = std::move(getir);
  pencereBoyu_ = pencereBoyu;
  acik_ = true;
  // Field positions must be recomputed inside the reset, before the views ask for any cell of the
  // new result.
  yerleriBul();
  endResetModel();
}

void TAramaModeli::Kapat() {
  beginResetModel();
  sonuc_ = ResultSet();
  toplam_ = 0;
  // Dropping the fetcher also makes canFetchMore false until the next Ac.
  getir_ = {};
  acik_ = false;
  yerleriBul();
  endResetModel();
}

void TAramaModeli::yerleriBul() {
  // A result without one of the fields shows empty cells rather than failing on every
  // repaint; the commands that need a field still ask for it by name.
  alanYeri_.clear();
  // A column with no field name, such as the campaign price, gets -1, which deger turns into an
  // empty cell.
  for (const KatalogKolonu &kolon : KatalogKolonlari())
    alanYeri_.append(kolon.alan.isEmpty() ? -1 : sonuc_.columnIndex(kolon.alan));
  kampanyaYeri_ = sonuc_.columnIndex(QStringLiteral("KAMPANYA"));
  netYeri_ = sonuc_.columnIndex(QStringLiteral("netmaliyet"));
  kdvliYeri_ = sonuc_.columnIndex(QStringLiteral("KDVNETMALIYET"));
}

bool TAramaModeli::canFetchMore(const QModelIndex &parent) const {
  // Only the top level of a table can grow, and only while open, with a fetcher and fewer rows
  // fetched than the total.
  return !parent.isValid() && acik_ && getir_ && sonuc_.size() < toplam_;
}

void TAramaModeli::fetchMore(const QModelIndex &parent) {
  if (canFetchMore(parent))
    getir(pencereBoyu_);
}

// Fetches the remainder in a single call, so Sonuc holds the whole result afterwards unless the
// fetch fails or comes back empty.
void TAramaModeli::HepsiniGetir() {
  if (canFetchMore({}))
    getir(0);
}

void TAramaModeli::getir(int adet) {
  ResultSet pencere;
  try {
    // Asks for the rows after those already held: with 100 fetched and a window of 50 the call is
    // getir_(100, 50).
    pencere = getir_(sonuc_.size(), adet);
  } catch (...) {
    // A failed fetch is reported once; the grid keeps the rows it has instead of asking
    // again on every scroll.
    toplam_ = sonuc_.size();
    throw;
  }
  if (pencere.isEmpty()) {
    // The list grew shorter since the search (parts changed meanwhile): it ends here.
    toplam_ = sonuc_.size();
    return;
  }
  const int ilk = sonuc_.size();
  // The insert range is inclusive: 100 rows plus a window of 50 inserts rows 100 to 149.
  beginInsertRows({}, ilk, ilk + pencere.size() - 1);
  sonuc_.append(pencere);
  endInsertRows();
}

void TAramaModeli::setBaslik(int kolon, const QString &baslik) {
  basliklar_[kolon] = baslik;
  emit headerDataChanged(Qt::Horizontal, kolon, kolon);
}

// Backgrounds and header text both come from the colours, so every cell and every header is
// repainted; the cell range is skipped on an empty result, where index(-1, ...) would be invalid.
void TAramaModeli::setRenkler(const GridRenkleri &renkler) {
  renkler_ = renkler;
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Counts the fetched rows only, not Toplam; the rest appear as fetchMore appends them.
int TAramaModeli::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : sonuc_.size(); }

int TAramaModeli::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : int(KatalogKolonlari().size());
}

QVariant TAramaModeli::deger(int satir, int alan) const { return alan < 0 ? QVariant() : sonuc_.value(satir, alan); }

QVariant TAramaModeli::data(const QModelIndex &index, int role) const {
  // Rows beyond those fetched have no data yet.
  if (!index.isValid() || index.row() >= sonuc_.size())
    return {};
  const int satir = index.row();
  const int kolon = index.column();
  const KolonTuru tur = KatalogKolonlari().at(kolon).tur;
  switch (role) {
  case Qt::DisplayRole:
    return gorunen(satir, kolon);
  case Qt::DecorationRole:
    return simge(satir, kolon);
  case Qt::ToolTipRole:
    return ipucu(satir, kolon);
  case Qt::BackgroundRole:
    return zemin(satir, kolon);
  case Qt::ForegroundRole:
    // Campaign kind 2 paints the cost cell red in zemin; white text keeps it readable.
    if (kolon == maliyetKolonu_ && deger(satir, kampanyaYeri_).toInt() > 1)
      return QColor(Qt::white);
    return {};
  case Qt::FontRole:
    if (kolon == maliyetKolonu_) {
      QFont kalin;
      kalin.setBold(true);
      return kalin;
    }
    return {};
  case Qt::TextAlignmentRole:
    // Text columns align left; every other kind, numbers and icons included, aligns right.
    if (tur == KolonTuru::Metin)
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    return int(Qt::AlignRight | Qt::AlignVCenter);
  default:
    return {};
  }
}

// Each formatted kind turns a null value into an empty cell rather than "0" or "0 TL".
QVariant TAramaModeli::gorunen(int satir, int kolon) const {
  const KatalogKolonu &tanim = KatalogKolonlari().at(kolon);
  const QVariant v = deger(satir, alanYeri_.at(kolon));
  switch (tanim.tur) {
  case KolonTuru::Metin:
    return v.isNull() ? QVariant() : v.toString();
  case KolonTuru::Sayi:
    return v.isNull() ? QVariant() : sayi(v);
  case KolonTuru::Tutar:
    return v.isNull() ? QVariant() : Bicim::tutar(v.toDouble());
  case KolonTuru::TutarTL:
    return v.isNull() ? QVariant() : Bicim::tutar(v.toDouble()) + QStringLiteral(" TL");
  case KolonTuru::KampanyaFiyati: {
    // Bound to no field of its own: a campaign row's net cost is its campaign price.
    if (deger(satir, kampanyaYeri_).toInt() <= 0)
      return {};
    const QVariant net = deger(satir, netYeri_);
    return net.isNull() ? QVariant() : Bicim::tutar(net.toDouble());
  }
  default:
    return {};
  }
}

QVariant TAramaModeli::simge(int satir, int kolon) const {
  const KatalogKolonu &tanim = KatalogKolonlari().at(kolon);
  const QVariant v = deger(satir, alanYeri_.at(kolon));
  QString kaynak;
  switch (tanim.tur) {
  case KolonTuru::StokDurumu:
    kaynak = StokDurumSimgesi(v.toString());
    break;
  case KolonTuru::Kampanya:
    kaynak = KampanyaSimgesi(v.toInt());
    break;
  case KolonTuru::Resim:
    // A flag shows its icon only for the value exactly 1; any other value leaves the cell without
    // decoration.
    kaynak = v.toInt() == 1 ? ResimSimgesi : QString();
    break;
  case KolonTuru::Muadil:
    kaynak = v.toInt() == 1 ? MuadilSimgesi : QString();
    break;
  case KolonTuru::Tamamlayici:
    kaynak = v.toInt() == 1 ? TamamlayiciSimgesi : QString();
    break;
  default:
    return {};
  }
  if (kaynak.isEmpty())
    return {};
  return SvgSimge(kaynak, SimgeBoyu);
}

QVariant TAramaModeli::ipucu(int satir, int kolon) const {
  const KatalogKolonu &tanim = KatalogKolonlari().at(kolon);
  const QVariant v = deger(satir, alanYeri_.at(kolon));
  // The stock-state hint comes from the code table, so an unknown code has no hint.
  if (kolon == durumKolonu_) {
    const StokDurumKodu *durum = StokDurumBul(v.toString());
    return durum ? QVariant(durum->ipucu) : QVariant();
  }
  // The your-price column hints the VAT-inclusive net cost of the row.
  if (kolon == sizinFiatKolonu_) {
    const QVariant kdvli = deger(satir, kdvliYeri_);
    return kdvli.isNull() ? QVariant() : Bicim::tutar(kdvli.toDouble());
  }
  // Unlike the icons, the flag hints appear for any value above 0.
  const auto varsa = [&v](const char *metin) {
    return v.toDouble() > 0 ? QVariant(QString::fromUtf8(metin)) : QVariant();
  };
  switch (tanim.tur) {
  case KolonTuru::Kampanya: {
    const QString metin = KampanyaIpucu(v.toInt());
    return metin.isEmpty() ? QVariant() : metin;
  }
  case KolonTuru::Resim:
    return varsa("Fotoğrafı var");
  case KolonTuru::Muadil:
    return varsa("Muadili var");
  case KolonTuru::Tamamlayici:
    return varsa("Tamamlayıcısı var");
  default:
    return {};
  }
}

QVariant TAramaModeli::zemin(int satir, int kolon) const {
  const int kampanya = deger(satir, kampanyaYeri_).toInt();
  // The cost cell is red for a percentage campaign and the configured cost colour otherwise,
  // whatever the row's other colours.
  if (kolon == maliyetKolonu_)
    return kampanya > 1 ? QColor(Qt::red) : renkler_.maliyet;
  if (kampanya > 0)
    return renkler_.kampanya;
  // Rows without a campaign alternate: row 0 takes ilkSatir, row 1 sonrakiSatir, row 2 ilkSatir
  // again.
  return satir % 2 == 0 ? renkler_.ilkSatir : renkler_.sonrakiSatir;
}

QVariant TAramaModeli::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and sections outside the captions fall back to the base class.
  if (orientation != Qt::Horizontal || section < 0 || section >= basliklar_.size())
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (role) {
  case Qt::DisplayRole:
    return basliklar_.at(section);
  case Qt::ToolTipRole: {
    const QString ipucu = KatalogKolonlari().at(section).ipucu;
    // A column without its own hint shows its caption as the hint.
    return ipucu.isEmpty() ? basliklar_.at(section) : ipucu;
  }
  case Qt::TextAlignmentRole:
    // The narrow columns' captions wrap onto the header's second line.
    return int(Qt::AlignCenter | Qt::TextWordWrap);
  case Qt::ForegroundRole:
    return renkler_.baslikYazi;
  default:
    return {};
  }
}
