// Measures the quick order on a large catalogue: a pasted list of part numbers read, matched
// (through ap_HizliSiparis, with the search's suggestions for the numbers nothing matched)
// and previewed (every cell of the preview grid's model worked out, as the grid paints
// them), in CPU time of the working thread and in wall time.
//
//   b2b-bench-hizli [--parca N] [--satir L] [--tekrar R] [--dosya FILE] [--motor sqlite|postgres|ikisi]
//                   [--sunucu HOST] [--port P] [--kullanici ROLE] [--sunucudaki]
//
// The list is drawn from the catalogue itself the way dealers write it: stock codes in
// several separators and letter cases, codes without their dashes, manufacturer's numbers
// with blanks, OEM numbers, and one number in twenty mistyped. The reference in the same
// run is what the list costs without the quick order: each number searched on its own with
// the catalogue search (ap_Liste, its first screen of rows).
//
// Without --dosya the catalogue is generated in a temporary folder (in a process of its
// own, so that the generator's memory stays out of the figures) and thrown away; with it,
// a missing file is generated and kept, an existing one brought to this build's schema.
// On the server engine the same catalogue is copied into a fresh database (created and
// migrated by ROLE, matched as the workstation role), as the catalogue benchmark does.

#include "basket/HizliSiparis.h"
#include "basket/THizliSiparisModeli.h"
#include "bench/AramaListesi.h"
#include "bench/SunucuyaKopya.h"
#include "catalogue/KatalogArama.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <ctime>

namespace {

QTextStream &cikti() {
  static QTextStream akis(stdout);
  return akis;
}

double islemciMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The matching asks nothing and tells nothing; the adding, which would, is not measured.
class Sessiz : public Dialogs {
public:
  void MesajGoster(const QString &, int) override {}
  bool OnayAl(const QString &) override { return false; }
};

TProgramUser bayi() {
  TProgramUser k;
  k.KullaniciTipi = 0;
  k.KullaniciKodu = k.CariKodu = QStringLiteral("BAYI01");
  k.Plasiyermi = QStringLiteral("H");
  k.TerninalNo = 1;
  return k;
}

// The pasted list: `satir` lines drawn evenly from the catalogue's priced parts.
QString listeYap(Connection &db, int satir) {
  const int parca = int(Statement(db, QStringLiteral("SELECT COUNT(*) AS n FROM tb_stoksabit"))
                            .open()
                            .first()
                            .integer(QStringLiteral("n")));
  const int adim = qMax(1, parca / satir);
  const ResultSet r =
      Statement(db, QStringLiteral("SELECT stok_kodu, uretici_kodu, oem_kodu, br1_payda FROM tb_stoksabit "
                                   "WHERE stok_id % :adim = 0 ORDER BY stok_id"))
          .integer(QStringLiteral("adim"), adim)
          .open();
  QStringList satirlar;
  for (int i = 0; i < r.size() && satirlar.size() < satir; ++i) {
    const Row p = r.row(i);
    const QString kod = p.text(QStringLiteral("stok_kodu"));
    const QString miktar = QString::number(qMax<qint64>(1, p.integer(QStringLiteral("br1_payda"))) * (1 + i % 3));
    const QString oem = p.text(QStringLiteral("oem_kodu")).section(u',', 0, 0).trimmed();
    switch (i % 20) {
    case 0:
      satirlar << kod + QStringLiteral("X9 ") + miktar; // mistyped
      break;
    case 1:
    case 2:
      satirlar << QString(kod).remove(u'-') + u';' + miktar;
      break;
    case 3:
    case 4:
      satirlar << p.text(QStringLiteral("uretici_kodu")) + u'\t' + miktar;
      break;
    case 5:
    case 6:
      satirlar << (oem.isEmpty() ? kod : oem) + u'\t' + miktar;
      break;
    case 7:
      satirlar << kod.toLower() + u' ' + miktar;
      break;
    default:
      satirlar << kod + u'\t' + miktar;
    }
  }
  return satirlar.join(u'\n');
}

struct Olcum {
  double cpu = 0, duvar = 0; // the whole: reading, matching, suggestions, preview
  double eslesmeCpu = 0, oneriCpu = 0, onizlemeCpu = 0;
  int bulunan = 0, bilinmeyen = 0, birdenCok = 0;
};

Olcum olc(Connection &db, const QString &liste) {
  const TProgramUser kullanici = bayi();
  const TAyar ayar;
  Sessiz dialogs;
  const THizliSiparis islem(db, kullanici, ayar, dialogs);
  Olcum o;
  QElapsedTimer saat;
  saat.start();
  const double basla = islemciMs();
  const HizliGirdi girdi = metindenOku(liste);
  // The suggestions begin when the total grows past the numbers matched.
  int ilkToplam = -1;
  double oneriBasi = 0;
  const auto ilerleme = [&](int, int toplam) {
    if (ilkToplam < 0)
      ilkToplam = toplam;
    else if (toplam != ilkToplam && oneriBasi == 0)
      oneriBasi = islemciMs();
    return true;
  };
  const double eslesmeBasi = islemciMs();
  QVector<HizliSatir> satirlar = *islem.Eslestir(girdi.satirlar, ilerleme);
  const double eslesmeSonu = islemciMs();
  if (oneriBasi == 0)
    oneriBasi = eslesmeSonu;
  THizliSiparisModeli model(islem, false);
  model.Ac(std::move(satirlar));
  for (int r = 0; r < model.rowCount(); ++r)
    for (int k = 0; k < model.columnCount(); ++k) {
      model.data(model.index(r, k), Qt::DisplayRole);
      model.data(model.index(r, k), Qt::DecorationRole);
      model.data(model.index(r, k), Qt::BackgroundRole);
    }
  const HizliToplam toplam = hizliToplam(model.Satirlar());
  const double bitis = islemciMs();
  o.cpu = bitis - basla;
  o.duvar = saat.nsecsElapsed() / 1e6;
  o.eslesmeCpu = oneriBasi - eslesmeBasi;
  o.oneriCpu = eslesmeSonu - oneriBasi;
  o.onizlemeCpu = bitis - eslesmeSonu;
  o.bulunan = toplam.satir;
  for (const HizliSatir &s : model.Satirlar()) {
    o.bilinmeyen += s.durum == HizliDurum::Bulunamadi ? 1 : 0;
    o.birdenCok += s.durum == HizliDurum::BirdenCok ? 1 : 0;
  }
  return o;
}

// The reference: each number of the list searched on its own, as a dealer without the quick
// order would, for the first screen of rows.
Olcum tekTekArama(Connection &db, const QString &liste) {
  const TProgramUser kullanici = bayi();
  Sessiz dialogs;
  const TKatalogArama arama(db, kullanici, dialogs, {});
  const HizliGirdi girdi = metindenOku(liste);
  Olcum o;
  QElapsedTimer saat;
  saat.start();
  const double basla = islemciMs();
  for (const GirdiSatiri &s : girdi.satirlar) {
    AramaKriterleri k;
    k.hizliArama = s.kod;
    o.bulunan += arama.ListeSorgusu(k, 0, TKatalogArama::SayfaBoyu).open().isEmpty() ? 0 : 1;
  }
  o.cpu = islemciMs() - basla;
  o.duvar = saat.nsecsElapsed() / 1e6;
  return o;
}

struct Ozet {
  QVector<double> cpu, duvar;
  Olcum son;
  Olcum referans;
};

Ozet motorOlc(Connection &db, const QString &motor, int satir, int tekrar) {
  cikti() << QStringLiteral("== %1 ==\n").arg(motor);
  const QString liste = listeYap(db, satir);
  Ozet ozet;
  olc(db, liste); // the first run fills the engine's cache
  for (int i = 0; i < tekrar; ++i) {
    ozet.son = olc(db, liste);
    ozet.cpu << ozet.son.cpu;
    ozet.duvar << ozet.son.duvar;
    cikti() << QStringLiteral("çalıştırma %1: CPU %2 ms (eşleştirme %3, öneriler %4, önizleme %5), duvar %6 ms; "
                              "eklenecek %7, bulunamayan %8, birden çok %9\n")
                   .arg(i + 1)
                   .arg(ozet.son.cpu, 0, 'f', 1)
                   .arg(ozet.son.eslesmeCpu, 0, 'f', 1)
                   .arg(ozet.son.oneriCpu, 0, 'f', 1)
                   .arg(ozet.son.onizlemeCpu, 0, 'f', 1)
                   .arg(ozet.son.duvar, 0, 'f', 1)
                   .arg(ozet.son.bulunan)
                   .arg(ozet.son.bilinmeyen)
                   .arg(ozet.son.birdenCok);
  }
  ozet.referans = tekTekArama(db, liste);
  cikti() << QStringLiteral("referans, her satır tek tek aranır (ap_Liste): CPU %1 ms, duvar %2 ms\n\n")
                 .arg(ozet.referans.cpu, 0, 'f', 1)
                 .arg(ozet.referans.duvar, 0, 'f', 1);
  cikti().flush();
  return ozet;
}

QString ozetSatiri(const QString &motor, int parca, int satir, const Ozet &o) {
  const double cpu = yuzdelik(o.cpu, 0.5), duvar = yuzdelik(o.duvar, 0.5);
  return QStringLiteral("ozet hizli motor=%1 parca=%2 satir=%3 cpu_p50_ms=%4 cpu_max_ms=%5 wall_p50_ms=%6 "
                        "eslesme_cpu_ms=%7 oneri_cpu_ms=%8 onizleme_cpu_ms=%9 tek_tek_oran=%10")
      .arg(motor)
      .arg(parca)
      .arg(satir)
      .arg(cpu, 0, 'f', 1)
      .arg(yuzdelik(o.cpu, 1), 0, 'f', 1)
      .arg(duvar, 0, 'f', 1)
      .arg(o.son.eslesmeCpu, 0, 'f', 1)
      .arg(o.son.oneriCpu, 0, 'f', 1)
      .arg(o.son.onizlemeCpu, 0, 'f', 1)
      .arg(motor == QLatin1String("sqlite") ? o.referans.cpu / cpu : o.referans.duvar / duvar, 0, 'f', 1);
}

bool katalogHazirla(const QString &katalog, int parca) {
  if (!QFileInfo::exists(katalog))
    return katalogUretimSureci(katalog, QString::number(parca));
  Connection db(QStringLiteral("surum"));
  ConnectionSettings ayar;
  ayar.databaseFile = katalog;
  db.configure(ayar);
  db.open();
  SchemaMigrator::upgrade(db);
  return true;
}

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

const QString SunucuVeritabani = QStringLiteral("b2b_bench_hizli");
const QString SunucuIstasyonRolu = QStringLiteral("b2b_bench_istasyon");

} // namespace

int main(int argc, char *argv[]) {
  // The preview draws the stock-state icons; no window is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication uygulama(argc, argv);
  QCommandLineParser ayristirici;
  const QCommandLineOption parca(QStringLiteral("parca"), QStringLiteral("Katalogdaki parça sayısı."),
                                 QStringLiteral("N"), QStringLiteral("500000"));
  const QCommandLineOption satir(QStringLiteral("satir"), QStringLiteral("Yapıştırılan listenin satır sayısı."),
                                 QStringLiteral("L"), QStringLiteral("1000"));
  const QCommandLineOption tekrar(QStringLiteral("tekrar"), QStringLiteral("Ölçüm sayısı."), QStringLiteral("R"),
                                  QStringLiteral("5"));
  const QCommandLineOption dosya(QStringLiteral("dosya"), QStringLiteral("Saklanacak ya da kullanılacak katalog."),
                                 QStringLiteral("FILE"));
  const QCommandLineOption motor(QStringLiteral("motor"), QStringLiteral("sqlite, postgres ya da ikisi."),
                                 QStringLiteral("MOTOR"), QStringLiteral("sqlite"));
  const QCommandLineOption sunucu(QStringLiteral("sunucu"), QStringLiteral("PostgreSQL sunucusu."),
                                  QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Sunucunun portu."), QStringLiteral("P"),
                                QStringLiteral("5432"));
  const QCommandLineOption kullanici(QStringLiteral("kullanici"),
                                     QStringLiteral("Veritabanı ve rol oluşturabilen kullanıcı."),
                                     QStringLiteral("ROL"), QStringLiteral("b2b_yonetici"));
  const QCommandLineOption sunucudaki(
      QStringLiteral("sunucudaki"),
      QStringLiteral("Sunucuda önceki çalıştırmadan aynı boyutta katalog varsa kopyalamadan onu kullan."));
  QCommandLineOption uretimSureci(QStringLiteral("uret"));
  uretimSureci.setFlags(QCommandLineOption::HiddenFromHelp);
  ayristirici.addOptions({parca, satir, tekrar, dosya, motor, sunucu, port, kullanici, sunucudaki, uretimSureci});
  ayristirici.addHelpOption();
  ayristirici.process(uygulama);

  try {
    const int n = ayristirici.value(parca).toInt();
    if (ayristirici.isSet(uretimSureci)) {
      katalogUret(ayristirici.value(dosya), n, cikti());
      return 0;
    }
    const QString secim = ayristirici.value(motor);
    if (secim != QLatin1String("sqlite") && secim != QLatin1String("postgres") && secim != QLatin1String("ikisi")) {
      std::fprintf(stderr, "--motor sqlite, postgres ya da ikisi olmalı\n");
      return 2;
    }
    const int l = ayristirici.value(satir).toInt();
    const int r = qMax(1, ayristirici.value(tekrar).toInt());
    if (n <= 0 || l <= 0 || l > EnFazlaHizliSatir) {
      std::fprintf(stderr, "--parca pozitif, --satir 1 ile %d arası olmalı\n", EnFazlaHizliSatir);
      return 2;
    }
    QTemporaryDir gecici;
    const QString katalog =
        ayristirici.isSet(dosya) ? ayristirici.value(dosya) : gecici.filePath(QStringLiteral("katalog.sqlite"));
    if (!katalogHazirla(katalog, n))
      return 1;
    QStringList ozetler;
    if (secim != QLatin1String("postgres")) {
      Connection db(QStringLiteral("bench"));
      ConnectionSettings ayar;
      ayar.databaseFile = katalog;
      db.configure(ayar);
      db.open();
      ozetler << ozetSatiri(QStringLiteral("sqlite"), n, l, motorOlc(db, QStringLiteral("sqlite"), l, r));
    }
    if (secim != QLatin1String("sqlite")) {
      const QString host = ayristirici.value(sunucu), rol = ayristirici.value(kullanici);
      const int p = ayristirici.value(port).toInt();
      if (!ayristirici.isSet(sunucudaki) ||
          !SunucuyaKopya::oncekiKatalog(sunucuAyari(host, p, rol, SunucuVeritabani), n, SunucuIstasyonRolu)) {
        SunucuyaKopya::veritabaniHazirla(sunucuAyari(host, p, rol, QString()), SunucuVeritabani, SunucuIstasyonRolu);
        Connection sahip(QStringLiteral("sahip"));
        sahip.configure(sunucuAyari(host, p, rol, SunucuVeritabani));
        sahip.open();
        SunucuyaKopya::kopyala(katalog, sahip);
      }
      Connection db(QStringLiteral("bench-sunucu"));
      db.configure(sunucuAyari(host, p, SunucuIstasyonRolu, SunucuVeritabani));
      db.open();
      ozetler << ozetSatiri(QStringLiteral("postgres"), n, l, motorOlc(db, QStringLiteral("postgres"), l, r));
    }
    cikti() << QStringLiteral("Hedef: 1.000 satır 500.000 parçada CPU <= 1000 ms\n");
    for (const QString &o : std::as_const(ozetler))
      cikti() << o << u'\n';
    cikti().flush();
    return 0;
  } catch (const ProgramHatasi &e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.mesaj()));
    return 1;
  }
}
