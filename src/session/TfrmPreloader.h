#pragma once

#include <QFrame>

// The small "please wait" window shown while a long step (the login check) blocks the
// program.
class TfrmPreloader : public QFrame {
  Q_OBJECT
public:
  explicit TfrmPreloader(QWidget *parent = nullptr);

  // Shows the window and lets it paint before the caller blocks the event loop.
  void Goster();
  void Gizle();
};
