#pragma once

#include <QDialog>

class QLabel;

// The message window of MesajGoster: one look for every message of the program.
class TfrmUyari : public QDialog {
  Q_OBJECT
public:
  // tur: 0 information, 1 caution, 2 warning picture; any other kind shows none.
  TfrmUyari(const QString &metin, int tur, QWidget *parent = nullptr);

  // Resource of the picture shown, empty when the kind has none.
  QString resimKaynagi() const { return resimKaynagi_; }

private:
  void metniKopyala();

  QLabel *mesaj_;
  QString resimKaynagi_;
};
