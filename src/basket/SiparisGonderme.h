#pragma once

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class Connection;
class Dialogs;
class TProperties;
struct TProgramUser;

// The walk-in customer: an anonymous buyer whose identity travels in the order itself.
inline const QString PerakendeMusteri = QStringLiteral("M");

// Payment, shipment and tracking number as the order-information dialog closes.
struct SiparisBilgisi {
  QString sevkFirma;
  QString odemeSekli;
  QString ekSipNo;
};

// The walk-in buyer's identity.
struct CariBilgisi {
  QString isim;
  QString adres;
  QString ilceIl;
  QString vergiDairesi;
};

// A shipment type with the description the drop-down shows beside it.
struct SevkTipi {
  QString kod;
  QString aciklama;
};

// The shipment types offered in the order-information dialog; the first one stands for
// "nothing chosen yet".
QVector<SevkTipi> SevkTipleri(Connection &db);

// What the basket page knows when "Sipariş Gönder" is pressed, after its pending tick
// has been written and the basket opened again.
struct GonderilecekSepet {
  bool satirVar = false;
  double genelToplam = 0;
  bool tumu = false;
  QString siparisNot;
};

// "Sipariş Gönder": the account locks, the tick check and the overdue warning, then the
// two dialogs and the order procedure, which turns the ticked lines of the basket in
// scope into one waiting order.
class TSiparisGonderme {
public:
  TSiparisGonderme(Connection &db, const TProgramUser &kullanici, const TProperties &ayarlar, Dialogs &dialogs)
      : db_(db), kullanici_(kullanici), ayarlar_(ayarlar), dialogs_(dialogs) {}

  // The two dialogs; std::nullopt when the user closed one without "Tamam".
  std::function<std::optional<SiparisBilgisi>()> SiparisBilgiAl;
  std::function<std::optional<CariBilgisi>()> CariBilgiAl;

  // True when the order was recorded.
  bool HemenSiparis(const GonderilecekSepet &sepet);

private:
  Connection &db_;
  const TProgramUser &kullanici_;
  const TProperties &ayarlar_;
  Dialogs &dialogs_;
};
