#include "demo/AnalizUretici.h"

#include "core/Saat.h"
#include "db/Statement.h"
#include "demo/DemoRastgele.h"

namespace {
constexpr std::uint32_t Tohum = 20260701;
// Parts with a year of movements; the catalogue's later parts have none.
constexpr int HareketliParca = 60;

struct Musteri {
  QString kod, plasiyer;
};

// A movement's quantity and unit price.
struct Miktar {
  double adet, fiyat;
};

void hareket(Connection &db, int ftirsip, const QString &fis, const QString &stok, const QDate &tarih,
             const QString &gc, Miktar miktar, const Musteri &m) {
  Statement(db,
            QStringList{QStringLiteral("INSERT INTO TBLSTHAR (STHAR_FTIRSIP, FISNO, STOK_KODU, STHAR_TARIH,"),
                        QStringLiteral(" STHAR_GCKOD, STHAR_BGTIP, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_CARIKOD,"),
                        QStringLiteral(" STHAR_ACIKLAMA, PLASIYER_KODU)"),
                        QStringLiteral("VALUES (:tur, :fis, :stok, :tarih, :gc, 'F', :miktar, :fiyat, :fiyat, :cari,"),
                        QStringLiteral(" :cari, :pls)")})
      .integer(QStringLiteral("tur"), ftirsip)
      .text(QStringLiteral("fis"), fis)
      .text(QStringLiteral("stok"), stok)
      .date(QStringLiteral("tarih"), tarih)
      .text(QStringLiteral("gc"), gc)
      .real(QStringLiteral("miktar"), miktar.adet)
      .real(QStringLiteral("fiyat"), miktar.fiyat)
      .text(QStringLiteral("cari"), m.kod)
      .text(QStringLiteral("pls"), m.plasiyer)
      .execute();
}
// Open orders the warehouse cannot ship: an ERP order of one customer for the first parts
// out of stock, each also on order from the supplier. The customer has no other demo
// order, so the order pages' figures of the other customers stay as they are. Their
// numbers are outside the ERP's own series, which counts on the "A" numbers alone.
void sevkEdilemeyenler(Connection &db, const QDate &bugun) {
  const QString cari = QStringLiteral("BAYI12"), belge = QStringLiteral("SVK000000000001");
  const ResultSet parcalar =
      Statement(db, QStringLiteral("SELECT TOP 3 stok_kodu, satis_fiat1 FROM tb_stoksabit "
                                   "WHERE stok_bakiye <= 0 AND satis_fiat1 > 0 ORDER BY stok_id"))
          .open();
  const ResultSet musteri =
      Statement(db, QStringLiteral("SELECT plasiyer_kodu FROM tb_carisabit WHERE cari_kod = :cari"))
          .text(QStringLiteral("cari"), cari)
          .open();
  if (parcalar.isEmpty() || musteri.isEmpty())
    return;
  const QString plasiyer = musteri.first().text(QStringLiteral("plasiyer_kodu"));
  Statement(db, QStringList{QStringLiteral("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH,"),
                            QStringLiteral(" SIPARIS_TEST, TIPI, PLA_KODU)"),
                            QStringLiteral("VALUES (0, '6', :belge, :cari, :tarih, :tarih, 2, :pls)")})
      .text(QStringLiteral("belge"), belge)
      .text(QStringLiteral("cari"), cari)
      .date(QStringLiteral("tarih"), bugun.addDays(-3))
      .text(QStringLiteral("pls"), plasiyer)
      .execute();
  for (int i = 0; i < parcalar.size(); ++i) {
    const QString stok = parcalar.row(i).text(QStringLiteral("stok_kodu"));
    const double fiyat = parcalar.row(i).real(QStringLiteral("satis_fiat1"));
    // The customer's line (kind 6, going out) and the supplier order (kind 7, coming in).
    for (const bool tedarik : {false, true})
      Statement(db,
                QStringList{QStringLiteral("INSERT INTO TBLSIPATRA (SUBE_KODU, STHAR_FTIRSIP, FISNO, STRA_SIPKONT,"),
                            QStringLiteral(" STOK_KODU, STHAR_TARIH, STHAR_TESTAR, STHAR_GCKOD, STHAR_HTUR,"),
                            QStringLiteral(" STHAR_GCMIK, STHAR_GCMIK2, STHAR_BF, STHAR_NF, STHAR_KDV, DEPO_KODU,"),
                            QStringLiteral(" STHAR_ACIKLAMA, STHAR_CARIKOD, PLASIYER_KODU)"),
                            QStringLiteral("VALUES (0, :tur, :belge, :sira, :stok, :tarih, :teslim, :gc, 'H',"),
                            QStringLiteral(" :miktar, :miktar, :fiyat, :fiyat, 20, 1, :cari, :cari, :pls)")})
          .text(QStringLiteral("tur"), tedarik ? QStringLiteral("7") : QStringLiteral("6"))
          .text(QStringLiteral("belge"), tedarik ? QStringLiteral("TED%1").arg(i + 1, 12, 10, QLatin1Char('0')) : belge)
          .integer(QStringLiteral("sira"), tedarik ? 1 : i + 1)
          .text(QStringLiteral("stok"), stok)
          .date(QStringLiteral("tarih"), bugun.addDays(-3))
          .date(QStringLiteral("teslim"), bugun.addDays(tedarik ? 10 : 4))
          .text(QStringLiteral("gc"), tedarik ? QStringLiteral("G") : QStringLiteral("C"))
          .real(QStringLiteral("miktar"), tedarik ? 20 + 10 * i : 2 + i)
          .real(QStringLiteral("fiyat"), tedarik ? fiyat * 0.6 : fiyat)
          .text(QStringLiteral("cari"), tedarik ? QString() : cari)
          .text(QStringLiteral("pls"), tedarik ? QString() : plasiyer)
          .execute();
  }
}

// The sessions the service host records from the presence channel's hello and keep-alive
// lines, for a few customers of both salesmen: connected since the morning, their last
// keep-alive at the moment the demo is built. "Online" is a keep-alive under two minutes
// old, so the list shows them right after provisioning and at the demo's own clock in the
// tests; on a demo opened later nobody is online, as on an installation whose customers
// have all closed the program.
void oturumlar(Connection &db) {
  const QDateTime simdi = Saat::simdi();
  const struct {
    const char *cari, *ip;
    int terminal, dakikaOnce;
  } liste[] = {{"BAYI01", "192.168.10.21", 2, 95}, {"BAYI02", "10.4.0.17", 1, 40}, {"BAYI04", "172.16.3.8", 3, 180}};
  for (const auto &o : liste)
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO TB_OTURUM (CARI_KOD, FIRMA, UIP, UTERM, UVERSIYON, UTIME,"),
                          QStringLiteral(" SONPING) VALUES (:cari, :firma, :ip, :terminal, :versiyon, :bas, :ping)")})
        .text(QStringLiteral("cari"), QString::fromUtf8(o.cari))
        // The brand short name a workstation runs under unless its settings name another.
        .text(QStringLiteral("firma"), QStringLiteral("Torvak"))
        .text(QStringLiteral("ip"), QString::fromUtf8(o.ip))
        .integer(QStringLiteral("terminal"), o.terminal)
        .text(QStringLiteral("versiyon"), QStringLiteral(B2B_VERSIYON))
        .dateTime(QStringLiteral("bas"), simdi.addSecs(-60 * o.dakikaOnce))
        .dateTime(QStringLiteral("ping"), simdi.addSecs(-30))
        .execute();
}
} // namespace

void AnalizUretici::doldur(Connection &db) {
  if (Statement(db, QStringLiteral("SELECT COUNT(*) AS ADET FROM TBLSTHAR WHERE FISNO LIKE 'AN%'"))
          .open()
          .first()
          .integer(QStringLiteral("ADET")) > 0)
    return;
  DemoRastgele rastgele(Tohum);
  const QDate bugun = Saat::bugun();
  QVector<Musteri> musteriler;
  const ResultSet cariler =
      Statement(db,
                QStringLiteral("SELECT cari_kod, plasiyer_kodu FROM tb_carisabit WHERE plasiyer_kodu <> '' ORDER BY "
                               "cari_kod"))
          .open();
  for (int i = 0; i < cariler.size(); ++i)
    musteriler.append(
        {cariler.row(i).text(QStringLiteral("cari_kod")), cariler.row(i).text(QStringLiteral("plasiyer_kodu"))});
  if (musteriler.isEmpty())
    return;
  const ResultSet parcalar =
      Statement(db, QStringLiteral("SELECT TOP %1 stok_kodu, satis_fiat1, stok_bakiye FROM tb_stoksabit "
                                   "WHERE satis_fiat1 > 0 ORDER BY stok_id")
                        .arg(HareketliParca))
          .open();
  int fis = 0;
  const Musteri depo{QString(), QString()};
  for (int p = 0; p < parcalar.size(); ++p) {
    const Row parca = parcalar.row(p);
    const QString stok = parca.text(QStringLiteral("stok_kodu"));
    const double fiyat = parca.real(QStringLiteral("satis_fiat1"));
    // An arrival every month or two, the last one for every fifth part in the last week.
    for (int gun = 360; gun > 0; gun -= rastgele.aralik(30, 60))
      hareket(db, 2, QStringLiteral("ANG%1").arg(++fis), stok, bugun.addDays(-gun), QStringLiteral("G"),
              {double(rastgele.aralik(10, 50)), fiyat * 0.6}, depo);
    if (p % 5 == 0)
      hareket(db, 2, QStringLiteral("ANG%1").arg(++fis), stok, bugun.addDays(-rastgele.aralik(0, 6)),
              QStringLiteral("G"), {double(rastgele.aralik(5, 20)), fiyat * 0.6}, depo);
    // Sales through the year; the first parts sell most.
    const int satisSayisi = qMax(2, 24 - p / 3);
    for (int s = 0; s < satisSayisi; ++s) {
      const Musteri &m = musteriler.at(rastgele.aralik(0, int(musteriler.size()) - 1));
      const double iskonto = rastgele.aralik(0, 15) / 100.0;
      hareket(db, 1, QStringLiteral("ANC%1").arg(++fis), stok, bugun.addDays(-rastgele.aralik(0, 364)),
              QStringLiteral("C"), {double(rastgele.aralik(1, 12)), fiyat * (1 - iskonto)}, m);
    }
  }
  // Price changes of the last days: the database writes them into the price history.
  for (int p = 0; p < qMin(10, parcalar.size()); ++p)
    Statement(db, QStringLiteral("UPDATE tb_stoksabit SET satis_fiat1 = satis_fiat1 * 1.05 WHERE stok_kodu = :stok"))
        .text(QStringLiteral("stok"), parcalar.row(p * 3 % parcalar.size()).text(QStringLiteral("stok_kodu")))
        .execute();
  // Minimum and maximum stocks of every part in one statement (the catalogue is large):
  // every seventh part sits under its minimum.
  Statement(db,
            QStringList{QStringLiteral("UPDATE tb_stoksabit SET"),
                        QStringLiteral(" asgari_stok = CASE WHEN stok_id % 7 = 0 THEN stok_bakiye + 5 + stok_id % 16"),
                        QStringLiteral("   WHEN stok_bakiye > 1 + stok_id % 10 THEN stok_bakiye - 1 - stok_id % 10"),
                        QStringLiteral("   ELSE 0 END,"),
                        QStringLiteral(" alis_fiat2 = alis_fiat1 * 0.95, kod_3 = 'R' || (stok_id % 4 + 1)")})
      .execute();
  Statement(db, QStringLiteral("UPDATE tb_stoksabit SET azami_stok = asgari_stok * 4")).execute();
  sevkEdilemeyenler(db, bugun);
  oturumlar(db);
}
