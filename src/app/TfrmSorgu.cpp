/*
 * A fixed-size confirmation dialog that stays on top of other windows: a question picture sits on
 * the left, the wrapped question beside it, and Evet and Hayır are centred below. sor runs it
 * modally and turns the dialog's result into a bool.
 */
#include "app/TfrmSorgu.h"

#include "app/SvgResim.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int Genislik = 326;
constexpr int Yukseklik = 220;
constexpr int ResimBoyu = 48;

const QString Baslik = QStringLiteral("Onay");
const QString Evet = QStringLiteral("Evet");
const QString Hayir = QStringLiteral("Hayır");

// A bold 15-pixel font; the families are tried in the listed order.
QFont soruYazisi() {
  QFont yazi;
  // Carlito has Calibri's metrics, so the text wraps the same where Calibri is missing.
  yazi.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("Arial")});
  yazi.setPixelSize(15);
  yazi.setBold(true);
  return yazi;
}
} // namespace

// The tool-window flag gives a small title bar, and the stay-on-top hint keeps the question in
// front of other windows.
TfrmSorgu::TfrmSorgu(const QString &metin, QWidget *parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(Baslik);
  setFixedSize(Genislik, Yukseklik);

  auto *resim = new QLabel(this);
  resim->setObjectName(QStringLiteral("resim"));
  resim->setFixedWidth(72);
  resim->setAlignment(Qt::AlignCenter);
  resim->setPixmap(SvgResim(QStringLiteral(":/app/soru.svg"), QSize(ResimBoyu, ResimBoyu), devicePixelRatioF()));

  auto *soru = new QLabel(metin, this);
  soru->setObjectName(QStringLiteral("soru"));
  soru->setFont(soruYazisi());
  soru->setAlignment(Qt::AlignCenter);
  soru->setWordWrap(true);
  // Plain text, so any markup characters in the question are shown as typed rather than
  // interpreted.
  soru->setTextFormat(Qt::PlainText);

  auto *evet = new QPushButton(Evet, this);
  evet->setObjectName(QStringLiteral("evet"));
  // Evet is the default button, so Enter accepts.
  evet->setDefault(true);
  connect(evet, &QPushButton::clicked, this, &QDialog::accept);

  auto *hayir = new QPushButton(Hayir, this);
  hayir->setObjectName(QStringLiteral("hayir"));
  // With auto-default off, Hayır does not become the Enter button when it takes focus, so Enter
  // stays on Evet.
  hayir->setAutoDefault(false);
  connect(hayir, &QPushButton::clicked, this, &QDialog::reject);

  auto *govde = new QHBoxLayout;
  govde->addWidget(resim);
  // A stretch of 1 gives the question all the width left after the picture's fixed 72 pixels.
  govde->addWidget(soru, 1);

  auto *dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(evet);
  dugmeler->addWidget(hayir);
  dugmeler->addStretch();

  auto *duzen = new QVBoxLayout(this);
  duzen->addLayout(govde, 1);
  duzen->addLayout(dugmeler);

  // Keyboard focus starts on Evet.
  evet->setFocus();
}

// Any close other than accept, such as Esc or the title bar, gives false.
bool TfrmSorgu::sor() { return exec() == QDialog::Accepted; }
