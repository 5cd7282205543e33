#include "session/TfrmPreloader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr QSize kBoyut(179, 42);
} // namespace

QString TfrmPreloader::BeklemeMetni() { return QStringLiteral("Lütfen Bekleyin..."); }
QString TfrmPreloader::YenidenBaglanmaMetni() { return QStringLiteral("Sunucuya yeniden bağlanılıyor…"); }
QString TfrmPreloader::KilitBeklemeMetni() {
  return QStringLiteral("Kayıt başka bir istasyonda işleniyor, bekleniyor…");
}

TfrmPreloader::TfrmPreloader(QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setFrameShape(QFrame::Box);
  setFixedHeight(kBoyut.height());
  setMinimumWidth(kBoyut.width());
  metin_ = new QLabel(BeklemeMetni(), this);
  metin_->setAlignment(Qt::AlignCenter);
  QFont yazi = metin_->font();
  yazi.setBold(true);
  metin_->setFont(yazi);
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(8, 2, 8, 2);
  duzen->addWidget(metin_);
  resize(kBoyut);
}

void TfrmPreloader::Goster(const QString &metin) {
  metin_->setText(metin);
  // The longer text of the reconnect widens the window; the usual one keeps its size.
  resize(qMax(kBoyut.width(), sizeHint().width()), kBoyut.height());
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

void TfrmPreloader::Gizle() {
  if (isHidden())
    return;
  hide();
  // The wait window belongs to the main window: hiding it could bring the main window
  // over the window that ran the long step (the order window posting its order), which
  // goes back on top. The focus is left to the window manager, which gives it back.
  if (QWidget *modal = QApplication::activeModalWidget())
    modal->raise();
}

void TfrmPreloader::Bekle(std::chrono::milliseconds sure) {
  const QDeadlineTimer son(sure);
  while (!son.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QThread::msleep(quint64(std::clamp<qint64>(son.remainingTime(), 0, 20)));
  }
}
