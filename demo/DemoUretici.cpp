/*
 * Builds the whole demo database inside one transaction. The steps in this file write the settings
 * row, the salesmen and the customers, storing each login password as the digest the login
 * computes. The other generators then run in a fixed order, and later ones read rows that earlier
 * ones wrote, such as the customers and the catalogue's parts. Every step leaves a table alone
 * once it has rows. All random customer fields come from one DemoRastgele seeded with Tohum, so
 * they come out the same on every run.
 */
#include "demo/DemoUretici.h"

#include "config/Sifreleme.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "demo/AnalizUretici.h"
#include "demo/BakimUretici.h"
#include "demo/DemoRastgele.h"
#include "demo/ErpUretici.h"
#include "demo/FinansUretici.h"
#include "demo/IrsaliyeUretici.h"
#include "demo/KatalogUretici.h"
#include "demo/MesajUretici.h"
#include "demo/SepetUretici.h"
#include "demo/SiparisUretici.h"
#include "demo/TeklifUretici.h"

#include <QCryptographicHash>
#include <QStringList>

namespace {

// Seed of the customers' generator. Changing it changes the address, phone, province, district and
// name of every generated customer.
constexpr std::uint32_t Tohum = 20261213;

// The demo's login digests: MD5 of the Windows-1254 bytes in upper-case hexadecimal,
// as the login computes them.
QString ozet(const QString &sifre) {
  // The result is 32 upper-case hexadecimal characters. The same password always gives the same
  // text, so a stored value matches what the login computes.
  return QString::fromLatin1(QCryptographicHash::hash(AnsiBaytlar(sifre), QCryptographicHash::Md5).toHex().toUpper());
}

// Zero rows means the step still has to run.
bool bos(Connection &db, const QString &tablo) {
  return Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM ") + tablo)
             .open()
             .first()
             .integer(QStringLiteral("adet")) == 0;
}

// Writes the single settings row. Values that are not bound are fixed in the query text, where the
// ten trailing 'E' values fill the ten yes/no columns from SERIOTOGELSIN to USTBANNER.
void ayarlar(Connection &db) {
  if (!bos(db, QStringLiteral("tb_ayarlar")))
    return;
  // Every switch on, so that the demo shows everything the distributor can switch; only the
  // OEM web page stays off, as it would hide the demo's OEM catalogue.
  Statement(db,
            QStringList{QStringLiteral("INSERT INTO tb_ayarlar (teccat_adres, vtsunucu_dbase, WEBADRESI, SERINO,"),
                        QStringLiteral(" MESAJ_GOSSIK, VERSIYON, YAZIHIZI, SUBE_KODU, DEPO_KODU, ISK1NAME, ISK2NAME,"),
                        QStringLiteral(" ISK3NAME, ISK4NAME, ISK5NAME, ISK6NAME, KMPISKONTOSU, SANALPOS_ISACTIVE,"),
                        QStringLiteral(" SANALPOS_WEB_ADRES, CEPISKNAME, DOVIZ_ISVISIBLE, FATURA_KILIT, FATURA_MESAJ,"),
                        QStringLiteral(" TUM_KILIT, TUM_MESAJ, WEBOEM, BANNER_SURE, BANNER_TEKRAR, YAZI_TEKRAR,"),
                        QStringLiteral(" VADE_UYARI, VADE_ALTLIMIT, VADE_GECMISGUN, VADE_MESAJ, SERIOTOGELSIN,"),
                        QStringLiteral(" MUHASEBEONAY, YASLANDIRMACIKSIN, MUSTERIISIM, YURUYENYAZI, ALTBANNER,"),
                        QStringLiteral(" FIYATSEKMESI, MUADILGELSIN, SIPARIS_UYARISI, USTBANNER)"),
                        QStringLiteral("VALUES (:teccat, 'DEMOSIRKET', :web, 'A', 5, :versiyon, 120, 0, 1,"),
                        QStringLiteral(" 'İsk.1', 'İsk.2', 'İsk.3', 'İsk.4', 'İsk.5', 'Kmp.İsk', 'Kampanya', 1,"),
                        QStringLiteral(" :pos, 'Cep İsk.', 1, 1, :faturaMesaj, 1, :tumMesaj, 0, 8, 3, 2,"),
                        QStringLiteral(" 1, 1000, 30, :vadeMesaj, 'E', 'E', 'E', 'E', 'E', 'E', 'E', 'E', 'E', 'E')")})
      .text(QStringLiteral("teccat"), QStringLiteral("https://katalog.example.com/"))
      .text(QStringLiteral("web"), QStringLiteral("https://www.example.com/"))
      .text(QStringLiteral("versiyon"), QStringLiteral(B2B_VERSIYON))
      .text(QStringLiteral("pos"), QStringLiteral("https://pos.example.com/odeme"))
      .text(QStringLiteral("faturaMesaj"),
            QStringLiteral(
                "Vadesi geçmiş faturalarınız nedeniyle sipariş veremezsiniz. Lütfen muhasebe ile görüşünüz."))
      .text(QStringLiteral("tumMesaj"), QStringLiteral("Hesabınız kilitlidir. Lütfen satış temsilcinizle görüşünüz."))
      .text(QStringLiteral("vadeMesaj"),
            QStringLiteral("Vadesi geçmiş borcunuz bulunmaktadır. Lütfen ödemenizi yapınız."))
      .execute();
}

// One salesman row: login code, name, plain password (stored only as its digest), user type, the
// text stored in PLSKISIT, and the salesman code.
struct Plasiyer {
  const char *kod, *ad, *sifre;
  int tipi;
  const char *kisit, *plsKodu;
};

void plasiyerler(Connection &db) {
  if (!bos(db, QStringLiteral("tb_plasiyer")))
    return;
  // MERKEZ is the only type 2 user and the only one without a salesman code. Only PLS01 has
  // PLSKISIT text.
  const Plasiyer liste[] = {
      {"PLS01", "Ahmet Yılmaz", "plasiyer1", 1, " and plasiyer_kodu='P01'", "P01"},
      {"PLS02", "Mehmet Kaya", "plasiyer2", 1, "", "P02"},
      {"MERKEZ", "Ayşe Demir", "merkez", 2, "", ""},
      {"ESKI", "Hasan Çelik", "eski", 1, "", "P03"},
  };
  for (const Plasiyer &p : liste) {
    // ESKI is the one account written with aktif 'H'. Every row gets the same Kodla-encoded ERP
    // password.
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, plasiyer_adi, sifre, aktif,"),
                          QStringLiteral(" KULLANICITIPI, NETSISADI, NETSISFIFRE, PLSKISIT, PLSKODU)"),
                          QStringLiteral("VALUES (:kod, :ad, :sifre, :aktif, :tipi, 'NETSIS', :erp, :kisit, :pls)")})
        .text(QStringLiteral("kod"), QString::fromUtf8(p.kod))
        .text(QStringLiteral("ad"), QString::fromUtf8(p.ad))
        .text(QStringLiteral("sifre"), ozet(QString::fromUtf8(p.sifre)))
        .text(QStringLiteral("aktif"), qstrcmp(p.kod, "ESKI") == 0 ? QStringLiteral("H") : QStringLiteral("E"))
        .integer(QStringLiteral("tipi"), p.tipi)
        .text(QStringLiteral("erp"), Kodla(QStringLiteral("erp123")))
        .text(QStringLiteral("kisit"), QString::fromUtf8(p.kisit))
        .text(QStringLiteral("pls"), QString::fromUtf8(p.plsKodu))
        .execute();
  }
}

// Draw pools for the generated customers. A list's size enters each pick, so adding an entry
// changes the picks of every later customer.
const QStringList Iller = {QStringLiteral("İSTANBUL"),  QStringLiteral("ANKARA"), QStringLiteral("İZMİR"),
                           QStringLiteral("BURSA"),     QStringLiteral("KONYA"),  QStringLiteral("ŞANLIURFA"),
                           QStringLiteral("ESKİŞEHİR"), QStringLiteral("MUĞLA"),  QStringLiteral("ÇORUM")};
const QStringList Ilceler = {QStringLiteral("MERKEZ"),  QStringLiteral("SANAYİ"),  QStringLiteral("OSMANGAZİ"),
                             QStringLiteral("ÇANKAYA"), QStringLiteral("BORNOVA"), QStringLiteral("ÜMRANİYE")};
const QStringList IsimBaslari = {QStringLiteral("Yıldız"), QStringLiteral("Özgür"),   QStringLiteral("Güven"),
                                 QStringLiteral("Doğan"),  QStringLiteral("Çağdaş"),  QStringLiteral("Şahin"),
                                 QStringLiteral("Işık"),   QStringLiteral("Akın"),    QStringLiteral("Kartal"),
                                 QStringLiteral("Ege"),    QStringLiteral("Anadolu"), QStringLiteral("Marmara")};
const QStringList IsimSonlari = {QStringLiteral("Oto Yedek Parça Ltd. Şti."),
                                 QStringLiteral("Otomotiv San. ve Tic. A.Ş."), QStringLiteral("Oto Sanayi"),
                                 QStringLiteral("Motorlu Araçlar Ltd. Şti."),
                                 QStringLiteral("Oto Elektrik ve Yedek Parça")};

// Inserts one customer, with sira choosing the fixed fields. If sira % 3 == 0 the condition is
// BAYI, otherwise SERVIS. The risk group letter is A, B or C by sira % 3. Even sira goes to
// salesman P01, odd sira to P02. So sira 0 gives BAYI, Risk Grubu A and P01, and sira 1 gives
// SERVIS, B and P02.
void musteriEkle(Connection &db, const QString &kod, const QString &isim, const QString &durum, const QString &aktif,
                 const QStringList &sifreler, DemoRastgele &r, int sira) {
  // The province is each customer's first draw. Address, district and phone follow in the order of
  // the chained calls, which C++17 sequences left to right.
  const QString il = r.sec(Iller);
  Statement st(
      db, QStringList{QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, cari_durumu, kosul_kodu, adres1,"),
                      QStringLiteral(" il, ilce, tel1, KULL1S, plasiyer_kodu, b2b_aktif, sifre1, sifre2, sifre3,"),
                      QStringLiteral(" sifre4, sifre5)"),
                      QStringLiteral("VALUES (:kod, :isim, :durum, :kosul, :adres, :il, :ilce, :tel, :kull1s, :pls,"),
                      QStringLiteral(" :aktif, :s1, :s2, :s3, :s4, :s5)")});
  st.text(QStringLiteral("kod"), kod)
      .text(QStringLiteral("isim"), isim)
      .text(QStringLiteral("durum"), durum)
      .text(QStringLiteral("kosul"), sira % 3 == 0 ? QStringLiteral("BAYI") : QStringLiteral("SERVIS"))
      .text(QStringLiteral("adres"), QStringLiteral("%1. Sokak No:%2").arg(r.aralik(1, 120)).arg(r.aralik(1, 90)))
      .text(QStringLiteral("il"), il)
      .text(QStringLiteral("ilce"), r.sec(Ilceler))
      .text(QStringLiteral("tel"),
            QStringLiteral("0%1 %2 %3").arg(r.aralik(212, 488)).arg(r.aralik(200, 999)).arg(r.aralik(1000, 9999)))
      .text(QStringLiteral("kull1s"), QStringLiteral("Risk Grubu %1").arg(char('A' + sira % 3)))
      .text(QStringLiteral("pls"), sira % 2 == 0 ? QStringLiteral("P01") : QStringLiteral("P02"))
      .text(QStringLiteral("aktif"), aktif);
  // sifreler needs at least five entries; each is digested into one of sifre1 to sifre5.
  for (int t = 0; t < 5; ++t)
    st.text(QStringLiteral("s%1").arg(t + 1), ozet(sifreler.at(t)));
  st.execute();
}

// Writes BAYI01 to BAYI03 by hand, then BAYI04 to BAYI60. Every customer draws from the same
// generator in this order, so inserting a customer shifts the data of all that follow.
void musteriler(Connection &db) {
  if (!bos(db, QStringLiteral("tb_carisabit")))
    return;
  DemoRastgele r(Tohum);
  // BAYI01 gets a different password in each of the five slots. BAYI02 and the generated customers
  // repeat one password in all five.
  const QStringList terminalSifreleri = {QStringLiteral("demo1"), QStringLiteral("demo2"), QStringLiteral("demo3"),
                                         QStringLiteral("demo4"), QStringLiteral("demo5")};
  const QStringList ilkSifre(5, QStringLiteral("zqv"));
  const QStringList ortakSifre(5, QStringLiteral("1234"));
  musteriEkle(db, QStringLiteral("BAYI01"), QStringLiteral("Yıldız Oto Yedek Parça Ltd. Şti."), QStringLiteral("A"),
              QStringLiteral("E"), terminalSifreleri, r, 0);
  musteriEkle(db, QStringLiteral("BAYI02"), QStringLiteral("Özgür Otomotiv San. ve Tic. A.Ş."), QStringLiteral("A"),
              QStringLiteral("E"), ilkSifre, r, 1);
  // BAYI03 is the one hand-made customer written with b2b_aktif 'H'.
  musteriEkle(db, QStringLiteral("BAYI03"), QStringLiteral("Kapalı Hesap Oto Sanayi"), QStringLiteral("A"),
              QStringLiteral("H"), ortakSifre, r, 2);
  // Status is B for multiples of 11 (11, 22, 33, 44, 55), C for multiples of 13 (13, 26, 39, 52),
  // and A otherwise. No number below 143 is a multiple of both.
  for (int i = 4; i <= 60; ++i) {
    const QString durum = i % 11 == 0 ? QStringLiteral("B") : i % 13 == 0 ? QStringLiteral("C") : QStringLiteral("A");
    // The name takes its two draws before musteriEkle makes its own.
    const QString isim = r.sec(IsimBaslari) + QLatin1Char(' ') + r.sec(IsimSonlari);
    // Codes are zero-padded to two digits, as in BAYI04. The loop index also serves as sira.
    musteriEkle(db, QStringLiteral("BAYI%1").arg(i, 2, 10, QLatin1Char('0')), isim, durum, QStringLiteral("E"),
                ortakSifre, r, i);
  }
}

} // namespace

void DemoUretici::doldur(Connection &db, const Boyut &boyut) {
  // Each generator expects its caller to hold the transaction, and transactionIcinde opens it once
  // around all the steps.
  transactionIcinde(db, [&] {
    ayarlar(db);
    plasiyerler(db);
    musteriler(db);
    // The catalogue comes before the steps that read tb_stoksabit, such as the finance step's
    // invoice lines and the maintenance step's movements.
    KatalogUretici::doldur(db, boyut.parcaSayisi);
    SepetUretici::doldur(db);
    ErpUretici::doldur(db);
    SiparisUretici::doldur(db);
    IrsaliyeUretici::doldur(db);
    MesajUretici::doldur(db);
    TeklifUretici::doldur(db);
    AnalizUretici::doldur(db);
    FinansUretici::doldur(db);
    BakimUretici::doldur(db);
  });
}
