/*
 * Builds the order-line closing window on the shared TSiparisSatirPenceresi base, using the
 * closing query kind and its own columns, and adds only a "Siparişleri Kapat" button under the
 * grid. Fetching and the order-number and customer checks go to the SiparisKapatma member islem_.
 * The button packs the list's state and the selection into a KapatmaGirdisi and acts on the
 * result. It can move focus to the order number, stop, fetch again after a failure, or clear the
 * window after success. done closes the ERP connection before the base closes.
 */
#include "orders/TfrmSiparisKapatma.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same scheme as the delivery-note window: the field name serves as both column name and
// field, and the hidden fields get width 0. This list adds the order type SIPDURUM, and its
// STHAR_ACIKLAMA column is titled "Cari Kod".
QVector<ListeKolonu> Kolonlar() {
  using B = HucreBicimi;
  const auto k = [](const char *alan, const char *baslik, B bicim, int genislik) {
    const QString a = QString::fromLatin1(alan);
    return ListeKolonu{a, a, QString::fromUtf8(baslik), bicim, genislik};
  };
  return {
      k("STHAR_TARIH", "Belge Tarihi", B::Tarih, 80),
      k("FISNO", "Belge No", B::Metin, 120),
      k("SIPDURUM", "Sipariş Türü", B::Metin, 70),
      k("STRA_SIPKONT", "KN", B::Tam, 40),
      k("STHAR_TESTAR", "Teslim Tarihi", B::Tarih, 80),
      k("STOK_KODU", "Stok Kodu", B::Metin, 110),
      k("STOK_ADI", "Stok Adı", B::Metin, 200),
      k("STHAR_GCMIK", "Miktar", B::Sayi, 60),
      k("TESLIMMIK", "Teslim Miktar", B::Sayi, 70),
      k("KALANMIK", "Kalan Miktar", B::Sayi, 70),
      k("STHAR_BF", "Brüt Fiyat", B::Tutar, 80),
      k("INCKEYNO", "Sıra", B::Tam, 50),
      k("STHAR_NF", "Net Fiyat", B::Tutar, 0),
      k("DEPO_KODU", "Depo Kodu", B::Tam, 0),
      k("INC_KEY_NO", "", B::Tam, 0),
      k("STHAR_ACIKLAMA", "Cari Kod", B::Metin, 0),
  };
}

// These fields are kept out of sight, and each also has width 0 in Kolonlar.
const QStringList Gizli{QStringLiteral("STHAR_NF"), QStringLiteral("DEPO_KODU"), QStringLiteral("INC_KEY_NO"),
                        QStringLiteral("STHAR_ACIKLAMA")};

} // namespace

TfrmSiparisKapatma::TfrmSiparisKapatma(Connection &db, Dialogs &dialogs, ErpOturumAyarlari ayarlar,
                                       ErpOturumu::KernelUretici kernelUretici, QWidget *parent)
    : TSiparisSatirPenceresi(db, IrsaliyeSorgulari::Pencere::Kapatma, QStringLiteral("frmSiparisKapatma"), Kolonlar(),
                             Gizli, parent),
      islem_(db, dialogs, std::move(ayarlar), std::move(kernelUretici)) {
  setWindowTitle(QStringLiteral("Sipariş Kapatma"));
  auto *alt = new QHBoxLayout;
  alt->addStretch();
  btnSiparisleriKapat_ = new QPushButton(QStringLiteral("Siparişleri Kapat"), this);
  btnSiparisleriKapat_->setObjectName(QStringLiteral("btnSiparisleriKapat"));
  alt->addWidget(btnSiparisleriKapat_);
  duzen()->addLayout(alt);
  connect(btnSiparisleriKapat_, &QPushButton::clicked, this, &TfrmSiparisKapatma::btnSiparisleriKapatClick);
}

// Unlike the delivery-note window, no customer check runs before the fetch. The check box is still
// turned on first, so the lines come from the requests.
void TfrmSiparisKapatma::TalepIcinDoldur(const QString &cariKodu) {
  edtCariKodu()->setText(cariKodu);
  chkBakiyeIslem()->setChecked(true);
  btnStoklariGetirClick();
}

std::optional<ResultSet> TfrmSiparisKapatma::satirlariGetir(const QString &siparisNo, const QString &cariKodu,
                                                            bool bakiyeIslemlerinden) {
  return islem_.StoklariGetir(siparisNo, cariKodu, bakiyeIslemlerinden);
}

// Only the list state, the request switch and the selection are sent; this window has no other
// inputs.
void TfrmSiparisKapatma::btnSiparisleriKapatClick() {
  KapatmaGirdisi g;
  g.listeAcik = model()->Acik();
  g.listeSatirSayisi = model()->rowCount();
  g.bakiyeIslemlerinden = chkBakiyeIslem()->isChecked();
  g.secilenler = secilenler();
  switch (islem_.SiparisleriKapat(g)) {
  case SiparisKapatma::Sonuc::SiparisNoOdak:
    edtSiparisNo()->setFocus();
    return;
  case SiparisKapatma::Sonuc::Durdu:
    return;
  case SiparisKapatma::Sonuc::Hata:
    // The rows closed before the failure are gone from the open lines.
    btnStoklariGetirClick();
    return;
  // After success the request switch is turned off, so the next fetch reads plain orders unless
  // the user turns it back on.
  case SiparisKapatma::Sonuc::Kapatildi:
    temizle();
    chkBakiyeIslem()->setChecked(false);
    return;
  }
}

// The ERP connection is closed on both accept and reject, before the base's done.
void TfrmSiparisKapatma::done(int sonuc) {
  islem_.NetsisKapat();
  TSiparisSatirPenceresi::done(sonuc);
}
