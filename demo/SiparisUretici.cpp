/*
 * Writes the demo's placed orders straight into the order tables and, for the approved one, the
 * matching ERP documents. doldur walks a fixed list of Siparis rows. For each one, satirlar picks
 * a slice of parts the customer is priced for, and siparisYaz writes the header and lines with
 * totals from the shared money rule. For a state E order, erpBelgesi then marks it transferred and
 * writes the ERP header and lines under a document number derived from the order number. Header
 * and ERP totals both come from toplamlar, so the two documents carry the same figures. Every date
 * is an offset from today.
 */
#include "demo/SiparisUretici.h"

#include "core/Saat.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "rules/Para.h"

#include <QCryptographicHash>
#include <QVector>

namespace SiparisUretici {

namespace {

// One order line: part code, quantity, list (gross) unit price, VAT rate and the six line discount
// rates. tutar packs them for the money rule, and net gives the unit price after the line
// discounts, as computed by birimNet.
struct Satir {
  QString stok;
  double miktar, brut, kdv;
  std::array<double, 6> isk;
  TutarSatiri tutar() const { return {miktar, brut, isk, kdv}; }
  double net() const { return birimNet(tutar()).toDouble(); }
};

// One demo order: the customer code, how many days before today it was placed, and which slice of
// the priced part list to use (offset and count). It also holds the three general discount rates,
// the state flags written as they stand into onaylanmis, muhasebe_onay and kilitli, and the
// customer's note.
struct Siparis {
  const char *cari;
  int gunOnce;
  int ilkParca, parcaSayisi;
  GenelIskontolar genel;
  const char *onaylanmis, *muhasebeOnay, *kilitli;
  const char *not_;
};

// Today shifted by fark days. The orders pass negative offsets, so gun(-20) is twenty days ago;
// zaman puts a clock time on that day.
QDate gun(int fark) { return Saat::bugun().addDays(fark); }
QDateTime zaman(int fark, QTime saat) { return QDateTime(gun(fark), saat); }

// Parts the customer is priced for and that are in stock, in the catalogue's
// order.
QVector<Satir> satirlar(Connection &db, const Siparis &s) {
  // Keeps only parts with both a sale and a purchase price that are shown on the web and are in
  // one of the two stock states. They are ordered by stock id, so LIMIT and OFFSET give the same
  // slice on each run.
  const ResultSet sonuc = Statement(db, QStringList{QStringLiteral("SELECT v.STOK_KODU, v.LISTE_FIAT, v.ORAN1, "
                                                                   "v.ORAN2, v.ORAN3, v.ORAN4,"),
                                                    QStringLiteral(" v.ORAN5, v.ORAN6, v.KDV_ORANI, k.br1_payda"),
                                                    QStringLiteral("FROM tb_stoksabit k JOIN VW_SATIS v ON "
                                                                   "v.STOK_KODU = k.stok_kodu"),
                                                    QStringLiteral("WHERE v.CARI_KOD = :cari AND k.satis_fiat1 > 0 "
                                                                   "AND k.alis_fiat1 > 0"),
                                                    QStringLiteral("  AND k.webde_goster = 'E' AND k.stok_durum IN "
                                                                   "('1VAR', '2KRT')"),
                                                    QStringLiteral("ORDER BY k.stok_id LIMIT :adet OFFSET :atla")})
                              .text(QStringLiteral("cari"), QString::fromUtf8(s.cari))
                              .integer(QStringLiteral("adet"), s.parcaSayisi)
                              .integer(QStringLiteral("atla"), s.ilkParca)
                              .open();
  QVector<Satir> liste;
  for (int i = 0; i < sonuc.size(); ++i) {
    const Row r = sonuc.row(i);
    // Quantity is the pack divisor (at least 1) times the line's position. With br1_payda 12 the
    // third line (i = 2) orders 36, and a divisor of 0 or less gives 1, 2, 3 for successive lines.
    Satir satir{r.text(QStringLiteral("STOK_KODU")),
                double(qMax<qint64>(1, r.integer(QStringLiteral("br1_payda"))) * (i + 1)),
                r.real(QStringLiteral("LISTE_FIAT")),
                r.real(QStringLiteral("KDV_ORANI")),
                {}};
    // The six discount columns ORAN1 to ORAN6 go to isk[0] to isk[5] in order.
    for (int k = 0; k < 6; ++k)
      satir.isk[k] = r.real(QStringLiteral("ORAN%1").arg(k + 1));
    liste.append(satir);
  }
  return liste;
}

// The totals the order window computes: the money rule over the lines.
BelgeToplami toplamlar(const QVector<Satir> &liste, const GenelIskontolar &genel) {
  // Both the order header and the ERP header take their totals from here, so the two documents
  // agree.
  QVector<TutarSatiri> tutarlar;
  for (const Satir &s : liste)
    tutarlar.append(s.tutar());
  return belgeToplami(tutarlar, genel);
}

// The lock password is stored as the 64-character lowercase hex of its SHA-256 digest, not as
// typed.
QString kilitSifresi(const char *sifre) {
  return QString::fromLatin1(QCryptographicHash::hash(sifre, QCryptographicHash::Sha256).toHex());
}

// Writes the order header with totals from toplamlar, then one detail row per line, and returns
// the order number the database assigns through RETURNING. The header time is the order day at
// 10:15, and the shipment and payment fields are fixed values.
qint64 siparisYaz(Connection &db, const Siparis &s, const QVector<Satir> &liste) {
  const BelgeToplami t = toplamlar(liste, s.genel);
  const QString cari = QString::fromUtf8(s.cari);
  const bool kilitli = qstrcmp(s.kilitli, "E") == 0;
  // The approver is MERKEZ when accounting approved or the state is anything but H. So an H order
  // with muhasebeOnay E carries it, and an H order without it leaves it empty. The lock password,
  // reason and locker are filled only when kilitli is E, and the error text only for state X.
  const qint64 no =
      Statement(db, QStringList{QStringLiteral("INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, "
                                               "kayit_tarih, tarih, plasiyermi,"),
                                QStringLiteral(" GONDERENID, terminal_no, siparis_not, brut_toplam, "
                                               "iskonto, kdv, genel_toplam,"),
                                QStringLiteral(" genel_isk1o, genel_isk2o, genel_isk3o, genel_isk1t, "
                                               "genel_isk2t, genel_isk3t,"),
                                QStringLiteral(" SEVKTIPI, SEVKFIRMA, ODEMESEKLI, onaylanmis, "
                                               "onaylayan, muhasebe_onay, kilitli,"),
                                QStringLiteral(" kilit_sifre, kilit_aciklama, kilit_kullanici, HATAACK)"),
                                QStringLiteral("VALUES (:cari, :cari, :kayit, :tarih, 'H', :cari, 1, "
                                               ":not, :brut, :iskonto, :kdv,"),
                                QStringLiteral(" :toplam, :g1, :g2, :g3, :t1, :t2, :t3, 'N', 'ARAS "
                                               "KARGO', 'CARİ HESAP', :durum,"),
                                QStringLiteral(" :onaylayan, :muhasebe, :kilitli, :sifre, :sebep, "
                                               ":kilitleyen, :hata)"),
                                QStringLiteral("RETURNING siparis_no AS no")})
          .text(QStringLiteral("cari"), cari)
          .dateTime(QStringLiteral("kayit"), zaman(-s.gunOnce, QTime(10, 15)))
          .date(QStringLiteral("tarih"), gun(-s.gunOnce))
          .text(QStringLiteral("not"), QString::fromUtf8(s.not_))
          .real(QStringLiteral("brut"), t.brut.tl())
          .real(QStringLiteral("iskonto"), t.iskonto().tl())
          .real(QStringLiteral("kdv"), t.kdv.tl())
          .real(QStringLiteral("toplam"), t.genelToplam().tl())
          .real(QStringLiteral("g1"), s.genel[0])
          .real(QStringLiteral("g2"), s.genel[1])
          .real(QStringLiteral("g3"), s.genel[2])
          .real(QStringLiteral("t1"), t.genelIskontolar[0].tl())
          .real(QStringLiteral("t2"), t.genelIskontolar[1].tl())
          .real(QStringLiteral("t3"), t.genelIskontolar[2].tl())
          .text(QStringLiteral("durum"), QString::fromUtf8(s.onaylanmis))
          .text(QStringLiteral("onaylayan"), qstrcmp(s.muhasebeOnay, "E") == 0 || qstrcmp(s.onaylanmis, "H") != 0
                                                 ? QStringLiteral("MERKEZ")
                                                 : QString())
          .text(QStringLiteral("muhasebe"), QString::fromUtf8(s.muhasebeOnay))
          .text(QStringLiteral("kilitli"), QString::fromUtf8(s.kilitli))
          .text(QStringLiteral("sifre"), kilitli ? kilitSifresi("1234") : QString())
          .text(QStringLiteral("sebep"), kilitli ? QStringLiteral("Fiyatlar müşteriyle görüşülüyor") : QString())
          .text(QStringLiteral("kilitleyen"), kilitli ? QStringLiteral("MERKEZ") : QString())
          .text(QStringLiteral("hata"), qstrcmp(s.onaylanmis, "X") == 0
                                            ? QStringLiteral("Stok kartı depoda kapalı, sipariş belgesi kaydedilemedi")
                                            : QString())
          .open()
          .first()
          .integer(QStringLiteral("no"));
  // Each line repeats the header's registration time and general discount rates. The list price
  // column takes the same gross price as brutfiyat, and the customer code also fills the record
  // and sender columns.
  for (const Satir &satir : liste)
    Statement(db, QStringList{QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, "
                                             "kayit_tarih, stok_kodu, miktar,"),
                              QStringLiteral(" brutfiyat, netfiyat, kdv_orani, isk1, "
                                             "isk2, isk3, isk4, isk5, isk6,"),
                              QStringLiteral(" genel_isk1, genel_isk2, genel_isk3, "
                                             "liste_fiat, cari_kodu, kayit_id,"),
                              QStringLiteral(" gonderen_id, terminal_no)"),
                              QStringLiteral("VALUES (:no, :kayit, :stok, :miktar, "
                                             ":brut, :net, :kdv, :i1, :i2, :i3,"),
                              QStringLiteral(" :i4, :i5, :i6, :g1, :g2, :g3, :brut, "
                                             ":cari, :cari, :cari, 1)")})
        .integer(QStringLiteral("no"), no)
        .dateTime(QStringLiteral("kayit"), zaman(-s.gunOnce, QTime(10, 15)))
        .text(QStringLiteral("stok"), satir.stok)
        .real(QStringLiteral("miktar"), satir.miktar)
        .real(QStringLiteral("brut"), satir.brut)
        .real(QStringLiteral("net"), satir.net())
        .real(QStringLiteral("kdv"), satir.kdv)
        .real(QStringLiteral("i1"), satir.isk[0])
        .real(QStringLiteral("i2"), satir.isk[1])
        .real(QStringLiteral("i3"), satir.isk[2])
        .real(QStringLiteral("i4"), satir.isk[3])
        .real(QStringLiteral("i5"), satir.isk[4])
        .real(QStringLiteral("i6"), satir.isk[5])
        .real(QStringLiteral("g1"), s.genel[0])
        .real(QStringLiteral("g2"), s.genel[1])
        .real(QStringLiteral("g3"), s.genel[2])
        .text(QStringLiteral("cari"), QString::fromUtf8(s.cari))
        .execute();
  // erpBelgesi keys both its update and its document number on this number.
  return no;
}

// The posted order as the ERP keeps it, under a series no user types, so that a posting
// from the program never meets its number: its header names this system's order number,
// its lines are open and nothing of them has been delivered yet.
void erpBelgesi(Connection &db, qint64 no, const Siparis &s, const QVector<Satir> &liste) {
  // Document number: DMO plus the order number zero-padded to twelve digits, so order 42 becomes
  // DMO000000000042 and each order number gives a distinct one.
  const QString belge = QStringLiteral("DMO%1").arg(no, 12, 10, QLatin1Char('0'));
  const QString cari = QString::fromUtf8(s.cari);
  const BelgeToplami t = toplamlar(liste, s.genel);
  // Marks the order transferred and sets the reply text. The approval time is the day after the
  // order at 09:30, so an order from 20 days back shows approval 19 days back.
  Statement(db, QStringList{QStringLiteral("UPDATE tb_siparis SET entegre = 'E', "
                                           "entegre_no = :belge, aktaran = 'MERKEZ',"),
                            QStringLiteral(" onay_tarih = :zaman, siparis_yanit = :yanit "
                                           "WHERE siparis_no = :no")})
      .text(QStringLiteral("belge"), belge)
      .dateTime(QStringLiteral("zaman"), zaman(-s.gunOnce + 1, QTime(9, 30)))
      .text(QStringLiteral("yanit"), QStringLiteral("Siparişiniz yarın kargoya verilecektir."))
      .integer(QStringLiteral("no"), no)
      .execute();
  // ERP header. The order number goes into ACIKLAMA as text, which is how the ERP document points
  // back to this system's order; its date is also the day after the order.
  Statement(db, QStringList{QStringLiteral("INSERT INTO TBLSIPAMAS (SUBE_KODU, "
                                           "FTIRSIP, FATIRS_NO, CARI_KODU, TARIH,"),
                            QStringLiteral(" SIPARIS_TEST, TIPI, PLA_KODU, ACIKLAMA, "
                                           "BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM,"),
                            QStringLiteral(" GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, GEN_ISK1T, GEN_ISK2T, GEN_ISK3T)"),
                            QStringLiteral("VALUES (0, '6', :belge, :cari, :tarih, "
                                           ":tarih, 2, 'P01', :no, :brut, :isk,"),
                            QStringLiteral(" :kdv, :toplam, :g1, :g2, :g3, :t1, :t2, :t3)")})
      .text(QStringLiteral("belge"), belge)
      .text(QStringLiteral("cari"), cari)
      .date(QStringLiteral("tarih"), gun(-s.gunOnce + 1))
      .text(QStringLiteral("no"), QString::number(no))
      .real(QStringLiteral("brut"), t.brut.tl())
      // The ERP keeps the line discounts here and the general ones apart.
      .real(QStringLiteral("isk"), t.satirIskonto.tl())
      .real(QStringLiteral("kdv"), t.kdv.tl())
      .real(QStringLiteral("toplam"), t.genelToplam().tl())
      .real(QStringLiteral("g1"), s.genel[0])
      .real(QStringLiteral("g2"), s.genel[1])
      .real(QStringLiteral("g3"), s.genel[2])
      .real(QStringLiteral("t1"), t.genelIskontolar[0].tl())
      .real(QStringLiteral("t2"), t.genelIskontolar[1].tl())
      .real(QStringLiteral("t3"), t.genelIskontolar[2].tl())
      .execute();
  // ERP line sequence numbers start at 1 and follow the order's line order.
  int sira = 0;
  for (const Satir &satir : liste)
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO TBLSIPATRA (SUBE_KODU, STHAR_FTIRSIP, "
                                         "FISNO, STRA_SIPKONT,"),
                          QStringLiteral(" STOK_KODU, STHAR_TARIH, STHAR_TESTAR, "
                                         "STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"),
                          QStringLiteral(" STHAR_GCMIK2, STHAR_BF, STHAR_NF, STHAR_KDV, "
                                         "STHAR_SATISK, STHAR_SATISK2,"),
                          QStringLiteral(" STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6,"),
                          QStringLiteral(" DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, PLASIYER_KODU)"),
                          QStringLiteral("VALUES (0, '6', :belge, :sira, :stok, :tarih, "
                                         ":tarih, 'C', 'H', :miktar,"),
                          QStringLiteral(" :miktar, :brut, :net, :kdv, :isk1, :isk2, :isk3, :isk4, :isk5, :isk6, 1, "
                                         ":cari, :cari, 'P01')")})
        .text(QStringLiteral("belge"), belge)
        .integer(QStringLiteral("sira"), ++sira)
        .text(QStringLiteral("stok"), satir.stok)
        .date(QStringLiteral("tarih"), gun(-s.gunOnce + 1))
        .real(QStringLiteral("miktar"), satir.miktar)
        .real(QStringLiteral("brut"), satir.brut)
        .real(QStringLiteral("net"), satir.net())
        .real(QStringLiteral("kdv"), satir.kdv)
        .real(QStringLiteral("isk1"), satir.isk[0] / 100000)
        .real(QStringLiteral("isk2"), satir.isk[1])
        .real(QStringLiteral("isk3"), satir.isk[2])
        .real(QStringLiteral("isk4"), satir.isk[3])
        .real(QStringLiteral("isk5"), satir.isk[4])
        .real(QStringLiteral("isk6"), satir.isk[5])
        .text(QStringLiteral("cari"), cari)
        .execute();
}

} // namespace

// Writes nothing if tb_siparis already holds any row, so a rerun neither duplicates nor tops up
// the orders.
void doldur(Connection &db) {
  if (Statement(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM tb_siparis) AS dolu"))
          .open()
          .first()
          .integer(QStringLiteral("dolu")) != 0)
    return;
  // The offsets 40 to 90 are ten apart and each order takes at most three parts. So two orders of
  // the same customer never share a part of its priced list.
  const Siparis siparisler[] = {
      {"BAYI06", 20, 40, 3, {0, 0, 0}, "E", "E", "H", "Faturayı kargoya ekleyin"},
      {"BAYI06", 6, 50, 2, {0, 0, 0}, "X", "H", "H", ""},
      {"BAYI07", 4, 60, 2, {0, 0, 0}, "S", "H", "H", "Yanlış girildi"},
      {"BAYI07", 2, 70, 2, {5, 0, 0}, "H", "E", "H", "Çarşamba teslim"},
      {"BAYI08", 1, 80, 3, {0, 0, 0}, "H", "H", "E", ""},
      {"BAYI06", 0, 90, 3, {10, 5, 0}, "H", "H", "H", "Acele olursa sevinirim"},
  };
  for (const Siparis &s : siparisler) {
    // A customer with no more priced parts than the offset gets an empty list, and that order is
    // skipped rather than written without lines.
    const QVector<Satir> liste = satirlar(db, s);
    if (liste.isEmpty())
      continue;
    const qint64 no = siparisYaz(db, s, liste);
    // Only orders in state E get the transfer marks and the ERP documents.
    if (qstrcmp(s.onaylanmis, "E") == 0)
      erpBelgesi(db, no, s, liste);
  }
}

} // namespace SiparisUretici
