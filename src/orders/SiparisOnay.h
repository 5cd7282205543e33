#pragma once

#include "core/ResultSet.h"

#include <QString>

#include <optional>

class Connection;
class Dialogs;

// An order of the office's waiting list, as its commands use it.
struct BekleyenSiparis {
  qint64 siparisNo = 0;
  QString cariKodu;
  QString cariIsim;
  QString kilitli;       // the lock state: "E" locked, "H" open
  QString kilitSebep;    // who locked it and why, for a locked one
  QString kilitSifre;    // the lock password's digest
  QString kilitAciklama; // the reason alone
  QString onaylanmis;    // "H" waiting, "X" its transfer failed
  QString hataAciklamasi;
};

// The office's list of orders waiting for processing ("Sipariş Onay") and the
// new-order alert that repeats every minute while orders wait and nobody is
// looking at the list.
namespace SiparisOnay {

// A row of bekleyenSiparisler().
BekleyenSiparis oku(const Row &satir);

// The list's switches and what the user is looking at when the list has been
// read.
struct Durum {
  bool ses = true;
  bool mesaj = true;
  bool kilitlilerGelmesin = true;
  bool satisDestekSayfasinda = false;
  bool siparisOnaySekmesinde = false;
  bool programAktif = false;
};

// What the main window does after a reading: play the "SES_WAV" sound, and show
// the desktop alert with this text and count.
struct Bildirim {
  bool sesCal = false;
  bool mesajGoster = false;
  QString metin;
  int adet = 0;
};

// The waiting orders; a failure gives nothing (the next tick tries again).
std::optional<ResultSet> bekleyenSiparisler(Connection &db, bool kilitlilerGelmesin);

// The alert for a list just read.
Bildirim bildirim(const ResultSet &liste, const Durum &durum);

struct Okuma {
  std::optional<ResultSet> liste;
  Bildirim bildirim;
};

// One tick of tmrSiparisOnay (and "Yenile"): read the list, decide the alert.
Okuma ListeyiOku(Connection &db, const Durum &durum);

// Any lock state other than "H", an empty one included, keeps the order closed:
// the caution is shown and false returned.
bool siparisAcilabilir(const BekleyenSiparis &siparis, Dialogs &dialogs);

// The hint of a "Kilit" cell: the lock reason of a locked row, nothing for an
// open one.
QString kilitIpucu(const BekleyenSiparis &siparis);

// "Hata  Göster" applies only to an order whose transfer failed.
bool hataGosterilebilir(const BekleyenSiparis &siparis);
// "Tekrar Dene": the failed order waits again. Only a failed one: a row read a
// minute ago must not bring back an order another workstation has posted or
// deleted since.
void tekrarDene(Connection &db, qint64 siparisNo);

} // namespace SiparisOnay
