// Measures the catalogue search on a large catalogue: ap_Liste through the program's own
// statement path against a plain LIKE '%text%' scan of the catalogue view, over a fixed
// set of searches.
//
//   b2b-bench-katalog [--parca N] [--tekrar R] [--dosya FILE] [--motor sqlite|postgres|ikisi]
//                     [--sunucu HOST] [--port P] [--kullanici ROLE]
//
// On the server engine the same generated catalogue is copied into a fresh database
// (created and migrated by ROLE, searched as the workstation role), so both engines'
// figures in one run are over the same parts.
//
// Without --dosya the catalogue is generated in a temporary folder and thrown away; with
// it, a missing file is generated and kept, and an existing one is searched as it is.
// The catalogue is generated in a process of its own, so the peak memory reported is the
// search's and not the generator's.

#include "AramaListesi.h"
#include "Connection.h"
#include "Hatalar.h"
#include "Statement.h"
#include "SunucuyaKopya.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

QTextStream &cikti() {
  static QTextStream akis(stdout);
  return akis;
}

ResultSet apListe(Connection &db, const Arama &a) {
  return Statement(db, QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                      ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"))
      .text(QStringLiteral("METIN"), a.metin)
      .text(QStringLiteral("MARKA"), a.marka)
      .text(QStringLiteral("CARIKOD"), QStringLiteral("BAYI01"))
      .text(QStringLiteral("ANAGRUP"), a.anagrup)
      .text(QStringLiteral("ALTGRUP1"), a.altgrup1)
      .text(QStringLiteral("ALTGRUP2"), QString())
      .text(QStringLiteral("ARACMARKA"), a.aracmarka)
      .text(QStringLiteral("ARACMODEL"), a.aracmodel)
      .text(QStringLiteral("MUADIL"), QString())
      .text(QStringLiteral("TAMAMLAYICI"), QString())
      .text(QStringLiteral("STOKDURUM"), a.stokdurum)
      .boolean(QStringLiteral("KMP"), a.kmp)
      .boolean(QStringLiteral("YENI"), false)
      .boolean(QStringLiteral("ISPLASIYER"), false)
      .open();
}

// The reference: what the search would cost as a plain scan of the catalogue view, with
// the same criteria and the same cap on the rows, the text compared with LIKE '%text%'.
ResultSet taramaIle(Connection &db, const Arama &a) {
  const QString durum = a.stokdurum.isEmpty()
                            ? QString()
                            : QStringList{QStringLiteral("1VAR"), QStringLiteral("2KRT"), QStringLiteral("3YOL"),
                                          QStringLiteral("4SU"),  QStringLiteral("5YOK"), QStringLiteral("3ARA")}
                                  .at(a.stokdurum.mid(1).toInt() - 1);
  return Statement(
             db, QStringList{QStringLiteral("SELECT v.* FROM VW_LISTE v"),
                             QStringLiteral("WHERE (:METIN = '' OR v.stok_kodu LIKE :DESEN OR v.stok_adi LIKE :DESEN"),
                             QStringLiteral("       OR v.uretici_kodu LIKE :DESEN OR v.oem_kodu LIKE :DESEN)"),
                             QStringLiteral("  AND (:MARKA = '' OR v.MARKA = :MARKA)"),
                             QStringLiteral("  AND (:ANAGRUP = '' OR v.grup_kodu LIKE :ANAGRUP)"),
                             QStringLiteral("  AND (:ALTGRUP1 = '' OR v.kod_1 = :ALTGRUP1)"),
                             QStringLiteral("  AND (:DURUM = '' OR v.stok_durum = :DURUM)"),
                             QStringLiteral("  AND (:KMP = 0 OR EXISTS (SELECT 1 FROM TB_KAMPANYA k"),
                             QStringLiteral("       WHERE k.STOK_KODU = v.stok_kodu))"),
                             QStringLiteral("  AND (:ARACMARKA = '' OR EXISTS (SELECT 1 FROM TB_STOKARAC sa"),
                             QStringLiteral(
                                 "       JOIN TB_ARAC ar ON ar.ARAC_ID = sa.ARAC_ID WHERE sa.STOK_KODU = v.stok_kodu"),
                             QStringLiteral(
                                 "       AND ar.MARKA = :ARACMARKA AND (:ARACMODEL = '' OR ar.MODEL = :ARACMODEL)))"),
                             QStringLiteral("ORDER BY v.stok_adi"), QStringLiteral("LIMIT 500")})
      .text(QStringLiteral("METIN"), a.metin)
      .text(QStringLiteral("DESEN"), u'%' + a.metin + u'%')
      .text(QStringLiteral("MARKA"), a.marka)
      .text(QStringLiteral("ANAGRUP"), a.anagrup)
      .text(QStringLiteral("ALTGRUP1"), a.altgrup1)
      .text(QStringLiteral("DURUM"), durum)
      .boolean(QStringLiteral("KMP"), a.kmp)
      .text(QStringLiteral("ARACMARKA"), a.aracmarka)
      .text(QStringLiteral("ARACMODEL"), a.aracmodel)
      .open();
}

double yuzdelik(QVector<double> sureler, double oran) {
  std::sort(sureler.begin(), sureler.end());
  const qsizetype sira = std::min<qsizetype>(sureler.size() - 1, qsizetype(oran * (sureler.size() - 1) + 0.5));
  return sureler.at(sira);
}

template <typename F> double olc(F &&is, int *satir) {
  QElapsedTimer saat;
  saat.start();
  *satir = is().size();
  return saat.nsecsElapsed() / 1e6;
}

struct Ozet {
  QString motor;
  double p50 = 0, p95 = 0, t50 = 0, t95 = 0;
};

Ozet olcum(Connection &db, const QString &motor, int tekrar) {
  cikti() << QStringLiteral("== %1 ==\n").arg(motor);
  const QList<Arama> liste = aramalar(db);
  QVector<double> tumListe, tumTarama;
  cikti() << QStringLiteral("%1 %2 %3 %4 %5\n")
                 .arg(QStringLiteral("arama"), -44)
                 .arg(QStringLiteral("satır"), 6)
                 .arg(QStringLiteral("ap_Liste ms"), 12)
                 .arg(QStringLiteral("tarama ms"), 10)
                 .arg(QStringLiteral("kat"), 7);
  for (const Arama &a : liste) {
    int satir = 0, taramaSatiri = 0;
    olc([&] { return apListe(db, a); }, &satir); // the first run fills the engine's cache
    QVector<double> sureler, taramalar;
    for (int i = 0; i < tekrar; ++i)
      sureler.append(olc([&] { return apListe(db, a); }, &satir));
    // The scan reads the whole view each time; fewer runs give its figure as well.
    for (int i = 0; i < std::max(1, tekrar / 3); ++i)
      taramalar.append(olc([&] { return taramaIle(db, a); }, &taramaSatiri));
    tumListe += sureler;
    tumTarama += taramalar;
    const double ortanca = yuzdelik(sureler, 0.5), taramaOrtanca = yuzdelik(taramalar, 0.5);
    cikti() << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(a.ad, -44)
                   .arg(satir, 6)
                   .arg(ortanca, 12, 'f', 2)
                   .arg(taramaOrtanca, 10, 'f', 1)
                   .arg(taramaOrtanca / ortanca, 7, 'f', 1);
  }

  const double p50 = yuzdelik(tumListe, 0.5), p95 = yuzdelik(tumListe, 0.95);
  const double t50 = yuzdelik(tumTarama, 0.5), t95 = yuzdelik(tumTarama, 0.95);
  cikti() << QStringLiteral("\nap_Liste    ortanca %1 ms, p95 %2 ms (%3 ölçüm)\n")
                 .arg(p50, 0, 'f', 2)
                 .arg(p95, 0, 'f', 2)
                 .arg(tumListe.size());
  cikti() << QStringLiteral("LIKE tarama ortanca %1 ms, p95 %2 ms (%3 ölçüm)\n")
                 .arg(t50, 0, 'f', 1)
                 .arg(t95, 0, 'f', 1)
                 .arg(tumTarama.size());
  cikti() << QStringLiteral("Kat: ortancada %1, p95'te %2\n\n").arg(t50 / p50, 0, 'f', 1).arg(t95 / p95, 0, 'f', 1);
  cikti().flush();
  return Ozet{motor, p50, p95, t50, t95};
}

const QString SunucuVeritabani = QStringLiteral("b2b_bench_katalog");
const QString SunucuIstasyonRolu = QStringLiteral("b2b_bench_istasyon");

ConnectionSettings sunucuAyari(const QString &sunucu, int port, const QString &kullanici, const QString &veritabani) {
  ConnectionSettings ayar;
  ayar.engine = Engine::Postgres;
  ayar.host = sunucu;
  ayar.port = port;
  ayar.user = kullanici;
  ayar.database = veritabani;
  ayar.timeoutSeconds = 30;
  return ayar;
}

} // namespace

int main(int argc, char *argv[]) {
  // The generator draws the demo pictures; no window is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication uygulama(argc, argv);
  QCommandLineParser ayristirici;
  const QCommandLineOption parca(QStringLiteral("parca"), QStringLiteral("Katalogdaki parça sayısı."),
                                 QStringLiteral("N"), QStringLiteral("500000"));
  const QCommandLineOption tekrar(QStringLiteral("tekrar"), QStringLiteral("Her aramanın ölçüm sayısı."),
                                  QStringLiteral("R"), QStringLiteral("9"));
  const QCommandLineOption dosya(QStringLiteral("dosya"), QStringLiteral("Saklanacak ya da kullanılacak katalog."),
                                 QStringLiteral("FILE"));
  const QCommandLineOption motor(QStringLiteral("motor"), QStringLiteral("sqlite, postgres ya da ikisi."),
                                 QStringLiteral("MOTOR"), QStringLiteral("ikisi"));
  const QCommandLineOption sunucu(QStringLiteral("sunucu"), QStringLiteral("PostgreSQL sunucusu."),
                                  QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Sunucunun portu."), QStringLiteral("P"),
                                QStringLiteral("5432"));
  const QCommandLineOption kullanici(QStringLiteral("kullanici"),
                                     QStringLiteral("Veritabanı ve rol oluşturabilen kullanıcı."),
                                     QStringLiteral("ROL"), QStringLiteral("b2b_yonetici"));
  QCommandLineOption uretimSureci(QStringLiteral("uret"));
  uretimSureci.setFlags(QCommandLineOption::HiddenFromHelp);
  ayristirici.addOptions({parca, tekrar, dosya, motor, sunucu, port, kullanici, uretimSureci});
  ayristirici.addHelpOption();
  ayristirici.process(uygulama);

  try {
    if (ayristirici.isSet(uretimSureci)) {
      katalogUret(ayristirici.value(dosya), ayristirici.value(parca).toInt(), cikti());
      return 0;
    }

    QTemporaryDir gecici;
    const QString katalog =
        ayristirici.isSet(dosya) ? ayristirici.value(dosya) : gecici.filePath(QStringLiteral("katalog.sqlite"));
    if (!QFileInfo::exists(katalog) && !katalogUretimSureci(katalog, ayristirici.value(parca)))
      return 1;
    const QString secim = ayristirici.value(motor);
    if (secim != QLatin1String("sqlite") && secim != QLatin1String("postgres") && secim != QLatin1String("ikisi")) {
      std::fprintf(stderr, "--motor sqlite, postgres ya da ikisi olmalı\n");
      return 2;
    }
    const int r = ayristirici.value(tekrar).toInt();
    QList<Ozet> ozetler;
    if (secim != QLatin1String("postgres")) {
      Connection db(QStringLiteral("bench"));
      ConnectionSettings ayar;
      ayar.databaseFile = katalog;
      db.configure(ayar);
      db.open();
      ozetler << olcum(db, QStringLiteral("sqlite"), r);
    }
    if (secim != QLatin1String("sqlite")) {
      const QString host = ayristirici.value(sunucu), rol = ayristirici.value(kullanici);
      const int p = ayristirici.value(port).toInt();
      QElapsedTimer saat;
      saat.start();
      SunucuyaKopya::veritabaniHazirla(sunucuAyari(host, p, rol, QString()), SunucuVeritabani, SunucuIstasyonRolu);
      {
        Connection sahip(QStringLiteral("sahip"));
        sahip.configure(sunucuAyari(host, p, rol, SunucuVeritabani));
        sahip.open();
        SunucuyaKopya::kopyala(katalog, sahip);
      }
      cikti() << QStringLiteral("Katalog sunucuya %1 sn'de kopyalandı\n").arg(saat.elapsed() / 1000.0, 0, 'f', 1);
      Connection db(QStringLiteral("bench-sunucu"));
      db.configure(sunucuAyari(host, p, SunucuIstasyonRolu, SunucuVeritabani));
      db.open();
      ozetler << olcum(db, QStringLiteral("postgres"), r);
    }
    cikti() << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QStringLiteral("motor"), -10)
                   .arg(QStringLiteral("ap_Liste p50"), 13)
                   .arg(QStringLiteral("ap_Liste p95"), 13)
                   .arg(QStringLiteral("LIKE p50"), 10)
                   .arg(QStringLiteral("LIKE p95"), 10);
    for (const Ozet &o : ozetler)
      cikti() << QStringLiteral("%1 %2 %3 %4 %5\n")
                     .arg(o.motor, -10)
                     .arg(o.p50, 13, 'f', 2)
                     .arg(o.p95, 13, 'f', 2)
                     .arg(o.t50, 10, 'f', 1)
                     .arg(o.t95, 10, 'f', 1);
    cikti() << QStringLiteral("Arama sürecinin en yüksek belleği: %1 MB\n").arg(tepeBellekMb(), 0, 'f', 1);
    cikti() << QStringLiteral("Hedef: p95 < 30 ms, taramadan en az 10 kat hızlı, bellek < 300 MB\n");
    cikti().flush();
    return 0;
  } catch (const ProgramHatasi &e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.mesaj()));
    return 1;
  }
}
