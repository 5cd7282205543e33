/*
 * Builds the quantity dialog for one line of an open order: read-only product fields taken from a
 * SiparisSatiri, and a spin box that starts at the line's quantity. Güncelle passes the line key
 * and the spin box value to the MiktarGuncelle callback and ends the dialog as Accepted or
 * Rejected by the callback's result. İptal rejects. Only the line key is kept from the
 * SiparisSatiri after construction.
 */
#include "orders/TfrmSepetStokGuncel.h"

#include "core/Bicim.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
QLineEdit *saltOkunur(const QString &metin, const char *ad, QWidget *ebeveyn) {
  auto *kutu = new QLineEdit(metin, ebeveyn);
  kutu->setObjectName(QLatin1String(ad));
  kutu->setReadOnly(true);
  // Takes no focus, so Tab moves only between the spin box and the buttons.
  kutu->setFocusPolicy(Qt::NoFocus);
  return kutu;
}
} // namespace

TfrmSepetStokGuncel::TfrmSepetStokGuncel(const SiparisSatiri &satir, MiktarGuncelle miktarGuncelle, QWidget *parent)
    : QDialog(parent), fIncKeyNo(satir.incKeyNo), miktarGuncelle_(std::move(miktarGuncelle)) {
  setObjectName(QStringLiteral("frmSepetStokGuncel"));
  setWindowTitle(QStringLiteral("Stok Güncelleme"));
  setAttribute(Qt::WA_WindowPropagation);
  setModal(true);
  // Child widgets inherit this locale, so the spin box shows Turkish group separators.
  setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));

  auto *grpUrun = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
  auto *urun = new QFormLayout(grpUrun);
  urun->addRow(QStringLiteral("Stok Kodu"), saltOkunur(satir.stokKodu, "edtStokKodu", grpUrun));
  urun->addRow(QStringLiteral("Ürün Adı"), saltOkunur(satir.stokAdi, "edtStokAdi", grpUrun));
  // Kept in an array so the alignment loop below covers all three numeric boxes.
  QLineEdit *sayilar[] = {
      saltOkunur(Bicim::tutar(satir.tutar.fiyat), "numBrutFiyat", grpUrun),
      saltOkunur(Bicim::miktar(satir.stokBakiye), "numStokBakiye", grpUrun),
      saltOkunur(Bicim::miktar(satir.koliAdedi), "numKoliAdedi", grpUrun),
  };
  urun->addRow(QStringLiteral("Brüt Fiyatı"), sayilar[0]);
  urun->addRow(QStringLiteral("Stok Bakiye"), sayilar[1]);
  urun->addRow(QStringLiteral("Koli Adedi"), sayilar[2]);
  for (QLineEdit *sayi : sayilar)
    sayi->setAlignment(Qt::AlignRight);

  auto *grpMiktar = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
  auto *miktar = new QFormLayout(grpMiktar);
  numMiktar_ = new QSpinBox(grpMiktar);
  numMiktar_->setObjectName(QStringLiteral("numMiktar"));
  // The office may order any quantity here, past the stock and the box size alike.
  numMiktar_->setRange(0, std::numeric_limits<int>::max());
  numMiktar_->setGroupSeparatorShown(true);
  numMiktar_->setAlignment(Qt::AlignRight);
  // The spin box holds whole numbers only; lround takes the nearest one, so 2.5 becomes 3.
  // setValue clamps a negative quantity to 0.
  numMiktar_->setValue(int(std::lround(satir.tutar.miktar)));
  miktar->addRow(QStringLiteral("Miktar"), numMiktar_);

  btnGuncelle_ = new QPushButton(QStringLiteral("Güncelle"), this);
  btnGuncelle_->setObjectName(QStringLiteral("btnGuncelle"));
  // With Güncelle as the default and İptal not auto-default, Enter in the spin box presses
  // Güncelle.
  btnGuncelle_->setDefault(true);
  btnIptal_ = new QPushButton(QStringLiteral("İptal"), this);
  btnIptal_->setObjectName(QStringLiteral("btnIptal"));
  btnIptal_->setAutoDefault(false);
  connect(btnGuncelle_, &QPushButton::clicked, this, &TfrmSepetStokGuncel::btnGuncelleClick);
  connect(btnIptal_, &QPushButton::clicked, this, &QDialog::reject);

  auto *dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(btnGuncelle_);
  dugmeler->addWidget(btnIptal_);
  auto *duzen = new QVBoxLayout(this);
  duzen->addWidget(grpUrun);
  duzen->addWidget(grpMiktar);
  duzen->addLayout(dugmeler);

  // The quantity starts selected, so typing replaces it.
  numMiktar_->setFocus();
  numMiktar_->selectAll();
}

void TfrmSepetStokGuncel::btnGuncelleClick() {
  // The int from the spin box is widened to the callback's double.
  done(miktarGuncelle_(fIncKeyNo, numMiktar_->value()) ? QDialog::Accepted : QDialog::Rejected);
}
