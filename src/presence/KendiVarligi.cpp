#include "presence/KendiVarligi.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace {
// The row of one workstation: the same four values select it in every statement.
Statement &kimlikBagla(Statement &s, const KendiVarligi::Kimlik &k) {
  return s.text(QStringLiteral("CARI_KOD"), k.kullanici)
      .integer(QStringLiteral("UTERM"), k.terminal)
      .text(QStringLiteral("FIRMA"), k.firma)
      .text(QStringLiteral("UIP"), k.adres);
}

const QString KimlikKosulu =
    QStringLiteral(" WHERE CARI_KOD = :CARI_KOD AND UTERM = :UTERM AND FIRMA = :FIRMA AND UIP = :UIP");

void sil(Connection &db, const KendiVarligi::Kimlik &k) {
  Statement s(db, QStringLiteral("DELETE FROM TB_OTURUM") + KimlikKosulu);
  kimlikBagla(s, k).execute();
}
} // namespace

KendiVarligi::KendiVarligi(Connection &db, const TProgramUser &kullanici, std::function<QString()> firma,
                           QString versiyon, std::function<QString()> adres)
    : db_(db), kullanici_(kullanici), firma_(std::move(firma)), versiyon_(std::move(versiyon)),
      adres_(std::move(adres)) {}

template <typename F> bool KendiVarligi::sessizce(F &&yaz) {
  // Inside another operation's transaction a failing write would take that work down
  // with it, and a lost connection is the business of the user's next step, not of a
  // background tick that would put the reconnect window in front of him: the next tick
  // comes soon enough.
  if (db_.inTransaction() || db_.reconnecting() || !db_.isOpen())
    return false;
  try {
    yaz();
    return true;
  } catch (const std::exception &) {
    // Only the online list misses the workstation until the next tick.
    return false;
  }
}

void KendiVarligi::Tik(bool servisBagli) {
  if (servisBagli)
    Kapat();
  else if (kimlik_)
    tazele();
  else
    yeniSatir();
}

void KendiVarligi::Kapat() {
  if (!kimlik_)
    return;
  const Kimlik k = *kimlik_;
  if (sessizce([&] { sil(db_, k); }))
    kimlik_.reset();
}

void KendiVarligi::yeniSatir() {
  const Kimlik k{kullanici_.plasiyer() ? kullanici_.PlasiyerKodu : kullanici_.CariKodu, kullanici_.TerninalNo, firma_(),
                 adres_()};
  // A row of the same workstation left by a program that ended without taking it away
  // would count its time from that earlier start: the session begins now.
  const bool yazildi = sessizce([&] {
    transactionIcinde(db_, [&] {
      sil(db_, k);
      Statement s(db_, QStringList{QStringLiteral("INSERT INTO TB_OTURUM (CARI_KOD, FIRMA, UIP, UTERM, UVERSIYON, "
                                                  "UTIME, SONPING)"),
                                   QStringLiteral("VALUES (:CARI_KOD, :FIRMA, :UIP, :UTERM, :UVERSIYON, GETDATE(), "
                                                  "GETDATE())")});
      kimlikBagla(s, k).text(QStringLiteral("UVERSIYON"), versiyon_).execute();
    });
  });
  if (yazildi)
    kimlik_ = k;
}

void KendiVarligi::tazele() {
  int degisen = 0;
  const bool yazildi = sessizce([&] {
    Statement s(db_, QStringLiteral("UPDATE TB_OTURUM SET SONPING = GETDATE()") + KimlikKosulu);
    degisen = kimlikBagla(s, *kimlik_).execute();
  });
  // Someone cleared the table meanwhile: the workstation is still here.
  if (yazildi && degisen == 0)
    yeniSatir();
}

QString YerelAdres() {
  for (const QHostAddress &adres : QNetworkInterface::allAddresses())
    if (adres.protocol() == QAbstractSocket::IPv4Protocol && !adres.isLoopback())
      return adres.toString();
  return QHostAddress(QHostAddress::LocalHost).toString();
}
