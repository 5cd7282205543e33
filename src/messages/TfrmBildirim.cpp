/*
 * Builds the modal notification window for one notice: a text notice ('M') as a coloured label of
 * at most 255 characters, a picture notice ('R') at the picture's own size. BildirimBoyutu fixes
 * the window to the picture plus its frame and button bar, or to a fixed size when there is no
 * readable picture. The single Tamam button closes it, and it centres itself on each show.
 */
#include "messages/TfrmBildirim.h"

#include "ui/PencereOrtala.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr QSize SabitBoyut(408, 371);
// The frame around the picture and the button bar below it.
constexpr int YanPay = 8;
constexpr int AltPay = 71;

// An unreadable or empty byte array gives a null image.
QImage resimOku(const QByteArray &baytlar) {
  QBuffer tampon;
  tampon.setData(baytlar);
  QImageReader okuyucu(&tampon);
  return okuyucu.read();
}
} // namespace

QSize BildirimBoyutu(const Reklam &reklam) {
  if (reklam.tip != QLatin1String("R"))
    return SabitBoyut;
  QBuffer tampon;
  tampon.setData(reklam.resim);
  // The size is asked of the reader without building the image; a 400x300 picture gives 408x371,
  // while an unreadable one gives an invalid size and the fixed size.
  const QSize boyut = QImageReader(&tampon).size();
  return boyut.isValid() ? QSize(boyut.width() + YanPay, boyut.height() + AltPay) : SabitBoyut;
}

TfrmBildirim::TfrmBildirim(const QString &firma, const Reklam &reklam, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBildirim"));
  setWindowTitle(firma);
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(0);

  auto *icerik = new QLabel(this);
  icerik->setObjectName(QStringLiteral("icerik"));
  icerik->setAlignment(Qt::AlignCenter);
  icerik->setWordWrap(true);
  // Other tip values leave the label empty.
  if (reklam.tip == QLatin1String("M")) {
    icerik->setText(reklam.aciklama.left(255));
    // The desktop colour value 65408: a light green.
    icerik->setStyleSheet(QStringLiteral("QLabel { background: #80ff00; font-size: 14px; padding: 8px; }"));
  } else if (reklam.tip == QLatin1String("R")) {
    // A picture that cannot be read leaves the area empty; it is never an error.
    const QImage resim = resimOku(reklam.resim);
    if (!resim.isNull())
      icerik->setPixmap(QPixmap::fromImage(resim));
  }
  duzen->addWidget(icerik, 1);

  auto *alt = new QWidget(this);
  alt->setStyleSheet(QStringLiteral("background: white;"));
  auto *dugmeler = new QHBoxLayout(alt);
  dugmeler->addStretch(1);
  auto *tamam = new QPushButton(QStringLiteral("Tamam"), alt);
  tamam->setObjectName(QStringLiteral("btnTamam"));
  // As the default button, Tamam also answers Enter.
  tamam->setDefault(true);
  connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
  dugmeler->addWidget(tamam);
  duzen->addWidget(alt);

  // Set last, after the layout is complete; the user cannot resize the window.
  setFixedSize(BildirimBoyutu(reklam));
}

void TfrmBildirim::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  EkranOrtasinaAl(*this);
}
