#pragma once

#include <QDialog>

class Connection;
class Dialogs;
class QPlainTextEdit;
struct TProgramUser;

// Stores a request or complaint for the distributor's staff under the current customer
// and its writer. An empty text is refused with a message (false); a database error goes
// on to the caller.
bool IstekSikayetKaydet(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, const QString &mesaj);

// "İstek Şikayet Bildirimi": one paragraph of text (Enter adds no line), "Kaydet" and
// "İptal".
class TfrmIstekSikayet : public QDialog {
  Q_OBJECT
public:
  TfrmIstekSikayet(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, QWidget *parent = nullptr);

  QPlainTextEdit *memMesaj() const { return memMesaj_; }
  void btnKaydetClick();

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override;
  void showEvent(QShowEvent *olay) override;

private:
  Connection &db_;
  const TProgramUser &kullanici_;
  Dialogs &dialogs_;
  QPlainTextEdit *memMesaj_;
};
