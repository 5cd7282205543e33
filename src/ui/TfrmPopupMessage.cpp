/*
 * Builds a frameless, always-on-top alert with a bold "Uyari (n)" header, a word-wrapped
 * plain-text message and an icon drawn from an SVG. Goster places it at the bottom right of the
 * primary screen's available area and starts one timer. Each timeout calls tik, which steps
 * through the stages: ten fade-in steps at 25 ms, one 3000 ms stay, then ten fade-out steps at 50
 * ms. After the last step the window closes, and WA_DeleteOnClose frees it. A left click released
 * inside the window emits UyariTiklandi.
 */
#include "ui/TfrmPopupMessage.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {
const QString Baslik = QStringLiteral("Uyari");
const QString Resim = QStringLiteral(":/ui/popup_uyari.svg");
constexpr QSize Boyut(320, 110);
constexpr int ResimBoyu = 48;

constexpr int Adimlar = 10;
constexpr int GirisAraligi = 25;
constexpr int BeklemeSuresi = 3000;
constexpr int CikisAraligi = 50;

// Renders the icon at device pixels so it stays sharp. For example, a ratio of 2 gives a 96×96
// pixmap that shows at 48×48.
QPixmap resim(qreal pikselOrani) {
  QSvgRenderer cizici(Resim);
  QPixmap sonuc(QSize(ResimBoyu, ResimBoyu) * pikselOrani);
  sonuc.setDevicePixelRatio(pikselOrani);
  sonuc.fill(Qt::transparent);
  QPainter boya(&sonuc);
  cizici.render(&boya, QRectF(0, 0, ResimBoyu, ResimBoyu));
  return sonuc;
}
} // namespace

TfrmPopupMessage::TfrmPopupMessage(const QString &metin, int adet, QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // close() at the end of the fade deletes the window, so a pointer to it must not be used after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  // Shown without activating, so the alert never takes the keyboard focus from the current window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameShape(QFrame::Box);
  setCursor(Qt::PointingHandCursor);
  resize(Boyut);

  auto *baslik = new QLabel(QStringLiteral("%1 (%2)").arg(Baslik).arg(adet), this);
  baslik->setObjectName(QStringLiteral("baslik"));
  QFont kalin = baslik->font();
  kalin.setBold(true);
  baslik->setFont(kalin);

  auto *mesaj = new QLabel(metin, this);
  mesaj->setObjectName(QStringLiteral("mesaj"));
  // Plain text keeps the message from being read as rich text.
  mesaj->setTextFormat(Qt::PlainText);
  mesaj->setWordWrap(true);

  auto *simge = new QLabel(this);
  simge->setObjectName(QStringLiteral("resim"));
  simge->setPixmap(resim(devicePixelRatioF()));
  simge->setAlignment(Qt::AlignTop);

  auto *metinler = new QVBoxLayout;
  metinler->addWidget(baslik);
  metinler->addWidget(mesaj, 1);
  auto *duzen = new QHBoxLayout(this);
  duzen->addWidget(simge);
  duzen->addLayout(metinler, 1);

  connect(&tmrSolma_, &QTimer::timeout, this, &TfrmPopupMessage::tik);
}

void TfrmPopupMessage::Goster() {
  // When there is no primary screen, the window stays where it was created.
  if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
    QRect alan = frameGeometry();
    alan.moveBottomRight(ekran->availableGeometry().bottomRight());
    move(alan.topLeft());
  }
  // Opacity 0 before show keeps the window from flashing at full strength before the fade starts.
  setWindowOpacity(0);
  show();
  asamaBasla(Asama::GirisSolmasi, GirisAraligi);
}

void TfrmPopupMessage::asamaBasla(Asama asama, int aralik) {
  asama_ = asama;
  adim_ = 0;
  tmrSolma_.start(aralik);
}

void TfrmPopupMessage::tik() {
  switch (asama_) {
  case Asama::GirisSolmasi:
    // Fade-in opacity goes 0.1, 0.2 … 1.0, reaching full after ten 25 ms ticks (250 ms).
    setWindowOpacity(qreal(++adim_) / Adimlar);
    if (adim_ == Adimlar)
      asamaBasla(Asama::Bekleme, BeklemeSuresi);
    break;
  // The single 3000 ms tick of the stay only switches to fade-out; the same timer keeps running at
  // the new interval.
  case Asama::Bekleme:
    asamaBasla(Asama::CikisSolmasi, CikisAraligi);
    break;
  case Asama::CikisSolmasi:
    // Fade-out opacity goes 0.9, 0.8 … 0.0 over ten 50 ms ticks.
    setWindowOpacity(qreal(Adimlar - ++adim_) / Adimlar);
    if (adim_ == Adimlar) {
      // The timer is stopped before close, so no tick arrives while the window is being freed.
      tmrSolma_.stop();
      asama_ = Asama::Bitti;
      close();
    }
    break;
  // A tick that still arrives after the end does nothing.
  case Asama::Bitti:
    break;
  }
}

void TfrmPopupMessage::mouseReleaseEvent(QMouseEvent *olay) {
  // Only a left-button release inside the window's own rectangle counts, so pressing and dragging
  // off does not report a click.
  if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
    emit UyariTiklandi();
  QFrame::mouseReleaseEvent(olay);
}

// The returned window frees itself when its fade ends; the caller does not own it.
TfrmPopupMessage *PopupMessage(const QString &metin, int adet, QWidget *parent) {
  auto *uyari = new TfrmPopupMessage(metin, adet, parent);
  uyari->Goster();
  return uyari;
}
