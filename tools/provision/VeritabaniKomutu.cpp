#include "VeritabaniKomutu.h"

#include "Ayarlar.h"
#include "Connection.h"
#include "DemoUretici.h"
#include "Hatalar.h"
#include "SchemaMigrator.h"
#include "Sifreleme.h"
#include "YerlesikDegerler.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The database file named by the build's values, deciphered with the program's own chain.
QString demoVeritabani(const QString &degerlerDosyasi) {
  const YerlesikDegerler degerler = YerlesikDegerler::Oku(degerlerDosyasi);
  const QString anahtar = AnahtarUret(KodCoz(degerler.FProgramKey), degerler.AnahtarTablosu);
  return VeritabaniDosyasi(SabitCoz(degerler.FDatabase, anahtar));
}

} // namespace

int veritabaniKomutu(const QStringList &argumanlar) {
  QCommandLineParser ayristirici;
  ayristirici.setApplicationDescription(
      QStringLiteral("Gömülü demo veritabanını oluşturur ya da yerinde günceller ve demo verisini doldurur."));
  const QCommandLineOption degerler(QStringLiteral("degerler"), QStringLiteral("Derlemenin değer dosyası."),
                                    QStringLiteral("dosya"));
  ayristirici.addOption(degerler);
  ayristirici.process(QStringList{QStringLiteral("b2b-provision veritabani")} + argumanlar);

  QTextStream cikti(stdout);
  QTextStream hata(stderr);
  if (!ayristirici.isSet(degerler)) {
    hata << "--degerler gerekli\n";
    return 2;
  }
  try {
    const QString dosya = demoVeritabani(ayristirici.value(degerler));
    const bool yeni = !QFileInfo::exists(dosya);
    if (yeni)
      SchemaMigrator::createDatabase(dosya);

    Connection db(QStringLiteral("provision"));
    ConnectionSettings ayar;
    ayar.engine = Engine::Sqlite;
    ayar.databaseFile = dosya;
    db.configure(ayar);
    db.open();
    const int uygulanan = yeni ? 0 : SchemaMigrator::upgrade(db);
    DemoUretici::doldur(db);
    db.close();

    if (yeni)
      cikti << "Demo veritabanı oluşturuldu: " << dosya << '\n';
    else if (uygulanan > 0)
      cikti << "Demo veritabanı güncellendi (" << uygulanan << " değişiklik): " << dosya << '\n';
    return 0;
  } catch (const ProgramHatasi &e) {
    hata << "Veritabanı hazırlanamadı: " << e.mesaj() << '\n';
    return 1;
  }
}
