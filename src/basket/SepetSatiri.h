#pragma once

#include <QString>

class Connection;
struct TProgramUser;

// Who a written row names as its writer: the customer code for a customer user, the
// salesman's code for a salesman.
QString YaziciKodu(const TProgramUser &kullanici);

// What a basket line carries besides its writer. Writing a line (insert or update)
// makes it part of the writer's own basket: plasiyermi, plasiyer_kodu and terminal_no
// come from the session.
struct SepetSatiri {
  QString stokKodu;
  double miktar = 0;
  double cepIsk = 0;
  QString kayitId;
  QString satirNot;
  bool acilSevk = false;
};

// A new line in the current customer's basket.
void SepetSatiriEkle(Connection &db, const TProgramUser &kullanici, const SepetSatiri &satir);
// Rewrites an existing line; its tick, customer and part stay as they are. Returns the
// number of lines changed: 0 when the line has left the basket meanwhile.
int SepetSatiriGuncelle(Connection &db, const TProgramUser &kullanici, qint64 inckeyno, const SepetSatiri &satir);
// Adds a quantity to the current customer's line of the part (the first one, should there
// be two), which then becomes the writer's own line as any change does; its pocket
// discount, note, urgent flag and tick stay. Returns 0 when the customer has no line of the
// part. The sum is taken by the database, so another workstation's change in between is
// not lost.
int SepetSatirinaEkle(Connection &db, const TProgramUser &kullanici, const QString &stokKodu, double miktar);
