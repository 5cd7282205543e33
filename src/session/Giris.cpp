#include "session/Giris.h"

#include "config/Sifreleme.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"
#include "db/TDataListeModul.h"
#include "session/BaglantiAyarlari.h"
#include "session/GirisYardimcilari.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"

#include <QCoreApplication>

QString GirisSonucMesaji(int sonuc) {
  switch (sonuc) {
  case BaglantiKurulamadi:
    return QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...");
  case TanimlamaProblemi:
    return QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın");
  case SunucuyaUlasilamadi:
    return QStringLiteral(
        "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..");
  case SifreYanlis:
    return QStringLiteral("Şifreniz yanlış tekrar deneyiniz...");
  case TerminalAyariYok:
    return QStringLiteral("Terminal Ayarları bulunamadı...");
  default:
    return {};
  }
}

bool GirisTekrarDenenebilir(int sonuc) { return sonuc == BaglantiKurulamadi || sonuc == SifreYanlis; }

TGiris::TGiris(TDataListeModul &veri, const TProperties &ayarlar, TProgramUser &kullanici)
    : veri_(veri), ayarlar_(ayarlar), kullanici_(kullanici),
      baglayan_(veri.dbSirket.addOpenedListener([this](Connection &db, bool yeniden) {
        // A first opening is the login's, which binds after checking the user.
        if (yeniden)
          Oturum::Bagla(db, kullanici_);
      })) {}

TGiris::~TGiris() { veri_.dbSirket.removeOpenedListener(baglayan_); }

int TGiris::KullaniciGirisTest(const QString &kod, const QString &sifre, int girisSekli) {
  Connection &db = veri_.dbSirket;
  // The connection is rebuilt on every try, so a corrected code or password is used.
  if (db.isOpen())
    db.close();
  db.configure(SirketBaglantiAyarlari(ayarlar_, kod));
  // The embedded database is a file on this computer: when it is missing or damaged the
  // opening says so and what to do; no network is involved.
  const bool gomulu = db.engine() == Engine::Sqlite;
  if (!gomulu && !db.serverReachable())
    return SunucuyaUlasilamadi;

  QCoreApplication::processEvents();
  try {
    db.open();
    if (gomulu)
      SchemaMigrator::requireInstalled(db);
  } catch (const VeritabaniHatasi &) {
    if (gomulu)
      throw;
    return BaglantiKurulamadi;
  }
  if (db.engine() == Engine::SqlServer)
    SchemaMigrator::requireInstalled(db);

  const bool plasiyerIstasyonu = girisSekli == 0;
  const ResultSet sonuc =
      Statement(db, QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL"))
          .text(QStringLiteral("GIRISKODU"), kod)
          .text(QStringLiteral("PASS"), SifreMD5(sifre))
          .integer(QStringLiteral("TERMINALNO"), kullanici_.TerninalNo)
          .boolean(QStringLiteral("ISPLASIYER"), plasiyerIstasyonu)
          .boolean(QStringLiteral("ISKONTROL"), false)
          .open();
  if (sonuc.isEmpty())
    return TerminalAyariYok;

  const Row satir = sonuc.first();
  const int kodSonucu = int(satir.integer(QStringLiteral("SONUC")));
  if (!plasiyerIstasyonu) {
    kullanici_.KullaniciTipi = 0;
    kullanici_.Durumu = satir.text(QStringLiteral("CARIDURUM"));
    kullanici_.Plasiyermi = QStringLiteral("H");
    kullanici_.PlasiyerKodu.clear();
  } else {
    kullanici_.TicarisetUser = satir.text(QStringLiteral("NETSISADI"));
    kullanici_.TicarisetPassword = KodCoz(satir.text(QStringLiteral("NETSISFIFRE")));
    kullanici_.Plasiyermi = QStringLiteral("E");
    kullanici_.PlasiyerKodu = kod;
    kullanici_.TerninalNo = 1;
    kullanici_.KullaniciTipi = int(satir.integer(QStringLiteral("KULLANICITIPI")));
    kullanici_.PlasiyerCariKisit.append(satir.text(QStringLiteral("PLSKISIT")));
    kullanici_.CariPlasiyerKodu = satir.text(QStringLiteral("PLSKODU"));
  }
  // From here on the connection works within the session the server opened for the user.
  // A login procedure that opens none (the embedded database's, a distributor's own older
  // one) leaves the connection as it is.
  kullanici_.OturumAnahtari = satir.has(QStringLiteral("OTURUM")) ? satir.text(QStringLiteral("OTURUM")) : QString();
  if (kodSonucu == GirisBasarili)
    Oturum::Bagla(db, kullanici_);
  return kodSonucu;
}

bool TGiris::BaglantiKontrol(Dialogs &dialogs, const std::function<void()> &programiBitir) {
  Connection &db = veri_.dbSirket;
  if (db.reconnecting())
    return false;
  // A healthy connection is kept, with what it has prepared and cached; only a lost one
  // is opened again.
  if (db.answers())
    return true;
  try {
    // Binding the reopened connection to the user's session is the opened listener's
    // (constructor): a statement that finds the connection lost reopens it too.
    db.reconnect();
  } catch (const OturumSonaErdiHatasi &) {
    // The connection is back but the server no longer knows the session: the user logs
    // in again (the exception handler takes him there).
    throw;
  } catch (const VeritabaniHatasi &hata) {
    BaglantiKoptu(dialogs, programiBitir, hata.mesaj());
    return false;
  }
  return true;
}

void TGiris::BaglantiKoptu(Dialogs &dialogs, const std::function<void()> &programiBitir, const QString &hata) {
  // The embedded database has no server to lose: its file went missing or was damaged.
  dialogs.MesajGoster(veri_.dbSirket.engine() == Engine::Sqlite
                          ? hata
                          : QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"),
                      Dikkat);
  programiBitir();
}
