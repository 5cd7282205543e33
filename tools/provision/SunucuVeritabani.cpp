#include "provision/SunucuVeritabani.h"

#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"

#include <QRegularExpression>
#include <QSqlDriver>

#include <libpq-fe.h>

namespace {

ConnectionSettings yoneticiAyari(const SunucuIstegi &istek, const QString &veritabani) {
  ConnectionSettings ayar;
  ayar.engine = Engine::Postgres;
  ayar.host = istek.sunucu;
  ayar.port = istek.port;
  ayar.database = veritabani;
  ayar.user = istek.yonetici;
  ayar.applicationName = QStringLiteral("b2b-provision");
  return ayar;
}

void calistir(Connection &db, const QString &sql) { Statement(db, sql).execute(); }

// The server's SCRAM-SHA-256 verifier of a role's password, computed here by the
// server's own client library (which prepares the password as the server does); empty
// for an empty password. Nothing but the characters of a verifier can come out of it.
QString ScramDogrulayici(Connection &db, const QString &rol, const QString &parola) {
  if (parola.isEmpty())
    return {};
  const QVariant tutamac = db.database().driver()->handle();
  // The driver names the client library's connection by its structure's name.
  if (!tutamac.isValid() ||
      (qstrcmp(tutamac.typeName(), "PGconn*") != 0 && qstrcmp(tutamac.typeName(), "pg_conn*") != 0))
    throw VeritabaniHatasi(QStringLiteral("PostgreSQL sürücüsü bağlantı tutamacını vermedi"));
  PGconn *baglanti = *static_cast<PGconn *const *>(tutamac.constData());
  char *sonuc = PQencryptPasswordConn(baglanti, parola.toUtf8().constData(), rol.toUtf8().constData(), "scram-sha-256");
  if (!sonuc)
    throw VeritabaniHatasi(QStringLiteral("%1 rolünün parola doğrulayıcısı hesaplanamadı").arg(rol));
  const QString dogrulayici = QString::fromLatin1(sonuc);
  PQfreemem(sonuc);
  static const QRegularExpression bicim(
      QStringLiteral(R"(^SCRAM-SHA-256\$\d+:[A-Za-z0-9+/=]+\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$)"));
  if (!bicim.match(dogrulayici).hasMatch())
    throw VeritabaniHatasi(QStringLiteral("%1 rolünün parola doğrulayıcısı beklenen biçimde değil").arg(rol));
  return dogrulayici;
}

// A run again over an existing database meets much that is already there; the server's
// notices about it ("already exists, skipping") would bury the progress lines.
void baglan(Connection &db, const ConnectionSettings &ayar) {
  db.configure(ayar);
  db.open();
  calistir(db, QStringLiteral("SET client_min_messages = warning"));
}

bool rolVar(Connection &db, const QString &rol) {
  return !Statement(db, QStringLiteral("SELECT 1 AS var FROM pg_roles WHERE rolname = :ad"))
              .text(QStringLiteral("ad"), rol)
              .open()
              .isEmpty();
}

void roller(Connection &db, const SunucuIstegi &istek) {
  if (!rolVar(db, istek.sahip))
    calistir(db, QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(istek.sahip));
  // The administrator acts as the owner (and may give it a database) through membership.
  calistir(db, QStringLiteral("GRANT %1 TO CURRENT_USER").arg(istek.sahip));
  if (!rolVar(db, istek.istasyonRolu))
    calistir(db, QStringLiteral("CREATE ROLE %1 LOGIN").arg(istek.istasyonRolu));

  // The password itself never reaches the server: the tool computes the SCRAM verifier the
  // server keeps for it, and only that goes into the statement. The driver writes bound
  // values into the statement text it sends, so a server logging its statements would
  // otherwise keep the workstations' password in its log. The engine's message is left
  // out of the error all the same.
  const QString dogrulayici = ScramDogrulayici(db, istek.istasyonRolu, istek.istasyonSifresi);
  try {
    calistir(db, QStringLiteral("ALTER ROLE %1 PASSWORD %2")
                     .arg(istek.istasyonRolu,
                          dogrulayici.isEmpty() ? QStringLiteral("NULL") : u'\'' + dogrulayici + u'\''));
  } catch (const VeritabaniHatasi &) {
    throw VeritabaniHatasi(QStringLiteral("%1 rolünün parolası atanamadı").arg(istek.istasyonRolu));
  }
}

// Returns whether the database was created.
bool veritabani(Connection &db, const SunucuIstegi &istek) {
  const bool yeni = Statement(db, QStringLiteral("SELECT 1 AS var FROM pg_database WHERE datname = :ad"))
                        .text(QStringLiteral("ad"), istek.veritabani)
                        .open()
                        .isEmpty();
  if (yeni)
    calistir(db, QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(istek.veritabani, istek.sahip));
  // Every role may connect to a new database and make temporary tables in it; here only
  // the workstations connect, and they make nothing.
  calistir(db, QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(istek.veritabani));
  calistir(db, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(istek.veritabani, istek.istasyonRolu));
  return yeni;
}

} // namespace

bool SunucuAdiGecerli(const QString &ad) {
  static const QRegularExpression desen(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
  return desen.match(ad).hasMatch();
}

void SunucuVeritabaniHazirla(const SunucuIstegi &istek, const std::function<void(const QString &)> &bildir) {
  const QString adlar[][2] = {{istek.veritabani, QStringLiteral("Veritabanı adı")},
                              {istek.sahip, QStringLiteral("Sahip rolü")},
                              {istek.istasyonRolu, QStringLiteral("İş istasyonu rolü")}};
  for (const auto &[ad, ne] : adlar)
    if (!SunucuAdiGecerli(ad))
      throw AyarHatasi(QStringLiteral("%1 '%2' küçük harfle başlayıp küçük harf, rakam ve _ ile sürmeli").arg(ne, ad));
  if (istek.sahip == istek.istasyonRolu)
    throw AyarHatasi(QStringLiteral("Sahip rolü ile iş istasyonu rolü ayrı olmalı"));

  bool yeni = false;
  {
    Connection yonetim(QStringLiteral("provision-yonetim"));
    baglan(yonetim, yoneticiAyari(istek, QStringLiteral("postgres")));
    bildir(QStringLiteral("Sunucuya bağlanıldı: %1:%2 (%3)").arg(istek.sunucu).arg(istek.port).arg(istek.yonetici));
    roller(yonetim, istek);
    bildir(QStringLiteral("Roller hazır: sahip %1, iş istasyonu %2").arg(istek.sahip, istek.istasyonRolu));
    yeni = veritabani(yonetim, istek);
  }
  bildir(yeni ? QStringLiteral("Veritabanı oluşturuldu: %1").arg(istek.veritabani)
              : QStringLiteral("Veritabanı yerinde güncelleniyor: %1").arg(istek.veritabani));

  Connection db(QStringLiteral("provision-veritabani"));
  baglan(db, yoneticiAyari(istek, istek.veritabani));
  // Everything the migrations make belongs to the owner, whoever runs the tool.
  calistir(db, QStringLiteral("SET ROLE %1").arg(istek.sahip));
  calistir(db, QStringLiteral("REVOKE ALL ON SCHEMA public FROM PUBLIC"));
  calistir(db, QStringLiteral("GRANT USAGE ON SCHEMA public TO %1").arg(istek.istasyonRolu));
  const int uygulanan = SchemaMigrator::upgrade(db, istek.sema);
  bildir(uygulanan > 0 ? QStringLiteral("Şema güncellendi: %1 değişiklik, sürüm %2")
                             .arg(uygulanan)
                             .arg(SchemaMigrator::currentVersion(db))
                       : QStringLiteral("Şema güncel: sürüm %1").arg(SchemaMigrator::currentVersion(db)));
  SchemaMigrator::grantWorkstation(db, istek.istasyonRolu, istek.sema);
  bildir(QStringLiteral("İş istasyonu rolünün yetkileri verildi"));
  if (istek.doldur)
    transactionIcinde(db, [&] { istek.doldur(db); });
  else
    DemoUretici::doldur(db, istek.boyut);
  bildir(QStringLiteral("Demo verisi hazır"));
}
