/*
 * Each helper writes one row into one ERP or POS table through a Statement: the SQL text has named
 * parameters, each parameter is bound by a chained typed call, and execute() runs the insert once.
 * Columns the caller does not pass get fixed literals. That gives every fixture customer the same
 * address and tax data, and every fixture cheque, card receipt and bank account the same remaining
 * details. An invoice header, its lines and its extra fields are separate rows, tied only by the
 * branch, kind, number and customer values the caller passes to each call. Nothing here checks
 * that they agree, or that the customer and stock rows exist.
 */
#include "finance/FinansFikstur.h"

#include "db/Statement.h"

// vade_gunu is fixed at 60 for every customer; plasiyer and bolge are bound as given and stay
// empty when the caller keeps the defaults.
void FinansFikstur::cari(Connection &db, const QString &kod, const QString &isim, const QString &plasiyer,
                         const QString &bolge) {
  Statement(db, QStringList{QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, adres1, il, ilce, tel1,"),
                            QStringLiteral(" plasiyer_kodu, bolge, vergi_dairesi, vergi_no, vade_gunu)"),
                            QStringLiteral("VALUES (:kod, :isim, 'Sanayi Sitesi 4. Blok', 'İSTANBUL', 'İKİTELLİ',"),
                            QStringLiteral(" '0212 555 00 00', :pls, :bolge, 'İkitelli', '1234567890', 60)")})
      .text(QStringLiteral("kod"), kod)
      .text(QStringLiteral("isim"), isim)
      .text(QStringLiteral("pls"), plasiyer)
      .text(QStringLiteral("bolge"), bolge)
      .execute();
}

// ACIKLAMA is chosen from the debit alone. Any positive borc gives the invoice text and anything
// else the collection text, so borc 0 with alacak 80 reads as a collection, and so does a row with
// both at zero. HAREKET_TURU is stored as passed; CariHesap::faturaHareketi counts only "B" and
// "C" as invoice kinds.
void FinansFikstur::hareket(Connection &db, const QString &cari, QDate tarih, QDate vade, const QString &belgeNo,
                            const QString &tur, double borc, double alacak) {
  Statement(db, QStringList{QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA,"),
                            QStringLiteral(" HAREKET_TURU, BORC, ALACAK)"),
                            QStringLiteral("VALUES (:cari, :tarih, :vade, :belge, :aciklama, :tur, :borc, :alacak)")})
      .text(QStringLiteral("cari"), cari)
      .date(QStringLiteral("tarih"), tarih)
      .date(QStringLiteral("vade"), vade)
      .text(QStringLiteral("belge"), belgeNo)
      .text(QStringLiteral("aciklama"), borc > 0 ? QStringLiteral("Satış faturası") : QStringLiteral("Tahsilat"))
      .text(QStringLiteral("tur"), tur)
      .real(QStringLiteral("borc"), borc)
      .real(QStringLiteral("alacak"), alacak)
      .execute();
}

void FinansFikstur::stok(Connection &db, const QString &kod, const QString &ad) {
  Statement(db, QStringLiteral("INSERT INTO tb_stoksabit (stok_kodu, stok_adi) VALUES (:kod, :ad)"))
      .text(QStringLiteral("kod"), kod)
      .text(QStringLiteral("ad"), ad)
      .execute();
}

// TIPI is always 2, KDV_DAHILMI always 'H' and FATKALEM_ADEDI always 3, however many lines are
// written later; the window test reads these as the "Açık" type and an unchecked VAT-included box.
// ODEMETARIHI is the invoice date plus 30 days at midnight, matching the fixed ODEMEGUNU of 30, so
// an invoice dated the 10th of a 31-day month is due on the 9th of the next.
void FinansFikstur::fatura(Connection &db, const Fatura &f) {
  Statement(db, QStringList{QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH,"),
                            QStringLiteral(" TIPI, KDV_DAHILMI, KOD1, ACIKLAMA, FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT,"),
                            QStringLiteral(" GEN_ISK1O, GEN_ISK1T, KDV, GENELTOPLAM, ODEMEGUNU, ODEMETARIHI)"),
                            QStringLiteral("VALUES (:sube, :ftirsip, :no, :cari, :tarih, 2, 'H', 'K1', 'Açıklama',"),
                            QStringLiteral(" 3, :brut, :satir, :oran, :isk, :kdv, :genel, 30, :odeme)")})
      .integer(QStringLiteral("sube"), f.sube)
      .integer(QStringLiteral("ftirsip"), f.ftirsip)
      .text(QStringLiteral("no"), f.no)
      .text(QStringLiteral("cari"), f.cari)
      .date(QStringLiteral("tarih"), f.tarih)
      .real(QStringLiteral("brut"), f.brut)
      .real(QStringLiteral("satir"), f.satirIskonto)
      .real(QStringLiteral("oran"), f.genIsk1Oran)
      .real(QStringLiteral("isk"), f.genIsk1)
      .real(QStringLiteral("kdv"), f.kdv)
      .real(QStringLiteral("genel"), f.genelToplam)
      .dateTime(QStringLiteral("odeme"), f.tarih.addDays(30).startOfDay())
      .execute();
}

// STHAR_SATISK stores isk1 unscaled, as the small fraction the invoice test passes (0.00025), and
// STHAR_KDV takes the struct's rate, 18 unless set. The gckod and bgtip pair is written as given;
// faturaSatirAnahtari maps kind 1 to "C"/"F" and kind 3 to "C"/"I", the pairs the invoice test
// uses.
void FinansFikstur::faturaSatiri(Connection &db, const FaturaSatiri &s) {
  Statement(db, QStringList{QStringLiteral("INSERT INTO TBLSTHAR (SUBE_KODU, STHAR_FTIRSIP, FISNO, SIRA, STOK_KODU,"),
                            QStringLiteral(" STHAR_GCKOD, STHAR_BGTIP, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK,"),
                            QStringLiteral(" STHAR_KDV, STHAR_CARIKOD)"),
                            QStringLiteral("VALUES (:sube, :ftirsip, :no, :sira, :stok, :gc, :bg, :miktar, :bf, :nf,"),
                            QStringLiteral(" :isk, :kdv, :cari)")})
      .integer(QStringLiteral("sube"), s.sube)
      .integer(QStringLiteral("ftirsip"), s.ftirsip)
      .text(QStringLiteral("no"), s.fisNo)
      .integer(QStringLiteral("sira"), s.sira)
      .text(QStringLiteral("stok"), s.stok)
      .text(QStringLiteral("gc"), s.gckod)
      .text(QStringLiteral("bg"), s.bgtip)
      .real(QStringLiteral("miktar"), s.miktar)
      .real(QStringLiteral("bf"), s.brutFiyat)
      .real(QStringLiteral("nf"), s.netFiyat)
      .real(QStringLiteral("isk"), s.isk1)
      .real(QStringLiteral("kdv"), s.kdv)
      .text(QStringLiteral("cari"), s.cari)
      .execute();
}

// FKOD is bound as text, so the integer kind is written as its decimal digits (1 as "1"); ACIK1
// holds the parcel count and ACIK2 the carrier.
void FinansFikstur::faturaEki(Connection &db, int sube, int ftirsip, const QString &no, const QString &cari,
                              const QString &koli, const QString &kargo) {
  Statement(db, QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2) "
                               "VALUES (:sube, :fkod, :no, :cari, :koli, :kargo)"))
      .integer(QStringLiteral("sube"), sube)
      .text(QStringLiteral("fkod"), QString::number(ftirsip))
      .text(QStringLiteral("no"), no)
      .text(QStringLiteral("cari"), cari)
      .text(QStringLiteral("koli"), koli)
      .text(QStringLiteral("kargo"), kargo)
      .execute();
}

// Debtor, bank text and serial are fixed; evrak_tipi and durum are stored as passed, with no check
// of allowed values.
void FinansFikstur::cekSenet(Connection &db, const QString &cari, const QString &tip, const QString &no, QDate vade,
                             double tutar, const QString &durum) {
  Statement(db, QStringList{QStringLiteral("INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, vade_tarih,"),
                            QStringLiteral(" asil_borclu, tutar, evrak_bilgi, serino, durum)"),
                            QStringLiteral("VALUES (:cari, :tip, :no, :vade, 'Borçlu', :tutar, 'Banka', 'A', :durum)")})
      .text(QStringLiteral("cari"), cari)
      .text(QStringLiteral("tip"), tip)
      .text(QStringLiteral("no"), no)
      .date(QStringLiteral("vade"), vade)
      .real(QStringLiteral("tutar"), tutar)
      .text(QStringLiteral("durum"), durum)
      .execute();
}

// komisyonlu_tutar is always 2 % above tutar, so 500 is stored with 510; holder name, masked card
// number, approval code and source address are the same on every receipt.
void FinansFikstur::posMakbuz(Connection &db, const QString &cari, const QDateTime &zaman, const QString &islemNo,
                              double tutar, int taksit) {
  Statement(db,
            QStringList{QStringLiteral("INSERT INTO tb_posmakbuz (cari_kod, islem_tarihi, banka_adi,"),
                        QStringLiteral(" taksit_sayisi, kart_uzerindeki_isim, kart_no, onay_kodu, islem_no, tutar,"),
                        QStringLiteral(" komisyonlu_tutar, ip_adres)"),
                        QStringLiteral("VALUES (:cari, :zaman, 'Örnek Bankası', :taksit, 'AHMET YILMAZ',"),
                        QStringLiteral(" '4543 **** **** 1234', '123456', :no, :tutar, :komisyonlu, '10.0.0.5')")})
      .text(QStringLiteral("cari"), cari)
      .dateTime(QStringLiteral("zaman"), zaman)
      .integer(QStringLiteral("taksit"), taksit)
      .text(QStringLiteral("no"), islemNo)
      .real(QStringLiteral("tutar"), tutar)
      .real(QStringLiteral("komisyonlu"), tutar * 1.02)
      .execute();
}

// Branch, account number and description are fixed; nothing here stops two calls with the same
// sira.
void FinansFikstur::bankaHesabi(Connection &db, int sira, const QString &banka, const QString &iban) {
  Statement(db, QStringLiteral("INSERT INTO tb_bankahesap (sira, banka_adi, subesi, hesap_no, iban_no, aciklama) "
                               "VALUES (:sira, :banka, 'Merkez', '123', :iban, 'TL')"))
      .integer(QStringLiteral("sira"), sira)
      .text(QStringLiteral("banka"), banka)
      .text(QStringLiteral("iban"), iban)
      .execute();
}
