#pragma once

#include "errors/HataYakala.h"

#include <QApplication>
#include <functional>

// The application object: whatever escapes a slot or an event handler reaches one
// handler instead of ending the program.
class B2BApplication : public QApplication {
  Q_OBJECT
public:
  B2BApplication(int &argc, char **argv);

  // Receives every escaped error; until one is set its message is logged.
  void setHataYakalayici(std::function<void(const HataOlayi &olay)> yakalayici) { yakalayici_ = std::move(yakalayici); }

  bool notify(QObject *alici, QEvent *olay) override;

private:
  void yakala(const HataOlayi &olay);
  std::function<void(const HataOlayi &)> yakalayici_;
};
