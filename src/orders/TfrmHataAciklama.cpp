/*
 * Shows the error text of a failed transfer in a read-only box, with "Tekrar Dene" and "İptal"
 * buttons. The caller learns which was pressed from exec's result: Accepted for the first,
 * Rejected for the second.
 */
#include "orders/TfrmHataAciklama.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmHataAciklama::TfrmHataAciklama(const QString &hataAciklamasi, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHataAciklama"));
  setAttribute(Qt::WA_WindowPropagation);
  setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
  resize(520, 320);

  auto *duzen = new QVBoxLayout(this);
  auto *memo = new QPlainTextEdit(hataAciklamasi, this);
  memo->setObjectName(QStringLiteral("memHata"));
  // Read-only, so the text can be selected and copied but not changed.
  memo->setReadOnly(true);
  duzen->addWidget(memo);

  auto *dugmeler = new QDialogButtonBox(this);
  QPushButton *tekrar = dugmeler->addButton(QStringLiteral("Tekrar Dene"), QDialogButtonBox::AcceptRole);
  tekrar->setObjectName(QStringLiteral("btnTekrarDene"));
  tekrar->setDefault(true);
  dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnIptal"));
  connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
  duzen->addWidget(dugmeler);
}
