// Measures the catalogue search on a large catalogue: ap_Liste through the program's own
// statement path, over a fixed set of searches, in CPU time of the searching thread and in
// wall time. The references in the same run: a plain LIKE '%text%' scan of the catalogue
// view, once sorted as the search sorts and once stopping at the first 500 rows unsorted,
// and the server engine's search over the same parts and queries.
//
//   b2b-bench-katalog [--parca N[,N...]] [--tekrar R] [--dosya FILE] [--motor sqlite|postgres|ikisi]
//                     [--sunucu HOST] [--port P] [--kullanici ROLE] [--sunucudaki]
//
// Without --port the server engine is measured on a throwaway cluster the benchmark starts
// and stops itself (as the tests do), so that the first run on a fresh machine needs no
// server; --port names a running one (where --sunucudaki can keep the copied catalogue).
//
// On the server the search's own time there is read from pg_stat_statements beside the
// wall time, and a plain pg_trgm query is the reference: the same parts copied to a flat
// table of their folded codes and names with a trigram index, each word of the text looked
// for with ILIKE, the criteria as plain conditions, stopping at 500 rows.
//
// Several sizes (--parca 50000,200000,500000) show whether the cost stays flat as the
// catalogue grows; each size is measured on a catalogue of its own.
//
// On the server engine the same generated catalogue is copied into a fresh database
// (created and migrated by ROLE, searched as the workstation role), so both engines'
// figures in one run are over the same parts. There the search and the basket's round
// (three lines in, the basket page, the order sent) are measured twice in the same run:
// on the owner's connection, which the server's row checks pass over, as they were before
// there were any, and as the workstation role bound to the dealer BAYI01's session, as
// the program runs now; the closing line gives the ratio of the two.
//
// The search asks for the first screen of rows, as the search page does; the row count
// shown is the length of the whole list.
//
// Without --dosya the catalogue is generated in a temporary folder and thrown away; with
// it, a missing file is generated and kept, and an existing one is brought to this
// build's schema and searched ("%1" in the name stands for the size).
// The catalogue is generated in a process of its own, so the peak memory reported is the
// search's and not the generator's.

#include "bench/AramaListesi.h"
#include "bench/BenchOturumu.h"
#include "bench/GeciciKume.h"
#include "bench/SunucuSuresi.h"
#include "bench/SunucuyaKopya.h"
#include "catalogue/KatalogArama.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/SchemaMigrator.h"
#include "db/SqlExecution.h"
#include "db/Statement.h"
#include "rules/AramaPlani.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

QTextStream &cikti() {
  static QTextStream akis(stdout);
  return akis;
}

ResultSet apListe(Connection &db, const Arama &a) {
  return Statement(db, QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                      ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER,:ILK,:ADET"))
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
      .integer(QStringLiteral("ILK"), 0)
      .integer(QStringLiteral("ADET"), TKatalogArama::SayfaBoyu)
      .open();
}

// The reference: what the search would cost as a plain scan of the catalogue view, with
// the same criteria and the same cap on the rows, the text compared with LIKE '%text%'.
ResultSet taramaIle(Connection &db, const Arama &a, bool sirali) {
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
                             sirali ? QStringLiteral("ORDER BY v.stok_adi") : QString(), QStringLiteral("LIMIT 500")})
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

// The pg_trgm reference of one search, as a plain query would ask it: the text's words
// folded as the flat table's text is and corrected by the search-word dictionary (so that
// it looks for the parts the search finds), each looked for with ILIKE, the criteria as
// plain conditions on the table's columns, the first 500 rows in no particular order.
struct Referans {
  QString sql;
  QVector<Statement::Parameter> degerler;
};

Referans referansSorgusu(const Arama &a, const AramaSozlugu &sozluk) {
  Referans r;
  QStringList kosullar;
  const auto kosul = [&](const QString &metin, const QString &ad, const QString &deger) {
    kosullar << metin;
    r.degerler.append({ad, QMetaType::QString, deger});
  };
  const QStringList kelimeler = aramaKelimeleri(a.metin, sozluk);
  for (int i = 0; i < kelimeler.size(); ++i)
    kosul(QStringLiteral("r.metin ILIKE :K%1").arg(i), QStringLiteral("K%1").arg(i), u'%' + kelimeler.at(i) + u'%');
  if (!a.marka.isEmpty())
    kosul(QStringLiteral("r.marka = :MARKA"), QStringLiteral("MARKA"), a.marka);
  if (!a.anagrup.isEmpty())
    kosul(QStringLiteral("r.grup_kodu LIKE :ANAGRUP"), QStringLiteral("ANAGRUP"), a.anagrup);
  if (!a.altgrup1.isEmpty())
    kosul(QStringLiteral("r.kod_1 = :ALTGRUP1"), QStringLiteral("ALTGRUP1"), a.altgrup1);
  if (!a.stokdurum.isEmpty())
    kosul(QStringLiteral("r.stok_durum = :DURUM"), QStringLiteral("DURUM"), stokDurumu(a.stokdurum));
  if (!a.aracmarka.isEmpty())
    kosul(QStringLiteral(":ARAC = ANY (r.araclar)"), QStringLiteral("ARAC"),
          a.aracmodel.isEmpty() ? a.aracmarka : a.aracmarka + u'|' + a.aracmodel);
  if (a.kmp)
    kosullar << QStringLiteral("r.kampanya");
  kosullar << QStringLiteral("r.webde_goster = 'E'");
  r.sql = QStringLiteral("SELECT r.stok_id FROM bench_trgm_referans r WHERE ") +
          kosullar.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 500");
  return r;
}

// The flat table of the reference: every part's folded codes and name in one text under a
// trigram index, and the criteria's values.
void referansKur(Connection &sahip) {
  QElapsedTimer saat;
  saat.start();
  // An index over half a million texts builds in a fraction of the time with room to sort.
  Statement(sahip, QStringLiteral("SET maintenance_work_mem = '512MB'")).execute();
  Statement(
      sahip,
      QStringList{
          QStringLiteral("CREATE TABLE bench_trgm_referans AS"),
          QStringLiteral("SELECT s.stok_id, s.arama_kodu || ' ' || s.arama_uretici || ' ' || s.arama_oem || ' ' ||"),
          QStringLiteral("         s.arama_adi AS metin,"),
          QStringLiteral("       s.marka, s.grup_kodu, s.kod_1, s.stok_durum, s.webde_goster,"),
          QStringLiteral("       EXISTS (SELECT 1 FROM TB_KAMPANYA k WHERE k.STOK_KODU = s.stok_kodu) AS kampanya,"),
          QStringLiteral("       ARRAY(SELECT a.MARKA FROM TB_STOKARAC sa JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID"),
          QStringLiteral("             WHERE sa.STOK_KODU = s.stok_kodu"),
          QStringLiteral("             UNION SELECT a.MARKA || '|' || a.MODEL FROM TB_STOKARAC sa"),
          QStringLiteral("             JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID WHERE sa.STOK_KODU = s.stok_kodu)"),
          QStringLiteral("         AS araclar"), QStringLiteral("FROM tb_stoksabit s ORDER BY s.stok_id")})
      .execute();
  Statement(sahip, QStringLiteral("CREATE INDEX bench_trgm_referans_metin ON bench_trgm_referans "
                                  "USING gin (metin gin_trgm_ops)"))
      .execute();
  Statement(sahip, QStringLiteral("ANALYZE bench_trgm_referans")).execute();
  cikti() << QStringLiteral("pg_trgm referans tablosu %1 sn'de kuruldu\n").arg(saat.elapsed() / 1000.0, 0, 'f', 1);
}

// The search-word dictionary of the catalogue, in its rows' order.
AramaSozlugu sozlukOku(Connection &db) {
  const ResultSet satirlar =
      Statement(db, QStringLiteral("SELECT d_kelime, y_kelime FROM tb_robot ORDER BY inckeyno")).open();
  QList<SozlukSatiri> sozluk;
  for (int i = 0; i < satirlar.size(); ++i)
    sozluk.append({satirlar.row(i).text(QStringLiteral("d_kelime")), satirlar.row(i).text(QStringLiteral("y_kelime"))});
  return aramaSozlugu(sozluk);
}

// The reference's table, made once per server catalogue and readable by the station.
void referansHazirla(Connection &sahip, const QString &istasyonRolu) {
  if (Statement(sahip, QStringLiteral("SELECT 1 AS var WHERE to_regclass('bench_trgm_referans') IS NOT NULL"))
          .open()
          .isEmpty())
    referansKur(sahip);
  // Every run grants it again: a kept catalogue's upgrade sets the station's rights back to
  // the program's own list, which does not name the bench's table.
  Statement(sahip, QStringLiteral("GRANT SELECT ON bench_trgm_referans TO %1").arg(istasyonRolu)).execute();
}

// The CPU time of the calling thread in milliseconds: what the search costs this process,
// whatever else the machine is doing.
double islemciMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Sure {
  double cpu = 0, duvar = 0, sunucu = 0, sunucuCpu = 0;
};

// What measures the server's own side of a piece of work: its time there
// (pg_stat_statements) and the CPU of the server process, where they can be read.
struct SunucuOlceri {
  SunucuSuresi *sure = nullptr;
  const SunucuIslemcisi *islemci = nullptr;
};

// One run of a measured piece of work, with the server's side read before and after it,
// outside the timed span.
template <typename F> Sure olc(F &&is, int *satir, const SunucuOlceri &sunucu = SunucuOlceri{}) {
  const SunucuSuresi::Toplam once = sunucu.sure ? sunucu.sure->simdi() : SunucuSuresi::Toplam{};
  const double islemciOnce = sunucu.islemci ? sunucu.islemci->ms() : 0;
  QElapsedTimer saat;
  saat.start();
  const double basla = islemciMs();
  *satir = is();
  Sure s{islemciMs() - basla, saat.nsecsElapsed() / 1e6};
  if (sunucu.islemci)
    s.sunucuCpu = sunucu.islemci->ms() - islemciOnce;
  if (sunucu.sure)
    s.sunucu = sunucu.sure->simdi().ms - once.ms;
  return s;
}

// Median, p95 and max of a series of times.
struct Dagilim {
  double p50 = 0, p95 = 0, enFazla = 0;
  static Dagilim of(const QVector<double> &sureler) {
    if (sureler.isEmpty())
      return Dagilim{};
    return Dagilim{yuzdelik(sureler, 0.5), yuzdelik(sureler, 0.95),
                   *std::max_element(sureler.cbegin(), sureler.cend())};
  }
};

// What the server engine adds to a measurement: the search's own side on the server and
// the pg_trgm reference, on a connection of its own that plans each run with its values,
// as a plain query sent once would be.
struct SunucuEki {
  SunucuOlceri arama;
  Connection *referans = nullptr;
  SunucuOlceri referansOlceri;
  AramaSozlugu sozluk;
};

// The basket's round as the dealer BAYI01 makes it: three parts into the basket, the
// basket page read, the ticked lines sent as an order.
void sepetTuru(Connection &db, const ResultSet &parcalar) {
  for (int i = 0; i < parcalar.size(); ++i)
    Statement(db, QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                 "terminal_no, kayit_id, sp_onay) VALUES ('BAYI01', :stok, 1, 'H', '', 1, "
                                 "'BAYI01', 1)"))
        .text(QStringLiteral("stok"), parcalar.row(i).text(QStringLiteral("stok_kodu")))
        .execute();
  Statement(db, QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"))
      .text(QStringLiteral("CARIKOD"), QStringLiteral("BAYI01"))
      .text(QStringLiteral("PLASIYERMI"), QStringLiteral("H"))
      .text(QStringLiteral("PLASIYERKODU"), QString())
      .integer(QStringLiteral("TERMINALNO"), 1)
      .integer(QStringLiteral("TUMU"), 0)
      .open();
  Statement st(db, QStringLiteral("EXEC ap_SiparisKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                                  ":SIPARISNOT,:ODEMESEKLI,:SEVKFIRMA,:EKSIPNO,:CARIISIM,:ADRES,:ILCEIL,:VERGIDANO,"
                                  ":GONDERENID"));
  st.text(QStringLiteral("CARIKOD"), QStringLiteral("BAYI01"))
      .text(QStringLiteral("PLASIYERMI"), QStringLiteral("H"))
      .text(QStringLiteral("PLASIYERKODU"), QString())
      .integer(QStringLiteral("TERMINALNO"), 1)
      .integer(QStringLiteral("TUMU"), 0)
      .text(QStringLiteral("GONDERENID"), QStringLiteral("BAYI01"));
  for (const char *bos :
       {"SIPARISNOT", "ODEMESEKLI", "SEVKFIRMA", "EKSIPNO", "CARIISIM", "ADRES", "ILCEIL", "VERGIDANO"})
    st.text(QLatin1String(bos), QString());
  st.open();
}

// Before and after the row checks, in turns: the same searches and basket rounds on the
// owner's connection (which the checks pass over, as before there were any) and on the
// dealer's session, one after the other, so that the machine's ups and downs hit both.
// Beside the wall time, the CPU each connection's server process spent (where the server
// runs on this machine): the checks are work of the server, and a round's wall time on a
// shared machine swings by more than they cost.
struct Karsilastirma {
  Dagilim arama, aramaDenetimsiz, sepet, sepetDenetimsiz;
  Dagilim aramaCpu, aramaCpuDenetimsiz, sepetCpu, sepetCpuDenetimsiz;
  bool cpuVar = false;
};

Karsilastirma denetimKarsilastir(Connection &sahip, Connection &oturum, int tekrar) {
  const QList<Arama> liste = aramalar(oturum);
  const SunucuIslemcisi sahipIslemcisi(sahip), oturumIslemcisi(oturum);
  QVector<double> arama, aramaDenetimsiz, sepet, sepetDenetimsiz;
  QVector<double> aramaCpu, aramaCpuDenetimsiz, sepetCpu, sepetCpuDenetimsiz;
  const SunucuOlceri sahipOlceri{nullptr, sahipIslemcisi.var() ? &sahipIslemcisi : nullptr};
  const SunucuOlceri oturumOlceri{nullptr, oturumIslemcisi.var() ? &oturumIslemcisi : nullptr};
  // One run of the work on a connection: its wall time, and its server process's CPU where
  // that can be read.
  const auto ekle = [](const SunucuOlceri &olcer, auto &&is, QVector<double> &duvar, QVector<double> &cpu) {
    int satir = 0;
    const Sure s = olc(
        [&] {
          is();
          return 0;
        },
        &satir, olcer);
    duvar.append(s.duvar);
    if (olcer.islemci)
      cpu.append(s.sunucuCpu);
  };
  for (const Arama &a : liste) {
    apListe(sahip, a); // the first runs fill the server's cache
    apListe(oturum, a);
    for (int i = 0; i < tekrar; ++i) {
      ekle(sahipOlceri, [&] { apListe(sahip, a); }, aramaDenetimsiz, aramaCpuDenetimsiz);
      ekle(oturumOlceri, [&] { apListe(oturum, a); }, arama, aramaCpu);
    }
  }
  const ResultSet parcalar =
      Statement(oturum, QStringLiteral("SELECT stok_kodu FROM tb_stoksabit ORDER BY stok_id LIMIT 3")).open();
  sepetTuru(sahip, parcalar);
  sepetTuru(oturum, parcalar);
  // A round's wall time swings by milliseconds on a shared machine: enough rounds for a
  // median that holds.
  for (int t = 0; t < tekrar * 10; ++t) {
    ekle(sahipOlceri, [&] { sepetTuru(sahip, parcalar); }, sepetDenetimsiz, sepetCpuDenetimsiz);
    ekle(oturumOlceri, [&] { sepetTuru(oturum, parcalar); }, sepet, sepetCpu);
  }
  Karsilastirma k{Dagilim::of(arama),           Dagilim::of(aramaDenetimsiz),   Dagilim::of(sepet),
                  Dagilim::of(sepetDenetimsiz), Dagilim::of(aramaCpu),          Dagilim::of(aramaCpuDenetimsiz),
                  Dagilim::of(sepetCpu),        Dagilim::of(sepetCpuDenetimsiz)};
  k.cpuVar = !sepetCpu.isEmpty() && !sepetCpuDenetimsiz.isEmpty();
  cikti() << QStringLiteral("== postgres, satır denetimiyle ve denetimsiz, sırayla ==\n");
  const auto satir = [](const QString &ad, const Dagilim &d, qsizetype olcum) {
    cikti() << QStringLiteral("%1 ortanca %2 ms, p95 %3 ms (%4 ölçüm)\n")
                   .arg(ad, -42)
                   .arg(d.p50, 0, 'f', 2)
                   .arg(d.p95, 0, 'f', 2)
                   .arg(olcum);
  };
  satir(QStringLiteral("ap_Liste duvar, BAYI01 oturumu"), k.arama, arama.size());
  satir(QStringLiteral("ap_Liste duvar, sahip (denetimsiz)"), k.aramaDenetimsiz, aramaDenetimsiz.size());
  satir(QStringLiteral("sepet turu, BAYI01 oturumu"), k.sepet, sepet.size());
  satir(QStringLiteral("sepet turu, sahip (denetimsiz)"), k.sepetDenetimsiz, sepetDenetimsiz.size());
  if (k.cpuVar) {
    satir(QStringLiteral("ap_Liste sunucu CPU, BAYI01 oturumu"), k.aramaCpu, aramaCpu.size());
    satir(QStringLiteral("ap_Liste sunucu CPU, sahip (denetimsiz)"), k.aramaCpuDenetimsiz, aramaCpuDenetimsiz.size());
    satir(QStringLiteral("sepet turu sunucu CPU, BAYI01 oturumu"), k.sepetCpu, sepetCpu.size());
    satir(QStringLiteral("sepet turu sunucu CPU, sahip (denetimsiz)"), k.sepetCpuDenetimsiz, sepetCpuDenetimsiz.size());
  }
  cikti() << u'\n';
  cikti().flush();
  return k;
}

struct Ozet {
  QString motor;
  Dagilim cpu, duvar, sirali, limitli, sunucu, sunucuCpu, trgm, trgmSunucu, trgmCpu;
  double enYavasSorgu = 0; // the slowest search's median wall time
};

// The measurements of one search.
struct Sonuc {
  int satir = 0, referansSatiri = 0;
  QVector<double> cpu, duvar, sirali, limitli, sunucu, sunucuCpu, trgm, trgmSunucu, trgmCpu;
};

// Each search, and its pg_trgm reference on the server, run one after the other, so that
// both meet the same load of a shared machine.
void aramalariOlc(Connection &db, const QList<Arama> &liste, int tekrar, const SunucuEki &ek,
                  QVector<Sonuc> &sonuclar) {
  for (int q = 0; q < liste.size(); ++q) {
    Sonuc &r = sonuclar[q];
    const auto ara = [&] { return TKatalogArama::ToplamSatir(apListe(db, liste.at(q))); };
    std::unique_ptr<PreparedSql> referans;
    const Referans ref = referansSorgusu(liste.at(q), ek.sozluk);
    if (ek.referans)
      referans = std::make_unique<PreparedSql>(*ek.referans, ref.sql, ref.degerler);
    const auto referansla = [&] { return readResult(*ek.referans, referans->run(ref.degerler)).size(); };
    olc(ara, &r.satir); // the first run fills the engine's cache
    if (referans)
      olc(referansla, &r.referansSatiri);
    for (int i = 0; i < tekrar; ++i) {
      const Sure s = olc(ara, &r.satir, ek.arama);
      r.cpu.append(s.cpu);
      r.duvar.append(s.duvar);
      if (ek.arama.sure)
        r.sunucu.append(s.sunucu);
      if (ek.arama.islemci)
        r.sunucuCpu.append(s.sunucuCpu);
      if (!referans)
        continue;
      const Sure t = olc(referansla, &r.referansSatiri, ek.referansOlceri);
      r.trgm.append(t.duvar);
      if (ek.referansOlceri.sure)
        r.trgmSunucu.append(t.sunucu);
      if (ek.referansOlceri.islemci)
        r.trgmCpu.append(t.sunucuCpu);
    }
  }
}

// A scan reads the whole view each time; fewer runs give its figure as well. On the
// server the work is the server's: its wall time is the fair figure there.
void taramalariOlc(Connection &db, const QList<Arama> &liste, int tekrar, QVector<Sonuc> &sonuclar) {
  const bool sunucu = db.engine() != Engine::Sqlite;
  for (int q = 0; q < liste.size(); ++q) {
    Sonuc &r = sonuclar[q];
    int taramaSatiri = 0;
    for (int i = 0; i < std::max(1, tekrar / 3); ++i) {
      const Sure s = olc([&] { return taramaIle(db, liste.at(q), true).size(); }, &taramaSatiri);
      const Sure l = olc([&] { return taramaIle(db, liste.at(q), false).size(); }, &taramaSatiri);
      r.sirali.append(sunucu ? s.duvar : s.cpu);
      r.limitli.append(sunucu ? l.duvar : l.cpu);
    }
  }
}

QString ortanca(const QVector<double> &sureler, int genislik, int basamak) {
  return sureler.isEmpty() ? QStringLiteral("-").rightJustified(genislik)
                           : QStringLiteral("%1").arg(yuzdelik(sureler, 0.5), genislik, 'f', basamak);
}

// The optional columns of the table: the server's side of the search and the reference.
struct Kolon {
  QString baslik;
  int genislik;
  QVector<double> Sonuc::*sureler;
};

QList<Kolon> sunucuKolonlari(const SunucuEki &ek) {
  QList<Kolon> kolonlar;
  if (ek.arama.sure)
    kolonlar.append({QStringLiteral("sunucu ms"), 10, &Sonuc::sunucu});
  if (ek.arama.islemci)
    kolonlar.append({QStringLiteral("sunucu cpu"), 11, &Sonuc::sunucuCpu});
  if (ek.referans)
    kolonlar.append({QStringLiteral("pg_trgm ms"), 11, &Sonuc::trgm});
  if (ek.referans && ek.referansOlceri.sure)
    kolonlar.append({QStringLiteral("pg_trgm sunucu"), 15, &Sonuc::trgmSunucu});
  if (ek.referans && ek.referansOlceri.islemci)
    kolonlar.append({QStringLiteral("pg_trgm cpu"), 12, &Sonuc::trgmCpu});
  return kolonlar;
}

void tabloYaz(const QList<Arama> &liste, const QVector<Sonuc> &sonuclar, const SunucuEki &ek) {
  const QList<Kolon> kolonlar = sunucuKolonlari(ek);
  QString baslik = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(QStringLiteral("arama"), -44)
                       .arg(QStringLiteral("satır"), 6)
                       .arg(QStringLiteral("cpu ms"), 8)
                       .arg(QStringLiteral("duvar ms"), 9)
                       .arg(QStringLiteral("en çok"), 8)
                       .arg(QStringLiteral("sıralı tarama"), 14)
                       .arg(QStringLiteral("500'de duran"), 13);
  if (ek.referans)
    baslik += QStringLiteral(" %1").arg(QStringLiteral("pg_trgm satır"), 13);
  for (const Kolon &k : kolonlar)
    baslik += QStringLiteral(" %1").arg(k.baslik, k.genislik);
  cikti() << baslik << u'\n';
  for (int q = 0; q < liste.size(); ++q) {
    const Sonuc &r = sonuclar.at(q);
    QString satir = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(liste.at(q).ad, -44)
                        .arg(r.satir, 6)
                        .arg(ortanca(r.cpu, 8, 2))
                        .arg(ortanca(r.duvar, 9, 2))
                        .arg(*std::max_element(r.cpu.cbegin(), r.cpu.cend()), 8, 'f', 2)
                        .arg(ortanca(r.sirali, 14, 1))
                        .arg(ortanca(r.limitli, 13, 1));
    if (ek.referans)
      satir += QStringLiteral(" %1").arg(r.referansSatiri, 13);
    for (const Kolon &k : kolonlar)
      satir += u' ' + ortanca(r.*k.sureler, k.genislik, 2);
    cikti() << satir << u'\n';
  }
}

// All the measurements of one kind over every search.
QVector<double> hepsi(const QVector<Sonuc> &sonuclar, QVector<double> Sonuc::*sureler) {
  QVector<double> tum;
  for (const Sonuc &r : sonuclar)
    tum += r.*sureler;
  return tum;
}

Ozet olcum(Connection &db, const QString &motor, int tekrar, const SunucuEki &ek = SunucuEki{}) {
  cikti() << QStringLiteral("== %1 ==\n").arg(motor);
  const QList<Arama> liste = aramalar(db);
  // The searches run one after the other first, the scans after them all: a scan reads
  // the whole catalogue and would leave the next search a cold cache no user's search has.
  QVector<Sonuc> sonuclar(liste.size());
  aramalariOlc(db, liste, tekrar, ek, sonuclar);
  taramalariOlc(db, liste, tekrar, sonuclar);
  tabloYaz(liste, sonuclar, ek);

  Ozet ozet;
  ozet.motor = motor;
  for (const Sonuc &r : std::as_const(sonuclar))
    ozet.enYavasSorgu = std::max(ozet.enYavasSorgu, yuzdelik(r.duvar, 0.5));
  const auto satir = [&](const QString &ad, Dagilim &d, QVector<double> Sonuc::*sureler) {
    const QVector<double> tum = hepsi(sonuclar, sureler);
    d = Dagilim::of(tum);
    if (tum.isEmpty())
      return;
    cikti() << QStringLiteral("%1 ortanca %2 ms, p95 %3 ms, en çok %4 ms (%5 ölçüm)\n")
                   .arg(ad, -26)
                   .arg(d.p50, 0, 'f', 2)
                   .arg(d.p95, 0, 'f', 2)
                   .arg(d.enFazla, 0, 'f', 2)
                   .arg(tum.size());
  };
  cikti() << u'\n';
  satir(QStringLiteral("ap_Liste CPU"), ozet.cpu, &Sonuc::cpu);
  satir(QStringLiteral("ap_Liste duvar"), ozet.duvar, &Sonuc::duvar);
  satir(QStringLiteral("ap_Liste sunucu"), ozet.sunucu, &Sonuc::sunucu);
  satir(QStringLiteral("ap_Liste sunucu CPU"), ozet.sunucuCpu, &Sonuc::sunucuCpu);
  const QString birim = db.engine() == Engine::Sqlite ? QStringLiteral("CPU") : QStringLiteral("duvar");
  satir(QStringLiteral("sıralı LIKE tarama ") + birim, ozet.sirali, &Sonuc::sirali);
  satir(QStringLiteral("500'de duran tarama ") + birim, ozet.limitli, &Sonuc::limitli);
  satir(QStringLiteral("pg_trgm referans duvar"), ozet.trgm, &Sonuc::trgm);
  satir(QStringLiteral("pg_trgm referans sunucu"), ozet.trgmSunucu, &Sonuc::trgmSunucu);
  satir(QStringLiteral("pg_trgm referans sunucu CPU"), ozet.trgmCpu, &Sonuc::trgmCpu);
  if (db.engine() != Engine::Sqlite)
    cikti() << QStringLiteral("En yavaş aramanın ortancası (duvar) %1 ms\n").arg(ozet.enYavasSorgu, 0, 'f', 2);
  cikti() << u'\n';
  cikti().flush();
  return ozet;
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

// One size of catalogue: its file (generated when missing) measured on the engines chosen.
struct Boyut {
  int parca = 0;
  Ozet gomulu, sunucu;
  Karsilastirma denetim;
  bool gomuluVar = false, sunucuVar = false;
};

bool katalogHazirla(const QString &katalog, int parca) {
  if (!QFileInfo::exists(katalog))
    return katalogUretimSureci(katalog, QString::number(parca));
  // A catalogue kept from an older build is brought to this build's schema first.
  Connection db(QStringLiteral("surum"));
  ConnectionSettings ayar;
  ayar.databaseFile = katalog;
  db.configure(ayar);
  db.open();
  SchemaMigrator::upgrade(db);
  return true;
}

// Where the server engine is measured: a running server, or the run's own cluster.
struct SunucuSecimi {
  QString sunucu;
  int port = 0;
  QString yonetici;
  bool sakla = false; // use the catalogue an earlier run left on the server
};

// The server engine on one catalogue: copied there (or kept from an earlier run), with the
// pg_trgm reference beside it, measured as the workstation role bound to the dealer
// BAYI01's session, then the row checks' cost against the owner's connection.
void sunucuOlcumu(const SunucuSecimi &s, const QString &katalog, int tekrar, Boyut &b) {
  if (s.sakla && SunucuyaKopya::oncekiKatalog(sunucuAyari(s.sunucu, s.port, s.yonetici, SunucuVeritabani), b.parca,
                                              SunucuIstasyonRolu)) {
    cikti() << QStringLiteral("Sunucudaki katalog kullanıldı\n");
  } else {
    QElapsedTimer saat;
    saat.start();
    SunucuyaKopya::veritabaniHazirla(sunucuAyari(s.sunucu, s.port, s.yonetici, QString()), SunucuVeritabani,
                                     SunucuIstasyonRolu);
    Connection sahip(QStringLiteral("sahip"));
    sahip.configure(sunucuAyari(s.sunucu, s.port, s.yonetici, SunucuVeritabani));
    sahip.open();
    SunucuyaKopya::kopyala(katalog, sahip);
    cikti() << QStringLiteral("Katalog sunucuya %1 sn'de kopyalandı\n").arg(saat.elapsed() / 1000.0, 0, 'f', 1);
  }
  Connection yonetici(QStringLiteral("bench-yonetici"));
  yonetici.configure(sunucuAyari(s.sunucu, s.port, s.yonetici, SunucuVeritabani));
  yonetici.open();
  referansHazirla(yonetici, SunucuIstasyonRolu);
  SunucuSuresi sure(yonetici, SunucuIstasyonRolu);
  if (!sure.var())
    cikti() << QStringLiteral("Sunucu süresi yok (pg_stat_statements yüklenmemiş: %1)\n").arg(sure.neden());

  Connection db(QStringLiteral("bench-sunucu"));
  db.configure(sunucuAyari(s.sunucu, s.port, SunucuIstasyonRolu, SunucuVeritabani));
  db.open();
  BenchOturumu::bagla(db, BenchOturumu::ac(yonetici, 0, QStringLiteral("BAYI01"), QStringLiteral("BAYI01"), 1), 1);
  Connection referans(QStringLiteral("bench-referans"));
  referans.configure(sunucuAyari(s.sunucu, s.port, SunucuIstasyonRolu, SunucuVeritabani));
  referans.open();
  Statement(referans, QStringLiteral("SET plan_cache_mode = force_custom_plan")).execute();
  const SunucuIslemcisi aramaIslemcisi(db), referansIslemcisi(referans);
  SunucuEki ek;
  ek.arama = {sure.var() ? &sure : nullptr, aramaIslemcisi.var() ? &aramaIslemcisi : nullptr};
  ek.referans = &referans;
  ek.sozluk = sozlukOku(yonetici);
  ek.referansOlceri = {ek.arama.sure, referansIslemcisi.var() ? &referansIslemcisi : nullptr};
  b.sunucu = olcum(db, QStringLiteral("postgres, BAYI01 oturumuyla"), tekrar, ek);
  b.denetim = denetimKarsilastir(yonetici, db, tekrar);
}

QString oran(double referans, double arama) { return QString::number(referans / arama, 'f', 1); }

// The closing line of one size: key=value pairs a script can read.
QString ozetSatiri(const Boyut &b) {
  QStringList alanlar{QStringLiteral("ozet parca=%1").arg(b.parca)};
  const auto ekle = [&](const QString &ad, double deger) {
    alanlar << QStringLiteral("%1=%2").arg(ad, QString::number(deger, 'f', 2));
  };
  if (b.gomuluVar) {
    const Ozet &o = b.gomulu;
    ekle(QStringLiteral("cpu_p50_ms"), o.cpu.p50);
    ekle(QStringLiteral("cpu_p95_ms"), o.cpu.p95);
    ekle(QStringLiteral("cpu_max_ms"), o.cpu.enFazla);
    ekle(QStringLiteral("wall_p50_ms"), o.duvar.p50);
    ekle(QStringLiteral("wall_p95_ms"), o.duvar.p95);
    alanlar << QStringLiteral("tarama_sirali_oran=") + oran(o.sirali.p50, o.cpu.p50)
            << QStringLiteral("tarama_sirali_p95_oran=") + oran(o.sirali.p95, o.cpu.p95)
            << QStringLiteral("tarama_limit_oran=") + oran(o.limitli.p50, o.cpu.p50)
            << QStringLiteral("tarama_limit_p95_oran=") + oran(o.limitli.p95, o.cpu.p95);
  }
  if (b.sunucuVar) {
    const Ozet &o = b.sunucu;
    ekle(QStringLiteral("pg_wall_p50_ms"), o.duvar.p50);
    ekle(QStringLiteral("pg_wall_p95_ms"), o.duvar.p95);
    ekle(QStringLiteral("pg_en_yavas_ms"), o.enYavasSorgu);
    if (o.sunucu.p50 > 0) {
      ekle(QStringLiteral("pg_sunucu_p50_ms"), o.sunucu.p50);
      ekle(QStringLiteral("pg_sunucu_p95_ms"), o.sunucu.p95);
    }
    if (o.sunucuCpu.p50 > 0) {
      ekle(QStringLiteral("pg_sunucu_cpu_p50_ms"), o.sunucuCpu.p50);
      ekle(QStringLiteral("pg_sunucu_cpu_p95_ms"), o.sunucuCpu.p95);
      ekle(QStringLiteral("trgm_sunucu_cpu_p50_ms"), o.trgmCpu.p50);
      ekle(QStringLiteral("trgm_sunucu_cpu_p95_ms"), o.trgmCpu.p95);
      alanlar << QStringLiteral("trgm_cpu_oran=") + oran(o.trgmCpu.p50, o.sunucuCpu.p50)
              << QStringLiteral("trgm_cpu_p95_oran=") + oran(o.trgmCpu.p95, o.sunucuCpu.p95);
    }
    ekle(QStringLiteral("trgm_wall_p50_ms"), o.trgm.p50);
    ekle(QStringLiteral("trgm_wall_p95_ms"), o.trgm.p95);
    alanlar << QStringLiteral("trgm_oran=") + oran(o.trgm.p50, o.duvar.p50)
            << QStringLiteral("trgm_p95_oran=") + oran(o.trgm.p95, o.duvar.p95);
    const Karsilastirma &k = b.denetim;
    ekle(QStringLiteral("pg_denetimli_p50_ms"), k.arama.p50);
    ekle(QStringLiteral("pg_denetimsiz_p50_ms"), k.aramaDenetimsiz.p50);
    ekle(QStringLiteral("pg_sepet_p50_ms"), k.sepet.p50);
    ekle(QStringLiteral("pg_sepet_denetimsiz_p50_ms"), k.sepetDenetimsiz.p50);
    // The session's row checks over none: above 1 they cost that much.
    alanlar << QStringLiteral("pg_denetim_oran=") + oran(k.arama.p50, k.aramaDenetimsiz.p50)
            << QStringLiteral("pg_denetim_p95_oran=") + oran(k.arama.p95, k.aramaDenetimsiz.p95)
            << QStringLiteral("pg_sepet_denetim_oran=") + oran(k.sepet.p50, k.sepetDenetimsiz.p50)
            << QStringLiteral("pg_sepet_denetim_p95_oran=") + oran(k.sepet.p95, k.sepetDenetimsiz.p95);
    if (k.cpuVar)
      alanlar << QStringLiteral("pg_denetim_cpu_oran=") + oran(k.aramaCpu.p50, k.aramaCpuDenetimsiz.p50)
              << QStringLiteral("pg_sepet_denetim_cpu_oran=") + oran(k.sepetCpu.p50, k.sepetCpuDenetimsiz.p50);
    if (b.gomuluVar)
      alanlar << QStringLiteral("pg_oran=") + oran(o.duvar.p50, b.gomulu.duvar.p50)
              << QStringLiteral("pg_p95_oran=") + oran(o.duvar.p95, b.gomulu.duvar.p95);
  }
  return alanlar.join(u' ');
}

} // namespace

int main(int argc, char *argv[]) {
  // The generator draws the demo pictures; no window is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication uygulama(argc, argv);
  QCommandLineParser ayristirici;
  const QCommandLineOption parca(QStringLiteral("parca"),
                                 QStringLiteral("Katalogdaki parça sayısı; virgülle birkaç boyut."),
                                 QStringLiteral("N"), QStringLiteral("500000"));
  const QCommandLineOption tekrar(QStringLiteral("tekrar"), QStringLiteral("Her aramanın ölçüm sayısı."),
                                  QStringLiteral("R"), QStringLiteral("9"));
  const QCommandLineOption dosya(
      QStringLiteral("dosya"),
      QStringLiteral("Saklanacak ya da kullanılacak katalog; birkaç boyutta %1 parça sayısıyla değişir."),
      QStringLiteral("FILE"));
  const QCommandLineOption motor(QStringLiteral("motor"), QStringLiteral("sqlite, postgres ya da ikisi."),
                                 QStringLiteral("MOTOR"), QStringLiteral("ikisi"));
  const QCommandLineOption sunucu(QStringLiteral("sunucu"), QStringLiteral("PostgreSQL sunucusu."),
                                  QStringLiteral("HOST"), QStringLiteral("127.0.0.1"));
  const QCommandLineOption port(
      QStringLiteral("port"),
      QStringLiteral("Çalışan sunucunun portu; verilmezse geçici bir küme başlatılır ve sonunda durdurulur."),
      QStringLiteral("P"));
  const QCommandLineOption kullanici(QStringLiteral("kullanici"),
                                     QStringLiteral("Veritabanı ve rol oluşturabilen kullanıcı."),
                                     QStringLiteral("ROL"), QStringLiteral("b2b_yonetici"));
  const QCommandLineOption sunucudaki(
      QStringLiteral("sunucudaki"),
      QStringLiteral("Sunucuda önceki çalıştırmadan aynı boyutta katalog varsa kopyalamadan onu kullan."));
  QCommandLineOption uretimSureci(QStringLiteral("uret"));
  uretimSureci.setFlags(QCommandLineOption::HiddenFromHelp);
  ayristirici.addOptions({parca, tekrar, dosya, motor, sunucu, port, kullanici, sunucudaki, uretimSureci});
  ayristirici.addHelpOption();
  ayristirici.process(uygulama);

  try {
    if (ayristirici.isSet(uretimSureci)) {
      katalogUret(ayristirici.value(dosya), ayristirici.value(parca).toInt(), cikti());
      return 0;
    }

    const QString secim = ayristirici.value(motor);
    if (secim != QLatin1String("sqlite") && secim != QLatin1String("postgres") && secim != QLatin1String("ikisi")) {
      std::fprintf(stderr, "--motor sqlite, postgres ya da ikisi olmalı\n");
      return 2;
    }
    QList<int> boyutlar;
    for (const QString &n : ayristirici.value(parca).split(u',', Qt::SkipEmptyParts))
      if (n.toInt() > 0)
        boyutlar << n.toInt();
    if (boyutlar.isEmpty()) {
      std::fprintf(stderr, "--parca en az bir pozitif sayı olmalı\n");
      return 2;
    }
    const int r = ayristirici.value(tekrar).toInt();
    // Without a server given, one of the run's own: the first run on a fresh machine
    // measures both engines without any set-up.
    std::optional<GeciciKume> kume;
    SunucuSecimi sunucuSecimi{ayristirici.value(sunucu), ayristirici.value(port).toInt(), ayristirici.value(kullanici),
                              ayristirici.isSet(sunucudaki)};
    if (secim != QLatin1String("sqlite") && !ayristirici.isSet(port)) {
      kume.emplace();
      sunucuSecimi.port = kume->port();
      sunucuSecimi.sakla = false;
      cikti()
          << QStringLiteral("Geçici PostgreSQL kümesi 127.0.0.1:%1 üzerinde (bitince durdurulur)\n").arg(kume->port());
    }
    QTemporaryDir gecici;
    QList<Boyut> sonuclar;
    for (const int n : std::as_const(boyutlar)) {
      QString katalog =
          ayristirici.isSet(dosya) ? ayristirici.value(dosya) : gecici.filePath(QStringLiteral("katalog-%1.sqlite"));
      if (katalog.contains(QLatin1String("%1")))
        katalog = katalog.arg(n);
      if (!katalogHazirla(katalog, n))
        return 1;
      Boyut b;
      b.parca = n;
      cikti() << QStringLiteral("#### %1 parça ####\n").arg(n);
      if (secim != QLatin1String("postgres")) {
        Connection db(QStringLiteral("bench"));
        ConnectionSettings ayar;
        ayar.databaseFile = katalog;
        db.configure(ayar);
        db.open();
        b.gomulu = olcum(db, QStringLiteral("sqlite"), r);
        b.gomuluVar = true;
      }
      if (secim != QLatin1String("sqlite")) {
        sunucuOlcumu(sunucuSecimi, katalog, r, b);
        b.sunucuVar = true;
      }
      sonuclar << b;
    }
    cikti() << QStringLiteral("Arama sürecinin en yüksek belleği: %1 MB\n").arg(tepeBellekMb(), 0, 'f', 1);
    cikti() << QStringLiteral("Hedef: ap_Liste CPU ortanca <= 2 ms, p95 <= 5 ms; her referanstan ortancada ve p95'te "
                              "hızlı; boyutla düz\n");
    if (sonuclar.size() > 1 && sonuclar.first().gomuluVar)
      cikti() << QStringLiteral("Büyüme: %1 parçadan %2 parçaya CPU ortancası %3 kat\n")
                     .arg(sonuclar.first().parca)
                     .arg(sonuclar.last().parca)
                     .arg(sonuclar.last().gomulu.cpu.p50 / sonuclar.first().gomulu.cpu.p50, 0, 'f', 2);
    for (const Boyut &b : std::as_const(sonuclar))
      cikti() << ozetSatiri(b) << u'\n';
    cikti().flush();
    return 0;
  } catch (const ProgramHatasi &e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.mesaj()));
    return 1;
  }
}
