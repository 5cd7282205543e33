/*
 * A small tool dialog that shows a part's code and name read-only and asks for a quantity. Its
 * buttons only accept or reject. The caller runs it and reads Miktar() afterwards, and the value
 * is not checked here.
 */
#include "basket/TfrmTakipListesiEkle.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmTakipListesiEkle::TfrmTakipListesiEkle(const QString &stokKodu, const QString &stokAdi, QWidget *parent)
    : QDialog(parent, Qt::Tool) {
  setObjectName(QStringLiteral("frmTakipListesiEkle"));
  setWindowTitle(QStringLiteral("Takip Listesine Ekle"));
  auto *duzen = new QVBoxLayout(this);

  auto *urun = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
  auto *urunFormu = new QFormLayout(urun);
  // The product fields take no focus, so the keyboard and Tab stay on the quantity, the only
  // input.
  const auto saltOkunur = [urun](const char *ad, const QString &metin) {
    auto *e = new QLineEdit(metin, urun);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
  };
  urunFormu->addRow(QStringLiteral("Stok Kodu"), saltOkunur("edtStokKodu", stokKodu));
  urunFormu->addRow(QStringLiteral("Ürün Adı"), saltOkunur("edtStokAdi", stokAdi));
  duzen->addWidget(urun);

  auto *siparis = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
  auto *siparisFormu = new QFormLayout(siparis);
  numMiktar_ = new QSpinBox(siparis);
  numMiktar_->setObjectName(QStringLiteral("numMiktar"));
  // Quantities run from 0 to 9,999,999; with the Turkish locale and group separators shown,
  // 1234567 is displayed as 1.234.567.
  numMiktar_->setRange(0, 9999999);
  numMiktar_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
  numMiktar_->setGroupSeparatorShown(true);
  siparisFormu->addRow(QStringLiteral("Miktar"), numMiktar_);
  duzen->addWidget(siparis);

  auto *dugmeler = new QHBoxLayout;
  btnTakibeEkle_ = new QPushButton(QStringLiteral("Takibe Ekle"), this);
  btnTakibeEkle_->setObjectName(QStringLiteral("btnTakibeEkle"));
  // As the default button it is pressed by Enter in the quantity box, so typing a number and
  // pressing Enter accepts.
  btnTakibeEkle_->setDefault(true);
  btnIptal_ = new QPushButton(QStringLiteral("İptal"), this);
  btnIptal_->setObjectName(QStringLiteral("btnIptal"));
  dugmeler->addStretch();
  dugmeler->addWidget(btnTakibeEkle_);
  dugmeler->addWidget(btnIptal_);
  duzen->addLayout(dugmeler);
  connect(btnTakibeEkle_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnIptal_, &QPushButton::clicked, this, &QDialog::reject);

  // Focus is set before the dialog is shown, so typing starts in the quantity field when it
  // appears.
  numMiktar_->setFocus();
}

// The spin box's current value; rejecting does not reset it, so the caller must check exec()'s
// result before using it.
int TfrmTakipListesiEkle::Miktar() const { return numMiktar_->value(); }
