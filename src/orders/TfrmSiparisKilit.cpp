/*
 * A tool-window dialog that shows the order number read-only, an empty password box and the lock
 * reason filled in from the Kilit it receives. Its title comes from SiparisKilit::baslik, based on
 * whether the order is locked. On Tamam, the password, the reason text, the Kilit and the user
 * code go to SiparisKilit::tamam. SiparisKilit::diyalogKapanir then decides from that result
 * whether the dialog closes as accepted or stays open on the password box.
 */
#include "orders/TfrmSiparisKilit.h"

#include "ui/MetinSiniri.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The reason is stored in a column of this width.
constexpr int AciklamaUzunlugu = 150;
} // namespace

TfrmSiparisKilit::TfrmSiparisKilit(Connection &db, Dialogs &dialogs, SiparisKilit::Kilit kilit, QString kullaniciKodu,
                                   QWidget *parent)
    : QDialog(parent, Qt::Tool), db_(db), dialogs_(dialogs), kilit_(std::move(kilit)),
      kullaniciKodu_(std::move(kullaniciKodu)) {
  setObjectName(QStringLiteral("frmSiparisKilit"));
  // With this attribute the top-level dialog takes its font, palette and locale from the parent
  // window.
  setAttribute(Qt::WA_WindowPropagation);
  setWindowTitle(SiparisKilit::baslik(kilit_.kilitli));

  auto *form = new QFormLayout(this);
  auto *edtSiparisNo = new QLineEdit(QString::number(kilit_.siparisNo), this);
  edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
  edtSiparisNo->setReadOnly(true);
  form->addRow(QStringLiteral("Sipariş No"), edtSiparisNo);

  edtSifre_ = new QLineEdit(this);
  edtSifre_->setObjectName(QStringLiteral("edtSifre"));
  edtSifre_->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("Şifre"), edtSifre_);

  memAciklama_ = new QPlainTextEdit(kilit_.aciklama, this);
  memAciklama_->setObjectName(QStringLiteral("memAciklama"));
  memAciklama_->setTabChangesFocus(true);
  // The reason box is capped at AciklamaUzunlugu characters through its document.
  MetinSiniriKoy(memAciklama_->document(), AciklamaUzunlugu);
  form->addRow(QStringLiteral("Kilit Sebebi"), memAciklama_);

  auto *dugmeler = new QDialogButtonBox(this);
  QPushButton *tamam = dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
  tamam->setObjectName(QStringLiteral("btnTamam"));
  // Tamam is the default button, so Enter in the password box tries the password.
  tamam->setDefault(true);
  dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnIptal"));
  connect(dugmeler, &QDialogButtonBox::accepted, this, &TfrmSiparisKilit::accept);
  connect(dugmeler, &QDialogButtonBox::rejected, this, &TfrmSiparisKilit::reject);
  form->addRow(dugmeler);
  edtSifre_->setFocus();
}

void TfrmSiparisKilit::accept() {
  const SiparisKilit::Sonuc sonuc =
      SiparisKilit::tamam(db_, dialogs_, kilit_, edtSifre_->text(), memAciklama_->toPlainText(), kullaniciKodu_);
  // When the dialog stays open, the password text is kept and focus goes back to it, ready for a
  // new try.
  if (!SiparisKilit::diyalogKapanir(sonuc)) {
    edtSifre_->setFocus();
    return;
  }
  QDialog::accept();
}
