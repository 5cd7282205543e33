// Many workstations at once against one server database: dealers and salesmen search,
// fill their baskets and send orders, office users approve and post the waiting ones,
// all through the program's own operations. At the end the database is checked for
// what must hold under that load, and the search latencies are compared with those of a
// single user.
//
//   b2b-bench-yuk [--istasyon N] [--tur R] [--sunucu HOST] [--port P] [--kullanici ROLE]
//
// The parent prepares a fresh database, measures one user's searches alone, then starts
// N copies of itself (--istasyon K), one per workstation, each with its own connection as
// the workstation role. Each child writes what it did as lines on its standard output;
// the parent reads them and checks them against the database.

#include "AramaListesi.h"
#include "Connection.h"
#include "Dialogs.h"
#include "Hatalar.h"
#include "KatalogArama.h"
#include "SepetIslemleri.h"
#include "SepeteEkleme.h"
#include "SiparisAktarimi.h"
#include "SiparisDetay.h"
#include "SiparisEkleme.h"
#include "SiparisGonderme.h"
#include "SiparisOnay.h"
#include "SirketErp.h"
#include "Statement.h"
#include "SunucuyaKopya.h"
#include "TAyar.h"
#include "TProgramUser.h"
#include "TProperties.h"
#include "TStok.h"
#include "YerlesikDegerler.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString Veritabani = QStringLiteral("b2b_yuk");
const QString IstasyonRolu = QStringLiteral("b2b_yuk_istasyon");
const QString ErpKullanici = QStringLiteral("YUKTESTI");
// The ERP password is made up per run and handed to the children in their environment,
// so that none is written into the source or onto a command line.
const char *const ErpSifreDegiskeni = "B2B_YUK_ERP_SIFRE";

QTextStream &cikti() {
  static QTextStream akis(stdout);
  return akis;
}

// Every question is answered yes, as a user who means to go on would; messages are
// counted, not shown.
class EvetDiyen : public Dialogs {
public:
  void MesajGoster(const QString &, int) override {}
  bool OnayAl(const QString &) override { return true; }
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

// One search through the search operation, timed as the user waits for it.
double ara(TKatalogArama &arama, const QString &metin, ResultSet *sonuc) {
  AramaKriterleri kriterler;
  kriterler.hizliArama = metin;
  QElapsedTimer saat;
  saat.start();
  arama.Bul(kriterler, [] {}, [&](const ResultSet &r) { *sonuc = r; });
  return saat.nsecsElapsed() / 1e6;
}

// A dealer's or salesman's rounds: search, put up to three of the found parts into the
// basket (the pair sharing a basket take alternate rows, so neither changes the
// other's lines), tick everything and send. Lines carry a note naming them, which the
// order keeps, so the parent can follow each line into its order.
void gonderen(Connection &db, Rol rol, int istasyon, int tur, const QString &cari, const QString &ayarKlasoru) {
  EvetDiyen dialogs;
  const TProgramUser k = kullanici(rol, istasyon, cari);
  TAyar tayar;
  TProperties ayarlar(YerlesikDegerler{}, ayarKlasoru);
  TKatalogArama arama(db, k, dialogs, AramaBaglami{[] { return true; }, [] { return 0; }});
  for (int t = 0; t < tur; ++t) {
    ResultSet bulunan;
    cikti() << QStringLiteral("ARAMA %1\n").arg(ara(arama, Aramalar.at((istasyon + t) % Aramalar.size()), &bulunan));
    int eklenen = 0;
    for (int i = rol == Rol::Bayi ? 0 : 1; i < bulunan.size() && eklenen < 3; i += 2) {
      TStok stok;
      const QString kod = bulunan.row(i).text(QStringLiteral("stok_kodu"));
      if (!SepeteEklemeHazirla(db, k, tayar, dialogs, stok, kod, GonderimListe))
        continue;
      TSiparisEkleme ekleme(db, k, dialogs, stok);
      ekleme.SepetKontrol();
      // A part already in the customer's basket would replace the partner's line (one
      // line per part): the pair leave each other's lines alone.
      if (!stok.Yeni)
        continue;
      const QString etiket = QStringLiteral("Y%1-%2-%3").arg(istasyon).arg(t).arg(eklenen);
      const SiparisGirdisi girdi{double(std::max(1, stok.MinSiparis)), 0, etiket, false};
      if (ekleme.Onayla(girdi) != SiparisKurali::Uygun)
        continue;
      cikti() << QStringLiteral("SATIR %1\n").arg(etiket);
      ++eklenen;
    }
    TSepetIslemleri sepet(db, k, dialogs);
    sepet.TumunuSec(true, false);
    const SepetGorunumu gorunum = sepet.SepetAc(false);
    TSiparisGonderme gonderme(db, k, ayarlar, dialogs);
    gonderme.SiparisBilgiAl = [] {
      return SiparisBilgisi{QStringLiteral("ARAS KARGO"), QStringLiteral("PEŞİN"), QStringLiteral("YUK")};
    };
    gonderme.CariBilgiAl = [] { return std::optional<CariBilgisi>(); };
    const bool gitti = gonderme.HemenSiparis(
        {!gorunum.satirlar.isEmpty(), gorunum.toplamlar.genelToplam().tl(), false, QStringLiteral("yük testi")});
    cikti() << QStringLiteral("SIPARIS %1\n").arg(gitti ? 1 : 0);
    cikti().flush();
  }
}

// An office user: reads the waiting orders, opens each as the order window does,
// approves it and posts it. Both office users see the same list, so they race for the
// same orders; it goes on until the senders are done and nothing waits.
void ofis(Connection &db, int istasyon, const QString &bitti, const QString &pdfKlasoru) {
  EvetDiyen dialogs;
  const TProgramUser k = kullanici(Rol::Ofis, istasyon, QString());
  AktarimAyarlari aa;
  aa.aktarimSirketi = QStringLiteral("DEMO");
  aa.erpKullanici = ErpKullanici;
  aa.erpSifre = qEnvironmentVariable(ErpSifreDegiskeni);
  aa.kullaniciKodu = k.KullaniciKodu;
  aa.seriOtomatik = true;
  aa.seriNo = QStringLiteral("Y");
  aa.muhasebeOnay = true;
  for (;;) {
    const bool sonTur = QFile::exists(bitti);
    const std::optional<ResultSet> liste = SiparisOnay::bekleyenSiparisler(db, true);
    int bekleyen = 0;
    for (int i = 0; liste && i < liste->size(); ++i) {
      const Row satir = liste->row(i);
      if (satir.text(QStringLiteral("ONAYLANMIS")) != QLatin1String("H") ||
          !SiparisOnay::siparisAcilabilir(satir, dialogs))
        continue;
      ++bekleyen;
      const qint64 no = satir.integer(QStringLiteral("siparis_no"));
      SiparisAktarimi aktarim(db, dialogs, aa,
                              [&db, pdfKlasoru] { return std::make_unique<SirketErp>(db, pdfKlasoru); });
      QString belgeNo;
      if (!aktarim.NetsisAc(belgeNo))
        continue;
      SiparisDetay detay(db, dialogs, k.KullaniciKodu, no);
      if (!detay.Ac())
        continue;
      detay.MuhasebeOnayla(false, [](const QString &, double) {});
      const auto sonuc = aktarim.Aktar({int(no), belgeNo, QDate::currentDate(), false, QString(), false});
      cikti() << QStringLiteral("AKTARIM %1 %2\n").arg(no).arg(sonuc == SiparisAktarimi::Sonuc::Aktarildi ? 1 : 0);
      cikti().flush();
    }
    if (sonTur && bekleyen == 0)
      return;
    if (bekleyen == 0)
      QThread::msleep(50);
  }
}

int istasyonCalis(const Baglanti &b, int istasyon, int toplam, int tur, const QString &klasor) {
  Connection db(QStringLiteral("istasyon"));
  db.configure(ayar(b, Veritabani, IstasyonRolu));
  db.open();
  const Rol rol = rolu(istasyon, toplam);
  if (rol == Rol::Ofis) {
    ofis(db, istasyon, klasor + QStringLiteral("/bitti"), klasor);
    return 0;
  }
  // A dealer and the salesman after him work on the same customer.
  const QString cari = musteriler(db, toplam).at(istasyon / 2);
  gonderen(db, rol, istasyon, tur, cari, klasor);
  return 0;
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

// One user alone: the same searches, each a few times, before the others start.
QVector<double> tekKullanici(const Baglanti &b) {
  Connection db(QStringLiteral("tek"));
  db.configure(ayar(b, Veritabani, IstasyonRolu));
  db.open();
  EvetDiyen dialogs;
  const TProgramUser k = kullanici(Rol::Bayi, 0, musteriler(db, 1).first());
  TKatalogArama arama(db, k, dialogs, AramaBaglami{[] { return true; }, [] { return 0; }});
  QVector<double> sureler;
  ResultSet bos;
  for (const QString &metin : Aramalar)
    ara(arama, metin, &bos); // the first run fills the server's cache
  for (int i = 0; i < 5; ++i)
    for (const QString &metin : Aramalar)
      sureler << ara(arama, metin, &bos);
  return sureler;
}

struct Denetim {
  int siparis = 0;
  int beklenen = 0;
  int cift = 0;
  int kayip = 0;
  int cokAktarim = 0;
  int belgesiz = 0;
};

int sayi(Connection &db, const QString &sql) {
  return int(Statement(db, sql).open().first().integer(QStringLiteral("n")));
}

Denetim denetle(const Baglanti &b, const QStringList &satirlar, int gonderilen) {
  Connection db(QStringLiteral("denetim"));
  db.configure(ayar(b, Veritabani, b.kullanici));
  db.open();
  Denetim d;
  d.siparis = sayi(db, QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis WHERE siparis_not = 'yük testi'"));
  d.beklenen = gonderilen;
  // Each line the workstations put into a basket must be in exactly one order line.
  QHash<QString, int> siparisteki;
  const ResultSet detay =
      Statement(db, QStringLiteral("SELECT sp_not FROM tb_siparisdetay WHERE sp_not LIKE 'Y%'")).open();
  for (int i = 0; i < detay.size(); ++i)
    ++siparisteki[detay.row(i).text(QStringLiteral("sp_not"))];
  QSet<QString> eklenen;
  for (const QString &etiket : satirlar) {
    eklenen.insert(etiket);
    const int adet = siparisteki.value(etiket);
    if (adet == 0)
      ++d.kayip;
    else if (adet > 1)
      d.cift += adet - 1;
  }
  for (auto it = siparisteki.cbegin(); it != siparisteki.cend(); ++it)
    if (!eklenen.contains(it.key()))
      d.cift += it.value(); // an order line no workstation put into a basket
  // A posted order has exactly one ERP document naming it; one still waiting has none.
  d.cokAktarim = sayi(db, QStringLiteral("SELECT COUNT(*) AS n FROM (SELECT m.ACIKLAMA FROM TBLSIPAMAS m"
                                         " JOIN tb_siparis s ON CAST(s.siparis_no AS text) = m.ACIKLAMA"
                                         " WHERE s.siparis_not = 'yük testi'"
                                         " GROUP BY m.ACIKLAMA HAVING COUNT(*) > 1) x"));
  d.belgesiz = sayi(db, QStringLiteral("SELECT COUNT(*) AS n FROM tb_siparis s WHERE s.siparis_not = 'yük testi'"
                                       " AND (s.onaylanmis = 'E') <> EXISTS (SELECT 1 FROM TBLSIPAMAS m"
                                       "  WHERE m.ACIKLAMA = CAST(s.siparis_no AS text))"));
  return d;
}

int yonet(const Baglanti &b, int toplam, int tur, int parca, int sureSn) {
  QTemporaryDir klasor;
  qputenv(ErpSifreDegiskeni, QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
  QElapsedTimer saat;
  saat.start();
  hazirla(b, parca, klasor.path());
  cikti() << QStringLiteral("Veritabanı %1 sn'de hazırlandı (%2 parça)\n")
                 .arg(saat.elapsed() / 1000.0, 0, 'f', 1)
                 .arg(parca);
  const QVector<double> tek = tekKullanici(b);
  const double tekP50 = yuzdelik(tek, 0.5), tekP95 = yuzdelik(tek, 0.95);
  cikti() << QStringLiteral("Tek kullanıcı arama: ortanca %1 ms, p95 %2 ms (%3 ölçüm)\n")
                 .arg(tekP50, 0, 'f', 1)
                 .arg(tekP95, 0, 'f', 1)
                 .arg(tek.size());
  cikti().flush();

  const QDeadlineTimer sinir{std::chrono::seconds{sureSn}};
  std::vector<std::unique_ptr<QProcess>> surecler;
  for (int i = 0; i < toplam; ++i) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--istasyon"), QString::number(i), QStringLiteral("--istasyonlar"),
              QString::number(toplam), QStringLiteral("--tur"), QString::number(tur), QStringLiteral("--klasor"),
              klasor.path(), QStringLiteral("--sunucu"), b.sunucu, QStringLiteral("--port"), QString::number(b.port)});
    surecler.push_back(std::move(p));
  }
  saat.restart();
  bool basarisiz = false;
  QByteArray tumCikti;
  const auto bekle = [&](int i) {
    QProcess &p = *surecler[i];
    if (!p.waitForFinished(int(std::max<qint64>(1, sinir.remainingTime())))) {
      p.kill();
      p.waitForFinished();
      basarisiz = true;
      std::fprintf(stderr, "İstasyon %d süre sınırında durduruldu\n", i);
    } else if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      basarisiz = true;
      std::fprintf(stderr, "İstasyon %d hata ile bitti (%d)\n", i, p.exitCode());
    }
    tumCikti += p.readAllStandardOutput();
  };
  for (int i = 0; i < toplam; ++i)
    if (rolu(i, toplam) != Rol::Ofis)
      bekle(i);
  // The senders are done: the office users post what still waits and stop.
  QFile(klasor.filePath(QStringLiteral("bitti"))).open(QIODevice::WriteOnly);
  for (int i = 0; i < toplam; ++i)
    if (rolu(i, toplam) == Rol::Ofis)
      bekle(i);
  const double sure = saat.elapsed() / 1000.0;

  QVector<double> aramalar;
  QStringList satirlar;
  int gonderilen = 0, aktarilan = 0;
  for (const QByteArray &satir : tumCikti.split('\n')) {
    const QList<QByteArray> p = satir.split(' ');
    if (p.size() < 2)
      continue;
    if (p[0] == "ARAMA")
      aramalar << p[1].toDouble();
    else if (p[0] == "SATIR")
      satirlar << QString::fromUtf8(p[1]);
    else if (p[0] == "SIPARIS")
      gonderilen += p[1].toInt();
    else if (p[0] == "AKTARIM" && p.size() > 2)
      aktarilan += p[2].toInt();
  }
  const Denetim d = denetle(b, satirlar, gonderilen);
  // Every send that reported an order must have made exactly one; a send that found its
  // basket already sent by the partner (the salesman sends the customer's whole basket)
  // makes none and says so.
  const int beklenen = gonderilen;
  const int denenen = gonderenSayisi(toplam) * tur;
  const double p50 = yuzdelik(aramalar, 0.5), p95 = yuzdelik(aramalar, 0.95);
  cikti() << QStringLiteral("%1 istasyon (%2 gönderen, %3 ofis) %4 tur, %5 sn\n")
                 .arg(toplam)
                 .arg(gonderenSayisi(toplam))
                 .arg(toplam - gonderenSayisi(toplam))
                 .arg(tur)
                 .arg(sure, 0, 'f', 1);
  cikti() << QStringLiteral("Sepete giren satır %1, gönderim %2, sipariş çıkan gönderim %3, aktarılan %4\n")
                 .arg(satirlar.size())
                 .arg(denenen)
                 .arg(gonderilen)
                 .arg(aktarilan);
  cikti() << QStringLiteral("Birden çok belgeli sipariş %1, durumu ile belgesi uyuşmayan sipariş %2\n")
                 .arg(d.cokAktarim)
                 .arg(d.belgesiz);
  cikti() << QStringLiteral(
                 "Yük altında arama: ortanca %1 ms, p95 %2 ms (%3 ölçüm); tek kullanıcının p95'inin %4 katı\n")
                 .arg(p50, 0, 'f', 1)
                 .arg(p95, 0, 'f', 1)
                 .arg(aramalar.size())
                 .arg(tekP95 > 0 ? p95 / tekP95 : 0, 0, 'f', 1);
  cikti() << QStringLiteral("Hedef: çift 0, kayıp 0, yük altında arama p95 tek kullanıcınınkinin en çok 3 katı\n");
  cikti() << QStringLiteral("istasyon=%1 siparis=%2/%3 cift=%4 kayip=%5 arama_p50_ms=%6 arama_p95_ms=%7 "
                            "tek_arama_p95_ms=%8\n")
                 .arg(toplam)
                 .arg(d.siparis)
                 .arg(beklenen)
                 .arg(d.cift + d.cokAktarim + d.belgesiz)
                 .arg(d.kayip)
                 .arg(p50, 0, 'f', 1)
                 .arg(p95, 0, 'f', 1)
                 .arg(tekP95, 0, 'f', 1);
  cikti().flush();
  const bool tamam =
      !basarisiz && d.siparis == beklenen && d.cift == 0 && d.kayip == 0 && d.cokAktarim == 0 && d.belgesiz == 0;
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
  QCommandLineOption istasyon(QStringLiteral("istasyon"));
  istasyon.setValueName(QStringLiteral("K"));
  istasyon.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption klasor(QStringLiteral("klasor"));
  klasor.setValueName(QStringLiteral("DIR"));
  klasor.setFlags(QCommandLineOption::HiddenFromHelp);
  ayristirici.addOptions({istasyonlar, tur, parca, sure, sunucu, port, yonetici, istasyon, klasor});
  ayristirici.addHelpOption();
  ayristirici.process(uygulama);

  const Baglanti b{ayristirici.value(sunucu), ayristirici.value(port).toInt(), ayristirici.value(yonetici)};
  try {
    if (ayristirici.isSet(istasyon))
      return istasyonCalis(b, ayristirici.value(istasyon).toInt(), ayristirici.value(istasyonlar).toInt(),
                           ayristirici.value(tur).toInt(), ayristirici.value(klasor));
    return yonet(b, ayristirici.value(istasyonlar).toInt(), ayristirici.value(tur).toInt(),
                 ayristirici.value(parca).toInt(), ayristirici.value(sure).toInt());
  } catch (const ProgramHatasi &e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.mesaj()));
    return 1;
  }
}
