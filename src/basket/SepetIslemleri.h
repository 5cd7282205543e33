#pragma once

#include "basket/SepetKalemi.h"
#include "catalogue/RehberArama.h"
#include "core/ResultSet.h"
#include "rules/Para.h"

#include <QStringList>

class Connection;
class Dialogs;
struct TProgramUser;

// The four totals the basket procedure gives over the ticked lines (each the sum of the
// lines' amounts by the money rule), and the two shown beside them; acilFark is what the
// ticked urgent lines will add when the order is posted, shown beside the totals and part
// of none of them.
struct SepetToplamlari {
  Kurus brutTutar;
  Kurus satirIsk;
  Kurus toplamIsk;
  Kurus kdv;
  Kurus acilFark;

  Kurus araToplam() const { return brutTutar - toplamIsk; }
  Kurus genelToplam() const { return araToplam() + kdv; }
};

// The basket as one opening read it: its lines as the grid shows them (SepetKalemleriOku
// reads them for the commands) and its totals.
struct SepetGorunumu {
  ResultSet satirlar;
  SepetToplamlari toplamlar;
};

// The commands of the basket page. "tumu" is the page's choice of scope: the customer's
// whole basket ("Tüm Sepet") or the user's own lines ("Kullanıcı Sepeti"): the customer,
// plasiyermi, plasiyer_kodu and terminal_no of the session.
class TSepetIslemleri {
public:
  TSepetIslemleri(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs)
      : db_(db), kullanici_(kullanici), dialogs_(dialogs) {}

  // The basket's lines with their prices; an empty basket has all totals 0.
  SepetGorunumu SepetAc(bool tumu) const;

  // "Tümünü Seç": ticks or unticks every line in scope.
  void TumunuSec(bool onay, bool tumu);
  // The "Onay" cell of one line, written when its grid row is posted.
  void SatirOnayla(qint64 inckeyno, bool onay);

  // "Satır Sil": asks, then logs and deletes the line. False when the user declined.
  bool SatirSil(const SepetKalemi &kalem);
  // "Sepet Sil": asks, then logs every shown line and deletes the basket in scope.
  // False when the user declined.
  bool SepetSil(const QVector<SepetKalemi> &kalemler, bool tumu);

  // The salesman's own open baskets (Ctrl+M) are those his code wrote.
  RehberKisiti PlasiyerSepetKisiti() const;

private:
  void SepetLogYaz(const SepetKalemi &kalem);

  Connection &db_;
  const TProgramUser &kullanici_;
  Dialogs &dialogs_;
};
