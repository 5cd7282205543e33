#pragma once

#include <QDialog>

class QLabel;

// The message window of MesajGoster: one look for every message of the program.
class TfrmUyari : public QDialog {
  Q_OBJECT
public:
  // tur: 0 information, 1 caution, 2 warning picture; any other kind shows none. The
  // title is the program's own (the main window's caption), never the executable's name
  // that the desktop would put over an untitled window.
  TfrmUyari(const QString &metin, int tur, QWidget *parent = nullptr, const QString &baslik = QString());

  // The program's title where no main window gives one (a message before it exists).
  static QString ProgramBasligi();

  // Resource of the picture shown, empty when the kind has none.
  QString resimKaynagi() const { return resimKaynagi_; }

private:
  void metniKopyala();

  QLabel *mesaj_;
  QString resimKaynagi_;
};
