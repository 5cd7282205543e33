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
  const QCommandLineOption parca(QStringLiteral("parca"),
                                 QStringLiteral("Demo kataloğundaki parça sayısı (varsayılan %1).")
                                     .arg(DemoUretici::Boyut{}.parcaSayisi),
                                 QStringLiteral("N"));
  ayristirici.addOption(parca);
  ayristirici.process(QStringList{QStringLiteral("b2b-provision veritabani")} + argumanlar);

  QTextStream cikti(stdout);
  QTextStream hata(stderr);
  if (!ayristirici.isSet(degerler)) {
    hata << "--degerler gerekli\n";
    return 2;
  }
  DemoUretici::Boyut boyut;
  if (ayristirici.isSet(parca)) {
    bool sayi = false;
    boyut.parcaSayisi = ayristirici.value(parca).toInt(&sayi);
    if (!sayi || boyut.parcaSayisi < 0) {
      hata << "--parca bir parça sayısı olmalı\n";
      return 2;
    }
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
    DemoUretici::doldur(db, boyut);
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
