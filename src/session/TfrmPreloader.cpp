#include "TfrmPreloader.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const char *const kMetin = "Lütfen Bekleyin...";
constexpr QSize kBoyut(179, 42);
} // namespace

TfrmPreloader::TfrmPreloader(QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setFrameShape(QFrame::Box);
  setFixedSize(kBoyut);
  auto *metin = new QLabel(QString::fromUtf8(kMetin), this);
  metin->setAlignment(Qt::AlignCenter);
  QFont yazi = metin->font();
  yazi.setBold(true);
  metin->setFont(yazi);
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(2, 2, 2, 2);
  duzen->addWidget(metin);
}

void TfrmPreloader::Goster() {
  if (const QScreen *ekran = QGuiApplication::primaryScreen()) {
    QRect alan = frameGeometry();
    alan.moveCenter(ekran->availableGeometry().center());
    move(alan.topLeft());
  }
  show();
  raise();
  repaint();
  QCoreApplication::processEvents();
}

void TfrmPreloader::Gizle() { hide(); }
