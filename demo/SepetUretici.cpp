/*
 * Fills the demo's trading data: the walk-in customer, delivery types, shared baskets, ERP orders
 * with their lines, the document-series counter, account movements and stock watch lists. Parts
 * come from ParcaSecici objects built on parcalar queries. All of them draw from one DemoRastgele
 * seeded with Tohum, so the result repeats for the same catalogue and the same set of empty
 * tables. One selector serves both the baskets and the ERP lines, so a part taken for a basket is
 * not used in an order line.
 */
#include "demo/SepetUretici.h"

#include "core/Saat.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "demo/DemoRastgele.h"

#include <QVector>

#include <iterator>

namespace SepetUretici {

namespace {

constexpr std::uint32_t Tohum = 20261215;

// Uses EXISTS instead of a count, which reads 1 for a table with any row and 0 for an empty one.
// The name goes into the SQL text through arg, so only fixed names from this file are passed.
bool bos(Connection &db, const QString &tablo) {
  return Statement(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1) AS dolu").arg(tablo))
             .open()
             .first()
             .integer(QStringLiteral("dolu")) == 0;
}

// Dates relative to today: gun(-12) is twelve days ago and gun(7) a week ahead.
QDate gun(int fark) { return Saat::bugun().addDays(fark); }

// One part as the generators need it: its stock code, the box quantity koli that each quantity
// written here is a multiple of, and the pocket-discount limit kisit.
struct Parca {
  QString kod;
  int koli = 1;
  int kisit = 0;
};

// The dealer-visible parts in the given stock states, in the catalogue's order.
QVector<Parca> parcalar(Connection &db, const QString &durum1, const QString &durum2) {
  // Takes only rows with a positive first sales price and webde_goster 'E', in either of the two
  // given stock states. ORDER BY stok_id fixes the order, which together with the seed makes the
  // random picks repeat.
  const ResultSet sonuc =
      Statement(db, QStringList{QStringLiteral("SELECT stok_kodu, br1_payda, cep_iskonto_kisit FROM tb_stoksabit"),
                                QStringLiteral("WHERE satis_fiat1 > 0 AND webde_goster = 'E'"),
                                QStringLiteral("  AND stok_durum IN (:durum1, :durum2)"),
                                QStringLiteral("ORDER BY stok_id")})
          .text(QStringLiteral("durum1"), durum1)
          .text(QStringLiteral("durum2"), durum2)
          .open();
  QVector<Parca> liste;
  for (int i = 0; i < sonuc.size(); ++i) {
    const Row r = sonuc.row(i);
    // qMax raises a zero or negative br1_payda to 1, so every part's koli is at least 1.
    liste.append({r.text(QStringLiteral("stok_kodu")), int(qMax<qint64>(1, r.integer(QStringLiteral("br1_payda")))),
                  int(r.integer(QStringLiteral("cep_iskonto_kisit")))});
  }
  return liste;
}

// Draws parts without drawing one twice, so that no basket or list holds a part twice.
class ParcaSecici {
public:
  // Takes its own copy of the list but keeps only a reference to the generator. That DemoRastgele
  // must therefore outlive the selector, and its draws are shared with every other user of it.
  ParcaSecici(QVector<Parca> parcalar, DemoRastgele &r) : parcalar_(std::move(parcalar)), r_(r) {}
  bool bosMu() const { return parcalar_.isEmpty(); }
  // Draws an index with r_.aralik over 0 to size−1 and removes that part from the list. With an
  // empty list the range would be 0 to −1, so every caller checks bosMu first.
  Parca sec() {
    const int i = r_.aralik(0, int(parcalar_.size()) - 1);
    return parcalar_.takeAt(i);
  }
  // A part that takes a pocket discount, when one is left.
  Parca iskontoluSec() {
    // This pick is not random: it takes the first part in stok_id order whose kisit is above 0.
    // Only when no such part is left does it fall back to a random draw, and that part may have
    // kisit 0.
    for (int i = 0; i < parcalar_.size(); ++i)
      if (parcalar_.at(i).kisit > 0)
        return parcalar_.takeAt(i);
    return sec();
  }

private:
  QVector<Parca> parcalar_;
  DemoRastgele &r_;
};

// Runs on every fill. The INSERT … SELECT with NOT EXISTS adds customer M only when no row has
// that code, so it needs no emptiness check and does not make a second M.
void perakendeMusteri(Connection &db) {
  // The walk-in buyer: orders for him carry the buyer's identity, and nobody logs in as him.
  Statement(db, QStringList{QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, b2b_aktif)"),
                            QStringLiteral("SELECT 'M', :isim, 'H'"),
                            QStringLiteral("WHERE NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE cari_kod = 'M')")})
      .text(QStringLiteral("isim"), QStringLiteral("PERAKENDE MÜŞTERİ"))
      .execute();
}

void sevkTipleri(Connection &db) {
  if (!bos(db, QStringLiteral("TB_SEVKTIPLERI")))
    return;
  const char *const tipler[][2] = {
      {"ARAS KARGO", "Aras Kargo ile gönderim"}, {"YURTİÇİ KARGO", "Yurtiçi Kargo ile gönderim"},
      {"MNG KARGO", "MNG Kargo ile gönderim"},   {"FİRMA ARACI", "Dağıtım aracımızla teslim"},
      {"OTOBÜS", "Otobüs kargosu ile gönderim"}, {"GELİP ALACAK", "Müşteri depodan teslim alır"},
  };
  // SIRA takes the values 1 to 6 in array order through the pre-increment.
  int sira = 0;
  for (const auto &tip : tipler)
    Statement(db, QStringLiteral("INSERT INTO TB_SEVKTIPLERI (SEVKTIPI, ACIK, SIRA) VALUES (:tip, :acik, :sira)"))
        .text(QStringLiteral("tip"), QString::fromUtf8(tip[0]))
        .text(QStringLiteral("acik"), QString::fromUtf8(tip[1]))
        .integer(QStringLiteral("sira"), ++sira)
        .execute();
}

struct SepetSatiri {
  const char *cari;
  const char *plasiyer; // empty for the customer's own workstation
  int terminal;
  bool onay;
  bool acil;
  bool cepIskonto;
  const char *not_;
};

void sepetler(Connection &db, ParcaSecici &secici, DemoRastgele &r) {
  if (!bos(db, QStringLiteral("tb_sepet")))
    return;
  // BAYI01 shares its basket between two of its own workstations and its salesman.
  const SepetSatiri satirlar[] = {
      {"BAYI01", "", 1, true, false, false, ""},
      {"BAYI01", "", 1, true, true, false, "Acil lazım"},
      {"BAYI01", "", 2, true, false, false, ""},
      {"BAYI01", "", 2, false, false, false, "Fiyat teyidi bekleniyor"},
      {"BAYI01", "PLS01", 1, true, false, true, ""},
      {"BAYI02", "PLS02", 1, true, false, true, ""},
      {"BAYI02", "PLS02", 1, true, false, false, "Kampanyalı"},
      {"BAYI04", "", 1, true, false, false, ""},
      {"BAYI04", "", 1, true, false, false, ""},
      {"BAYI04", "", 3, true, false, false, ""},
  };
  // Stops at the first row for which no part is left, so the remaining rows are not written; each
  // written row takes a different part.
  for (const SepetSatiri &s : satirlar) {
    if (secici.bosMu())
      return;
    const QString plasiyer = QString::fromUtf8(s.plasiyer);
    const QString cari = QString::fromUtf8(s.cari);
    const Parca p = s.cepIskonto ? secici.iskontoluSec() : secici.sec();
    // The quantity is koli times r.aralik(1, 4), and kayit_id is the salesman's code when there is
    // one, otherwise the customer's. cep is the part's kisit capped at 3: a part with kisit 5 gets
    // 3, one with kisit 2 gets 2, and rows without cepIskonto get 0.
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi,"),
                          QStringLiteral(" plasiyer_kodu, terminal_no, cep_isk, kayit_id, sp_not, ACILSEVK, sp_onay)"),
                          QStringLiteral("VALUES (:cari, :stok, :miktar, :plasiyermi, :plasiyer, :terminal, :cep,"),
                          QStringLiteral(" :kayit, :not, :acil, :onay)")})
        .text(QStringLiteral("cari"), cari)
        .text(QStringLiteral("stok"), p.kod)
        .real(QStringLiteral("miktar"), p.koli * r.aralik(1, 4))
        .text(QStringLiteral("plasiyermi"), plasiyer.isEmpty() ? QStringLiteral("H") : QStringLiteral("E"))
        .text(QStringLiteral("plasiyer"), plasiyer)
        .integer(QStringLiteral("terminal"), s.terminal)
        .real(QStringLiteral("cep"), s.cepIskonto ? qMin(p.kisit, 3) : 0)
        .text(QStringLiteral("kayit"), plasiyer.isEmpty() ? cari : plasiyer)
        .text(QStringLiteral("not"), QString::fromUtf8(s.not_))
        .boolean(QStringLiteral("acil"), s.acil)
        .integer(QStringLiteral("onay"), s.onay ? 1 : 0)
        .execute();
  }
}

// fis is an index into the fisler array of erpSiparisleri; siparis and teslim are counts in boxes,
// and acik chooses H over K for STHAR_HTUR.
struct ErpSatiri {
  int fis;
  int siparis, teslim;
  bool acik;
};

// Customer orders already in the ERP, some still to be delivered: adding one of their
// parts to the basket again asks about the open balance.
void erpSiparisleri(Connection &db, ParcaSecici &secici) {
  if (!bos(db, QStringLiteral("TBLSIPAMAS")))
    return;
  const struct {
    const char *cari, *plasiyer;
    int gunOnce;
  } fisler[] = {{"BAYI01", "P01", 12}, {"BAYI01", "P01", 3}, {"BAYI02", "P02", 7}};
  const ErpSatiri satirlar[] = {
      {0, 10, 4, true}, {0, 6, 6, false}, {1, 8, 0, true}, {1, 4, 0, false}, {2, 12, 5, true},
  };
  // Writes the three order headers first. Each document number is A followed by the 1-based index
  // padded to 14 digits, so the first is A00000000000001, the same text the lines below rebuild
  // from s.fis.
  for (int f = 0; f < int(std::size(fisler)); ++f) {
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH,"),
                          QStringLiteral(" SIPARIS_TEST, TIPI, PLA_KODU)"),
                          QStringLiteral("VALUES (0, '6', :fis, :cari, :tarih, :tarih, 2, :pls)")})
        .text(QStringLiteral("fis"), QStringLiteral("A%1").arg(f + 1, 14, 10, QLatin1Char('0')))
        .text(QStringLiteral("cari"), QString::fromUtf8(fisler[f].cari))
        .date(QStringLiteral("tarih"), gun(-fisler[f].gunOnce))
        .text(QStringLiteral("pls"), QString::fromUtf8(fisler[f].plasiyer))
        .execute();
  }
  // sira counts up over the lines of all three orders together, numbering them 1 to 5 instead of
  // restarting at each order.
  int sira = 0;
  for (const ErpSatiri &s : satirlar) {
    if (secici.bosMu())
      return;
    const Parca p = secici.sec();
    const auto &fis = fisler[s.fis];
    const ResultSet fiyat = Statement(db, QStringList{QStringLiteral("SELECT LISTE_FIAT, ORAN1, ORAN2, KDV_ORANI"),
                                                      QStringLiteral("FROM VW_SATIS WHERE CARI_KOD = :cari"),
                                                      QStringLiteral("  AND STOK_KODU = :stok")})
                                .text(QStringLiteral("cari"), QString::fromUtf8(fis.cari))
                                .text(QStringLiteral("stok"), p.kod)
                                .open();
    const Row f = fiyat.first();
    const double brut = f.real(QStringLiteral("LISTE_FIAT"));
    const double oran1 = f.real(QStringLiteral("ORAN1")), oran2 = f.real(QStringLiteral("ORAN2"));
    // Both counts scale with the box, so a line of 10 ordered and 4 delivered for a part with koli
    // 6 writes 60 and 24. The net price applies the two rates in turn: a list price of 1000 with
    // rates 10 and 5 gives 1000 × 0.90 × 0.95 = 855. The delivery date is seven days after the
    // order date.
    const int siparis = s.siparis * p.koli, teslim = s.teslim * p.koli;
    Statement(
        db,
        QStringList{QStringLiteral("INSERT INTO TBLSIPATRA (SUBE_KODU, STHAR_FTIRSIP, FISNO, STRA_SIPKONT, STOK_KODU,"),
                    QStringLiteral(" STHAR_TARIH, STHAR_TESTAR, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2,"),
                    QStringLiteral(" FIRMA_DOVTUT, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2,"),
                    QStringLiteral(" DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, PLASIYER_KODU)"),
                    QStringLiteral("VALUES (0, '6', :fis, :sira, :stok, :tarih, :teslimTarihi, 'C', :htur, :miktar,"),
                    QStringLiteral(" :miktar, :teslim, :brut, :net, :kdv, :isk1, :isk2, 1, :cari, :cari, :pls)")})
        .text(QStringLiteral("fis"), QStringLiteral("A%1").arg(s.fis + 1, 14, 10, QLatin1Char('0')))
        .integer(QStringLiteral("sira"), ++sira)
        .text(QStringLiteral("stok"), p.kod)
        .date(QStringLiteral("tarih"), gun(-fis.gunOnce))
        .date(QStringLiteral("teslimTarihi"), gun(-fis.gunOnce + 7))
        .text(QStringLiteral("htur"), s.acik ? QStringLiteral("H") : QStringLiteral("K"))
        .real(QStringLiteral("miktar"), siparis)
        .real(QStringLiteral("teslim"), teslim)
        .real(QStringLiteral("brut"), brut)
        .real(QStringLiteral("net"), brut * (1 - oran1 / 100) * (1 - oran2 / 100))
        .real(QStringLiteral("kdv"), f.real(QStringLiteral("KDV_ORANI")))
        .real(QStringLiteral("isk1"), oran1 / 100000)
        .real(QStringLiteral("isk2"), oran2)
        .text(QStringLiteral("cari"), QString::fromUtf8(fis.cari))
        .text(QStringLiteral("pls"), QString::fromUtf8(fis.plasiyer))
        .execute();
  }
}

// gun is the movement's date and vade its due date. tur B marks an invoice, whose amount is in
// borc; the payment kinds D and H carry theirs in alacak.
struct Hareket {
  const char *cari;
  int gun, vade; // days from today
  const char *tur, *aciklama;
  double borc, alacak;
};

// Invoices ("B") and payments. BAYI05 owes 12,871.25, of which 9,720.50 has been due for
// more than 30 days; BAYI01 owes 3,826.00, none of it past due; BAYI02 has paid all.
void cariHareketler(Connection &db) {
  if (!bos(db, QStringLiteral("TBLCAHAR")))
    return;
  // BAYI04 owes 1,096.00: invoices of 980.25 and 615.75 less a payment of 500.00, and the first
  // invoice fell due ten days ago.
  const Hareket hareketler[] = {
      {"BAYI01", -100, -70, "B", "Satış faturası", 4200.00, 0},
      {"BAYI01", -80, -80, "D", "Nakit tahsilat", 0, 4200.00},
      {"BAYI01", -25, 5, "B", "Satış faturası", 2850.40, 0},
      {"BAYI01", -10, 20, "B", "Satış faturası", 1975.60, 0},
      {"BAYI01", -5, -5, "D", "Nakit tahsilat", 0, 1000.00},
      {"BAYI02", -60, -30, "B", "Satış faturası", 1540.00, 0},
      {"BAYI02", -35, -35, "H", "Havale ile tahsilat", 0, 1540.00},
      {"BAYI04", -40, -10, "B", "Satış faturası", 980.25, 0},
      {"BAYI04", -15, 15, "B", "Satış faturası", 615.75, 0},
      {"BAYI04", -9, -9, "D", "Nakit tahsilat", 0, 500.00},
      {"BAYI05", -200, -170, "B", "Satış faturası", 8750.00, 0},
      {"BAYI05", -150, -150, "H", "Havale ile tahsilat", 0, 8750.00},
      {"BAYI05", -120, -90, "B", "Satış faturası", 6480.50, 0},
      {"BAYI05", -90, -60, "B", "Satış faturası", 5240.00, 0},
      {"BAYI05", -60, -60, "D", "Nakit tahsilat", 0, 2000.00},
      {"BAYI05", -20, 10, "B", "Satış faturası", 3150.75, 0},
  };
  // belge counts every movement, invoices and payments alike, and the prefix tells them apart. The
  // third row, an invoice, becomes F00000000000003, and the second, a payment, becomes
  // T00000000000002.
  int belge = 0;
  for (const Hareket &h : hareketler) {
    const bool fatura = qstrcmp(h.tur, "B") == 0;
    ++belge;
    Statement(db, QStringList{QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA,"),
                              QStringLiteral(" HAREKET_TURU, BORC, ALACAK)"),
                              QStringLiteral("VALUES (:cari, :tarih, :vade, :belge, :aciklama, :tur, :borc, :alacak)")})
        .text(QStringLiteral("cari"), QString::fromUtf8(h.cari))
        .date(QStringLiteral("tarih"), gun(h.gun))
        .date(QStringLiteral("vade"), gun(h.vade))
        .text(QStringLiteral("belge"), fatura ? QStringLiteral("F%1").arg(belge, 14, 10, QLatin1Char('0'))
                                              : QStringLiteral("T%1").arg(belge, 14, 10, QLatin1Char('0')))
        .text(QStringLiteral("aciklama"), QString::fromUtf8(h.aciklama))
        .text(QStringLiteral("tur"), QString::fromUtf8(h.tur))
        .real(QStringLiteral("borc"), h.borc)
        .real(QStringLiteral("alacak"), h.alacak)
        .execute();
  }
}

// Each list holds parts that have not come yet and one that has, so that the watch-list
// check offers something.
void takipListeleri(Connection &db, ParcaSecici &gelmeyen, ParcaSecici &gelen, DemoRastgele &r) {
  if (!bos(db, QStringLiteral("tb_stoktakiplistesi")))
    return;
  const struct {
    const char *cari;
    int gelmeyen, gelen;
  } listeler[] = {{"BAYI01", 2, 1}, {"BAYI02", 1, 1}, {"BAYI04", 2, 0}};
  // Per customer, parts that have not come are added before those that have. The counts 2+1, 1+1
  // and 2+0 take at most five parts from gelmeyen and two from gelen. The lambda skips a draw when
  // its selector is empty, so a list can hold fewer parts than asked, and each quantity is koli
  // times r.aralik(1, 5).
  for (const auto &l : listeler) {
    auto ekle = [&](ParcaSecici &secici) {
      if (secici.bosMu())
        return;
      const Parca p = secici.sec();
      Statement(db, QStringLiteral("INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR) "
                                   "VALUES (:cari, :stok, :miktar)"))
          .text(QStringLiteral("cari"), QString::fromUtf8(l.cari))
          .text(QStringLiteral("stok"), p.kod)
          .real(QStringLiteral("miktar"), p.koli * r.aralik(1, 5))
          .execute();
    };
    for (int i = 0; i < l.gelmeyen; ++i)
      ekle(gelmeyen);
    for (int i = 0; i < l.gelen; ++i)
      ekle(gelen);
  }
}

// The demo's ERP orders were written without the ERP's numbering: the series counter must
// start after the highest of them, or the first order posted would get a number in use.
// Also mends a demo database filled before the counter was kept.
void erpSeriSayaci(Connection &db) {
  const QString seri = QStringLiteral("A");
  // Reads the largest number after the leading A among the orders. With the three headers above
  // this is 3, and with no matching order COALESCE gives 0.
  const qint64 enBuyuk =
      Statement(db, QStringLiteral("SELECT COALESCE(MAX(CAST(SUBSTR(FATIRS_NO, 2) AS INTEGER)), 0) AS N "
                                   "FROM TBLSIPAMAS WHERE FATIRS_NO LIKE 'A%'"))
          .open()
          .first()
          .integer(QStringLiteral("N"));
  // Creates the A series at 0 only when it is missing, so the UPDATE below always finds a row.
  Statement(db, QStringLiteral("INSERT INTO TBLBELGESERI (SERI, SAYAC) SELECT :seri, 0 "
                               "WHERE NOT EXISTS (SELECT 1 FROM TBLBELGESERI WHERE SERI = :seri)"))
      .text(QStringLiteral("seri"), seri)
      .execute();
  // Raises the counter only when it is below the highest number found, so a counter already past
  // it is left as it is.
  Statement(db, QStringLiteral("UPDATE TBLBELGESERI SET SAYAC = :sayac WHERE SERI = :seri AND SAYAC < :sayac"))
      .text(QStringLiteral("seri"), seri)
      .integer(QStringLiteral("sayac"), enBuyuk)
      .execute();
}

} // namespace

// Order matters here. The counter runs after the orders it reads, and the watch-list selectors use
// the same generator after the baskets. Skipping an earlier step because its table is already
// filled changes which parts the later steps draw.
void doldur(Connection &db) {
  DemoRastgele r(Tohum);
  perakendeMusteri(db);
  sevkTipleri(db);
  ParcaSecici stokta(parcalar(db, QStringLiteral("1VAR"), QStringLiteral("2KRT")), r);
  sepetler(db, stokta, r);
  erpSiparisleri(db, stokta);
  erpSeriSayaci(db);
  cariHareketler(db);
  ParcaSecici gelmeyen(parcalar(db, QStringLiteral("5YOK"), QStringLiteral("3YOL")), r);
  ParcaSecici gelen(parcalar(db, QStringLiteral("4SU"), QStringLiteral("3ARA")), r);
  takipListeleri(db, gelmeyen, gelen, r);
}

} // namespace SepetUretici
