#pragma once

#include "basket/HizliSiparisSatiri.h"

#include <QHash>
#include <functional>
#include <optional>

class Connection;
class Dialogs;
struct TAyar;
struct TProgramUser;

// The quick order's operations for the current customer: a list's lines matched to parts
// and checked by the add-to-basket rules, a part chosen for a line, the accepted lines put
// into the basket at once, and an earlier order's lines to be ordered again.
class THizliSiparis {
public:
  THizliSiparis(Connection &db, const TProgramUser &kullanici, const TAyar &ayar, Dialogs &dialogs)
      : db_(db), kullanici_(kullanici), ayar_(ayar), dialogs_(dialogs) {}
  // The operations keep the user they are given: a temporary one would be gone at once.
  THizliSiparis(Connection &db, const TProgramUser &&kullanici, const TAyar &ayar, Dialogs &dialogs) = delete;

  // How far the matching has come: the steps done and all there are (the total grows once
  // it is known how many numbers need suggestions). Returning false stops the matching.
  using Ilerleme = std::function<bool(int yapilan, int toplam)>;

  // The numbers asked of the database at a time: a list of a few hundred lines goes in one
  // call, a longer one shows its progress between calls.
  static constexpr int ParcaBoyu = 250;

  // Every line matched (each number once, however often the list repeats it), priced for the
  // customer and checked; a number matching nothing gets the search's suggestions. nullopt
  // when the progress stopped it.
  std::optional<QVector<HizliSatir>> Eslestir(const QVector<GirdiSatiri> &girdi, const Ilerleme &ilerleme = {}) const;

  // The parts each number stands for, by its place in the list.
  QHash<int, QVector<HizliParca>> Bul(const QStringList &kodlar) const;
  // The search's three best parts for a number nothing matched: the number itself as the
  // search reads it, then, when that finds nothing, shorter and shorter beginnings of it
  // (a mistyped end of a code still finds its neighbours).
  QVector<HizliOneri> Oneriler(const QString &kod) const;

  // Takes one of an ambiguous line's parts.
  void AdaySec(HizliSatir &satir, int aday) const;
  // Takes a suggestion for a line nothing matched; the part is read for the customer.
  void OneriSec(HizliSatir &satir, int oneri) const;
  void MiktarDegistir(HizliSatir &satir, int miktar) const;

  // Puts every line that may go into the basket there in one transaction, all or none: a
  // part the customer's basket holds gets the quantity added to its line. With the open-order
  // warning on, parts still open in the customer's ERP orders are asked about first, once
  // for all of them. Returns the number of lines written; 0 when nothing was.
  int SepeteEkle(const QVector<HizliSatir> &satirlar) const;

  // The lines of one of the current customer's orders, to be matched again at today's
  // prices. A customer may only order his own orders again: siparisCarisi, where the caller
  // knows the order's customer, must be the current customer.
  HizliGirdi SiparisSatirlari(qint64 siparisNo, const QString &siparisCarisi = {}) const;

private:
  bool AcikSiparisOnayi(const QVector<const HizliSatir *> &satirlar) const;

  Connection &db_;
  const TProgramUser &kullanici_;
  const TAyar &ayar_;
  Dialogs &dialogs_;
};

// The texts the suggestions are searched with, in turn: the number as typed, then its
// folded beginnings one and two characters shorter and half as long, none under three
// characters.
QStringList oneriMetinleri(const QString &kod);
