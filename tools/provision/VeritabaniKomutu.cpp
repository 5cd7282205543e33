#include "VeritabaniKomutu.h"

#include "Ayarlar.h"
#include "Connection.h"
#include "DemoUretici.h"
#include "Hatalar.h"
#include "SchemaMigrator.h"
#include "Sifreleme.h"
#include "SunucuVeritabani.h"
#include "YerlesikDegerler.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace {

// The embedded database file in the user's data folder: created when missing, upgraded
// in place otherwise.
void gomuluHazirla(const QString &dosya, const DemoUretici::Boyut &boyut, QTextStream &cikti) {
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
}

std::optional<int> sayi(const QString &metin) {
  bool tamam = false;
  const int deger = metin.toInt(&tamam);
  return tamam ? std::optional<int>(deger) : std::nullopt;
}

} // namespace

int veritabaniKomutu(const QStringList &argumanlar) {
  QCommandLineParser ayristirici;
  ayristirici.setApplicationDescription(
      QStringLiteral("Demo veritabanını (gömülü ya da PostgreSQL sunucusunda) oluşturur ya da yerinde günceller ve "
                     "demo verisini doldurur."));
  const QCommandLineOption degerler(QStringLiteral("degerler"), QStringLiteral("Derlemenin değer dosyası."),
                                    QStringLiteral("dosya"));
  const QCommandLineOption parca(
      QStringLiteral("parca"),
      QStringLiteral("Demo kataloğundaki parça sayısı (varsayılan %1).").arg(DemoUretici::Boyut{}.parcaSayisi),
      QStringLiteral("N"));
  const QCommandLineOption motor(QStringLiteral("motor"),
                                 QStringLiteral("sqlite ya da postgres (varsayılan: derlemenin motoru)."),
                                 QStringLiteral("MOTOR"));
  const QCommandLineOption sunucu(QStringLiteral("sunucu"),
                                  QStringLiteral("PostgreSQL sunucusunun adresi (varsayılan: derlemenin adresi)."),
                                  QStringLiteral("ADRES"));
  const QCommandLineOption port(QStringLiteral("port"),
                                QStringLiteral("PostgreSQL sunucusunun portu (varsayılan: derlemenin portu)."),
                                QStringLiteral("N"));
  const QCommandLineOption veritabani(QStringLiteral("veritabani"),
                                      QStringLiteral("Sunucudaki veritabanının adı (varsayılan: derlemenin adı)."),
                                      QStringLiteral("AD"));
  const QCommandLineOption yonetici(
      QStringLiteral("yonetici"),
      QStringLiteral("Rolleri ve veritabanını oluşturan yönetici rolü (varsayılan postgres). Parolası "
                     "gerekirse PGPASSWORD ortam değişkeninden okunur."),
      QStringLiteral("ROL"));
  const QCommandLineOption sahip(QStringLiteral("sahip"),
                                 QStringLiteral("Veritabanının sahibi olan rol (varsayılan: <veritabanı>_sahip)."),
                                 QStringLiteral("ROL"));
  ayristirici.addOptions({degerler, parca, motor, sunucu, port, veritabani, yonetici, sahip});
  ayristirici.process(QStringList{QStringLiteral("b2b-provision veritabani")} + argumanlar);

  QTextStream cikti(stdout);
  QTextStream hata(stderr);
  if (!ayristirici.isSet(degerler)) {
    hata << "--degerler gerekli\n";
    return 2;
  }
  DemoUretici::Boyut boyut;
  if (ayristirici.isSet(parca)) {
    const auto n = sayi(ayristirici.value(parca));
    if (!n || *n < 0) {
      hata << "--parca bir parça sayısı olmalı\n";
      return 2;
    }
    boyut.parcaSayisi = *n;
  }
  try {
    const YerlesikDegerler yerlesik = YerlesikDegerler::Oku(ayristirici.value(degerler));
    const QString anahtar = AnahtarUret(KodCoz(yerlesik.FProgramKey), yerlesik.AnahtarTablosu);
    const QString secilenMotor = ayristirici.isSet(motor) ? ayristirici.value(motor) : yerlesik.Motor;
    const QString ad =
        ayristirici.isSet(veritabani) ? ayristirici.value(veritabani) : SabitCoz(yerlesik.FDatabase, anahtar);

    if (secilenMotor == QLatin1String("sqlite")) {
      gomuluHazirla(VeritabaniDosyasi(ad), boyut, cikti);
      return 0;
    }
    if (secilenMotor != QLatin1String("postgres")) {
      hata << "--motor sqlite ya da postgres olmalı\n";
      return 2;
    }

    SunucuIstegi istek;
    istek.sunucu = ayristirici.isSet(sunucu) ? ayristirici.value(sunucu) : yerlesik.SunucuAdresi;
    const auto portNo =
        sayi(ayristirici.isSet(port) ? ayristirici.value(port) : AyarCoz(yerlesik.PortVarsayilan, anahtar));
    if (!portNo || *portNo < 1 || *portNo > 65535) {
      hata << "--port 1 ile 65535 arasında bir sayı olmalı\n";
      return 2;
    }
    istek.port = *portNo;
    istek.veritabani = ad;
    istek.yonetici = ayristirici.isSet(yonetici) ? ayristirici.value(yonetici) : QStringLiteral("postgres");
    istek.sahip = ayristirici.isSet(sahip) ? ayristirici.value(sahip) : ad + QStringLiteral("_sahip");
    istek.istasyonRolu = SabitCoz(yerlesik.FUserName, anahtar);
    istek.istasyonSifresi = SabitCoz(yerlesik.FPassword, anahtar);
    istek.boyut = boyut;
    SunucuVeritabaniHazirla(istek, [&](const QString &satir) { cikti << satir << Qt::endl; });
    return 0;
  } catch (const ProgramHatasi &e) {
    hata << "Veritabanı hazırlanamadı: " << e.mesaj() << '\n';
    return 1;
  }
}
