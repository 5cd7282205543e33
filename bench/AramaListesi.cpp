/*
 * Shared pieces of the catalogue benchmarks: the fixed list of searches, partly built from values
 * read out of the catalogue, a generator that fills a new catalogue file and reports its time,
 * size and peak memory, a relaunch of this executable as that generator, and the percentile that
 * sums up timings. katalogUretimSureci only works if the program's main runs katalogUret when it
 * is given --uret, --dosya and --parca.
 */
#include "bench/AramaListesi.h"

#include "db/Connection.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"
#include "demo/DemoUretici.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace {

// Only the label and the text are set; every other criterion stays empty and kmp stays false until
// the caller fills it in.
Arama arama(const QString &ad, const QString &metin = QString()) {
  Arama a;
  a.ad = ad;
  a.metin = metin;
  return a;
}

} // namespace

// Gives -1 both where getrusage is absent and when the call fails; otherwise the kilobyte figure
// is divided by 1024, so 524288 gives 512.
double tepeBellekMb() {
#if defined(Q_OS_UNIX)
  rusage kullanim{};
  if (getrusage(RUSAGE_SELF, &kullanim) == 0)
    return kullanim.ru_maxrss / 1024.0; // kilobytes on Linux
#endif
  return -1;
}

QList<Arama> aramalar(Connection &db) {
  // Runs a query and reads the deger column of its first row, which is why each statement below
  // names its single column deger.
  auto deger = [&](const QString &sql) { return Statement(db, sql).open().first().text(QStringLiteral("deger")); };
  const QString uretici = deger(QStringLiteral(
      "SELECT uretici_kodu AS deger FROM tb_stoksabit WHERE marka = 'DELFA' ORDER BY stok_id LIMIT 1 OFFSET 1000"));
  const QString oem = deger(QStringLiteral(
      "SELECT oem_kodu AS deger FROM tb_stoksabit WHERE oem_kodu LIKE '%-%' ORDER BY stok_id LIMIT 1 OFFSET 2000"));
  // Keeps the first of the comma-separated OEM numbers, cut to nine characters, so
  // "AB-1234-5678,CD-9" gives "AB-1234-5".
  const QString oemParca = oem.section(u',', 0, 0).left(9);
  QString ayracsiz = uretici;
  // Drops every character except ASCII letters and digits, so the same manufacturer's number is
  // searched once as stored and once without separators: "12-345 6" becomes "123456".
  ayracsiz.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));

  QList<Arama> liste;
  liste.append(arama(QStringLiteral("kod başı 'KVB-0001'"), QStringLiteral("KVB-0001")));
  liste.append(arama(QStringLiteral("kod başı 'ANK'"), QStringLiteral("ANK")));
  liste.append(arama(QStringLiteral("tek harf 'K'"), QStringLiteral("K")));
  liste.append(arama(QStringLiteral("ad 'balata'"), QStringLiteral("balata")));
  liste.append(arama(QStringLiteral("ad 'şaft kafası'"), QStringLiteral("şaft kafası")));
  liste.append(arama(QStringLiteral("ad 'FREN DİSKİ ÖN'"), QStringLiteral("FREN DİSKİ ÖN")));
  liste.append(arama(QStringLiteral("sözlükle 'AMURTISOR'"), QStringLiteral("AMURTISOR")));
  liste.append(arama(QStringLiteral("üretici no '%1'").arg(uretici), uretici));
  liste.append(arama(QStringLiteral("üretici no '%1'").arg(ayracsiz), ayracsiz));
  liste.append(arama(QStringLiteral("OEM no parçası '%1'").arg(oemParca), oemParca));
  liste.append(arama(QStringLiteral("eşleşmeyen 'XQZW'"), QStringLiteral("XQZW")));
  Arama markaMetin = arama(QStringLiteral("tedarikçi DELFA + 'filtre'"), QStringLiteral("filtre"));
  markaMetin.marka = QStringLiteral("DELFA");
  liste.append(markaMetin);
  Arama markaAd = arama(QStringLiteral("tedarikçi KVB + 'rotil'"), QStringLiteral("rotil"));
  markaAd.marka = QStringLiteral("KVB");
  liste.append(markaAd);
  // This search and the ones without text after it leave the text empty, so only their other
  // criteria narrow the result.
  Arama arac = arama(QStringLiteral("araç FORD FOCUS"));
  arac.aracmarka = QStringLiteral("FORD");
  arac.aracmodel = QStringLiteral("FOCUS");
  liste.append(arac);
  Arama aracMarka = arama(QStringLiteral("araç RENAULT"));
  aracMarka.aracmarka = QStringLiteral("RENAULT");
  liste.append(aracMarka);
  Arama aracMetin = arama(QStringLiteral("araç TOYOTA COROLLA + 'balata'"), QStringLiteral("balata"));
  aracMetin.aracmarka = QStringLiteral("TOYOTA");
  aracMetin.aracmodel = QStringLiteral("COROLLA");
  liste.append(aracMetin);
  Arama durum = arama(QStringLiteral("stok durumu S2 (kritik)"));
  durum.stokdurum = QStringLiteral("S2");
  liste.append(durum);
  Arama grup = arama(QStringLiteral("ana grup 01 + alt grup 0102"));
  // The main group carries its own LIKE wildcard here; the page benchmark strips it again before
  // it picks the list entry.
  grup.anagrup = QStringLiteral("01%");
  grup.altgrup1 = QStringLiteral("0102");
  liste.append(grup);
  Arama kampanya = arama(QStringLiteral("kampanya"));
  kampanya.kmp = true;
  liste.append(kampanya);
  return liste;
}

void katalogUret(const QString &dosya, int parca, QTextStream &cikti) {
  QElapsedTimer saat;
  // The timer starts before the schema is created, so the reported time covers creation, filling
  // and the checkpoint.
  saat.start();
  SchemaMigrator::createDatabase(dosya);
  Connection db(QStringLiteral("uretici"));
  ConnectionSettings ayar;
  ayar.databaseFile = dosya;
  db.configure(ayar);
  db.open();
  DemoUretici::Boyut boyut;
  boyut.parcaSayisi = parca;
  DemoUretici::doldur(db, boyut);
  // Moves the write-ahead log into the database file and truncates the log, so the size reported
  // below is the whole catalogue.
  Statement(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).open();
  db.close();
  cikti << QStringLiteral("%1 parçalık katalog %2 sn'de üretildi (%3 MB, üreticinin en yüksek belleği %4 MB)\n\n")
               .arg(parca)
               .arg(saat.elapsed() / 1000.0, 0, 'f', 1)
               .arg(QFileInfo(dosya).size() / 1048576.0, 0, 'f', 0)
               .arg(tepeBellekMb(), 0, 'f', 0);
  cikti.flush();
}

bool katalogUretimSureci(const QString &dosya, const QString &parca) {
  QProcess uretici;
  // The child's output goes straight to this process's stdout and stderr, so the generator's
  // report is printed.
  uretici.setProcessChannelMode(QProcess::ForwardedChannels);
  uretici.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--uret"), QStringLiteral("--dosya"), dosya, QStringLiteral("--parca"), parca});
  // Waits with no time limit. A failed start, a crash or a non-zero exit code all give false.
  return uretici.waitForFinished(-1) && uretici.exitStatus() == QProcess::NormalExit && uretici.exitCode() == 0;
}

double yuzdelik(QVector<double> sureler, double oran) {
  if (sureler.isEmpty())
    return 0;
  // The vector is taken by value, so this sorts a copy and the caller's order is kept.
  std::sort(sureler.begin(), sureler.end());
  // Rounds oran·(n−1) to the nearest index and clamps it to the last one. With 9 times, 0.5 gives
  // index 4 (the median), and 0.95 gives 7.6+0.5=8.1, which is index 8, the largest.
  const qsizetype sira = std::min<qsizetype>(sureler.size() - 1, qsizetype(oran * (sureler.size() - 1) + 0.5));
  return sureler.at(sira);
}
