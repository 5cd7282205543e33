/*
 * Collects a walk-in buyer's name, address, district and city, and tax office in four line edits.
 * Tamam accepts, done refuses the acceptance while both name and address are empty, and Bilgi
 * reads the four texts once the dialog has closed.
 */
#include "basket/TfrmCariBilgi.h"

#include "core/Dialogs.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCariBilgi::TfrmCariBilgi(Dialogs &dialogs, QWidget *parent) : QDialog(parent, Qt::Tool), dialogs_(dialogs) {
  setObjectName(QStringLiteral("frmCariBilgi"));
  setWindowTitle(QStringLiteral("Cari Bilgi"));
  setFixedSize(482, 204);
  auto *duzen = new QVBoxLayout(this);
  auto *grup = new QGroupBox(QStringLiteral("Cari Bilgileri"), this);
  auto *form = new QFormLayout(grup);
  // Builds one named box of at most 100 characters and adds it to the form under its label, in
  // call order.
  const auto kutu = [&](const char *ad, const QString &etiket) {
    auto *e = new QLineEdit(grup);
    e->setObjectName(QLatin1String(ad));
    e->setMaxLength(100);
    form->addRow(etiket, e);
    return e;
  };
  edtCariIsim_ = kutu("edtCariIsim", QStringLiteral("Cari İsim"));
  edtAdres_ = kutu("edtAdres", QStringLiteral("Adres"));
  edtIlceil_ = kutu("edtIlceil", QStringLiteral("İlçe / İl"));
  edtVD_ = kutu("edtVD", QStringLiteral("Vergi Dairesi "));
  duzen->addWidget(grup);

  btnTamam_ = new QPushButton(QStringLiteral("Tamam"), this);
  btnTamam_->setObjectName(QStringLiteral("btnTamam"));
  btnTamam_->setDefault(true);
  duzen->addWidget(btnTamam_, 0, Qt::AlignRight);
  connect(btnTamam_, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmCariBilgi::done(int sonuc) {
  // Only acceptance is checked, so Escape or closing the window gets through; an empty name with
  // the address "x" is accepted.
  if (sonuc == QDialog::Accepted && edtCariIsim_->text().isEmpty() && edtAdres_->text().isEmpty()) {
    dialogs_.MesajGoster(QStringLiteral("Lüften Cari Bilgileri giriniz"), Dikkat);
    return;
  }
  QDialog::done(sonuc);
}

CariBilgisi TfrmCariBilgi::Bilgi() const {
  return {edtCariIsim_->text(), edtAdres_->text(), edtIlceil_->text(), edtVD_->text()};
}
