// Many workstations at once against one server database: dealers and salesmen search,
// fill their baskets and send orders, office users approve and post the waiting ones,
// all through the program's own operations. At the end the database is checked for
// what must hold under that load, and the search latencies are compared with those of a
// single user.
//
//   b2b-bench-yuk [--istasyonlar N] [--tur R] [--sunucu HOST] [--port P] [--kullanici ROLE]
//                 [--kesinti [--kapali SN]]
//
// The parent prepares a fresh database, measures one user's searches alone, then starts
// N copies of itself (--istasyon K), one per workstation, each with its own connection as
// the workstation role, bound to a session of its user that the parent opened. Each child
// writes what it did as lines on its standard output; the parent reads them as they come
// and checks them against the database.
//
// A workstation meets a lost connection as the program does: the login's connection check
// reopens it (trying again for the connection's waiting time) and binds it to the session
// again, a read runs again, a write is never repeated and its outcome is left for the
// database to tell. With --kesinti the parent cuts the server off during the run itself: it
// ends every workstation's connection (pg_terminate_backend) after a fifth and after three
// fifths of the sends, and stops the server for --kapali seconds (5, at most 10) after two
// fifths. The cluster must be one this program may restart, on this machine (the README's
// scripts/pg-kume.sh makes such a one).
//
// Beside the wall time each search takes as the user waits, the server's own time for it
// is read from pg_stat_statements (when the server loads it): each workstation logs in
// under a role of its own with the workstation role's rights, so the figures of one
// workstation's statements can be told apart, and reads them over a second connection.
// Before the load, one search and one send are taken apart: the round trips each makes on
// the wire and the statements behind them.

#include "basket/SepetIslemleri.h"
#include "basket/SepeteEkleme.h"
#include "basket/SiparisEkleme.h"
#include "basket/SiparisGonderme.h"
#include "bench/AramaListesi.h"
#include "bench/BenchOturumu.h"
#include "bench/GidisDonus.h"
#include "bench/SunucuKesintisi.h"
#include "bench/SunucuSuresi.h"
#include "bench/SunucuyaKopya.h"
#include "catalogue/KatalogArama.h"
#include "catalogue/TStok.h"
#include "config/TProperties.h"
#include "config/YerlesikDegerler.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "db/TDataListeModul.h"
#include "erp/SiparisAktarimi.h"
#include "erp/SiparisSorgulari.h"
#include "erp/SirketErp.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisOnay.h"
#include "session/Giris.h"
#include "session/Oturum.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString Veritabani = QStringLiteral("b2b_yuk");
const QString IstasyonRolu = QStringLiteral("b2b_yuk_istasyon");
const QString ErpKullanici = QStringLiteral("YUKTESTI");
// The ERP password is made up per run and handed to the children in their environment,
// so that none is written into the source or onto a command line.
const char *const ErpSifreDegiskeni = "B2B_YUK_ERP_SIFRE";
// Each workstation's session token, likewise in its own environment only.
const char *const OturumDegiskeni = "B2B_YUK_OTURUM";

QTextStream &cikti() {
  static QTextStream akis(stdout);
  return akis;
}

void satirYaz(const QString &satir) {
  cikti() << satir << '\n';
  cikti().flush();
}

// Every question is answered yes, as a user who means to go on would. Warnings are not
// shown; those the run does not expect are kept, so that an office workstation can fail
// with them instead of passing over an order it could not post.
class EvetDiyen : public Dialogs {
public:
  explicit EvetDiyen(QStringList beklenenler = {}) : beklenenler_(std::move(beklenenler)) {}
  void MesajGoster(const QString &metin, int tur) override {
    if (tur != Bilgi && !beklenenler_.contains(metin))
      beklenmeyenler << metin;
  }
  bool OnayAl(const QString &) override { return true; }
  QStringList beklenmeyenler;

private:
  QStringList beklenenler_;
};

// The searches a workstation cycles through: name words, code starts, brands' texts.
const QStringList Aramalar{QStringLiteral("balata"), QStringLiteral("filtre"),      QStringLiteral("FREN"),
                           QStringLiteral("rotil"),  QStringLiteral("amortisör"),   QStringLiteral("KVB"),
                           QStringLiteral("yağ"),    QStringLiteral("şaft kafası"), QStringLiteral("disk"),
                           QStringLiteral("conta")};

enum class Rol { Bayi, Plasiyer, Ofis };

// With N workstations a fifth (at least two) are office users racing for the same
// orders; the rest are pairs of a dealer and a salesman working on the same customer's
// basket, so that sends of one basket meet.
Rol rolu(int istasyon, int toplam) {
  const int ofis = std::max(2, toplam / 5);
  if (istasyon >= toplam - ofis)
    return Rol::Ofis;
  return istasyon % 2 == 0 ? Rol::Bayi : Rol::Plasiyer;
}

int gonderenSayisi(int toplam) {
  int n = 0;
  for (int i = 0; i < toplam; ++i)
    n += rolu(i, toplam) != Rol::Ofis;
  return n;
}

struct Baglanti {
  QString sunucu;
  int port = 0;
  QString kullanici;
};

ConnectionSettings ayar(const Baglanti &b, const QString &veritabani, const QString &kullanici) {
  ConnectionSettings a;
  a.engine = Engine::Postgres;
  a.host = b.sunucu;
  a.port = b.port;
  a.database = veritabani;
  a.user = kullanici;
  a.timeoutSeconds = 30;
  return a;
}

QStringList musteriler(Connection &db, int adet) {
  const ResultSet r =
      Statement(db, QStringLiteral("SELECT cari_kod FROM tb_carisabit WHERE cari_kod <> 'M' ORDER BY cari_kod")).open();
  QStringList kodlar;
  for (int i = 0; i < r.size(); ++i)
    kodlar << r.row(i).text(QStringLiteral("cari_kod"));
  if (kodlar.isEmpty())
    throw ProgramHatasi(QStringLiteral("Demo verisinde müşteri yok"));
  QStringList secilen;
  for (int i = 0; i < adet; ++i)
    secilen << kodlar.at(i % kodlar.size());
  return secilen;
}

TProgramUser kullanici(Rol rol, int istasyon, const QString &cari) {
  TProgramUser k;
  k.CariKodu = cari;
  k.Durumu = QStringLiteral("A");
  k.TerninalNo = istasyon + 1;
  switch (rol) {
  case Rol::Bayi:
    k.KullaniciTipi = 0;
    k.KullaniciKodu = cari;
    k.Plasiyermi = QStringLiteral("H");
    break;
  case Rol::Plasiyer:
    k.KullaniciTipi = 1;
    k.KullaniciKodu = k.PlasiyerKodu = QStringLiteral("PLSYUK%1").arg(istasyon, 2, 10, QLatin1Char('0'));
    k.Plasiyermi = QStringLiteral("E");
    break;
  case Rol::Ofis:
    k.KullaniciTipi = 2;
    k.KullaniciKodu = k.PlasiyerKodu = QStringLiteral("MERKEZ%1").arg(istasyon, 2, 10, QLatin1Char('0'));
    k.Plasiyermi = QStringLiteral("E");
    break;
  }
  return k;
}

// One workstation's program objects: the data module with the company connection, the
// settings, the session user and the login's connection check, which reopens a lost
// connection as the program does.
class Istasyon {
public:
  Istasyon(const Baglanti &b, const QString &rol, const QString &klasor, TProgramUser k,
           QStringList beklenenUyarilar = {})
      : dialogs(std::move(beklenenUyarilar)), ayarlar_(YerlesikDegerler{}, klasor), kullanici_(std::move(k)),
        giris_(veri_, ayarlar_, kullanici_) {
    veri_.dbSirket.configure(ayar(b, Veritabani, rol));
    // Every reopening is announced there, whoever reopened the connection: the check, or
    // a statement that found it lost.
    veri_.dbSirket.addOpenedListener([](Connection &, bool yeniden) {
      if (yeniden)
        satirYaz(QStringLiteral("YENIDEN %1").arg(QDateTime::currentMSecsSinceEpoch()));
    });
    veri_.dbSirket.open();
    // A reopened connection is bound again by the login's listener.
    Oturum::Bagla(veri_.dbSirket, kullanici_);
  }

  Connection &db() { return veri_.dbSirket; }
  const TProgramUser &kullanici() const { return kullanici_; }
  const TProperties &ayarlar() const { return ayarlar_; }

  // The check the search runs first, and the handler's part after a lost connection. A
  // connection that stays away for the whole waiting time ends the workstation.
  bool kontrol() {
    bool bitti = false;
    const bool tamam = giris_.BaglantiKontrol(dialogs, [&bitti] { bitti = true; });
    if (bitti)
      throw ProgramHatasi(QStringLiteral("Sunucuya yeniden bağlanılamadı"));
    return tamam;
  }

  // A read runs again once the connection is back, as the program repeats a search.
  template <typename F> auto oku(F &&okuma) {
    for (int deneme = 1;; ++deneme) {
      try {
        return okuma();
      } catch (const BaglantiKoptuHatasi &hata) {
        koptu(hata, deneme);
      }
    }
  }

  // A write is never sent again: false when the connection was lost under it and its
  // outcome is unknown.
  template <typename F> bool yaz(F &&yazma) {
    try {
      yazma();
      return true;
    } catch (const BaglantiKoptuHatasi &hata) {
      koptu(hata, 1);
      return false;
    }
  }

  EvetDiyen dialogs;

private:
  void koptu(const BaglantiKoptuHatasi &hata, int deneme) {
    constexpr int EnCokDeneme = 5;
    if (hata.vazgecildi() || deneme > EnCokDeneme)
      throw ProgramHatasi(QStringLiteral("Sunucuya yeniden bağlanılamadı: %1").arg(hata.mesaj()));
    kontrol();
  }

  TDataListeModul veri_;
  TProperties ayarlar_;
  TProgramUser kullanici_;
  TGiris giris_;
};

// One search through the search operation, timed as the user waits for it.
double ara(TKatalogArama &arama, const QString &metin, ResultSet *sonuc) {
  AramaKriterleri kriterler;
  kriterler.hizliArama = metin;
  QElapsedTimer saat;
  saat.start();
  arama.Bul(kriterler, [] {}, [&](const ResultSet &r) { *sonuc = r; });
  return saat.nsecsElapsed() / 1e6;
}

// The role a workstation of the load logs in with: the workstation role's rights under a
// name of its own (see the top of the file); -1 is the single user measured alone, -2 the
// workstation whose round trips are counted.
QString istasyonRolAdi(int istasyon) {
  if (istasyon < 0)
    return IstasyonRolu + (istasyon == -1 ? QStringLiteral("_tek") : QStringLiteral("_tur"));
  return IstasyonRolu + QStringLiteral("_%1").arg(istasyon);
}

// The workstations' roles (a role outlives the database, so one left by an earlier run is
// used again) and the extension the server's figures are read through.
void olcumHazirla(const Baglanti &b, int toplam) {
  Connection db(QStringLiteral("roller"));
  db.configure(ayar(b, Veritabani, b.kullanici));
  db.open();
  for (int i = -2; i < toplam; ++i)
    Statement(db, QStringLiteral("DO $$BEGIN IF to_regrole('%1') IS NULL THEN CREATE ROLE %1 LOGIN IN ROLE %2; END IF; "
                                 "END$$")
                      .arg(istasyonRolAdi(i), IstasyonRolu))
        .execute();
  SunucuSuresi sure(db, IstasyonRolu);
  if (!sure.var())
    cikti() << QStringLiteral("Sunucu süresi ölçülmüyor: %1\n").arg(sure.neden());
}

// A workstation's window on its own figures on the server: a second connection as the
// administrator, reading what the workstation's role ran. A reading that fails (the
// server cut off by --kesinti) leaves that search without a server figure.
class SunucuGozu {
public:
  SunucuGozu(const Baglanti &b, const QString &rol) {
    db_.configure(ayar(b, Veritabani, b.kullanici));
    db_.open();
    sure_ = std::make_unique<SunucuSuresi>(db_, rol);
  }
  SunucuSuresi *olcer() { return sure_->var() ? sure_.get() : nullptr; }

  // The server's milliseconds of the role's statements so far; -1 where not readable.
  double simdi() {
    if (!sure_->var())
      return -1;
    try {
      return sure_->simdi().ms;
    } catch (const BaglantiKoptuHatasi &) {
      return -1;
    }
  }

private:
  Connection db_{QStringLiteral("sunucu-gozu")};
  std::unique_ptr<SunucuSuresi> sure_;
};

// The server's time between two readings; -1 where either is missing.
double sunucuFarki(double once, double sonra) { return once < 0 || sonra < 0 ? -1 : sonra - once; }

// The CPU the server process of a connection has used so far; -1 where not readable (a
// server on another machine, or the process gone with its connection).
double islemciSimdi(const SunucuIslemcisi &islemci) { return islemci.var() ? islemci.ms() : -1; }

// Up to three of the found parts into the basket (the pair sharing a basket take
// alternate rows, so neither changes the other's lines). A line carries a note naming it,
// which the order keeps, so the parent can follow each line into its order; "SATIR?" comes
// before the write, "SATIR" once it went through.
void sepeteKoy(Istasyon &ist, Rol rol, const ResultSet &bulunan, const QString &onEk) {
  TAyar tayar;
  int eklenen = 0;
  for (int i = rol == Rol::Bayi ? 0 : 1; i < bulunan.size() && eklenen < 3; i += 2) {
    TStok stok;
    TSiparisEkleme ekleme(ist.db(), ist.kullanici(), ist.dialogs, stok);
    const QString kod = bulunan.row(i).text(QStringLiteral("stok_kodu"));
    const bool yeni = ist.oku([&] {
      stok = TStok();
      if (!SepeteEklemeHazirla(ist.db(), ist.kullanici(), tayar, ist.dialogs, stok, kod, GonderimListe))
        return false;
      ekleme.SepetKontrol();
      // A part already in the customer's basket would replace the partner's line (one
      // line per part): the pair leave each other's lines alone.
      return stok.Yeni;
    });
    if (!yeni)
      continue;
    const QString etiket = QStringLiteral("%1-%2").arg(onEk).arg(eklenen);
    const SiparisGirdisi girdi{double(std::max(1, stok.MinSiparis)), 0, etiket, false};
    satirYaz(QStringLiteral("SATIR? %1").arg(etiket));
    SiparisKurali kural = SiparisKurali::MiktarSifir;
    if (!ist.yaz([&] { kural = ekleme.Onayla(girdi); }) || kural != SiparisKurali::Uygun)
      continue;
    satirYaz(QStringLiteral("SATIR %1").arg(etiket));
    ++eklenen;
  }
}

// A dealer's or salesman's rounds: search, fill the basket, tick everything and send.
// Each search's line carries its wall time, the server's own time for it and the CPU its
// server process spent on it: with more workstations than cores the server's time includes
// its wait for a core, the CPU time does not.
void gonderen(Istasyon &ist, Rol rol, int istasyon, int tur, SunucuGozu &goz) {
  const SunucuIslemcisi islemci(ist.db());
  TKatalogArama arama(ist.db(), ist.kullanici(), ist.dialogs,
                      AramaBaglami{[&ist] { return ist.kontrol(); }, [] { return 0; }});
  // The first search of a connection prepares the statements it keeps; it is not counted,
  // as the single user's first searches are not.
  ResultSet ilk;
  ist.oku([&] { return ara(arama, Aramalar.at(istasyon % Aramalar.size()), &ilk); });
  for (int t = 0; t < tur; ++t) {
    ResultSet bulunan;
    const QString &metin = Aramalar.at((istasyon + t) % Aramalar.size());
    const double once = goz.simdi();
    const double islemciOnce = islemciSimdi(islemci);
    const double duvar = ist.oku([&] { return ara(arama, metin, &bulunan); });
    const double islemciSure = sunucuFarki(islemciOnce, islemciSimdi(islemci));
    satirYaz(QStringLiteral("ARAMA %1 %2 %3").arg(duvar).arg(sunucuFarki(once, goz.simdi())).arg(islemciSure));
    sepeteKoy(ist, rol, bulunan, QStringLiteral("Y%1-%2").arg(istasyon).arg(t));
    TSepetIslemleri sepet(ist.db(), ist.kullanici(), ist.dialogs);
    if (!ist.yaz([&] { sepet.TumunuSec(true, false); })) {
      satirYaz(QStringLiteral("SIPARIS 0"));
      continue;
    }
    const SepetGorunumu gorunum = ist.oku([&] { return sepet.SepetAc(false); });
    TSiparisGonderme gonderme(ist.db(), ist.kullanici(), ist.ayarlar(), ist.dialogs);
    gonderme.SiparisBilgiAl = [] {
      return SiparisBilgisi{QStringLiteral("ARAS KARGO"), QStringLiteral("PEŞİN"), QStringLiteral("YUK")};
    };
    gonderme.CariBilgiAl = [] { return std::optional<CariBilgisi>(); };
    bool gitti = false;
    const bool bilinen = ist.yaz([&] {
      gitti = gonderme.HemenSiparis(
          {!gorunum.satirlar.isEmpty(), gorunum.toplamlar.genelToplam().tl(), false, QStringLiteral("yük testi")});
    });
    satirYaz(QStringLiteral("SIPARIS %1")
                 .arg(!bilinen ? QStringLiteral("?")
                      : gitti  ? QStringLiteral("1")
                               : QStringLiteral("0")));
  }
}

// What an office user may be told while racing another for the same orders.
QStringList ofisinBekledigiUyarilar() {
  return {QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."), SiparisSorgulari::DegismisSiparisMesaji,
          VeritabaniMesgulHatasi().mesaj()};
}

// One waiting order as the order window handles it: opened, approved and posted.
bool siparisiAktar(Istasyon &ist, const AktarimAyarlari &aa, qint64 no, const QString &pdfKlasoru) {
  Connection &db = ist.db();
  SiparisAktarimi aktarim(db, ist.dialogs, aa,
                          [&db, pdfKlasoru] { return std::make_unique<SirketErp>(db, pdfKlasoru); });
  QString belgeNo;
  if (!aktarim.NetsisAc(belgeNo))
    return false;
  SiparisDetay detay(db, ist.dialogs, ist.kullanici().KullaniciKodu, no);
  if (!detay.Ac())
    return false;
  detay.MuhasebeOnayla(false, [](const QString &, double) {});
  return aktarim.Aktar({int(no), belgeNo, QDate::currentDate(), false, QString(), false}) ==
         SiparisAktarimi::Sonuc::Aktarildi;
}

// An office user: reads the waiting orders and posts each. Both office users see the same
// list, so they race for the same orders; it goes on until the senders are done and
// nothing waits. A list it cannot read or a warning it does not expect fails it.
void ofis(Istasyon &ist, const QString &bitti, const QString &pdfKlasoru) {
  AktarimAyarlari aa;
  aa.aktarimSirketi = QStringLiteral("DEMO");
  aa.erpKullanici = ErpKullanici;
  aa.erpSifre = qEnvironmentVariable(ErpSifreDegiskeni);
  aa.kullaniciKodu = ist.kullanici().KullaniciKodu;
  aa.seriOtomatik = true;
  aa.seriNo = QStringLiteral("Y");
  aa.muhasebeOnay = true;
  for (;;) {
    const bool sonTur = QFile::exists(bitti);
    const std::optional<ResultSet> liste = ist.oku([&] { return SiparisOnay::bekleyenSiparisler(ist.db(), true); });
    if (!liste)
      throw ProgramHatasi(QStringLiteral("Bekleyen siparişler okunamadı"));
    int bekleyen = 0;
    for (int i = 0; i < liste->size(); ++i) {
      const BekleyenSiparis satir = SiparisOnay::oku(liste->row(i));
      if (satir.onaylanmis != QLatin1String("H") || !SiparisOnay::siparisAcilabilir(satir, ist.dialogs))
        continue;
      ++bekleyen;
      const qint64 no = satir.siparisNo;
      bool aktarildi = false;
      const bool bilinen = ist.yaz([&] { aktarildi = siparisiAktar(ist, aa, no, pdfKlasoru); });
      satirYaz(QStringLiteral("AKTARIM %1 %2")
                   .arg(no)
                   .arg(!bilinen    ? QStringLiteral("?")
                        : aktarildi ? QStringLiteral("1")
                                    : QStringLiteral("0")));
    }
    if (!ist.dialogs.beklenmeyenler.isEmpty())
      throw ProgramHatasi(QStringLiteral("Beklenmeyen uyarı: %1").arg(ist.dialogs.beklenmeyenler.join(" | ")));
    if (sonTur && bekleyen == 0)
      return;
    if (bekleyen == 0)
      QThread::msleep(50);
  }
}

int istasyonCalis(const Baglanti &b, int istasyon, int toplam, int tur, const QString &cari, const QString &klasor) {
  const Rol rol = rolu(istasyon, toplam);
  // The session the parent opened for this workstation's user, as a login would have.
  TProgramUser k = kullanici(rol, istasyon, cari);
  k.OturumAnahtari = qEnvironmentVariable(OturumDegiskeni);
  if (rol == Rol::Ofis) {
    Istasyon ist(b, istasyonRolAdi(istasyon), klasor, std::move(k), ofisinBekledigiUyarilar());
    ofis(ist, klasor + QStringLiteral("/bitti"), klasor);
    return 0;
  }
  Istasyon ist(b, istasyonRolAdi(istasyon), klasor, std::move(k));
  SunucuGozu goz(b, istasyonRolAdi(istasyon));
  gonderen(ist, rol, istasyon, tur, goz);
  return 0;
}

// The customer each workstation works for: a dealer and the salesman after him work on the
// same customer; office users on none.
QString istasyonunCarisi(const QStringList &cariler, int istasyon, int toplam) {
  return rolu(istasyon, toplam) == Rol::Ofis ? QString() : cariler.at(istasyon / 2);
}

QString oturumAc(Connection &sahip, Rol rol, int istasyon, const QString &cari) {
  const TProgramUser k = kullanici(rol, istasyon, cari);
  return BenchOturumu::ac(sahip, k.KullaniciTipi, k.KullaniciKodu, cari, k.TerninalNo);
}

void hazirla(const Baglanti &b, int parca, const QString &klasor) {
  const QString dosya = klasor + QStringLiteral("/demo.sqlite");
  katalogUret(dosya, parca, cikti());
  SunucuyaKopya::veritabaniHazirla(ayar(b, QString(), b.kullanici), Veritabani, IstasyonRolu);
  Connection db(QStringLiteral("sahip"));
  db.configure(ayar(b, Veritabani, b.kullanici));
  db.open();
  SunucuyaKopya::kopyala(dosya, db);
  const QString tuz = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString ozet = QString::fromLatin1(
      QCryptographicHash::hash((tuz + qEnvironmentVariable(ErpSifreDegiskeni)).toUtf8(), QCryptographicHash::Sha256)
          .toHex());
  Statement(db, QStringLiteral("INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES (:k, :tuz, :ozet)"))
      .text(QStringLiteral("k"), ErpKullanici)
      .text(QStringLiteral("tuz"), tuz)
      .text(QStringLiteral("ozet"), ozet)
      .execute();
}

struct TekKullanici {
  QVector<double> duvar, sunucu, islemci;
};

// One user alone: the same searches, each a few times, before the others start.
TekKullanici tekKullanici(const Baglanti &b, Connection &sahip) {
  Connection db(QStringLiteral("tek"));
  db.configure(ayar(b, Veritabani, istasyonRolAdi(-1)));
  db.open();
  SunucuGozu goz(b, istasyonRolAdi(-1));
  const SunucuIslemcisi islemci(db);
  EvetDiyen dialogs;
  const QString cari = musteriler(sahip, 1).first();
  BenchOturumu::bagla(db, oturumAc(sahip, Rol::Bayi, 0, cari), kullanici(Rol::Bayi, 0, cari).TerninalNo);
  const TProgramUser k = kullanici(Rol::Bayi, 0, cari);
  TKatalogArama arama(db, k, dialogs, AramaBaglami{[] { return true; }, [] { return 0; }});
  TekKullanici sureler;
  ResultSet bos;
  for (const QString &metin : Aramalar)
    ara(arama, metin, &bos); // the first run fills the server's cache
  for (int i = 0; i < 5; ++i)
    for (const QString &metin : Aramalar) {
      const double once = goz.simdi();
      const double islemciOnce = islemciSimdi(islemci);
      sureler.duvar << ara(arama, metin, &bos);
      const double islemciSure = sunucuFarki(islemciOnce, islemciSimdi(islemci));
      const double sunucu = sunucuFarki(once, goz.simdi());
      if (sunucu >= 0)
        sureler.sunucu << sunucu;
      if (islemciSure >= 0)
        sureler.islemci << islemciSure;
    }
  return sureler;
}

QString sonMusteri(Connection &db) {
  return Statement(db, QStringLiteral("SELECT MAX(cari_kod) AS cari_kod FROM tb_carisabit WHERE cari_kod <> 'M'"))
      .open()
      .first()
      .text(QStringLiteral("cari_kod"));
}

// What one search and one send of a dealer ask of the server: round trips on the wire and
// the statements behind them, measured on a workstation alone before the load, in its
// second round (the first prepares the statements the connection keeps). Its orders carry a
// note of their own, so that the load's checks leave them out.
struct GidisDonus {
  int arama = 0, sepeteEkleme = 0, sepetAcma = 0, gonderim = 0, eklenen = 0;
  QStringList aramaDeyimleri, gonderimDeyimleri;
};

GidisDonus gidisDonusOlc(const Baglanti &b, Connection &sahip, const QString &ayarKlasoru) {
  Connection db(QStringLiteral("gidis-donus"));
  db.configure(ayar(b, Veritabani, istasyonRolAdi(-2)));
  db.open();
  // The last customer: the load's pairs take theirs from the start of the list.
  const QString cari = sonMusteri(sahip);
  const TProgramUser k = kullanici(Rol::Bayi, 0, cari);
  BenchOturumu::bagla(db, oturumAc(sahip, Rol::Bayi, 0, cari), k.TerninalNo);
  SunucuGozu goz(b, istasyonRolAdi(-2));
  GidisDonusSayaci sayac(db);
  EvetDiyen dialogs;
  TAyar tayar;
  TProperties ayarlar(YerlesikDegerler{}, ayarKlasoru);
  TKatalogArama arama(db, k, dialogs, AramaBaglami{[] { return true; }, [] { return 0; }});
  SunucuSuresi *sure = goz.olcer();
  const auto deyimler = [&] { return sure ? sure->deyimler() : QStringList(); };
  const auto sifirla = [&] {
    if (sure)
      sure->sifirla();
    sayac.say();
  };
  const auto tur = [&](int no) {
    GidisDonus g;
    ResultSet bulunan;
    sifirla();
    ara(arama, Aramalar.at(no), &bulunan);
    g.arama = sayac.say();
    g.aramaDeyimleri = deyimler();
    for (int i = 0; i < bulunan.size() && g.eklenen < 2; ++i) {
      TStok stok;
      if (!SepeteEklemeHazirla(db, k, tayar, dialogs, stok, bulunan.row(i).text(QStringLiteral("stok_kodu")),
                               GonderimListe))
        continue;
      TSiparisEkleme ekleme(db, k, dialogs, stok);
      ekleme.SepetKontrol();
      const SiparisGirdisi girdi{double(std::max(1, stok.MinSiparis)), 0,
                                 QStringLiteral("TEK-%1-%2").arg(no).arg(g.eklenen), false};
      if (ekleme.Onayla(girdi) == SiparisKurali::Uygun)
        ++g.eklenen;
    }
    g.sepeteEkleme = sayac.say();
    TSepetIslemleri sepet(db, k, dialogs);
    sepet.TumunuSec(true, false);
    const SepetGorunumu gorunum = sepet.SepetAc(false);
    g.sepetAcma = sayac.say();
    sifirla();
    TSiparisGonderme gonderme(db, k, ayarlar, dialogs);
    gonderme.SiparisBilgiAl = [] {
      return SiparisBilgisi{QStringLiteral("ARAS KARGO"), QStringLiteral("PEŞİN"), QStringLiteral("TEK")};
    };
    gonderme.CariBilgiAl = [] { return std::optional<CariBilgisi>(); };
    gonderme.HemenSiparis({!gorunum.satirlar.isEmpty(), gorunum.toplamlar.genelToplam().tl(), false,
                           QStringLiteral("gidiş-dönüş ölçümü")});
    g.gonderim = sayac.say();
    g.gonderimDeyimleri = deyimler();
    return g;
  };
  tur(0);
  return tur(1);
}

void gidisDonusYaz(const GidisDonus &g) {
  cikti() << QStringLiteral("Gidiş-dönüş (ağda sayılan, ikinci turda): arama %1, sepete ekleme %2 (%3 satır), "
                            "tümünü seçip sepeti açma %4, gönderim %5\n")
                 .arg(g.arama)
                 .arg(g.sepeteEkleme)
                 .arg(g.eklenen)
                 .arg(g.sepetAcma)
                 .arg(g.gonderim);
  const auto liste = [](const QString &baslik, const QStringList &deyimler) {
    if (deyimler.isEmpty())
      return;
    cikti() << baslik << u'\n';
    for (const QString &d : deyimler)
      cikti() << QStringLiteral("  ") << d << u'\n';
  };
  liste(QStringLiteral("Bir aramanın deyimleri (pg_stat_statements):"), g.aramaDeyimleri);
  liste(QStringLiteral("Bir gönderimin deyimleri (pg_stat_statements):"), g.gonderimDeyimleri);
}

// What the workstations reported, line by line, gathered while they run.
struct Rapor {
  QVector<double> aramalar;
  QVector<double> sunucuAramalari;  // the server's own time of the searches, where read
  QVector<double> islemciAramalari; // the CPU of the searches' server processes, where read
  QSet<QString> satirlar;           // lines that reached a basket
  QSet<QString> belirsizler;        // lines whose write was under way when the connection went
  int gonderilen = 0;               // sends that made an order
  int belirsizGonderim = 0;         // sends whose connection went under them
  int gonderim = 0;                 // sends, whatever came of them
  int aktarilan = 0;
  QVector<qint64> yenidenler; // the times of the workstation's reconnects

  void oku(const QByteArray &satir) {
    const QList<QByteArray> p = satir.trimmed().split(' ');
    if (p.size() < 2)
      return;
    if (p[0] == "ARAMA") {
      aramalar << p[1].toDouble();
      if (p.size() > 2 && p[2].toDouble() >= 0)
        sunucuAramalari << p[2].toDouble();
      if (p.size() > 3 && p[3].toDouble() >= 0)
        islemciAramalari << p[3].toDouble();
    } else if (p[0] == "SATIR") {
      satirlar.insert(QString::fromUtf8(p[1]));
    } else if (p[0] == "SATIR?") {
      belirsizler.insert(QString::fromUtf8(p[1]));
    } else if (p[0] == "SIPARIS") {
      ++gonderim;
      gonderilen += p[1] == "1";
      belirsizGonderim += p[1] == "?";
    } else if (p[0] == "AKTARIM" && p.size() > 2) {
      aktarilan += p[2] == "1";
    } else if (p[0] == "YENIDEN") {
      yenidenler << p[1].toLongLong();
    }
  }
};

struct Denetim {
  int siparis = 0;
  int cift = 0;
  int kayip = 0;
  int yarim = 0;
};

int sayi(Connection &db, const QString &sql) {
  return int(Statement(db, sql).open().first().integer(QStringLiteral("n")));
}

QHash<QString, int> etiketler(Connection &db, const QString &tablo) {
  QHash<QString, int> bulunan;
  const ResultSet r = Statement(db, QStringLiteral("SELECT sp_not FROM %1 WHERE sp_not LIKE 'Y%'").arg(tablo)).open();
  for (int i = 0; i < r.size(); ++i)
    ++bulunan[r.row(i).text(QStringLiteral("sp_not"))];
  return bulunan;
}

// The database after the run: every line a workstation put into a basket is in exactly
// one order line or still in a basket (never sent); no order line comes from nowhere; a
// posted order has exactly one ERP document, holding its lines, and a waiting one none; no
// order is without lines.
Denetim denetle(const Baglanti &b, const Rapor &r) {
  Connection db(QStringLiteral("denetim"));
  db.configure(ayar(b, Veritabani, b.kullanici));
  // The server may just have come back from a restart.
  db.reconnect();
  Denetim d;
  const QString yukSiparisi = QStringLiteral("s.siparis_not = 'yük testi'");
  d.siparis = sayi(db, QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis s WHERE ") + yukSiparisi);
  const QHash<QString, int> siparisteki = etiketler(db, QStringLiteral("tb_siparisdetay"));
  const QHash<QString, int> sepetteki = etiketler(db, QStringLiteral("tb_sepet"));
  for (const QString &etiket : r.satirlar) {
    const int adet = siparisteki.value(etiket);
    if (adet > 1)
      d.cift += adet - 1;
    else if (adet == 0 && !sepetteki.contains(etiket))
      ++d.kayip;
  }
  for (auto it = siparisteki.cbegin(); it != siparisteki.cend(); ++it) {
    if (!r.satirlar.contains(it.key()) && !r.belirsizler.contains(it.key()))
      d.cift += it.value(); // an order line no workstation put into a basket
    else if (!r.satirlar.contains(it.key()) && it.value() > 1)
      d.cift += it.value() - 1;
  }
  d.cift += sayi(db, QStringLiteral("SELECT COUNT(*) AS n FROM (SELECT m.ACIKLAMA FROM TBLSIPAMAS m"
                                    " JOIN tb_siparis s ON CAST(s.siparis_no AS text) = m.ACIKLAMA WHERE ") +
                         yukSiparisi + QStringLiteral(" GROUP BY m.ACIKLAMA HAVING COUNT(*) > 1) x"));
  d.yarim = sayi(db, QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis s WHERE ") + yukSiparisi +
                         QStringLiteral(" AND ((s.onaylanmis = 'E') <> EXISTS (SELECT 1 FROM TBLSIPAMAS m"
                                        "  WHERE m.ACIKLAMA = CAST(s.siparis_no AS text))"
                                        " OR NOT EXISTS (SELECT 1 FROM tb_siparisdetay d"
                                        "  WHERE d.siparis_no = s.siparis_no))"));
  // The document of a posted order carries the order's lines: as many, with the same
  // quantities.
  d.yarim +=
      sayi(db, QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis s JOIN TBLSIPAMAS m ON m.ACIKLAMA = "
                              "CAST(s.siparis_no AS text) AND m.FTIRSIP = '6' WHERE ") +
                   yukSiparisi +
                   QStringLiteral(" AND ((SELECT COUNT(*) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)"
                                  "  <> (SELECT COUNT(*) FROM TBLSIPATRA t WHERE t.FISNO = m.FATIRS_NO"
                                  "      AND t.STHAR_FTIRSIP = '6')"
                                  " OR (SELECT SUM(miktar) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)"
                                  "  <> (SELECT SUM(STHAR_GCMIK) FROM TBLSIPATRA t WHERE t.FISNO = m.FATIRS_NO"
                                  "      AND t.STHAR_FTIRSIP = '6'))"));
  return d;
}

// One workstation process and what it has written so far.
struct Cocuk {
  std::unique_ptr<QProcess> surec;
  Rol rol = Rol::Bayi;
  QByteArray kalan; // the start of a line not yet ended
  Rapor rapor;
  qint64 bitis = 0; // when it was seen ended
};

// The outages of --kesinti: after which share of the sends each comes, and whether it
// stops the server or only ends the sessions.
struct Kesinti {
  double oran;
  bool yenidenBaslat;
};
constexpr Kesinti KesintiPlani[] = {{0.2, false}, {0.4, true}, {0.6, false}};

// A workstation's customer and the token of the session opened for its user.
struct IstasyonOturumu {
  QString cari;
  QString anahtar;
};

// Runs the workstations to their end and the outages in between. False when a
// workstation failed or the time ran out.
class Yuk {
public:
  Yuk(const Baglanti &b, int toplam, int tur, const QString &klasor, std::vector<IstasyonOturumu> oturumlar,
      std::optional<SunucuKesintisi> kesinti)
      : b_(b), toplam_(toplam), tur_(tur), klasor_(klasor), oturumlar_(std::move(oturumlar)),
        kesinti_(std::move(kesinti)) {}

  bool calistir(const QDeadlineTimer &sinir) {
    for (int i = 0; i < toplam_; ++i)
      baslat(i);
    bool bittiYazildi = false;
    for (;;) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QThread::msleep(20);
      oku();
      kesintiAdimi();
      if (!bittiYazildi && hepsiBitti(false)) {
        // The senders are done: the office users post what still waits and stop.
        QFile(klasor_ + QStringLiteral("/bitti")).open(QIODevice::WriteOnly);
        bittiYazildi = true;
      }
      if (hepsiBitti(true))
        break;
      if (sinir.hasExpired()) {
        for (std::size_t i = 0; i < cocuklar_.size(); ++i)
          if (cocuklar_[i].surec->state() != QProcess::NotRunning) {
            cocuklar_[i].surec->kill();
            cocuklar_[i].surec->waitForFinished();
            std::fprintf(stderr, "İstasyon %zu süre sınırında durduruldu\n", i);
          }
        basarisiz_ = true;
        break;
      }
    }
    // A server stopped at the very end still comes back before the check.
    if (kesinti_ && kapaliBitis_ > 0) {
      QThread::msleep(quint64(std::max<qint64>(0, kapaliBitis_ - QDateTime::currentMSecsSinceEpoch())));
      kesinti_->baslat();
      kapaliBitis_ = 0;
    }
    return !basarisiz_;
  }

  Rapor toplam() const {
    Rapor r;
    for (const Cocuk &c : cocuklar_) {
      r.aramalar += c.rapor.aramalar;
      r.sunucuAramalari += c.rapor.sunucuAramalari;
      r.islemciAramalari += c.rapor.islemciAramalari;
      r.satirlar.unite(c.rapor.satirlar);
      r.belirsizler.unite(c.rapor.belirsizler);
      r.gonderilen += c.rapor.gonderilen;
      r.belirsizGonderim += c.rapor.belirsizGonderim;
      r.gonderim += c.rapor.gonderim;
      r.aktarilan += c.rapor.aktarilan;
      r.yenidenler += c.rapor.yenidenler;
    }
    return r;
  }

  int kesintiSayisi() const { return int(kesintiler_.size()); }

  // Workstations that ran on after an outage (long enough to need the database again)
  // without reconnecting after it, counted once per outage.
  int eksikYeniden() const {
    constexpr qint64 Pay = 3000;
    int eksik = 0;
    for (std::size_t k = 0; k < kesintiler_.size(); ++k) {
      const qint64 bas = kesintiler_[k];
      const qint64 son = k + 1 < kesintiler_.size() ? kesintiler_[k + 1] : std::numeric_limits<qint64>::max();
      for (const Cocuk &c : cocuklar_) {
        if (c.bitis <= bas + Pay)
          continue;
        const bool yeniden = std::any_of(c.rapor.yenidenler.cbegin(), c.rapor.yenidenler.cend(),
                                         [&](qint64 t) { return t >= bas && t < son; });
        eksik += !yeniden;
      }
    }
    return eksik;
  }

private:
  void baslat(int i) {
    Cocuk c;
    c.rol = rolu(i, toplam_);
    c.surec = std::make_unique<QProcess>();
    c.surec->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The token goes through the environment, out of the process list.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QString::fromLatin1(OturumDegiskeni), oturumlar_[std::size_t(i)].anahtar);
    c.surec->setProcessEnvironment(ortam);
    c.surec->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--istasyon"), QString::number(i), QStringLiteral("--istasyonlar"),
                    QString::number(toplam_), QStringLiteral("--tur"), QString::number(tur_),
                    QStringLiteral("--klasor"), klasor_, QStringLiteral("--sunucu"), b_.sunucu,
                    QStringLiteral("--port"), QString::number(b_.port), QStringLiteral("--cari"),
                    oturumlar_[std::size_t(i)].cari});
    cocuklar_.push_back(std::move(c));
  }

  void oku() {
    for (std::size_t i = 0; i < cocuklar_.size(); ++i) {
      Cocuk &c = cocuklar_[i];
      c.kalan += c.surec->readAllStandardOutput();
      for (qsizetype son = c.kalan.indexOf('\n'); son >= 0; son = c.kalan.indexOf('\n')) {
        const QByteArray satir = c.kalan.left(son);
        c.kalan.remove(0, son + 1);
        c.rapor.oku(satir);
        gonderim_ += satir.startsWith("SIPARIS ");
      }
      if (c.bitis == 0 && c.surec->state() == QProcess::NotRunning) {
        c.bitis = QDateTime::currentMSecsSinceEpoch();
        if (c.surec->exitStatus() != QProcess::NormalExit || c.surec->exitCode() != 0) {
          basarisiz_ = true;
          std::fprintf(stderr, "İstasyon %zu hata ile bitti (%d)\n", i, c.surec->exitCode());
        }
      }
    }
  }

  bool hepsiBitti(bool ofisDahil) const {
    return std::all_of(cocuklar_.cbegin(), cocuklar_.cend(),
                       [&](const Cocuk &c) { return c.bitis > 0 || (!ofisDahil && c.rol == Rol::Ofis); });
  }

  // The next outage once the sends have reached its share; a stopped server is started
  // again when its time is up.
  void kesintiAdimi() {
    if (!kesinti_)
      return;
    const qint64 simdi = QDateTime::currentMSecsSinceEpoch();
    if (kapaliBitis_ > 0 && simdi >= kapaliBitis_) {
      kesinti_->baslat();
      satirYazHata(QStringLiteral("Sunucu yeniden başlatıldı"));
      kapaliBitis_ = 0;
    }
    const int planli = int(std::size(KesintiPlani));
    if (sonraki_ >= planli || kapaliBitis_ > 0)
      return;
    const Kesinti &k = KesintiPlani[sonraki_];
    if (gonderim_ < k.oran * gonderenSayisi(toplam_) * tur_)
      return;
    ++sonraki_;
    kesintiler_.push_back(simdi);
    if (k.yenidenBaslat) {
      kesinti_->durdur();
      kapaliBitis_ = simdi + kesinti_->kapaliSaniye() * 1000;
      satirYazHata(QStringLiteral("Sunucu durduruldu (%1 sn)").arg(kesinti_->kapaliSaniye()));
    } else {
      satirYazHata(QStringLiteral("Oturumlar sonlandırıldı: %1").arg(kesinti_->oturumlariBitir(Veritabani)));
    }
  }

  static void satirYazHata(const QString &satir) { std::fprintf(stderr, "%s\n", qPrintable(satir)); }

  Baglanti b_;
  int toplam_;
  int tur_;
  QString klasor_;
  std::vector<IstasyonOturumu> oturumlar_;
  std::optional<SunucuKesintisi> kesinti_;
  std::vector<Cocuk> cocuklar_;
  int gonderim_ = 0;
  int sonraki_ = 0;
  qint64 kapaliBitis_ = 0;
  std::vector<qint64> kesintiler_;
  bool basarisiz_ = false;
};

// The server's side of the load: its own time per search beside the client's wall time,
// the CPU its server process spent on each search (with more workstations than the
// machine's cores the server's own time includes its wait for a core, the CPU does not),
// and the round trips of a search and a send, ending with a line of key=value pairs.
void sunucuOzetiYaz(int toplam, const Rapor &r, const TekKullanici &tek, const GidisDonus &gidis) {
  if (r.sunucuAramalari.isEmpty() || tek.sunucu.isEmpty())
    return;
  const double p50 = yuzdelik(r.sunucuAramalari, 0.5), p95 = yuzdelik(r.sunucuAramalari, 0.95);
  const double tekP95 = yuzdelik(tek.sunucu, 0.95);
  const double duvarP95 = yuzdelik(r.aramalar, 0.95);
  const auto kat = [](double yuk, double tekBasina) { return tekBasina > 0 ? yuk / tekBasina : 0; };
  cikti() << QStringLiteral("Yük altında aramanın sunucudaki süresi: ortanca %1 ms, p95 %2 ms; tek kullanıcının "
                            "p95'inin (%3 ms) %4 katı; istemcide duvar p95 %5 ms\n")
                 .arg(p50, 0, 'f', 2)
                 .arg(p95, 0, 'f', 2)
                 .arg(tekP95, 0, 'f', 2)
                 .arg(kat(p95, tekP95), 0, 'f', 1)
                 .arg(duvarP95, 0, 'f', 1);
  const bool islemciVar = !r.islemciAramalari.isEmpty() && !tek.islemci.isEmpty();
  const double cpuP50 = islemciVar ? yuzdelik(r.islemciAramalari, 0.5) : -1;
  const double cpuP95 = islemciVar ? yuzdelik(r.islemciAramalari, 0.95) : -1;
  const double tekCpuP95 = islemciVar ? yuzdelik(tek.islemci, 0.95) : -1;
  if (islemciVar)
    cikti() << QStringLiteral("Yük altında aramanın sunucu sürecindeki CPU'su: ortanca %1 ms, p95 %2 ms; tek "
                              "kullanıcının p95'inin (%3 ms) %4 katı\n")
                   .arg(cpuP50, 0, 'f', 2)
                   .arg(cpuP95, 0, 'f', 2)
                   .arg(tekCpuP95, 0, 'f', 2)
                   .arg(kat(cpuP95, tekCpuP95), 0, 'f', 1);
  cikti() << QStringLiteral("Hedef: sunucudaki süre p95 tek kullanıcınınkinin en çok 2 katı\n");
  cikti() << QStringLiteral("sunucu istasyon=%1 sunucu_p50_ms=%2 sunucu_p95_ms=%3 tek_sunucu_p95_ms=%4 "
                            "sunucu_cpu_p95_ms=%5 tek_sunucu_cpu_p95_ms=%6 duvar_p95_ms=%7 gidis_arama=%8 "
                            "gidis_gonderim=%9\n")
                 .arg(toplam)
                 .arg(p50, 0, 'f', 2)
                 .arg(p95, 0, 'f', 2)
                 .arg(tekP95, 0, 'f', 2)
                 .arg(cpuP95, 0, 'f', 2)
                 .arg(tekCpuP95, 0, 'f', 2)
                 .arg(duvarP95, 0, 'f', 1)
                 .arg(gidis.arama)
                 .arg(gidis.gonderim);
}

int yonet(const Baglanti &b, int toplam, int tur, int parca, int sureSn, std::optional<int> kapaliSn) {
  QTemporaryDir klasor;
  qputenv(ErpSifreDegiskeni, QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
  QElapsedTimer saat;
  saat.start();
  hazirla(b, parca, klasor.path());
  cikti() << QStringLiteral("Veritabanı %1 sn'de hazırlandı (%2 parça)\n")
                 .arg(saat.elapsed() / 1000.0, 0, 'f', 1)
                 .arg(parca);
  Connection sahip(QStringLiteral("oturumlar"));
  sahip.configure(ayar(b, Veritabani, b.kullanici));
  sahip.open();
  olcumHazirla(b, toplam);
  const TekKullanici tek = tekKullanici(b, sahip);
  const double tekP50 = yuzdelik(tek.duvar, 0.5), tekP95 = yuzdelik(tek.duvar, 0.95);
  cikti() << QStringLiteral("Tek kullanıcı arama: ortanca %1 ms, p95 %2 ms (%3 ölçüm); sunucuda ortanca %4 ms, "
                            "p95 %5 ms\n")
                 .arg(tekP50, 0, 'f', 1)
                 .arg(tekP95, 0, 'f', 1)
                 .arg(tek.duvar.size())
                 .arg(yuzdelik(tek.sunucu, 0.5), 0, 'f', 2)
                 .arg(yuzdelik(tek.sunucu, 0.95), 0, 'f', 2);
  const GidisDonus gidis = gidisDonusOlc(b, sahip, klasor.path());
  gidisDonusYaz(gidis);
  cikti().flush();

  std::optional<SunucuKesintisi> kesinti;
  if (kapaliSn)
    kesinti.emplace(ayar(b, Veritabani, b.kullanici), *kapaliSn);
  // Each workstation's customer and the session of its user, opened with the owner's
  // rights: the workstation role itself reads no customer before it is bound.
  const QStringList cariler = musteriler(sahip, toplam);
  std::vector<IstasyonOturumu> oturumlar;
  for (int i = 0; i < toplam; ++i) {
    const QString cari = istasyonunCarisi(cariler, i, toplam);
    oturumlar.push_back({cari, oturumAc(sahip, rolu(i, toplam), i, cari)});
  }
  Yuk yuk(b, toplam, tur, klasor.path(), std::move(oturumlar), std::move(kesinti));
  saat.restart();
  const bool calisti = yuk.calistir(QDeadlineTimer{std::chrono::seconds{sureSn}});
  const double sure = saat.elapsed() / 1000.0;

  const Rapor r = yuk.toplam();
  const Denetim d = denetle(b, r);
  const int eksikYeniden = yuk.eksikYeniden();
  // Every send that reported an order must have made exactly one; a send that found its
  // basket already sent by the partner (the salesman sends the customer's whole basket)
  // makes none and says so; one whose connection went under it may have made one.
  const bool siparislerTutar = d.siparis >= r.gonderilen && d.siparis <= r.gonderilen + r.belirsizGonderim;
  const double p50 = yuzdelik(r.aramalar, 0.5), p95 = yuzdelik(r.aramalar, 0.95);
  cikti() << QStringLiteral("%1 istasyon (%2 gönderen, %3 ofis) %4 tur, %5 sn\n")
                 .arg(toplam)
                 .arg(gonderenSayisi(toplam))
                 .arg(toplam - gonderenSayisi(toplam))
                 .arg(tur)
                 .arg(sure, 0, 'f', 1);
  cikti() << QStringLiteral("Sepete giren satır %1, gönderim %2, sipariş çıkan gönderim %3, sonucu belirsiz "
                            "gönderim %4, aktarılan %5\n")
                 .arg(r.satirlar.size())
                 .arg(r.gonderim)
                 .arg(r.gonderilen)
                 .arg(r.belirsizGonderim)
                 .arg(r.aktarilan);
  cikti() << QStringLiteral("Kesinti %1, yeniden bağlanma %2, kesintiden sonra bağlanmayan istasyon %3\n")
                 .arg(yuk.kesintiSayisi())
                 .arg(r.yenidenler.size())
                 .arg(eksikYeniden);
  cikti() << QStringLiteral(
                 "Yük altında arama: ortanca %1 ms, p95 %2 ms (%3 ölçüm); tek kullanıcının p95'inin %4 katı\n")
                 .arg(p50, 0, 'f', 1)
                 .arg(p95, 0, 'f', 1)
                 .arg(r.aramalar.size())
                 .arg(tekP95 > 0 ? p95 / tekP95 : 0, 0, 'f', 1);
  cikti() << QStringLiteral("Hedef: çift 0, kayıp 0, yarım 0, her kesintiden sonra her istasyon yeniden bağlanır; yük "
                            "altında arama p95 tek kullanıcınınkinin en çok 3 katı\n");
  cikti() << QStringLiteral("istasyon=%1 siparis=%2/%3 cift=%4 kayip=%5 yarim=%6 kesinti=%7 yeniden=%8 "
                            "eksik_yeniden=%9 arama_p50_ms=%10 arama_p95_ms=%11 tek_arama_p95_ms=%12\n")
                 .arg(toplam)
                 .arg(d.siparis)
                 .arg(r.gonderilen)
                 .arg(d.cift)
                 .arg(d.kayip)
                 .arg(d.yarim)
                 .arg(yuk.kesintiSayisi())
                 .arg(r.yenidenler.size())
                 .arg(eksikYeniden)
                 .arg(p50, 0, 'f', 1)
                 .arg(p95, 0, 'f', 1)
                 .arg(tekP95, 0, 'f', 1);
  sunucuOzetiYaz(toplam, r, tek, gidis);
  cikti().flush();
  const bool tamam = calisti && siparislerTutar && d.cift == 0 && d.kayip == 0 && d.yarim == 0 && eksikYeniden == 0;
  return tamam ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
  // The demo generator draws its pictures; no window is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication uygulama(argc, argv);
  QCommandLineParser ayristirici;
  const QCommandLineOption istasyonlar(QStringLiteral("istasyonlar"), QStringLiteral("İstasyon sayısı."),
                                       QStringLiteral("N"), QStringLiteral("20"));
  const QCommandLineOption tur(QStringLiteral("tur"), QStringLiteral("Her istasyonun tur sayısı."), QStringLiteral("R"),
                               QStringLiteral("20"));
  const QCommandLineOption parca(QStringLiteral("parca"), QStringLiteral("Katalogdaki parça sayısı."),
                                 QStringLiteral("N"), QStringLiteral("5000"));
  const QCommandLineOption sure(QStringLiteral("sure"), QStringLiteral("Yük için süre sınırı (sn)."),
                                QStringLiteral("SN"), QStringLiteral("900"));
  const QCommandLineOption sunucu(QStringLiteral("sunucu"), QStringLiteral("PostgreSQL sunucusu."),
                                  QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Sunucunun portu."), QStringLiteral("P"),
                                QStringLiteral("5432"));
  const QCommandLineOption yonetici(QStringLiteral("kullanici"),
                                    QStringLiteral("Veritabanı ve rol oluşturabilen kullanıcı."), QStringLiteral("ROL"),
                                    QStringLiteral("b2b_yonetici"));
  const QCommandLineOption kesinti(QStringLiteral("kesinti"),
                                   QStringLiteral("Yük sürerken oturumları sonlandırır ve sunucuyu yeniden başlatır "
                                                  "(bu makinedeki, yeniden başlatılabilen bir küme)."));
  const QCommandLineOption kapali(QStringLiteral("kapali"),
                                  QStringLiteral("--kesinti'de sunucunun kapalı kaldığı süre (sn, en çok 10)."),
                                  QStringLiteral("SN"), QStringLiteral("5"));
  QCommandLineOption istasyon(QStringLiteral("istasyon"));
  istasyon.setValueName(QStringLiteral("K"));
  istasyon.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption klasor(QStringLiteral("klasor"));
  klasor.setValueName(QStringLiteral("DIR"));
  klasor.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption cari(QStringLiteral("cari"));
  cari.setValueName(QStringLiteral("KOD"));
  cari.setFlags(QCommandLineOption::HiddenFromHelp);
  ayristirici.addOptions(
      {istasyonlar, tur, parca, sure, sunucu, port, yonetici, kesinti, kapali, istasyon, klasor, cari});
  ayristirici.addHelpOption();
  ayristirici.process(uygulama);

  const Baglanti b{ayristirici.value(sunucu), ayristirici.value(port).toInt(), ayristirici.value(yonetici)};
  try {
    if (ayristirici.isSet(istasyon))
      return istasyonCalis(b, ayristirici.value(istasyon).toInt(), ayristirici.value(istasyonlar).toInt(),
                           ayristirici.value(tur).toInt(), ayristirici.value(cari), ayristirici.value(klasor));
    std::optional<int> kapaliSn;
    if (ayristirici.isSet(kesinti))
      kapaliSn = std::clamp(ayristirici.value(kapali).toInt(), 1, 10);
    return yonet(b, ayristirici.value(istasyonlar).toInt(), ayristirici.value(tur).toInt(),
                 ayristirici.value(parca).toInt(), ayristirici.value(sure).toInt(), kapaliSn);
  } catch (const ProgramHatasi &e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.mesaj()));
    return 1;
  }
}
