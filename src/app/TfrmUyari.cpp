/*
 * A fixed-size message dialog. It shows a picture chosen by the message kind, the bold wrapped
 * text, and a white bottom bar with Tamam centred in it. A copy button is laid over the top-right
 * corner and puts the message on the clipboard. The chosen picture's resource is kept so
 * resimKaynagi can report it.
 */
#include "app/TfrmUyari.h"

#include "app/SvgResim.h"
#include "core/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int Genislik = 360;
constexpr int Yukseklik = 257;
constexpr int ResimSutunu = 72;
constexpr int ResimBoyu = 48;

const QString Tamam = QStringLiteral("Tamam");
const QString KopyalaIpucu = QStringLiteral("Mesajı kopyala");

// Maps the kind constants Bilgi, Dikkat and Uyari to their SVG resources; any other value returns
// an empty string, which later means no picture is set.
QString kaynak(int tur) {
  switch (tur) {
  case Bilgi:
    return QStringLiteral(":/app/bilgi.svg");
  case Dikkat:
    return QStringLiteral(":/app/dikkat.svg");
  case Uyari:
    return QStringLiteral(":/app/uyari.svg");
  default:
    return {};
  }
}

// Bold 13 pixels, smaller than the 15 used by the question window.
QFont mesajYazisi() {
  QFont yazi;
  // Carlito has Calibri's metrics, so the text wraps the same where Calibri is missing.
  yazi.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("Arial")});
  yazi.setPixelSize(13);
  yazi.setBold(true);
  return yazi;
}
} // namespace

QString TfrmUyari::ProgramBasligi() { return QStringLiteral("B2B Sipariş"); }

TfrmUyari::TfrmUyari(const QString &metin, int tur, QWidget *parent, const QString &baslik)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), resimKaynagi_(kaynak(tur)) {
  setWindowTitle(baslik.isEmpty() ? ProgramBasligi() : baslik);
  setFixedSize(Genislik, Yukseklik);

  auto *resim = new QLabel(this);
  resim->setObjectName(QStringLiteral("resim"));
  resim->setFixedWidth(ResimSutunu);
  resim->setAlignment(Qt::AlignCenter);
  // With an empty resource the label stays blank but keeps its 72-pixel width, so the text does
  // not move.
  if (!resimKaynagi_.isEmpty())
    resim->setPixmap(SvgResim(resimKaynagi_, QSize(ResimBoyu, ResimBoyu), devicePixelRatioF()));

  mesaj_ = new QLabel(metin, this);
  mesaj_->setObjectName(QStringLiteral("mesaj"));
  mesaj_->setFont(mesajYazisi());
  mesaj_->setAlignment(Qt::AlignCenter);
  mesaj_->setWordWrap(true);
  mesaj_->setTextFormat(Qt::PlainText);

  auto *govde = new QHBoxLayout;
  // There is no left margin because the picture column already gives the spacing; the 16-pixel
  // right margin keeps the text away from the edge.
  govde->setContentsMargins(0, 8, 16, 8);
  govde->addWidget(resim);
  govde->addWidget(mesaj_, 1);

  auto *tamam = new QPushButton(Tamam, this);
  tamam->setObjectName(QStringLiteral("tamam"));
  tamam->setDefault(true);
  tamam->setMinimumWidth(90);
  connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

  auto *altCubuk = new QWidget(this);
  altCubuk->setObjectName(QStringLiteral("altCubuk"));
  // Auto-fill together with a white Window colour paints this bar white, apart from the dialog's
  // own background.
  altCubuk->setAutoFillBackground(true);
  QPalette beyaz = altCubuk->palette();
  beyaz.setColor(QPalette::Window, Qt::white);
  altCubuk->setPalette(beyaz);
  auto *alt = new QHBoxLayout(altCubuk);
  alt->addStretch();
  alt->addWidget(tamam);
  alt->addStretch();

  auto *duzen = new QVBoxLayout(this);
  // Zero margins and zero spacing let the white bar reach both edges and the bottom.
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(0);
  duzen->addLayout(govde, 1);
  duzen->addWidget(altCubuk);

  // Sits above the layout in the corner so it never takes room from the message.
  auto *kopyala = new QToolButton(this);
  kopyala->setObjectName(QStringLiteral("kopyala"));
  kopyala->setToolTip(KopyalaIpucu);
  kopyala->setAutoRaise(true);
  // Without focus the button never takes Enter away from Tamam.
  kopyala->setFocusPolicy(Qt::NoFocus);
  kopyala->setIcon(QIcon(SvgResim(QStringLiteral(":/app/kopyala.svg"), QSize(16, 16), devicePixelRatioF())));
  // The position is absolute: x = 360 − 26 = 334, leaving 4 pixels to the right edge of the
  // 22-pixel button. This only holds because the window size is fixed.
  kopyala->setGeometry(Genislik - 26, 4, 22, 22);
  // raise keeps the button above the children added to the layout earlier.
  kopyala->raise();
  connect(kopyala, &QToolButton::clicked, this, &TfrmUyari::metniKopyala);
}

// Copies the label's current text, which is the plain message.
void TfrmUyari::metniKopyala() { QGuiApplication::clipboard()->setText(mesaj_->text()); }
