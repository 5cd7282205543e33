/*
 * Shows a keypad window on top of the program that passes each clicked or typed key to hesap_,
 * which does the arithmetic. After every key the display is refreshed from hesap_.ekran().
 */
#include "app/TfrmCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString Baslik = QStringLiteral("Hesap Makinası");

// The keypad, row by row; each button sends its own caption as the key.
const QString TusTakimi[] = {
    QStringLiteral("C←±÷"), QStringLiteral("789×"), QStringLiteral("456−"),
    QStringLiteral("123+"), QStringLiteral("%0,="),
};
} // namespace

TfrmCalculator::TfrmCalculator(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(Baslik);

  ekran_ = new QLineEdit(hesap_.ekran(), this);
  ekran_->setObjectName(QStringLiteral("ekran"));
  ekran_->setReadOnly(true);
  // The display is read-only and never takes focus, so typed keys go to keyPressEvent.
  ekran_->setFocusPolicy(Qt::NoFocus);
  ekran_->setAlignment(Qt::AlignRight);
  QFont buyuk = ekran_->font();
  buyuk.setPixelSize(22);
  ekran_->setFont(buyuk);

  auto *duzen = new QGridLayout(this);
  duzen->addWidget(ekran_, 0, 0, 1, 4);
  int satir = 1;
  for (const QString &tuslar : TusTakimi) {
    for (int sutun = 0; sutun < tuslar.size(); ++sutun) {
      const QChar tus = tuslar.at(sutun);
      auto *dugme = new QPushButton(QString(tus), this);
      // Buttons never take the focus, so typed keys always reach the window.
      dugme->setFocusPolicy(Qt::NoFocus);
      // Keeps QDialog from turning Enter into a click on a keypad button.
      dugme->setAutoDefault(false);
      dugme->setMinimumSize(48, 40);
      // The key is captured by value, so each button keeps its own character.
      connect(dugme, &QPushButton::clicked, this, [this, tus] { bas(tus); });
      duzen->addWidget(dugme, satir, sutun);
    }
    ++satir;
  }
  setFixedSize(sizeHint());
}

QString TfrmCalculator::ekran() const { return ekran_->text(); }

void TfrmCalculator::keyPressEvent(QKeyEvent *event) {
  const QString metin = event->text();
  // Text that is not exactly one character, or a key hesap_ does not accept, goes to QDialog,
  // which closes the window on Esc.
  if (metin.size() == 1 && hesap_.tus(metin.at(0))) {
    ekran_->setText(hesap_.ekran());
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfrmCalculator::bas(QChar tus) {
  // Clicks come only from keypad captions, so the result is not checked and the display is always
  // refreshed.
  hesap_.tus(tus);
  ekran_->setText(hesap_.ekran());
}
