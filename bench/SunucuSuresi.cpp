/*
 * Measures the server's share of a benchmark in two ways. It reads one role's planning and
 * execution totals in the current database from pg_stat_statements, and it reads the CPU time of a
 * local server process from /proc. The SunucuSuresi constructor adds the extension and tries one
 * read; any VeritabaniHatasi leaves it unavailable, with the message kept. simdi, deyimler and
 * sifirla all filter by the role through to_regrole and by the oid of the current database.
 * SunucuIslemcisi only sets up a file path for a server on a loopback address.
 */
#include "bench/SunucuSuresi.h"

#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"

#include <QFile>

SunucuSuresi::SunucuSuresi(Connection &yonetici, QString rol) : db_(yonetici), rol_(std::move(rol)) {
  try {
    Statement(db_, QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements")).execute();
    // Creating the extension can succeed while the library is not preloaded; this test read is
    // what fails then, so var_ turns true only if it works.
    simdi();
    var_ = true;
  } catch (const VeritabaniHatasi &e) {
    neden_ = e.mesaj();
  }
}

SunucuSuresi::Toplam SunucuSuresi::simdi() {
  // Without the statements' texts: they live in a file the server would read each time.
  const Row r = Statement(db_, QStringList{QStringLiteral("SELECT COALESCE(SUM(s.total_plan_time + s.total_exec_time), "
                                                          "0) AS ms, COALESCE(SUM(s.calls), 0) AS deyim"),
                                           QStringLiteral("FROM pg_stat_statements(false) s"),
                                           QStringLiteral("WHERE s.userid = to_regrole(:rol)"),
                                           QStringLiteral("  AND s.dbid = (SELECT d.oid FROM pg_database d"),
                                           QStringLiteral("               WHERE d.datname = current_database())")})
                    .text(QStringLiteral("rol"), rol_)
                    .open()
                    .first();
  return Toplam{r.real(QStringLiteral("ms")), r.integer(QStringLiteral("deyim"))};
}

QStringList SunucuSuresi::deyimler(int uzunluk) {
  // Here the view with the texts is read. The second sort key, the text, keeps statements with
  // equal counts in a fixed order.
  const ResultSet r =
      Statement(db_,
                QStringList{QStringLiteral("SELECT s.calls AS n, regexp_replace(s.query, '\\s+', ' ', 'g') AS deyim"),
                            QStringLiteral("FROM pg_stat_statements s"),
                            QStringLiteral("WHERE s.userid = to_regrole(:rol)"),
                            QStringLiteral("  AND s.dbid = (SELECT d.oid FROM pg_database d"),
                            QStringLiteral("               WHERE d.datname = current_database())"),
                            QStringLiteral("ORDER BY s.calls DESC, 2")})
          .text(QStringLiteral("rol"), rol_)
          .open();
  QStringList liste;
  for (int i = 0; i < r.size(); ++i) {
    QString deyim = r.row(i).text(QStringLiteral("deyim")).trimmed();
    // With uzunluk 100, a 150-character text keeps 97 characters plus "...", 100 in all.
    if (deyim.size() > uzunluk)
      deyim = deyim.left(uzunluk - 3) + QStringLiteral("...");
    liste << QStringLiteral("%1× %2").arg(r.row(i).integer(QStringLiteral("n"))).arg(deyim);
  }
  return liste;
}

void SunucuSuresi::sifirla() {
  // A query id of 0 resets every statement of this role in this database; the function returns a
  // row, hence open().
  Statement(db_, QStringLiteral("SELECT pg_stat_statements_reset(to_regrole(:rol)::oid, (SELECT d.oid FROM "
                                "pg_database d WHERE d.datname = current_database()), 0)"))
      .text(QStringLiteral("rol"), rol_)
      .open();
}

SunucuIslemcisi::SunucuIslemcisi(Connection &db) {
  const QString sunucu = db.settings().host;
  // Any other host, a socket path included, leaves dosya_ empty and var_ false.
  if (sunucu != QLatin1String("127.0.0.1") && sunucu != QLatin1String("localhost") && sunucu != QLatin1String("::1"))
    return;
  // The file describes only the backend serving this connection, so the figures cover what runs
  // over `db`.
  const qint64 pid =
      Statement(db, QStringLiteral("SELECT pg_backend_pid() AS pid")).open().first().integer(QStringLiteral("pid"));
  dosya_ = QStringLiteral("/proc/%1/schedstat").arg(pid);
  // A negative ms() means the file could not be read or parsed.
  var_ = ms() >= 0;
}

double SunucuIslemcisi::ms() const {
  // The first of the file's numbers: nanoseconds spent on a CPU.
  QFile dosya(dosya_);
  if (!dosya.open(QIODevice::ReadOnly))
    return -1;
  bool tamam = false;
  // A line starting "123456789 …" gives 123.456789 ms; unreadable text gives -1.
  const double ns = dosya.readLine().split(' ').value(0).toDouble(&tamam);
  return tamam ? ns / 1e6 : -1;
}
