/*
 * Fills the demo catalogue: groups, vehicles, currencies, then generated parts with their
 * vehicles, campaigns, notes, pictures, equivalents and kits, then customer discounts and the
 * robot table's word pairs. Each step does nothing if its first table already has a row. The parts
 * and discounts come from generators with fixed seeds, so the same part count gives the same
 * catalogue on every run. Parts read the vehicles and currencies written before them, and the
 * discounts read the existing customers. Rows go through KatalogEkleme, and each writer must be
 * finished before its rows are counted on.
 */
#include "demo/KatalogUretici.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "demo/DemoRastgele.h"
#include "demo/KatalogEkleme.h"
#include "demo/KatalogResim.h"
#include "demo/KatalogVerisi.h"

#include <QColor>
#include <QHash>

#include <cmath>

namespace KatalogUretici {

namespace {

using namespace KatalogVerisi;

// The fixed seed makes the parts repeat run after run; the customer discounts use the next seed.
constexpr std::uint32_t Tohum = 20261214;
// One part in twenty has pictures, at most this many parts: enough for the picture window
// to show up all over the demo without weighing down a large catalogue.
constexpr int ResimAraligi = 20;
constexpr int EnCokResimliParca = 1000;
constexpr int EnCokMuadil = 8;
constexpr int EnCokSetUyesi = 4;
// A pack holds the box quantity times one of these.
constexpr int PaketCarpanlari[] = {1, 5, 10, 20};
constexpr int CepIskontoKisitlari[] = {0, 3, 5, 10};

// EXISTS stops at the first row it finds, so the check stays cheap on a table with many parts.
bool bos(Connection &db, const QString &tablo) {
  return Statement(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1) AS dolu").arg(tablo))
             .open()
             .first()
             .integer(QStringLiteral("dolu")) == 0;
}

// Rounds to two decimals, so 7.126 becomes 7.13.
double kurus(double tutar) { return std::round(tutar * 100) / 100; }

// A number printed the way a maker prints it: 9 a digit, A a letter, the rest as it is.
QString desenden(const QString &desen, DemoRastgele &r) {
  QString sonuc;
  sonuc.reserve(desen.size());
  for (const QChar c : desen) {
    // For example, the pattern "99-AA" could give "40-KQ"; any other character is copied as it is.
    if (c == u'9')
      sonuc += QChar(char16_t(u'0' + r.aralik(0, 9)));
    else if (c == u'A')
      sonuc += QChar(char16_t(u'A' + r.aralik(0, 25)));
    else
      sonuc += c;
  }
  return sonuc;
}

void gruplar(Connection &db) {
  if (!bos(db, QStringLiteral("TB_ANAGRUP")))
    return;
  KatalogEkleme ana(db, QStringLiteral("TB_ANAGRUP"), {QStringLiteral("GRUP_KODU"), QStringLiteral("GRUP_ISIM")});
  KatalogEkleme alt(db, QStringLiteral("TB_ALTGRUP"),
                    {QStringLiteral("ALTGRUP_KODU"), QStringLiteral("GRUP_KODU"), QStringLiteral("ALTGRUP_ISIM")});
  for (const AnaGrup &g : KatalogVerisi::gruplar()) {
    ana.ekle({g.kod, g.isim});
    for (const AltGrup &a : g.altGruplar)
      alt.ekle({a.kod, g.kod, a.isim});
  }
  // The sub-groups name their main group: the main groups go first.
  ana.bitir();
  alt.bitir();
}

void araclar(Connection &db) {
  if (!bos(db, QStringLiteral("TB_ARAC")))
    return;
  KatalogEkleme arac(db, QStringLiteral("TB_ARAC"), {QStringLiteral("MARKA"), QStringLiteral("MODEL")});
  for (const AracMarkasi &m : KatalogVerisi::araclar())
    for (const QString &model : m.modeller)
      arac.ekle({m.marka, model});
  arac.bitir();
}

void dovizler(Connection &db) {
  if (!bos(db, QStringLiteral("TB_DOVIZ")))
    return;
  KatalogEkleme doviz(db, QStringLiteral("TB_DOVIZ"),
                      {QStringLiteral("DOVIZ_ID"), QStringLiteral("DOVIZ_ACIKLAMA"), QStringLiteral("DOVIZ_DEGER")});
  for (const Doviz &d : KatalogVerisi::dovizler())
    doviz.ekle({d.id, d.aciklama, d.kur});
  // The rows are written first so that MAX(DOVIZ_ID) below sees them.
  doviz.bitir();
  // The currencies keep the numbers the parts' prices name; the server's key generator
  // must go past them, or the first currency added there would take one of them. It is
  // drawn from rather than set, which the workstation's login may do as well.
  if (db.engine() == Engine::Postgres)
    Statement(db, QStringLiteral("SELECT MAX(nextval(pg_get_serial_sequence('tb_doviz', 'doviz_id'))) AS son "
                                 "FROM generate_series(1, (SELECT MAX(DOVIZ_ID) FROM TB_DOVIZ))"))
        .open();
}

struct StokDurumu {
  QString kod;
  double bakiye;
};

StokDurumu durumSec(DemoRastgele &r) {
  // Of 100 draws, 55 give 1VAR with a stock of 10 to 400, and 12 give 2KRT with 1 to 9. The
  // remaining draws give zero stock: 8 give 3YOL, 5 give 3ARA, 8 give 4SU and 12 give 5YOK.
  const int z = r.aralik(1, 100);
  if (z <= 55)
    return {QStringLiteral("1VAR"), double(r.aralik(10, 400))};
  if (z <= 67)
    return {QStringLiteral("2KRT"), double(r.aralik(1, 9))};
  if (z <= 75)
    return {QStringLiteral("3YOL"), 0};
  if (z <= 80)
    return {QStringLiteral("3ARA"), 0};
  if (z <= 88)
    return {QStringLiteral("4SU"), 0};
  return {QStringLiteral("5YOK"), 0};
}

// Groups built while the parts are made: a group is written once its second member comes,
// so no group has a single part.
class GrupYazici {
public:
  // The group writer has a key column, so each group's new id comes back at once, while member
  // rows are gathered.
  GrupYazici(Connection &db, const QString &grupTablosu, const QString &grupKolonu, const QString &uyeTablosu,
             const QString &uyeKolonu, int enCok)
      : grup_(db, grupTablosu, {grupKolonu}, uyeKolonu), uye_(db, uyeTablosu, {uyeKolonu, QStringLiteral("stok_kodu")}),
        enCok_(enCok) {}

  // Group rows are already written as they come; only the gathered member rows remain.
  void bitir() { uye_.bitir(); }

  void ekle(const QString &aciklama, const QString &stokKodu) {
    Grup &g = gruplar_[aciklama];
    // Once a group holds enCok members, any further parts under the same description are ignored.
    if (g.uye >= enCok_)
      return;
    // The first part is only remembered. On the second, the group row is written and both members
    // are added, so a lone part never leaves a group behind.
    if (g.uye == 0) {
      g.ilkUye = stokKodu;
    } else {
      if (g.id == 0) {
        grup_.ekle({aciklama});
        g.id = grup_.sonAnahtar();
        uye_.ekle({g.id, g.ilkUye});
      }
      uye_.ekle({g.id, stokKodu});
    }
    ++g.uye;
  }

private:
  struct Grup {
    qint64 id = 0;
    QString ilkUye;
    int uye = 0;
  };
  KatalogEkleme grup_, uye_;
  QHash<QString, Grup> gruplar_;
  int enCok_;
};

class Parcalar {
public:
  explicit Parcalar(Connection &db)
      : r_(Tohum),
        parca_(db, QStringLiteral("tb_stoksabit"),
               {QStringLiteral("stok_kodu"),    QStringLiteral("stok_adi"),     QStringLiteral("uretici_kodu"),
                QStringLiteral("oem_kodu"),     QStringLiteral("marka"),        QStringLiteral("grup_kodu"),
                QStringLiteral("kod_1"),        QStringLiteral("olcu_br1"),     QStringLiteral("br1_payda"),
                QStringLiteral("br2_payda"),    QStringLiteral("kdv_orani"),    QStringLiteral("satis_fiat1"),
                QStringLiteral("satis_fiat2"),  QStringLiteral("alis_fiat1"),   QStringLiteral("doviz_tipi"),
                QStringLiteral("dov_fiat"),     QStringLiteral("raf_kodu"),     QStringLiteral("cep_iskonto_kisit"),
                QStringLiteral("yeni_urun"),    QStringLiteral("webde_goster"), QStringLiteral("stok_durum"),
                QStringLiteral("stok_durum1"),  QStringLiteral("stok_durum2"),  QStringLiteral("stok_bakiye"),
                QStringLiteral("stok_bakiye1"), QStringLiteral("stok_bakiye2")}),
        arac_(db, QStringLiteral("TB_STOKARAC"), {QStringLiteral("STOK_KODU"), QStringLiteral("ARAC_ID")}),
        kampanya_(db, QStringLiteral("TB_KAMPANYA"),
                  {QStringLiteral("STOK_KODU"), QStringLiteral("KAMPANYA_TIPI"), QStringLiteral("NET_FIAT"),
                   QStringLiteral("ISKONTO")}),
        not_(db, QStringLiteral("TBLSTOKBIL"), {QStringLiteral("STOK_KODU"), QStringLiteral("BILGI")}),
        resim_(db, QStringLiteral("TBLEVRAK"),
               {QStringLiteral("KOD"), QStringLiteral("DOSYAADI"), QStringLiteral("BILGI")}),
        muadil_(db, QStringLiteral("tb_muadil_urun"), QStringLiteral("aciklama"), QStringLiteral("tb_muadil_urundetay"),
                QStringLiteral("muadil_id"), EnCokMuadil),
        set_(db, QStringLiteral("TB_TAMAMLAYICI_URUN"), QStringLiteral("ACIKLAMA"),
             QStringLiteral("tb_tamamlayici_urundetay"), QStringLiteral("tamamlayici_id"), EnCokSetUyesi) {
    // The vehicle ids are read from TB_ARAC, so the vehicles must already be written.
    const ResultSet kayitli = Statement(db, QStringLiteral("SELECT ARAC_ID, MARKA, MODEL FROM TB_ARAC")).open();
    for (int i = 0; i < kayitli.size(); ++i) {
      const Row a = kayitli.row(i);
      aracId_.insert(a.text(QStringLiteral("MARKA")) + u'|' + a.text(QStringLiteral("MODEL")),
                     a.integer(QStringLiteral("ARAC_ID")));
    }
    for (const Doviz &d : KatalogVerisi::dovizler())
      kur_.insert(d.id, d.kur);
  }

  void bitir() {
    parca_.bitir();
    arac_.bitir();
    kampanya_.bitir();
    not_.bitir();
    resim_.bitir();
    muadil_.bitir();
    set_.bitir();
  }

  void uret(int sira) {
    const QList<Tedarikci> &tedarikciler = KatalogVerisi::tedarikciler();
    // Every part draws from the one generator in a fixed order. Adding, removing or moving a draw
    // changes every part after it.
    const int tedarikciNo = r_.aralik(0, int(tedarikciler.size()) - 1);
    const Tedarikci &t = tedarikciler.at(tedarikciNo);
    const int anaNo = r_.aralik(0, int(KatalogVerisi::gruplar().size()) - 1);
    const AnaGrup &ana = KatalogVerisi::gruplar().at(anaNo);
    const AltGrup &alt = ana.altGruplar.at(r_.aralik(0, int(ana.altGruplar.size()) - 1));
    // The prefix plus the 1-based position padded to six digits; for example, prefix X at sira 41
    // gives "X-000042".
    const QString stokKodu = QStringLiteral("%1-%2").arg(t.onek).arg(sira + 1, 6, 10, QLatin1Char('0'));

    // The vehicles the part fits: the first one also names it; a second or third is
    // mostly another model of the same make.
    QStringList araclar;
    QStringList oemler;
    QString ad = r_.sec(alt.adlar);
    const QList<AracMarkasi> &markalar = KatalogVerisi::araclar();
    if (alt.aracaOzel) {
      // One vehicle, plus a second with 35% chance and a third with 15% chance.
      const int adet = 1 + (r_.olasilik(35) ? 1 : 0) + (r_.olasilik(15) ? 1 : 0);
      int markaNo = r_.aralik(0, int(markalar.size()) - 1);
      for (int i = 0; i < adet; ++i) {
        // A later vehicle keeps the same make 60% of the time; otherwise a new make is drawn.
        if (i > 0 && !r_.olasilik(60))
          markaNo = r_.aralik(0, int(markalar.size()) - 1);
        const AracMarkasi &m = markalar.at(markaNo);
        const QString &model = r_.sec(m.modeller);
        const QString anahtar = m.marka + u'|' + model;
        // The "make|model" key matches the keys of aracId_, and a repeat of the same key is listed
        // only once.
        if (!araclar.contains(anahtar))
          araclar.append(anahtar);
        if (i == 0)
          ad += u' ' + model;
        // Only the first two vehicles add a maker's number; repeats are removed below.
        if (i < 2)
          oemler.append(desenden(m.oemDeseni, r_));
      }
    }
    oemler.removeDuplicates();

    // A random price in the sub-group's range, times the brand's factor, plus random cents,
    // rounded to kuruş.
    const double liste = kurus(r_.aralik(alt.enAzFiyat, alt.enCokFiyat) * t.fiyatKatsayisi + r_.aralik(0, 99) / 100.0);
    const int kutu = alt.kutu;
    const int paket = kutu * PaketCarpanlari[r_.aralik(0, 3)];
    const QString raf = QStringLiteral("%1-%2-%3")
                            .arg(QChar(char16_t(u'A' + r_.aralik(0, 7))))
                            .arg(r_.aralik(1, 40), 2, 10, QLatin1Char('0'))
                            .arg(r_.aralik(1, 6));
    const int kisit = CepIskontoKisitlari[r_.aralik(0, 3)];
    const bool yeni = r_.olasilik(3);
    const bool webde = !r_.olasilik(1);
    const StokDurumu merkez = durumSec(r_), sube = durumSec(r_), depo = durumSec(r_);
    // The purchase price is 55% to 70% of list; at 62, a list price of 100 costs 62.
    const double alis = kurus(liste * r_.aralik(55, 70) / 100.0);
    // The list price is divided by the currency's rate, falling back to 1 when the id has no rate.
    // A part with no currency id gets 0.
    const double dovizFiyati = t.dovizId > 0 ? kurus(liste / kur_.value(t.dovizId, 1)) : 0.0;

    for (const QString &arac : araclar) {
      const auto id = aracId_.constFind(arac);
      // A vehicle that is not found in TB_ARAC is left without a link.
      if (id != aracId_.constEnd())
        arac_.ekle({stokKodu, *id});
    }

    if (r_.olasilik(3)) {
      const int tipi = r_.aralik(1, 2);
      const int iskonto = 5 * r_.aralik(1, 4);
      // Type 1 sets a net price at 78% of list; type 2 gives a discount of 5, 10, 15 or 20
      // percent.
      kampanya_.ekle({stokKodu, tipi, tipi == 1 ? kurus(liste * 0.78) : 0.0, tipi == 2 ? double(iskonto) : 0.0});
    }

    // The values follow the 26 columns above: VAT is 20, the second sale price is 92% of list, and
    // the stock codes and stock amounts come from the three durumSec draws.
    parca_.ekle({stokKodu,
                 ad,
                 desenden(t.ureticiDeseni, r_),
                 oemler.join(QStringLiteral(", ")),
                 t.marka,
                 ana.kod,
                 alt.kod,
                 alt.birim,
                 kutu,
                 paket,
                 20.0,
                 liste,
                 kurus(liste * 0.92),
                 alis,
                 t.dovizId,
                 dovizFiyati,
                 raf,
                 kisit,
                 yeni ? QStringLiteral("E") : QStringLiteral("H"),
                 webde ? QStringLiteral("E") : QStringLiteral("H"),
                 merkez.kod,
                 sube.kod,
                 depo.kod,
                 merkez.bakiye,
                 sube.bakiye,
                 depo.bakiye});

    if (r_.olasilik(4))
      not_.ekle({stokKodu, r_.sec(KatalogVerisi::stokNotlari())});

    // Parts at positions 10, 30, 50 and so on get pictures until 1000 parts have them, which
    // covers the first 20000 parts.
    if (sira % ResimAraligi == ResimAraligi / 2 && resimliParca_ < EnCokResimliParca) {
      ++resimliParca_;
      const int adet = r_.aralik(1, 3);
      for (int n = 1; n <= adet; ++n) {
        // The first picture is always a JPEG; any others are a random one of the three kinds.
        const auto tur = n == 1 ? KatalogResim::Tur::Jpg : KatalogResim::Tur(r_.aralik(0, 2));
        resim_.ekle({stokKodu, QStringLiteral("%1_%2.%3").arg(stokKodu).arg(n).arg(KatalogResim::uzanti(tur)),
                     resim(anaNo % KatalogResim::SekilSayisi, tedarikciNo, tur)});
      }
    }

    // Equivalents: the same part for the same vehicle from other brands (its name says
    // both). Kits: the parts of one job on one vehicle from one brand.
    if (!araclar.isEmpty()) {
      // Equivalents are grouped by the part's name, which includes its first vehicle's model, so
      // only parts named the same way join.
      if (r_.olasilik(30))
        muadil_.ekle(ad, stokKodu);
      if (ana.setOlur) {
        // A kit groups one main group, the first vehicle and the brand, for example "… SETİ - make
        // model (brand)".
        const QString arac = QString(araclar.first()).replace(u'|', u' ');
        set_.ekle(QStringLiteral("%1 SETİ - %2 (%3)").arg(ana.isim, arac, t.marka), stokKodu);
      }
    }
  }

private:
  // Drawn once per shape, brand and kind, and shared by the parts.
  QByteArray resim(int sekil, int tedarikciNo, KatalogResim::Tur tur) {
    // The key is shape/brand index/kind, so each combination is drawn once.
    const QString anahtar = QStringLiteral("%1/%2/%3").arg(sekil).arg(tedarikciNo).arg(int(tur));
    auto bulunan = resimler_.constFind(anahtar);
    if (bulunan == resimler_.constEnd())
      bulunan = resimler_.insert(anahtar, KatalogResim::ciz(sekil, QColor::fromHsv(tedarikciNo * 30, 170, 200), tur));
    return *bulunan;
  }

  DemoRastgele r_;
  KatalogEkleme parca_, arac_, kampanya_, not_, resim_;
  GrupYazici muadil_, set_;
  QHash<QString, qint64> aracId_;
  QHash<int, double> kur_;
  QHash<QString, QByteArray> resimler_;
  int resimliParca_ = 0;
};

// A large catalogue writes far more index pages than the embedded engine keeps by default;
// a larger page cache while it is written saves most of the reading back. The server
// engine sizes its own cache.
template <typename F> void genisOnbellekle(Connection &db, F &&yaz) {
  // Only the embedded engine's cache is changed; the server engine just runs the work.
  if (db.engine() != Engine::Sqlite) {
    yaz();
    return;
  }
  // The earlier setting is read first so it can be put back afterwards.
  const qint64 onceki =
      Statement(db, QStringLiteral("PRAGMA cache_size")).open().first().integer(QStringLiteral("cache_size"));
  const auto geriAl = [&] { Statement(db, QStringLiteral("PRAGMA cache_size = %1").arg(onceki)).execute(); };
  // A negative size is in kibibytes, so -131072 asks for 128 MiB.
  Statement(db, QStringLiteral("PRAGMA cache_size = -131072")).execute();
  // The setting is restored whether the work succeeds or throws, and the exception is then passed
  // on.
  try {
    yaz();
  } catch (...) {
    geriAl();
    throw;
  }
  geriAl();
}

void parcalar(Connection &db, int adet) {
  if (!bos(db, QStringLiteral("tb_stoksabit")))
    return;
  genisOnbellekle(db, [&] {
    // A load: the search index is built once at the end instead of part by part.
    Statement(db, QStringLiteral("INSERT INTO tb_toplu_yukleme DEFAULT VALUES")).execute();
    {
      // The block ends the generator, with all its rows written, before the index step runs.
      Parcalar uretici(db);
      for (int i = 0; i < adet; ++i)
        uretici.uret(i);
      uretici.bitir();
    }
    Statement(db, QStringLiteral("EXEC ap_KatalogIndeksi")).execute();
  });
}

// Every customer gets general discounts and better ones for a few brands. BAYI01, the
// dealer of the README, gets round figures: 10 + 10 takes a list price of 100 to 81.
void cariIskontolari(Connection &db) {
  if (!bos(db, QStringLiteral("TB_CARIISKONTO")))
    return;
  KatalogEkleme iskonto(db, QStringLiteral("TB_CARIISKONTO"),
                        {QStringLiteral("CARI_KOD"), QStringLiteral("MARKA"), QStringLiteral("ORAN1"),
                         QStringLiteral("ORAN2"), QStringLiteral("ORAN3"), QStringLiteral("ORAN4"),
                         QStringLiteral("ORAN5"), QStringLiteral("ORAN6")});
  const ResultSet cariler = Statement(db, QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod")).open();
  DemoRastgele r(Tohum + 1);
  const QList<Tedarikci> &tedarikciler = KatalogVerisi::tedarikciler();
  for (int i = 0; i < cariler.size(); ++i) {
    const QString cari = cariler.row(i).text(QStringLiteral("cari_kod"));
    if (cari == QLatin1String("BAYI01")) {
      // The null brand is stored as an empty text by KatalogEkleme and marks the general row.
      iskonto.ekle({cari, QString(), 10.0, 10.0, 0.0, 0.0, 0.0, 0.0});
      iskonto.ekle({cari, QStringLiteral("KVB"), 10.0, 10.0, 0.0, 5.0, 0.0, 0.0});
      continue;
    }
    // Rate 1 is 0 to 20 in steps of 5, rate 2 is 0 to 10 in steps of 5, and rate 3 is 0 to 3.
    const double oran1 = r.aralik(0, 4) * 5, oran2 = r.aralik(0, 2) * 5, oran3 = r.aralik(0, 3);
    iskonto.ekle({cari, QString(), oran1, oran2, oran3, 0.0, 0.0, 0.0});
    QStringList markalar;
    for (int n = 0; n < 3; ++n) {
      const QString &marka = tedarikciler.at(r.aralik(0, int(tedarikciler.size()) - 1)).marka;
      // Both rates are drawn before the duplicate check, so a repeated brand still uses its draws.
      // Each customer gets at most three brand rows.
      const double oran4 = r.aralik(1, 3) * 5, oran5 = r.aralik(0, 2) * 2.5;
      if (markalar.contains(marka))
        continue;
      markalar.append(marka);
      iskonto.ekle({cari, marka, oran1, oran2, oran3, oran4, oran5, 0.0});
    }
  }
  iskonto.bitir();
}

void robot(Connection &db) {
  if (!bos(db, QStringLiteral("tb_robot")))
    return;
  KatalogEkleme kelime(db, QStringLiteral("tb_robot"), {QStringLiteral("d_kelime"), QStringLiteral("y_kelime")});
  for (const RobotKelimesi &k : KatalogVerisi::robotKelimeleri())
    kelime.ekle({k.dogru, k.yanlislar});
  kelime.bitir();
}

} // namespace

// Groups, vehicles and currencies come first because the parts name them. The discounts draw their
// brands from the supplier list and read the customers already stored.
void doldur(Connection &db, int parcaSayisi) {
  gruplar(db);
  araclar(db);
  dovizler(db);
  parcalar(db, parcaSayisi);
  cariIskontolari(db);
  robot(db);
}

} // namespace KatalogUretici
