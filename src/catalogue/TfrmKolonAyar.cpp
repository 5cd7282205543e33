/*
 * Dialog for the user's own price column: its caption, its multiplier, and one check box per
 * column switch from KolonAnahtarlari. Each switch starts at Sabit, and each show reads the user's
 * stored row into degerler_ and the boxes, hiding the switches still at Sabit. A box the user
 * changes writes 0 or 1 into degerler_. Saving stores degerler_, runs the caller's callback and
 * closes.
 */
#include "catalogue/TfrmKolonAyar.h"

#include "config/TProperties.h"
#include "ui/PencereOrtala.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// A switch's value before the user's row is read: not offered, kept as it is.
constexpr int Sabit = 2;
} // namespace

TfrmKolonAyar::TfrmKolonAyar(Connection &db, const TProgramUser &kullanici, const TProperties &ayarlar,
                             std::function<void()> uygula, QWidget *parent)
    : QDialog(parent, Qt::Tool), db_(db), kullanici_(kullanici), ayarlar_(ayarlar), uygula_(std::move(uygula)) {
  setObjectName(QStringLiteral("frmKolonAyar"));
  setWindowTitle(QStringLiteral("Ayarlar"));
  resize(433, 337);
  auto *duzen = new QVBoxLayout(this);

  auto *grup = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
  auto *grupDuzeni = new QFormLayout(grup);
  edtBaslik_ = new QLineEdit(grup);
  edtBaslik_->setObjectName(QStringLiteral("edtBaslik"));
  numCarpan_ = new QDoubleSpinBox(grup);
  numCarpan_->setObjectName(QStringLiteral("numCarpan"));
  // The Turkish locale makes the box read and show a decimal comma with grouped thousands.
  numCarpan_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
  numCarpan_->setDecimals(2);
  numCarpan_->setRange(-1e9, 1e9);
  numCarpan_->setGroupSeparatorShown(true);
  numCarpan_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  grupDuzeni->addRow(QStringLiteral("Başlık Adı"), edtBaslik_);
  grupDuzeni->addRow(QStringLiteral("Çarpan"), numCarpan_);
  duzen->addWidget(grup);

  auto *kaydirma = new QScrollArea(this);
  kaydirma->setWidgetResizable(true);
  auto *izgara = new QWidget(kaydirma);
  izgara->setObjectName(QStringLiteral("kategori_ek_bilgiler"));
  kategori_ek_bilgiler_ = new QFormLayout(izgara);
  const QStringList iskontolar{ayarlar_.IskKolon1, ayarlar_.IskKolon2, ayarlar_.IskKolon3,
                               ayarlar_.IskKolon4, ayarlar_.IskKolon5, ayarlar_.IskKolon6};
  int iskonto = 0;
  for (const KolonAnahtari &anahtar : KolonAnahtarlari()) {
    // A switch without a caption is a discount switch: the nth such switch takes the nth discount
    // caption from the settings.
    const bool iskontoSatiri = anahtar.baslik.isEmpty();
    auto *kutu = new QCheckBox(izgara);
    kutu->setObjectName(anahtar.kolon);
    // sira is the box's index in both kutular_ and KolonAnahtarlari, which the handler and
    // AnahtarGoster rely on.
    const int sira = int(kutular_.size());
    connect(kutu, &QCheckBox::stateChanged, this, [this, kutu, sira](int durum) {
      // The starting value shows as an undecided box until the user decides.
      if (durum == Qt::PartiallyChecked)
        return;
      // After the first real choice the box offers only two states again.
      kutu->setTristate(false);
      degerler_.anahtarlar.insert(KolonAnahtarlari().at(sira).kolon, durum == Qt::Checked ? 1 : 0);
    });
    kutular_.append(kutu);
    kategori_ek_bilgiler_->addRow(iskontoSatiri ? iskontolar.at(iskonto++) : anahtar.baslik, kutu);
    // Every switch starts at Sabit, so before a stored row is read every box shows as undecided.
    degerler_.anahtarlar.insert(anahtar.kolon, Sabit);
  }
  kaydirma->setWidget(izgara);
  duzen->addWidget(kaydirma, 1);

  auto *alt = new QHBoxLayout;
  alt->addStretch();
  auto *btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
  btnKaydet->setObjectName(QStringLiteral("btnSepeteEkle"));
  auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
  btnIptal->setObjectName(QStringLiteral("btnIptal"));
  alt->addWidget(btnKaydet);
  alt->addWidget(btnIptal);
  duzen->addLayout(alt);
  connect(btnKaydet, &QPushButton::clicked, this, &TfrmKolonAyar::btnSepeteEkleClick);
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

  for (int i = 0; i < kutular_.size(); ++i)
    AnahtarGoster(i);
}

void TfrmKolonAyar::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  EkranOrtasinaAl(*this);
  FormShow();
}

void TfrmKolonAyar::FormShow() {
  const TKolonAyarlari okunan = KolonAyarlariYukle(db_, kullanici_);
  // Without a stored row, the caption, the multiplier and the Sabit values stay, and every switch
  // row stays visible.
  if (!okunan.kayitVar)
    return;
  edtBaslik_->setText(okunan.kl_baslik);
  numCarpan_->setValue(okunan.kl_carpan);
  for (int i = 0; i < kutular_.size(); ++i) {
    const QString kolon = KolonAnahtarlari().at(i).kolon;
    degerler_.anahtarlar.insert(kolon, okunan.anahtar(kolon));
    AnahtarGoster(i);
    // Switches stored as Sabit are not offered: their rows are hidden.
    kategori_ek_bilgiler_->setRowVisible(kutular_.at(i), okunan.anahtar(kolon) != Sabit);
  }
}

void TfrmKolonAyar::AnahtarGoster(int sira) {
  const int deger = degerler_.anahtar(KolonAnahtarlari().at(sira).kolon);
  QCheckBox *kutu = kutular_.at(sira);
  // Only 0 and 1 are two-state values; any other value, Sabit included, shows as partly checked,
  // which the handler ignores.
  if (deger == 0 || deger == 1) {
    kutu->setTristate(false);
    // Setting the state fires the handler, which writes the same 0 or 1 back.
    kutu->setChecked(deger == 1);
  } else {
    kutu->setCheckState(Qt::PartiallyChecked);
  }
}

void TfrmKolonAyar::btnSepeteEkleClick() {
  degerler_.kl_baslik = edtBaslik_->text();
  degerler_.kl_carpan = numCarpan_->value();
  // Switches the user never touched are saved with the value read for them, or as Sabit when
  // nothing was read.
  KolonAyarlariKaydet(db_, kullanici_, degerler_);
  if (uygula_)
    uygula_();
  accept();
}
