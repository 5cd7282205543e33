/*
 * Builds the customer movement dialog from a StokHareketBaglami. It shows the customer and the
 * part in read-only boxes, a year box built by YilKutusu and a seven-column movement grid. Yenile
 * reads the chosen year's movements for the customer code and part code through hareketler_. It
 * runs again whenever the year box or the customer box changes. Double-clicking a row opens
 * TFrmStokHareketDetay for it. YilKutusu is shared with TfrmTumStokHareket.
 */
#include "maintenance/TfrmStokHareket.h"

#include "maintenance/TFrmStokHareketDetay.h"
#include "ui/TListeModeli.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QLineEdit *saltOkunur(const QString &metin, QWidget *ebeveyn) {
  auto *kutu = new QLineEdit(metin, ebeveyn);
  kutu->setReadOnly(true);
  return kutu;
}

} // namespace

QComboBox *YilKutusu(const QVector<StokYili> &yillar, QWidget *ebeveyn) {
  auto *kutu = new QComboBox(ebeveyn);
  kutu->setObjectName(QStringLiteral("cmbYil"));
  for (const StokYili &y : yillar)
    kutu->addItem(QString::number(y.yil), y.sirket);
  // Picks the first year in the order Yillar returned; with no years the box stays at index -1 and
  // Yenile shows nothing.
  if (kutu->count() > 0)
    kutu->setCurrentIndex(0);
  return kutu;
}

TfrmStokHareket::TfrmStokHareket(StokHareketBaglami baglam, QWidget *parent)
    : QDialog(parent, Qt::Tool), baglam_(std::move(baglam)), hareketler_(baglam_.db) {
  setObjectName(QStringLiteral("frmStokHareket"));
  setWindowTitle(QStringLiteral("Stok Hareket"));
  resize(820, 460);
  auto *duzen = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  cmbCari_ = new QComboBox(this);
  // The customer box holds the one code from the context; Yenile reads its current text.
  cmbCari_->addItem(baglam_.cariKodu);
  form->addRow(QStringLiteral("Cari Kodu"), cmbCari_);
  form->addRow(QStringLiteral("Cari Adı"), saltOkunur(baglam_.cariAdi, this));
  form->addRow(QStringLiteral("Stok Kodu"), saltOkunur(baglam_.stokKodu, this));
  form->addRow(QStringLiteral("Stok Adı"), saltOkunur(baglam_.stokAdi, this));
  cmbYil_ = YilKutusu(hareketler_.Yillar(), this);
  form->addRow(QStringLiteral("Yıl"), cmbYil_);
  duzen->addLayout(form);

  model_ = new TListeModeli(
      {{QStringLiteral("colTarih"), QStringLiteral("STHAR_TARIH"), QStringLiteral("Tarih"), HucreBicimi::Tarih, 90},
       {QStringLiteral("colBelgeNo"), QStringLiteral("FISNO"), QStringLiteral("Belge No"), HucreBicimi::Metin, 110},
       {QStringLiteral("colTip"), QStringLiteral("STHAR_HTUR"), QStringLiteral("Tip"), HucreBicimi::Metin, 40},
       {QStringLiteral("colFiyat"), QStringLiteral("STHAR_NF"), QStringLiteral("Fiyat"), HucreBicimi::Tutar, 100},
       {QStringLiteral("colKdvli"), QStringLiteral("KDVLI"), QStringLiteral("Kdv'li Fiyat"), HucreBicimi::Tutar, 100},
       {QStringLiteral("colGiris"), QStringLiteral("CLC_GIRIS_MIK"), QStringLiteral("Giriş Miktarı"), HucreBicimi::Tam,
        90},
       {QStringLiteral("colCikis"), QStringLiteral("CLC_CIKIS_MIK"), QStringLiteral("Çıkış Miktarı"), HucreBicimi::Tam,
        90}},
      this);
  grdHareket_ = ListeGridi(model_, QStringLiteral("grdHareket"), this);
  duzen->addWidget(grdHareket_, 1);
  auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  // The only button is Cancel relabelled "Tamam", so closing always goes through rejected and
  // reject.
  dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Tamam"));
  duzen->addWidget(dugmeler);

  connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // These are connected after YilKutusu has already set index 0, so building the box fires
  // nothing; the call to Yenile below loads the first list.
  connect(cmbYil_, &QComboBox::currentIndexChanged, this, &TfrmStokHareket::Yenile);
  connect(cmbCari_, &QComboBox::currentIndexChanged, this, &TfrmStokHareket::Yenile);
  connect(grdHareket_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { DetayGoster(i.row()); });
  Yenile();
}

void TfrmStokHareket::Yenile() {
  model_->Kapat();
  // Without a year there is no table to read: the list stays empty.
  if (cmbYil_->currentIndex() < 0)
    return;
  model_->Ac(hareketler_.CariHareketleri(cmbYil_->currentData().toString(), cmbCari_->currentText(), baglam_.stokKodu));
}

void TfrmStokHareket::DetayGoster(int satir) {
  if (!model_->SatirVar() || satir < 0 || satir >= model_->rowCount())
    return;
  // The detail dialog gets a copy of the row and runs modally; it is destroyed when exec returns.
  TFrmStokHareketDetay detay(model_->Satir(satir), this);
  detay.exec();
}
