/*
 * Builds the password change dialog: three named line edits, OK and Cancel buttons, and a fixed
 * size, with the background taken from the caller's colour. The checks themselves belong to the
 * SifreDegisimi object. Tamam passes it the three texts; if it names a box, focus goes there and
 * the dialog stays open, otherwise the dialog is accepted. Every close (accept, reject or the
 * close button) goes through done, which first asks islem_.KapatmaIzni and does nothing while that
 * refuses. Enter moves to the next box instead of closing.
 */
#include "ui/TfrmUserPasswordChange.h"

#include "ui/PencereOrtala.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Baslik = QStringLiteral("Şifre Değiştirme");
const QString EskiSifre = QStringLiteral("Eski Şifre");
const QString YeniSifre = QStringLiteral("Yeni Şifre");
const QString SifreTekrari = QStringLiteral("Şifre Tekrarı");
const QString TamamDugmesi = QStringLiteral("Tamam");
const QString IptalDugmesi = QStringLiteral("İptal");
// The confirmation box shows stars whatever the desktop style's mask character is.
const QString YildizMaskesi = QStringLiteral("QLineEdit { lineedit-password-character: 42; }");

QLineEdit *SifreKutusuYap(const QString &ad, QWidget *sahip) {
  auto *kutu = new QLineEdit(sahip);
  kutu->setObjectName(ad);
  return kutu;
}
} // namespace

TfrmUserPasswordChange::TfrmUserPasswordChange(SifreDegisimi &islem, const QColor &renk, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), islem_(islem) {
  setObjectName(QStringLiteral("frmUserPasswordChange"));
  setWindowTitle(Baslik);
  // The Window colour comes from renk, and autoFillBackground makes the dialog actually paint it.
  QPalette palet = palette();
  palet.setColor(QPalette::Window, renk);
  setPalette(palet);
  setAutoFillBackground(true);

  edtOldPassword_ = SifreKutusuYap(QStringLiteral("edtOldPassword"), this);
  edtNewPassword_ = SifreKutusuYap(QStringLiteral("edtNewPassword"), this);
  edtNewPassword_->setEchoMode(QLineEdit::Password);
  edtConfirmPassword_ = SifreKutusuYap(QStringLiteral("edtConfirmPassword"), this);
  edtConfirmPassword_->setEchoMode(QLineEdit::Password);
  // The style sheet is set on the confirmation box only.
  edtConfirmPassword_->setStyleSheet(YildizMaskesi);

  auto *form = new QFormLayout;
  form->addRow(EskiSifre, edtOldPassword_);
  form->addRow(YeniSifre, edtNewPassword_);
  form->addRow(SifreTekrari, edtConfirmPassword_);

  auto *dugmeler = new QDialogButtonBox(this);
  QPushButton *btnTamam = dugmeler->addButton(TamamDugmesi, QDialogButtonBox::AcceptRole);
  btnTamam->setObjectName(QStringLiteral("btnTamam"));
  QPushButton *btnIptal = dugmeler->addButton(IptalDugmesi, QDialogButtonBox::RejectRole);
  btnIptal->setObjectName(QStringLiteral("btnIptal"));
  connect(btnTamam, &QPushButton::clicked, this, &TfrmUserPasswordChange::Tamam);
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

  auto *duzen = new QVBoxLayout(this);
  duzen->addLayout(form);
  duzen->addWidget(dugmeler);
  // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
  duzen->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmUserPasswordChange::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  // Centred after the base showEvent, on every show, and then the old password box takes the
  // focus.
  EkranOrtasinaAl(*this);
  edtOldPassword_->setFocus();
}

void TfrmUserPasswordChange::keyPressEvent(QKeyEvent *olay) {
  // Buttons take Enter themselves; whatever else lets it through moves on to the next box
  // instead of closing the window.
  if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
    // Return and keypad Enter both move the focus one box on, so Enter in a box never reaches the
    // dialog's default handling.
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(olay);
}

void TfrmUserPasswordChange::done(int sonuc) {
  // accept, reject and the title-bar close all end here, so a refusal from KapatmaIzni keeps the
  // dialog open whichever way it was closed.
  if (!islem_.KapatmaIzni())
    return;
  QDialog::done(sonuc);
}

void TfrmUserPasswordChange::Tamam() {
  // A returned value means the change was not made and names the box to go back to; an empty
  // result means it succeeded.
  if (const auto geriDon =
          islem_.Tamam(edtOldPassword_->text(), edtNewPassword_->text(), edtConfirmPassword_->text())) {
    kutu(*geriDon)->setFocus();
    return;
  }
  // accept also passes through done, so KapatmaIzni still decides whether the dialog closes.
  accept();
}

// Maps the enum to its line edit; any value other than EskiSifre or YeniSifre gives the
// confirmation box.
QLineEdit *TfrmUserPasswordChange::kutu(SifreKutusu kutu) const {
  switch (kutu) {
  case SifreKutusu::EskiSifre:
    return edtOldPassword_;
  case SifreKutusu::YeniSifre:
    return edtNewPassword_;
  case SifreKutusu::SifreTekrari:
    break;
  }
  return edtConfirmPassword_;
}
