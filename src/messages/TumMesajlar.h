#pragma once

#include <QDialog>
#include <QStringList>

class Connection;
struct TProgramUser;

// Every text notice and every scrolling text of the user's audience, whatever their
// showing period.
QStringList TumMesajlar(Connection &db, const TProgramUser &kullanici);

// "Tüm Mesajlar": the list of all current messages, one to a row, and "Tamam".
class TfrmTumMesajlar : public QDialog {
  Q_OBJECT
public:
  TfrmTumMesajlar(const QStringList &mesajlar, QWidget *parent = nullptr);
};
