#pragma once

#include <QString>

// Picture kinds of MesajGoster: the system's own check messages use Dikkat,
// success messages Bilgi.
enum MesajTuru : int { Bilgi = 0, Dikkat = 1, Uyari = 2 };

// The only way operations talk to the user. Windows implement it with the real
// message and question windows; tests answer it from a script.
class Dialogs {
public:
  virtual ~Dialogs() = default;
  virtual void MesajGoster(const QString &metin, int tur) = 0;
  // Yes/no question titled "Onay"; true only for "Evet".
  virtual bool OnayAl(const QString &metin) = 0;
};
