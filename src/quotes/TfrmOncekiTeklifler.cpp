/*
 * Shows the quotations read by OncekiTeklifler in model_, through the filter proxy suzgec_ in
 * grid_, and under them the lines of the current one. All lines of all quotations are read once
 * per Yukle into tumSatirlar_. DetayGoster picks the current quotation's lines from it in memory
 * whenever the current row, the filter text or the list changes. Printing and the detail both find
 * the quotation through SeciliTeklif.
 */
#include "quotes/TfrmOncekiTeklifler.h"

#include "quotes/TeklifIslemleri.h"
#include "reports/RaporYazici.h"
#include "ui/TListeModeli.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Named as OncekiTeklifler selects them; DURUMU already arrives as the text Açık or Kapalı from
// the query's CASE, hence Metin.
QVector<ListeKolonu> TeklifKolonlari() {
  using B = HucreBicimi;
  return {
      {QStringLiteral("ID"), QStringLiteral("ID"), QStringLiteral("Teklif No"), B::Tam, 70},
      {QStringLiteral("TARIH"), QStringLiteral("TARIH"), QStringLiteral("Tarih"), B::Tarih, 80},
      {QStringLiteral("CARI_KOD"), QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), B::Metin, 90},
      {QStringLiteral("CARI_ISIM"), QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), B::Metin, 200},
      {QStringLiteral("KULLID"), QStringLiteral("KULLID"), QStringLiteral("Kaydeden"), B::Metin, 80},
      {QStringLiteral("DURUMU"), QStringLiteral("DURUMU"), QStringLiteral("Durumu"), B::Metin, 60},
      {QStringLiteral("BRUTTUTAR"), QStringLiteral("BRUTTUTAR"), QStringLiteral("Brüt Tutar"), B::Tutar, 90},
      {QStringLiteral("ISKONTO"), QStringLiteral("ISKONTO"), QStringLiteral("İskonto"), B::Tutar, 80},
      {QStringLiteral("ARATOPLAM"), QStringLiteral("ARATOPLAM"), QStringLiteral("Ara Toplam"), B::Tutar, 90},
      {QStringLiteral("KDV"), QStringLiteral("KDV"), QStringLiteral("Kdv"), B::Tutar, 80},
      {QStringLiteral("GENELTOPLAM"), QStringLiteral("GENELTOPLAM"), QStringLiteral("Genel Toplam"), B::Tutar, 90},
      {QStringLiteral("NOT"), QStringLiteral("NOT"), QStringLiteral("Not"), B::Metin, 200},
  };
}

// TEKLIFID and KAYITID, also selected by OncekiTeklifSatirlari, are not among these; TEKLIFID
// serves DetayGoster's matching.
QVector<ListeKolonu> SatirKolonlari() {
  using B = HucreBicimi;
  return {
      {QStringLiteral("STOK_KODU"), QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("STOK_ADI"), QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), B::Metin, 220},
      {QStringLiteral("MIKTAR"), QStringLiteral("MIKTAR"), QStringLiteral("Miktar"), B::Sayi, 70},
      {QStringLiteral("FIYAT"), QStringLiteral("FIYAT"), QStringLiteral("Fiyat"), B::Tutar, 80},
      {QStringLiteral("ISKONTO"), QStringLiteral("ISKONTO"), QStringLiteral("İskonto"), B::Tutar, 70},
      {QStringLiteral("NETTUTAR"), QStringLiteral("NETTUTAR"), QStringLiteral("Net Tutar "), B::Tutar, 90},
  };
}
} // namespace

TfrmOncekiTeklifler::TfrmOncekiTeklifler(Connection &db, TeklifAntetli antet, std::optional<QString> cariKodu,
                                         QWidget *parent)
    : QWidget(parent), db_(db), antet_(std::move(antet)), cariKodu_(std::move(cariKodu)) {
  setObjectName(QStringLiteral("tabOncekiTeklifler"));
  setWindowTitle(QStringLiteral("Önceki Teklifler"));
  auto *duzen = new QVBoxLayout(this);
  auto *ust = new QHBoxLayout;
  edtFiltre_ = new QLineEdit(this);
  edtFiltre_->setObjectName(QStringLiteral("edtFiltre"));
  edtFiltre_->setPlaceholderText(QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
  ust->addWidget(edtFiltre_, 1);
  btnTeklifYazdir_ = new QPushButton(QStringLiteral("Teklif Yazdır"), this);
  btnTeklifYazdir_->setObjectName(QStringLiteral("btnTeklifYazdir"));
  connect(btnTeklifYazdir_, &QPushButton::clicked, this, &TfrmOncekiTeklifler::TeklifYazdir);
  ust->addWidget(btnTeklifYazdir_);
  duzen->addLayout(ust);

  model_ = new TListeModeli(TeklifKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdOncekiTeklifler"), this);
  suzgec_ = new QSortFilterProxyModel(this);
  suzgec_->setSourceModel(model_);
  // -1 matches the filter text against every column, case-insensitively.
  suzgec_->setFilterKeyColumn(-1);
  suzgec_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  grid_->setModel(suzgec_);
  duzen->addWidget(grid_, 2);
  // Filtering can change or drop the current row, so the detail is redone after it.
  connect(edtFiltre_, &QLineEdit::textChanged, this, [this](const QString &metin) {
    suzgec_->setFilterFixedString(metin);
    DetayGoster();
  });
  // Made after setModel, which replaces the view's selection model; connected earlier, it would
  // listen to the old one.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmOncekiTeklifler::DetayGoster);
  connect(suzgec_, &QAbstractItemModel::modelReset, this, &TfrmOncekiTeklifler::DetayGoster);
  pmTeklif_ = new QMenu(this);
  pmTeklif_->setObjectName(QStringLiteral("pmOncekiTeklif"));
  connect(pmTeklif_->addAction(QStringLiteral("Teklif Yazdır")), &QAction::triggered, this,
          &TfrmOncekiTeklifler::TeklifYazdir);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position comes in viewport coordinates, so it is mapped from the viewport, not from the
  // grid.
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { pmTeklif_->popup(grid_->viewport()->mapToGlobal(yer)); });

  duzen->addWidget(new QLabel(QStringLiteral("Stok Bilgileri"), this));
  detay_ = new TListeModeli(SatirKolonlari(), this);
  duzen->addWidget(ListeGridi(detay_, QStringLiteral("grdOncekiTeklifSatirlari"), this), 1);
}

void TfrmOncekiTeklifler::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  Yukle();
}

// Lines are read before the list: if opening the list resets the proxy, the reset handler calls
// DetayGoster, which reads tumSatirlar_.
void TfrmOncekiTeklifler::Yukle() {
  tumSatirlar_ = TTeklifIslemleri::OncekiTeklifSatirlari(db_);
  model_->Ac(TTeklifIslemleri::OncekiTeklifler(db_, cariKodu_));
  if (suzgec_->rowCount() > 0)
    grid_->setCurrentIndex(suzgec_->index(0, 0));
  // Called also when there are no rows and no row is set current, so a stale detail is emptied.
  DetayGoster();
}

// The grid shows proxy rows, so mapping is needed: with a filter, proxy row 0 may be model row 5.
// No current row gives 0.
int TfrmOncekiTeklifler::SeciliTeklif() const {
  const QModelIndex secili = suzgec_->mapToSource(grid_->currentIndex());
  return secili.isValid() ? int(model_->Satir(secili.row()).integer(QStringLiteral("ID"))) : 0;
}

// An exception from rapor, as when the quotation was deleted after the list was read, is not
// caught here.
void TfrmOncekiTeklifler::TeklifYazdir() {
  const int id = SeciliTeklif();
  if (id != 0)
    RaporYazici::onizle(TeklifYazdirma::rapor(db_, id, antet_), window());
}

// Scans every line of every quotation on each call and copies the matching rows, all columns, into
// a new result; quotation 7 with three lines gives a three-row detail.
void TfrmOncekiTeklifler::DetayGoster() {
  const int id = SeciliTeklif();
  if (id == 0) {
    detay_->Kapat();
    return;
  }
  QVector<QVector<QVariant>> satirlar;
  for (int i = 0; i < tumSatirlar_.size(); ++i)
    if (tumSatirlar_.row(i).integer(QStringLiteral("TEKLIFID")) == id) {
      QVector<QVariant> satir;
      for (const QString &k : tumSatirlar_.columns())
        satir.append(tumSatirlar_.row(i).value(k));
      satirlar.append(satir);
    }
  detay_->Ac(ResultSet(tumSatirlar_.columns(), satirlar));
}
