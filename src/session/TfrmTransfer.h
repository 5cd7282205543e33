#pragma once

#include <QDialog>
#include <QString>

// Which of the two ports of the server answer: the presence service's and the database's.
struct PortDurumu {
  bool servis = false;
  bool sql = false;
};

// Both checks of the port-check window, apart from its widgets.
PortDurumu PortlariDene(const QString &host, int servisPortu, int sqlPortu);

// "Port Kontrol": tells a user who cannot log in which of the server's ports is
// reachable from his workstation.
class TfrmTransfer : public QDialog {
  Q_OBJECT
public:
  TfrmTransfer(const QString &host, int sqlPortu, QWidget *parent = nullptr);
};
