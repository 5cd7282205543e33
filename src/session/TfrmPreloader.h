#pragma once

#include <QFrame>
#include <chrono>

class QLabel;

// The small "please wait" window shown while a long step (the login check, the reconnect
// to a lost server) blocks the program.
class TfrmPreloader : public QFrame {
  Q_OBJECT
public:
  explicit TfrmPreloader(QWidget *parent = nullptr);

  // The text of every wait but the reconnect's.
  static QString BeklemeMetni();
  static QString YenidenBaglanmaMetni();
  static QString KilitBeklemeMetni();

  // Shows the window with the text and lets it paint before the caller blocks the event
  // loop.
  void Goster(const QString &metin = BeklemeMetni());
  void Gizle();
  // Waits while keeping the program painted; the user's input waits until the step is over.
  void Bekle(std::chrono::milliseconds sure);

private:
  QLabel *metin_ = nullptr;
};
