#pragma once

#include "core/ResultSet.h"
#include "rules/Para.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

class Connection;
class Dialogs;

// Requests on open ERP order lines: a salesman files them for the current customer, the
// office carries them out or closes them.
namespace SiparisBakiyeIslemleri {

inline const QString Sevk = QStringLiteral("SEVK");
inline const QString Iptal = QStringLiteral("IPTAL");

// One row of the request dialog: a balance line and the operation chosen on it (empty
// for none).
struct Talep {
  QString siparisNo; // the ERP order's number
  QString stokKodu;
  double kalanMiktar = 0;
  double netTutar = 0;
  QString islem;
};

// "Seçilenlerin Tutarı : " and the amount with two decimals and thousands separators.
QString secilenTutarMetni(Kurus tutar);
// The label of the request dialog: the net amount of the rows to be dispatched.
QString secilenlerinTutari(const QVector<Talep> &talepler);

// The kind ("SEVK" or "IPTAL") of the open request already filed on an order line.
std::optional<QString> acikTalep(Connection &db, const QString &cariKodu, const QString &siparisNo,
                                 const QString &stokKodu);
// The chosen rows whose line already has an open request, each in words.
QStringList acikTalepliSatirlar(Connection &db, const QString &cariKodu, const QVector<Talep> &talepler);

// Files the chosen requests open, dated today, all of them or none. A line that already
// has an open request gets no second one of either kind: nothing is filed and the
// message names the lines. False when nothing was filed: the dialog stays.
bool Kaydet(Connection &db, Dialogs &dialogs, const QString &cariKodu, const QDate &bugun,
            const QVector<Talep> &talepler);

// The open requests, as the office lists them.
ResultSet acikTalepler(Connection &db);

// A request of that list, as the office's commands use it.
struct BakiyeTalebi {
  qint64 incKeyNo = 0;
  QString cariKodu;
  QString islem;
};
BakiyeTalebi talepOku(const Row &satir);
QVector<BakiyeTalebi> talepleriOku(const ResultSet &liste);

// Marks one request closed by the salesman code given, at the server's time.
void kapat(Connection &db, const QString &kapatanKullanici, qint64 incKeyNo);

// "İşlemleri Kapat": after the user agrees, closes every request listed. False when the
// list is empty or the user declined.
bool IslemleriKapat(Connection &db, Dialogs &dialogs, const QString &kapatanKullanici,
                    const QVector<BakiyeTalebi> &liste);

// What a double-click on a request of the list opens.
enum class Yapilacak { Irsaliye, Kapatma, Hicbiri };
Yapilacak yapilacak(const QString &islem);

} // namespace SiparisBakiyeIslemleri
