/*
 * Reaches the OEM catalogue on a connection of its own and runs its two procedures, one for the
 * list of makes and one for the search. Every call reconnects through Baglan, which reads the
 * settings function anew, and any ProgramHatasi from connecting or running is turned into the
 * single connection message. Hazirla marks the page prepared before trying, so a failed attempt
 * still counts as the preparation.
 */
#include "maintenance/OemArama.h"

#include "config/Ayarlar.h"
#include "config/TProperties.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Statement.h"

namespace {
constexpr int ZamanAsimi = 5;
} // namespace

const QString TOemArama::Tumu = QStringLiteral("Tümü");
const QString TOemArama::BaglantiHatasi = QStringLiteral("Database'ye bağlanılamadı.....");

ConnectionSettings OemBaglantiAyarlari(const TProperties &ayarlar) {
  ConnectionSettings ayar;
  ayar.timeoutSeconds = ZamanAsimi;
  const QString motor = ayarlar.Motor();
  // SQLite needs only a file named after the OEM database name; any engine word other than
  // "postgres" falls to SQL Server with host, port and login from the settings.
  if (motor == QLatin1String("sqlite")) {
    ayar.engine = Engine::Sqlite;
    ayar.databaseFile = VeritabaniDosyasi(ayarlar.OemVeritabaniAdi() + QStringLiteral(".sqlite"));
    return ayar;
  }
  ayar.engine = motor == QLatin1String("postgres") ? Engine::Postgres : Engine::SqlServer;
  ayar.host = ayarlar.OemSunucusu();
  ayar.port = ayarlar.OemPortu();
  ayar.database = ayarlar.OemVeritabaniAdi();
  ayar.user = ayarlar.OemKullanicisi();
  ayar.password = ayarlar.OemSifresi();
  return ayar;
}

void TOemArama::Baglan() {
  // An open connection is closed first so that newly read settings take effect.
  if (db_.isOpen())
    db_.close();
  db_.configure(ayar_());
  db_.open();
  // The connect time-out bounds the connection; on the server engine the statements get
  // the same bound, so a catalogue that hangs cannot hold the program.
  if (db_.engine() == Engine::Postgres)
    Statement(db_, QStringLiteral("SET statement_timeout = %1").arg(ZamanAsimi * 1000)).execute();
}

QStringList TOemArama::Hazirla() {
  hazirlandi_ = true;
  // Tumu goes in before connecting, so the list keeps its every-make item even when the catalogue
  // fails.
  QStringList araclar{Tumu};
  try {
    Baglan();
    const ResultSet sonuc = Statement(db_, QStringLiteral("EXEC SP_OEMARAC")).open();
    for (int i = 0; i < sonuc.size(); ++i)
      araclar.append(sonuc.row(i).value(sonuc.columns().first()).toString());
  } catch (const ProgramHatasi &) {
    dialogs_.MesajGoster(BaglantiHatasi, Dikkat);
  }
  return araclar;
}

std::optional<ResultSet> TOemArama::Bul(const QString &metin, const QString &arac) {
  try {
    Baglan();
    // The connection is made before the empty-text test, so an empty search still reconnects and
    // can still show the connection message.
    if (metin.isEmpty())
      return std::nullopt;
    Statement sorgu(db_, QStringLiteral("EXEC SP_OEMLISTE :ACIKLAMA,:OEM"));
    sorgu.text(QStringLiteral("ACIKLAMA"), metin);
    // An empty make or Tumu binds a typed null to OEM.
    if (arac.isEmpty() || arac == Tumu)
      sorgu.null(QStringLiteral("OEM"), QMetaType::QString);
    else
      sorgu.text(QStringLiteral("OEM"), arac);
    return sorgu.open();
  } catch (const ProgramHatasi &) {
    dialogs_.MesajGoster(BaglantiHatasi, Dikkat);
    return std::nullopt;
  }
}
