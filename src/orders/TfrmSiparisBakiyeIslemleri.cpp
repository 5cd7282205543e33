/*
 * Builds the office tab of balance requests: a list of open requests read by
 * SiparisBakiyeIslemleri::acikTalepler, with refresh and close buttons and an export menu.
 * Double-clicking a row opens the merge window or the closing window, chosen by the row's
 * operation and filled for that row's customer. The list is read again after each double-click.
 * İşlemleri Kapat turns every loaded row back into a request, passes them to IslemleriKapat, and
 * refreshes on success.
 */
#include "orders/TfrmSiparisBakiyeIslemleri.h"

#include "orders/SiparisBakiyeIslemleri.h"
#include "orders/TfrmSiparisBirlestirme.h"
#include "orders/TfrmSiparisKapatma.h"
#include "ui/TListeModeli.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// "İşlem" shows the operation as the request dialog offered it.
class TalepModeli : public TListeModeli {
public:
  using TListeModeli::TListeModeli;
  QVariant data(const QModelIndex &index, int role) const override {
    // Only the displayed text of the islem column is translated. Other roles and columns get the
    // stored value, and an unknown code is shown as it is.
    if (index.isValid() && role == Qt::DisplayRole && Kolonlar().at(index.column()).alan == QLatin1String("islem")) {
      const QString islem = TListeModeli::data(index, role).toString();
      if (islem == SiparisBakiyeIslemleri::Sevk)
        return QStringLiteral("Sevk Et");
      if (islem == SiparisBakiyeIslemleri::Iptal)
        return QStringLiteral("İptal Et");
      return islem;
    }
    return TListeModeli::data(index, role);
  }
};

QVector<ListeKolonu> Kolonlar() {
  using B = HucreBicimi;
  // Uses the same field name for both of the first two entries. Captions are read as UTF-8 because
  // they contain Turkish letters outside Latin-1.
  const auto k = [](const char *alan, const char *baslik, B bicim, int genislik) {
    const QString a = QString::fromLatin1(alan);
    return ListeKolonu{a, a, QString::fromUtf8(baslik), bicim, genislik};
  };
  return {k("cari_kod", "Cari Kod", B::Metin, 90),        k("cari_isim", "Cari İsim", B::Metin, 200),
          k("islem_tarih", "Tarih", B::Tarih, 80),        k("stok_kodu", "Stok Kodu", B::Metin, 110),
          k("stok_adi", "Stok Adı", B::Metin, 200),       k("siparis_no", "Sipariş No", B::Metin, 120),
          k("kalan_miktar", "Kalan Miktar", B::Sayi, 80), k("islem", "İşlem", B::Metin, 70)};
}

} // namespace

TfrmSiparisBakiyeIslemleri::TfrmSiparisBakiyeIslemleri(BakiyeIslemSayfasiBaglami baglam, QWidget *parent)
    : QWidget(parent), baglam_(std::move(baglam)) {
  setObjectName(QStringLiteral("tabSiparisBakiyeIslem"));
  setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  auto *ust = new QHBoxLayout;
  btnYenile_ = new QPushButton(QStringLiteral("Yenile"), this);
  btnYenile_->setObjectName(QStringLiteral("btnBakiyeIslemYenile"));
  btnIslemleriKapat_ = new QPushButton(QStringLiteral("İşlemleri Kapat"), this);
  btnIslemleriKapat_->setObjectName(QStringLiteral("btnIslemleriKapat"));
  ust->addWidget(btnYenile_);
  ust->addWidget(btnIslemleriKapat_);
  ust->addStretch();
  duzen->addLayout(ust);
  connect(btnYenile_, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslemleri::btnYenileClick);
  connect(btnIslemleriKapat_, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslemleri::btnIslemleriKapatClick);

  model_ = new TalepModeli(Kolonlar(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdSiparisBakiyeIslem"), this);
  duzen->addWidget(grid_, 1);
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex &hucre) { SatirCiftTiklandi(hucre.isValid() ? hucre.row() : -1); });

  ppBakiyeIslem_ = new QMenu(this);
  ppBakiyeIslem_->setObjectName(QStringLiteral("ppBakiyeIslem"));
  connect(ppBakiyeIslem_->addAction(QStringLiteral("Excel'e Aktar")), &QAction::triggered, this,
          [this] { emit excelAktar(*model_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { ppBakiyeIslem_->popup(grid_->viewport()->mapToGlobal(yer)); });
}

void TfrmSiparisBakiyeIslemleri::btnYenileClick() {
  // Emptied before reading, so the grid holds only the latest requests.
  model_->Kapat();
  model_->Ac(SiparisBakiyeIslemleri::acikTalepler(baglam_.db));
}

void TfrmSiparisBakiyeIslemleri::btnIslemleriKapatClick() {
  // With nothing loaded there is nothing to close.
  if (!model_->SatirVar())
    return;
  // Passes every row of the result, not only the selected ones; the list is read again only when
  // closing succeeds.
  if (SiparisBakiyeIslemleri::IslemleriKapat(baglam_.db, baglam_.dialogs, baglam_.erpAyarlari().plasiyerKodu,
                                             SiparisBakiyeIslemleri::talepleriOku(model_->Sonuc())))
    btnYenileClick();
}

// Pencere must take (db, dialogs, ERP settings, kernel maker, parent) and provide NetsisAc,
// TalepIcinDoldur and exec. If NetsisAc fails, no window is shown.
template <typename Pencere> void TfrmSiparisBakiyeIslemleri::talepPenceresiAc(const QString &cariKodu) {
  Pencere pencere(baglam_.db, baglam_.dialogs, baglam_.erpAyarlari(), baglam_.kernelUretici, this);
  if (!pencere.NetsisAc())
    return;
  pencere.TalepIcinDoldur(cariKodu);
  pencere.exec();
}

void TfrmSiparisBakiyeIslemleri::SatirCiftTiklandi(int satir) {
  // Out-of-range rows and an empty list skip the window but still reach the refresh below.
  if (model_->SatirVar() && satir >= 0 && satir < model_->rowCount()) {
    const SiparisBakiyeIslemleri::BakiyeTalebi talep = SiparisBakiyeIslemleri::talepOku(model_->Satir(satir));
    const QString &cari = talep.cariKodu;
    // yapilacak maps the stored operation code to the window that carries it out.
    switch (SiparisBakiyeIslemleri::yapilacak(talep.islem)) {
    case SiparisBakiyeIslemleri::Yapilacak::Irsaliye:
      talepPenceresiAc<TfrmSiparisBirlestirme>(cari);
      break;
    case SiparisBakiyeIslemleri::Yapilacak::Kapatma:
      talepPenceresiAc<TfrmSiparisKapatma>(cari);
      break;
    case SiparisBakiyeIslemleri::Yapilacak::Hicbiri:
      break;
    }
  }
  // Refreshes after any double-click, so changes made in the opened window show in the list.
  btnYenileClick();
}
