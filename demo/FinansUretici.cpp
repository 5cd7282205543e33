/*
 * Adds the demo's financial data: the customers' tax and region fields, two years of settled
 * invoices and payments with matching ERP invoice records, cheques and notes, card payment
 * receipts and bank accounts. cariBilgileri runs on every call but only changes customers whose
 * region is still empty. Each other step runs only while its table is empty. eskiHareketler and
 * faturalar share one generator and one guard, TBLFATUEK, because the invoices are built from the
 * debit movements the first one writes.
 */
#include "demo/FinansUretici.h"

#include "core/Saat.h"
#include "db/Statement.h"
#include "demo/DemoRastgele.h"
#include "rules/Para.h"

#include <cmath>

namespace {

// Seed of this file's generator. The old movements' dates and amounts, and the invoices' lines,
// parts and parcel details, all follow from it.
constexpr std::uint32_t Tohum = 5512026;

bool bos(Connection &db, const QString &tablo) {
  return Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM ") + tablo)
             .open()
             .first()
             .integer(QStringLiteral("adet")) == 0;
}

// Rounds an amount to kuruş, two decimals, with std::nearbyint in the current rounding mode;
// 1000.004 becomes 1000.00.
double kurus(double tutar) { return std::nearbyint(tutar * 100) / 100; }

// Gives each customer, in code order, a tax office and a region that each cycle through three
// values, a ten-digit tax number and payment terms of 30, 60 or 90 days. The bolge = '' condition
// leaves customers that already have a region untouched. Index 0 gets Marmara, İkitelli,
// 4810000000 and 30 days; index 1 gets Ege, Bornova, 4810007919 and 60 days.
void cariBilgileri(Connection &db) {
  const QStringList bolgeler{QStringLiteral("Marmara"), QStringLiteral("Ege"), QStringLiteral("İç Anadolu")};
  const QStringList daireler{QStringLiteral("İkitelli"), QStringLiteral("Bornova"), QStringLiteral("Ulus")};
  const ResultSet cariler = Statement(db, QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod")).open();
  for (int i = 0; i < cariler.size(); ++i)
    Statement(db, QStringLiteral("UPDATE tb_carisabit SET vergi_dairesi = :daire, vergi_no = :no, bolge = :bolge, "
                                 "vade_gunu = :vade WHERE cari_kod = :kod AND bolge = ''"))
        .text(QStringLiteral("daire"), daireler.at(i % daireler.size()))
        .text(QStringLiteral("no"), QStringLiteral("%1").arg(4810000000LL + i * 7919, 10, 10, QLatin1Char('0')))
        .text(QStringLiteral("bolge"), bolgeler.at(i % bolgeler.size()))
        .integer(QStringLiteral("vade"), 30 * (1 + i % 3))
        .text(QStringLiteral("kod"), cariler.row(i).text(QStringLiteral("cari_kod")))
        .execute();
}

// Settled business of the two years before the demo's open movements: an invoice each
// quarter and its payment a month later, so the statement of the previous year and the
// BA/BS list have something to show while every balance stays as it was.
void eskiHareketler(Connection &db, DemoRastgele &r) {
  const QDate bugun = Saat::bugun();
  int belge = 0;
  // Only these four customers get old movements. Each gets eight quarters, oldest first, and the
  // document counter runs on across all of them.
  for (const char *cari : {"BAYI01", "BAYI02", "BAYI04", "BAYI05"}) {
    for (int ceyrek = 8; ceyrek >= 1; --ceyrek) {
      // Quarter 8 lands 930 to 910 days back and quarter 1 lands 300 to 280 days back.
      const QDate tarih = bugun.addDays(-210 - ceyrek * 90 + r.aralik(0, 20));
      // The amount is drawn in kuruş, from 3000.00 to 12000.00.
      const double tutar = kurus(r.aralik(300000, 1200000) / 100.0);
      const QString no = QStringLiteral("E%1").arg(++belge, 14, 10, QLatin1Char('0'));
      // The invoice is a debit on its date and the payment is the same amount as a credit 30 days
      // later, so each pair nets to zero. Both rows take the invoice date plus 30 as due date. The
      // payment's number is the invoice's number with T in place of E.
      for (const auto &[gun, borc, alacak, tur, aciklama] :
           {std::tuple{0, tutar, 0.0, "B", "Satış faturası"}, std::tuple{30, 0.0, tutar, "H", "Havale ile tahsilat"}})
        Statement(db,
                  QStringList{QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO,"),
                              QStringLiteral(" ACIKLAMA, HAREKET_TURU, BORC, ALACAK)"),
                              QStringLiteral("VALUES (:cari, :tarih, :vade, :belge, :aciklama, :tur, :borc, :alacak)")})
            .text(QStringLiteral("cari"), QLatin1String(cari))
            .date(QStringLiteral("tarih"), tarih.addDays(gun))
            .date(QStringLiteral("vade"), tarih.addDays(30))
            .text(QStringLiteral("belge"), borc > 0 ? no : QStringLiteral("T") + no.mid(1))
            .text(QStringLiteral("aciklama"), QString::fromUtf8(aciklama))
            .text(QStringLiteral("tur"), QLatin1String(tur))
            .real(QStringLiteral("borc"), borc)
            .real(QStringLiteral("alacak"), alacak)
            .execute();
    }
  }
}

// One ERP sales invoice for every invoice movement: its grand total is the movement's
// debit, VAT at 18 %, two or three lines of demo parts, the first of them with a line
// discount.
void faturalar(Connection &db, DemoRastgele &r) {
  // Parts for the invoice lines. With no parts there is nothing to put on a line, so no invoice is
  // written.
  const ResultSet parcalar =
      Statement(db, QStringLiteral("SELECT stok_kodu FROM tb_stoksabit ORDER BY stok_kodu")).open();
  if (parcalar.isEmpty())
    return;
  // Read in insertion order, so the generator's draws follow the order of the movements.
  const ResultSet hareketler =
      Statement(db, QStringLiteral("SELECT CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, BORC FROM TBLCAHAR "
                                   "WHERE HAREKET_TURU = 'B' ORDER BY INC_KEY_NUMBER"))
          .open();
  for (int i = 0; i < hareketler.size(); ++i) {
    const Row h = hareketler.row(i);
    const QString cari = h.text(QStringLiteral("CARI_KOD"));
    const QString no = h.text(QStringLiteral("BELGE_NO"));
    const QDate tarih = h.dateTime(QStringLiteral("TARIH")).date();
    const double genel = h.real(QStringLiteral("BORC"));
    // Subtotal before 18 % VAT: a total of 1180.00 gives 1000.00, and the VAT written on the
    // header is then 180.00.
    const double ara = kurus(genel / 1.18);
    const int adet = r.aralik(2, 3);
    // The first line carries a 10 % discount (kept by the ERP as 0.0001); the lines'
    // net amounts add up to the subtotal, and the gross and discount totals are the lines'
    // by the money rule.
    double kalan = ara;
    Kurus brut;
    Kurus satirIskonto;
    for (int s = 1; s <= adet; ++s) {
      const double miktar = r.aralik(1, 6);
      // Each line but the last takes 20 to 40 % of the subtotal, and the last takes what remains,
      // so the lines always add up to it. With 1000.00, draws of 30 and 25 leave 450.00 for a
      // third line. Two earlier lines take at most 80 %, so the last line stays positive.
      const double net = s == adet ? kalan : kurus(ara * r.aralik(20, 40) / 100.0);
      kalan = kurus(kalan - net);
      const bool iskontolu = s == 1;
      // The unit price is not rounded, so quantity times unit price gives back the line's net.
      const double netFiyat = net / miktar;
      // The gross price is raised so that 10 % off it gives the net price: a net of 90.00 has a
      // gross of 100.00.
      const double brutFiyat = iskontolu ? netFiyat / 0.9 : netFiyat;
      const SatirTutari t = satirTutari({miktar, brutFiyat, {iskontolu ? 10.0 : 0, 0, 0, 0, 0, 0}, 18});
      brut += t.brut;
      satirIskonto += t.satirIskonto();
      // One stock line per invoice line, under the invoice's number and the line's position. The
      // part is drawn from all parts.
      Statement(db, QStringList{QStringLiteral("INSERT INTO TBLSTHAR (SUBE_KODU, STHAR_FTIRSIP, FISNO, SIRA,"),
                                QStringLiteral(" STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_BGTIP, STHAR_GCMIK,"),
                                QStringLiteral(" STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_CARIKOD)"),
                                QStringLiteral("VALUES (0, 1, :no, :sira, :stok, :tarih, 'C', 'F', :miktar, :bf, :nf,"),
                                QStringLiteral(" 18, :isk, :cari)")})
          .text(QStringLiteral("no"), no)
          .integer(QStringLiteral("sira"), s)
          .text(QStringLiteral("stok"),
                parcalar.row(r.aralik(0, parcalar.size() - 1)).text(QStringLiteral("stok_kodu")))
          .date(QStringLiteral("tarih"), tarih)
          .real(QStringLiteral("miktar"), miktar)
          .real(QStringLiteral("bf"), brutFiyat)
          .real(QStringLiteral("nf"), netFiyat)
          .real(QStringLiteral("isk"), iskontolu ? 0.0001 : 0)
          .text(QStringLiteral("cari"), cari)
          .execute();
    }
    // The invoice header. The gross and discount totals come from the lines, VAT is total minus
    // subtotal, and payment days count from the invoice date to the movement's due date, which is
    // 30 for the movements eskiHareketler writes.
    Statement(
        db,
        QStringList{QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI,"),
                    QStringLiteral(" KDV_DAHILMI, KOD1, ACIKLAMA, KOSULKODU, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT,"),
                    QStringLiteral(" KDV, GENELTOPLAM, ODEMEGUNU, ODEMETARIHI)"),
                    QStringLiteral("VALUES (0, 1, :no, :cari, :tarih, 2, 'H', 'B2B', 'B2B siparişi', '',"),
                    QStringLiteral(" :adet, :brut, :isk, :kdv, :genel, :gun, :odeme)")})
        .text(QStringLiteral("no"), no)
        .text(QStringLiteral("cari"), cari)
        .date(QStringLiteral("tarih"), tarih)
        .integer(QStringLiteral("adet"), adet)
        .real(QStringLiteral("brut"), brut.tl())
        .real(QStringLiteral("isk"), satirIskonto.tl())
        .real(QStringLiteral("kdv"), kurus(genel - ara))
        .real(QStringLiteral("genel"), genel)
        .integer(QStringLiteral("gun"), tarih.daysTo(h.dateTime(QStringLiteral("VADE_TARIHI")).date()))
        .dateTime(QStringLiteral("odeme"), h.dateTime(QStringLiteral("VADE_TARIHI")))
        .execute();
    // Extra invoice fields: a parcel count of 1 to 5 and a carrier drawn from three. This table
    // also serves as the guard that keeps these two steps from running again.
    Statement(db, QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2) "
                                 "VALUES (0, '1', :no, :cari, :koli, :kargo)"))
        .text(QStringLiteral("no"), no)
        .text(QStringLiteral("cari"), cari)
        .text(QStringLiteral("koli"), QString::number(r.aralik(1, 5)))
        .text(QStringLiteral("kargo"),
              r.sec({QStringLiteral("Yurtiçi Kargo"), QStringLiteral("Aras Kargo"), QStringLiteral("Firma aracı")}))
        .execute();
  }
}

// Fixed cheques and notes with due dates counted from today. Positive days lie ahead; the -20 one
// is already past due.
void cekSenetler(Connection &db) {
  const QDate bugun = Saat::bugun();
  const struct {
    const char *cari, *tip, *no;
    int vade;
    double tutar;
    const char *borclu, *bilgi, *seri, *durum;
  } evraklar[] = {
      {"BAYI01", "Çek", "0012345", 25, 1500.00, "Yıldız Oto", "Örnek Bankası Merkez", "A", "B"},
      {"BAYI01", "Senet", "S-0042", 55, 850.00, "Yıldız Oto", "İstanbul", "", "B"},
      {"BAYI05", "Çek", "0098765", 40, 4000.00, "Demir Otomotiv", "Örnek Bankası Bornova", "B", "B"},
      {"BAYI05", "Çek", "0098711", -20, 2000.00, "Demir Otomotiv", "Örnek Bankası Bornova", "B", "T"},
  };
  for (const auto &e : evraklar)
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, vade_tarih,"),
                          QStringLiteral(" asil_borclu, tutar, evrak_bilgi, serino, durum)"),
                          QStringLiteral("VALUES (:cari, :tip, :no, :vade, :borclu, :tutar, :bilgi, :seri, :durum)")})
        .text(QStringLiteral("cari"), QLatin1String(e.cari))
        .text(QStringLiteral("tip"), QString::fromUtf8(e.tip))
        .text(QStringLiteral("no"), QLatin1String(e.no))
        .date(QStringLiteral("vade"), bugun.addDays(e.vade))
        .text(QStringLiteral("borclu"), QString::fromUtf8(e.borclu))
        .real(QStringLiteral("tutar"), e.tutar)
        .text(QStringLiteral("bilgi"), QString::fromUtf8(e.bilgi))
        .text(QStringLiteral("seri"), QLatin1String(e.seri))
        .text(QStringLiteral("durum"), QLatin1String(e.durum))
        .execute();
}

// Fixed card receipts, each at 14:25 on a day before today.
void posMakbuzlari(Connection &db) {
  const QDate bugun = Saat::bugun();
  const struct {
    const char *cari;
    int gun, taksit;
    double tutar;
    const char *kisi, *kart, *onay, *islem, *ip;
  } makbuzlar[] = {
      {"BAYI01", -80, 1, 4200.00, "MEHMET YILDIZ", "4543 **** **** 1024", "512733", "PS2026000101", "85.105.12.40"},
      {"BAYI01", -5, 3, 1000.00, "MEHMET YILDIZ", "4543 **** **** 1024", "604511", "PS2026000188", "85.105.12.40"},
      {"BAYI05", -60, 6, 2000.00, "AYŞE DEMİR", "5400 **** **** 7788", "330981", "PS2026000142", "176.88.3.9"},
  };
  // The charged amount adds 1.5 % per instalment: 1000.00 in 3 gives 1045.00, and 2000.00 in 6
  // gives 2180.00.
  for (const auto &m : makbuzlar)
    Statement(db, QStringList{QStringLiteral("INSERT INTO tb_posmakbuz (cari_kod, islem_tarihi, banka_adi,"),
                              QStringLiteral(" taksit_sayisi, kart_uzerindeki_isim, kart_no, onay_kodu, islem_no,"),
                              QStringLiteral(" tutar, komisyonlu_tutar, ip_adres)"),
                              QStringLiteral("VALUES (:cari, :zaman, 'Örnek Bankası', :taksit, :kisi, :kart, :onay,"),
                              QStringLiteral(" :islem, :tutar, :komisyonlu, :ip)")})
        .text(QStringLiteral("cari"), QLatin1String(m.cari))
        .dateTime(QStringLiteral("zaman"), QDateTime(bugun.addDays(m.gun), QTime(14, 25)))
        .integer(QStringLiteral("taksit"), m.taksit)
        .text(QStringLiteral("kisi"), QString::fromUtf8(m.kisi))
        .text(QStringLiteral("kart"), QLatin1String(m.kart))
        .text(QStringLiteral("onay"), QLatin1String(m.onay))
        .text(QStringLiteral("islem"), QLatin1String(m.islem))
        .real(QStringLiteral("tutar"), m.tutar)
        .real(QStringLiteral("komisyonlu"), kurus(m.tutar * (1 + 0.015 * m.taksit)))
        .text(QStringLiteral("ip"), QLatin1String(m.ip))
        .execute();
}

// Fixed bank accounts, numbered 1 to 3 in list order.
void bankaHesaplari(Connection &db) {
  const struct {
    const char *banka, *sube, *hesap, *iban, *aciklama;
  } hesaplar[] = {
      {"Örnek Bankası", "İkitelli Şubesi", "6299-0012345", "TR12 0001 0012 3400 0006 2990 12", "TL hesabı"},
      {"Deneme Katılım Bankası", "Merkez Şubesi", "104-7788", "TR45 0020 5000 0001 0477 8800 01", "TL hesabı"},
      {"Örnek Bankası", "İkitelli Şubesi", "6299-0012346", "TR23 0001 0012 3400 0006 2990 13", "EURO hesabı"},
  };
  int sira = 0;
  for (const auto &h : hesaplar)
    Statement(db, QStringLiteral("INSERT INTO tb_bankahesap (sira, banka_adi, subesi, hesap_no, iban_no, aciklama) "
                                 "VALUES (:sira, :banka, :sube, :hesap, :iban, :aciklama)"))
        .integer(QStringLiteral("sira"), ++sira)
        .text(QStringLiteral("banka"), QString::fromUtf8(h.banka))
        .text(QStringLiteral("sube"), QString::fromUtf8(h.sube))
        .text(QStringLiteral("hesap"), QLatin1String(h.hesap))
        .text(QStringLiteral("iban"), QLatin1String(h.iban))
        .text(QStringLiteral("aciklama"), QString::fromUtf8(h.aciklama))
        .execute();
}

} // namespace

void FinansUretici::doldur(Connection &db) {
  // The generator is created on every call but is drawn on only by the invoice steps. Their data
  // therefore does not depend on the cheque, receipt and account steps.
  DemoRastgele r(Tohum);
  cariBilgileri(db);
  if (bos(db, QStringLiteral("TBLFATUEK"))) {
    eskiHareketler(db, r);
    faturalar(db, r);
  }
  if (bos(db, QStringLiteral("tb_ceksenet")))
    cekSenetler(db);
  if (bos(db, QStringLiteral("tb_posmakbuz")))
    posMakbuzlari(db);
  if (bos(db, QStringLiteral("tb_bankahesap")))
    bankaHesaplari(db);
}
