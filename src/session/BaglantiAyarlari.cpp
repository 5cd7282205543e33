/*
 * Turns the program-wide settings into the company connection's settings, and tells whether the
 * embedded database file they name is missing. Both functions build the file's path with
 * VeritabaniDosyasi, so they agree on it.
 */
#include "session/BaglantiAyarlari.h"

#include "config/Ayarlar.h"
#include "config/TProperties.h"
#include "core/Hatalar.h"

#include <QDir>
#include <QFileInfo>

ConnectionSettings SirketBaglantiAyarlari(const TProperties &ayarlar, const QString &kullaniciKodu) {
  ConnectionSettings baglanti;
  baglanti.applicationName = kullaniciKodu;
  baglanti.reconnectSeconds = ayarlar.YenidenBaglanmaSuresi();
  const QString motor = ayarlar.Motor();
  // The engine name must match exactly. The embedded engine gets only the file, with no host, port
  // or login.
  if (motor == QLatin1String("sqlite")) {
    baglanti.engine = Engine::Sqlite;
    baglanti.databaseFile = VeritabaniDosyasi(ayarlar.VeritabaniAdi());
    return baglanti;
  }
  // Any other name, an empty one too, throws AyarHatasi naming it.
  if (motor == QLatin1String("mssql"))
    baglanti.engine = Engine::SqlServer;
  else if (motor == QLatin1String("postgres"))
    baglanti.engine = Engine::Postgres;
  else
    throw AyarHatasi(QStringLiteral("Bilinmeyen veritabanı motoru: %1").arg(motor));
  baglanti.host = ayarlar.HostName();
  baglanti.port = ayarlar.Port();
  baglanti.database = ayarlar.VeritabaniAdi();
  baglanti.user = ayarlar.VeritabaniKullanicisi();
  baglanti.password = ayarlar.VeritabaniSifresi();
  return baglanti;
}

QString EksikVeritabaniDosyasi(const TProperties &ayarlar) {
  if (ayarlar.Motor() != QLatin1String("sqlite"))
    return {};
  const QString dosya = VeritabaniDosyasi(ayarlar.VeritabaniAdi());
  return QFileInfo::exists(dosya) ? QString() : QDir::toNativeSeparators(dosya);
}
