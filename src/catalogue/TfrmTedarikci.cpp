/*
 * Builds a frameless, fixed-size dialog of brand cards in a scrolling grid, in the order of
 * markalar. A card's click stores its brand in secilen_ and accepts. İptal rejects and leaves
 * secilen_ empty, so Secilen() is empty after a cancel.
 */
#include "catalogue/TfrmTedarikci.h"

#include "ui/PencereOrtala.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int KartGenisligi = 100;
constexpr int SatirdakiKart = 8;
} // namespace

TfrmTedarikci::TfrmTedarikci(const QStringList &markalar, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmTedarikci"));
  setFixedSize(920, 376);
  setStyleSheet(QStringLiteral("TfrmTedarikci { background: #000080; }"
                               "QPushButton#kart { background: white; color: #000080; font-weight: bold;"
                               " border: 1px solid #c0c0c0; border-radius: 4px; }"
                               "QPushButton#kart:hover { background: #e6ecff; }"));
  auto *duzen = new QVBoxLayout(this);

  auto *kaydirma = new QScrollArea(this);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  auto *kartlar = new QWidget(kaydirma);
  kartlar->setObjectName(QStringLiteral("kartlar"));
  kartlar->setStyleSheet(QStringLiteral("QWidget#kartlar { background: #000080; }"));
  auto *izgara = new QGridLayout(kartlar);
  for (int i = 0; i < markalar.size(); ++i) {
    auto *kart = new QPushButton(markalar.at(i), kartlar);
    kart->setObjectName(QStringLiteral("kart"));
    kart->setFixedSize(KartGenisligi, 60);
    kart->setCursor(Qt::PointingHandCursor);
    // The brand is copied into the lambda, so the choice does not depend on markalar outliving the
    // dialog.
    connect(kart, &QPushButton::clicked, this, [this, marka = markalar.at(i)] {
      secilen_ = marka;
      accept();
    });
    // Cards fill rows left to right, SatirdakiKart per row. For example, index 10 lands in row
    // 10/8 = 1, column 10%8 = 2.
    izgara->addWidget(kart, i / SatirdakiKart, i % SatirdakiKart);
  }
  // A stretching empty row under the last row of cards keeps the cards packed at the top when
  // there are few of them.
  izgara->setRowStretch(izgara->rowCount(), 1);
  kaydirma->setWidget(kartlar);
  duzen->addWidget(kaydirma, 1);

  auto *alt = new QHBoxLayout;
  alt->addStretch();
  auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
  btnIptal->setObjectName(QStringLiteral("btnIptal"));
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
  alt->addWidget(btnIptal);
  duzen->addLayout(alt);
}

void TfrmTedarikci::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  EkranOrtasinaAl(*this);
}
