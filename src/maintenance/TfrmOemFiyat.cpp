/*
 * Lays out the OEM lookup page: a search box, a vehicle combo, a "Bul" button and a six-column
 * result grid. The first time the page is shown while oem_ reports itself unprepared, Hazirla
 * fills the vehicle combo from oem_.Hazirla(). Bul passes the trimmed search text and the combo's
 * current text to oem_.Bul. It loads the grid only when a result comes back.
 */
#include "maintenance/TfrmOemFiyat.h"

#include "ui/TListeModeli.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmOemFiyat::TfrmOemFiyat(Connection &db, std::function<ConnectionSettings()> ayar, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), oem_(db, std::move(ayar), dialogs) {
  setObjectName(QStringLiteral("tabOem"));
  auto *duzen = new QVBoxLayout(this);
  auto *kriter = new QHBoxLayout;
  kriter->addWidget(new QLabel(QStringLiteral("Oem Sorgulama"), this));
  edtOem_ = new QLineEdit(this);
  edtOem_->setObjectName(QStringLiteral("edtOem"));
  kriter->addWidget(edtOem_, 1);
  kriter->addWidget(new QLabel(QStringLiteral("Araç"), this));
  cmbArac_ = new QComboBox(this);
  cmbArac_->setObjectName(QStringLiteral("cmbArac"));
  cmbArac_->setMinimumWidth(160);
  // This single item fills the combo until Hazirla runs; Hazirla clears it, so afterwards the
  // combo holds only what oem_.Hazirla returns.
  cmbArac_->addItem(TOemArama::Tumu);
  kriter->addWidget(cmbArac_);
  btnBul_ = new QPushButton(QStringLiteral("Bul"), this);
  btnBul_->setObjectName(QStringLiteral("btnBul"));
  kriter->addWidget(btnBul_);
  duzen->addLayout(kriter);

  model_ = new TListeModeli(
      {{QStringLiteral("colArac"), QStringLiteral("oem"), QStringLiteral("Araç"), HucreBicimi::Metin, 120},
       {QStringLiteral("colOemKodu"), QStringLiteral("oem_kodu"), QStringLiteral("Oem Kodu"), HucreBicimi::Metin, 150},
       {QStringLiteral("colUrunAdi"), QStringLiteral("oem_adi"), QStringLiteral("Ürün Adı"), HucreBicimi::Metin, 300},
       {QStringLiteral("colFiyat"), QStringLiteral("oem_fiat"), QStringLiteral("Fiyatı"), HucreBicimi::Tutar, 100},
       {QStringLiteral("colBirim"), QStringLiteral("OEM_BIRIM"), QStringLiteral("Birim"), HucreBicimi::Metin, 70},
       {QStringLiteral("colTarih"), QStringLiteral("OEM_TARIH"), QStringLiteral("Güncelleme Tarihi"),
        HucreBicimi::Tarih, 120}},
      this);
  grdOem_ = ListeGridi(model_, QStringLiteral("grdOem"), this);
  duzen->addWidget(grdOem_, 1);

  // "Bul" is the page's default: Enter in the text box searches.
  connect(btnBul_, &QPushButton::clicked, this, &TfrmOemFiyat::Bul);
  connect(edtOem_, &QLineEdit::returnPressed, this, &TfrmOemFiyat::Bul);
}

void TfrmOemFiyat::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  // The check runs on every show, so hiding and showing the page again does not re-read the
  // vehicles once Hazirlandi is true.
  if (!oem_.Hazirlandi())
    Hazirla();
}

void TfrmOemFiyat::Hazirla() {
  const QStringList araclar = oem_.Hazirla();
  cmbArac_->clear();
  cmbArac_->addItems(araclar);
  // Selects the first entry of the returned list, so a search right after preparation uses that
  // vehicle.
  cmbArac_->setCurrentIndex(0);
}

void TfrmOemFiyat::Bul() {
  // When oem_.Bul returns no result, the grid is not touched and keeps the rows of the previous
  // search.
  if (const std::optional<ResultSet> sonuc = oem_.Bul(edtOem_->text().trimmed(), cmbArac_->currentText()))
    model_->Ac(*sonuc);
}
