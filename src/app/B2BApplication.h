#pragma once

#include <QApplication>
#include <functional>

// The application object: whatever escapes a slot or an event handler reaches one
// handler instead of ending the program.
class B2BApplication : public QApplication {
  Q_OBJECT
public:
  B2BApplication(int &argc, char **argv);

  // Receives the message of every escaped error; until one is set the message is logged.
  void setHataYakalayici(std::function<void(const QString &mesaj)> yakalayici) { yakalayici_ = std::move(yakalayici); }

  bool notify(QObject *alici, QEvent *olay) override;

private:
  void yakala(const QString &mesaj);
  std::function<void(const QString &)> yakalayici_;
};
