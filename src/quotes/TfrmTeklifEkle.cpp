/*
 * Implements the modal "Teklif Ekle" dialog. The constructor fills read-only labels from the stock
 * record and prefills price, discount and quantity from the given input. On each show it centres
 * itself once and focuses the quantity. `accept` gates closing, and the caller reads the edited
 * values through `Girdi` after `exec` returns.
 */
#include "quotes/TfrmTeklifEkle.h"

#include "catalogue/StokDurumu.h"
#include "catalogue/TStok.h"
#include "core/Bicim.h"
#include "ui/PencereOrtala.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {
// The dialog's own words for the stock states, shorter than the search's hints.
QString durumAciklamasi(const QString &kod) {
  // Built once on first call; a state code not in the table gives an empty label.
  static const QHash<QString, QString> aciklamalar{
      {QStringLiteral("1VAR"), QStringLiteral("Var")},
      {QStringLiteral("5YOK"), QStringLiteral("Yok")},
      {QStringLiteral("2KRT"), QStringLiteral("Kritik")},
      {QStringLiteral("3YOL"), QStringLiteral("Tedarik Sürecinde")},
      {QStringLiteral("4SU"), QStringLiteral("Sipariş İle")},
      {QStringLiteral("3ARA"), QStringLiteral("Arayınız..")},
  };
  return aciklamalar.value(kod);
}

// Amount spin box with two decimals, Turkish number format (comma decimals, grouped thousands) and
// a range from 0 to the largest int.
QDoubleSpinBox *tutarKutusu(const QString &ad, const QString &sonek, QWidget *ebeveyn) {
  auto *kutu = new QDoubleSpinBox(ebeveyn);
  kutu->setObjectName(ad);
  kutu->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
  kutu->setDecimals(2);
  kutu->setRange(0, std::numeric_limits<int>::max());
  kutu->setSuffix(sonek);
  kutu->setGroupSeparatorShown(true);
  return kutu;
}
} // namespace

TfrmTeklifEkle::TfrmTeklifEkle(const TStok &stok, const TeklifGirdisi &girdi, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("TfrmTeklifEkle"));
  setWindowTitle(QStringLiteral("Teklif Ekle"));
  auto *cerceve = new QFrame(this);
  cerceve->setFrameShape(QFrame::Box);
  auto *dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  dis->addWidget(cerceve);
  auto *duzen = new QVBoxLayout(cerceve);
  auto *baslik = new QLabel(QStringLiteral("<b>Teklife Ürün Ekleme</b>"), cerceve);
  duzen->addWidget(baslik);

  auto *bilgi = new QFormLayout;
  lblStokKodu_ = new QLabel(stok.StokKodu, cerceve);
  lblStokKodu_->setObjectName(QStringLiteral("lblStokKodu"));
  memStokAdi_ = new QPlainTextEdit(stok.StokAdi, cerceve);
  memStokAdi_->setReadOnly(true);
  memStokAdi_->setMaximumHeight(50);
  lblListeFiyati_ = new QLabel(Bicim::tutar(stok.ListeFiat) + QStringLiteral(" TL"), cerceve);
  lblStokDurum_ = new QLabel(durumAciklamasi(stok.StokDurum), cerceve);
  lblStokDurum_->setObjectName(QStringLiteral("lblStokDurum"));
  auto *durumSatiri = new QHBoxLayout;
  // An icon label is added only when `StokDurumSimgesi` yields a non-empty path; otherwise the row
  // holds just the text.
  if (const QString simge = StokDurumSimgesi(stok.StokDurum, true); !simge.isEmpty()) {
    auto *resim = new QLabel(cerceve);
    resim->setPixmap(QIcon(simge).pixmap(16, 16));
    durumSatiri->addWidget(resim);
  }
  durumSatiri->addWidget(lblStokDurum_, 1);
  bilgi->addRow(QStringLiteral("Stok Kodu  :"), lblStokKodu_);
  bilgi->addRow(QStringLiteral("Stok Adı  :"), memStokAdi_);
  bilgi->addRow(QStringLiteral("Liste Fiyatı  :"), lblListeFiyati_);
  bilgi->addRow(QStringLiteral("Stok Durumu  :"), durumSatiri);
  duzen->addLayout(bilgi);

  auto *girdiler = new QFormLayout;
  numFiyat_ = tutarKutusu(QStringLiteral("numFiyat"), QStringLiteral(" TL"), cerceve);
  numFiyat_->setValue(girdi.fiyat);
  numIskonto_ = tutarKutusu(QStringLiteral("numIskonto"), QString(), cerceve);
  // The discount's upper limit is lowered to 100 before its value is set, so a larger prefilled
  // discount is clamped, e.g. 120 shows as 100.
  numIskonto_->setMaximum(100);
  numIskonto_->setValue(girdi.iskonto);
  numMiktar_ = new QSpinBox(cerceve);
  numMiktar_->setObjectName(QStringLiteral("numMiktar"));
  numMiktar_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
  numMiktar_->setRange(0, std::numeric_limits<int>::max());
  numMiktar_->setGroupSeparatorShown(true);
  // The quantity is truncated to an int, e.g. 2.7 becomes 2; a negative value is then clamped to
  // the range minimum of 0.
  numMiktar_->setValue(int(girdi.miktar));
  girdiler->addRow(QStringLiteral("Fiyatı  :"), numFiyat_);
  girdiler->addRow(QStringLiteral("İskonto :"), numIskonto_);
  girdiler->addRow(QStringLiteral("Miktar  :"), numMiktar_);
  duzen->addLayout(girdiler);

  auto *dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  btnEkle_ = new QPushButton(QStringLiteral("Teklife Ekle"), cerceve);
  btnEkle_->setObjectName(QStringLiteral("btnEkle"));
  // As the default button, Enter goes through the overridden `accept` and its quantity check.
  btnEkle_->setDefault(true);
  btnIptal_ = new QPushButton(QStringLiteral("İptal"), cerceve);
  btnIptal_->setObjectName(QStringLiteral("btnIptal"));
  dugmeler->addWidget(btnEkle_);
  dugmeler->addWidget(btnIptal_);
  duzen->addLayout(dugmeler);
  connect(btnEkle_, &QPushButton::clicked, this, &TfrmTeklifEkle::accept);
  connect(btnIptal_, &QPushButton::clicked, this, &TfrmTeklifEkle::reject);
}

TeklifGirdisi TfrmTeklifEkle::Girdi() const {
  return TeklifGirdisi{double(numMiktar_->value()), numFiyat_->value(), numIskonto_->value()};
}

void TfrmTeklifEkle::accept() {
  // A quantity of 0 keeps the dialog open. The quantity is selected so the next keystrokes replace
  // it.
  if (numMiktar_->value() <= 0) {
    numMiktar_->setFocus();
    numMiktar_->selectAll();
    return;
  }
  QDialog::accept();
}

void TfrmTeklifEkle::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  // Centres only on the first show, so a dialog the user has moved is not pulled back if shown
  // again.
  if (!ortalandi_) {
    ortalandi_ = true;
    EkranOrtasinaAl(*this);
  }
  // The quantity gets focus and selection on every show, so the user can type a new amount at
  // once.
  numMiktar_->setFocus();
  numMiktar_->selectAll();
}
