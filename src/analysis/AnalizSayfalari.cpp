/*
 * Builds the analysis lists of the stock, salesman and sales-support pages. Each list is a
 * TfrmAnalizListesi added as a tab and given its columns, its input boxes and a command that reads
 * those boxes when run and calls an AnalizListeleri query. Some commands return std::nullopt
 * instead of querying, before login or on a refused date range. Shared column sets and input-box
 * helpers keep related lists alike, and a small event filter runs work whenever a widget is shown.
 * That filter refreshes one stock list and fills the salesman pick lists on first display. Each
 * page function returns its lists in the order they were added as tabs.
 */
#include "analysis/AnalizSayfalari.h"

#include "analysis/AnalizListeleri.h"
#include "analysis/ListeGrafigi.h"
#include "analysis/TfrmAnalizListesi.h"
#include "catalogue/StokDurumu.h"
#include "config/TProperties.h"
#include "core/Saat.h"
#include "session/TProgramUser.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>

namespace {
using B = HucreBicimi;

// A cell value of exactly "1" shows the picture icon; any other value, empty included, gives an
// empty icon.
HucreSimgesi resimHucresi(const QString &deger) {
  return deger == QLatin1String("1") ? HucreSimgesi{ResimSimgesi, QStringLiteral("Resim")} : HucreSimgesi{};
}

// Column order is fixed: picture, code, name, the optional manufacturer code, stock status, brand,
// vehicle brand when FAracMarka is set, then list price. Only the "Bugün Giren Ürünler" list
// passes ureticiKodu true.
QVector<ListeKolonu> stokKolonlari(const TProperties &ayarlar, bool ureticiKodu) {
  QVector<ListeKolonu> k{
      {QStringLiteral("IMG"), QStringLiteral("IMG"), QStringLiteral("Resim"), B::Simge, 40, &resimHucresi},
      {QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("stok_adi"), QStringLiteral("stok_adi"), QStringLiteral("Ürün Adı"), B::Metin, 220},
  };
  if (ureticiKodu)
    k.append({QStringLiteral("uretici_kodu"), QStringLiteral("uretici_kodu"), QStringLiteral("Orjinal Kodu"), B::Metin,
              110});
  k.append({QStringLiteral("stok_durum"), QStringLiteral("stok_durum"), QStringLiteral("Stok Durum"), B::Simge, 70,
            &StokDurumHucresi});
  k.append({QStringLiteral("marka"), QStringLiteral("marka"), QStringLiteral("Marka"), B::Metin, 90});
  if (ayarlar.FAracMarka)
    k.append({QStringLiteral("arac_marka"), QStringLiteral("arac_marka"), QStringLiteral("Araç"), B::Metin, 120});
  k.append({QStringLiteral("LISTE_FIAT"), QStringLiteral("LISTE_FIAT"), QStringLiteral("Liste Fiyatı "), B::Tutar, 90});
  return k;
}

QVector<ListeKolonu> markaKolonlari() {
  return {{QStringLiteral("marka"), QStringLiteral("marka"), QStringLiteral("MARKA"), B::Metin, 150},
          {QStringLiteral("satis_tutari"), QStringLiteral("satis_tutari"), QStringLiteral("SATIŞ TUTARI"), B::Tutar,
           120}};
}

QVector<ListeKolonu> primKolonlari() {
  return {{QStringLiteral("TIPI"), QStringLiteral("TIPI"), QStringLiteral("Tipi"), B::Metin, 100},
          {QStringLiteral("BELGE_NO"), QStringLiteral("BELGE_NO"), QStringLiteral("Belge No"), B::Metin, 100},
          {QStringLiteral("TARIH"), QStringLiteral("TARIH"), QStringLiteral("Tarih"), B::Tarih, 100},
          {QStringLiteral("CARI_KOD"), QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kod"), B::Metin, 100},
          {QStringLiteral("CARI_ISIM"), QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), B::Metin, 250},
          {QStringLiteral("ACIKLAMA"), QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), B::Metin, 150},
          {QStringLiteral("TUTAR"), QStringLiteral("TUTAR"), QStringLiteral("Tutar"), B::Tutar, 100},
          {QStringLiteral("PRIM"), QStringLiteral("PRIM"), QStringLiteral("Prim"), B::Tutar, 100}};
}

// The two shipment lists share their columns except for three. hazir adds "durumu" before the
// quantities, the other list adds "stok_satsipmik" after KALANMIK, and the remaining-amount
// caption differs. The totals built in SatisDestekSayfasi follow the same split.
QVector<ListeKolonu> sevkKolonlari(bool hazir) {
  QVector<ListeKolonu> k{
      {QStringLiteral("kod1"), QStringLiteral("kod1"), QStringLiteral("Bölge"), B::Metin, 70},
      {QStringLiteral("PLASIYER_KODU"), QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), B::Metin, 70},
      {QStringLiteral("cari_isim"), QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), B::Metin, 180},
      {QStringLiteral("fisno"), QStringLiteral("fisno"), QStringLiteral("Siparis No"), B::Metin, 110},
      {QStringLiteral("tarih"), QStringLiteral("tarih"), QStringLiteral("Tarih"), B::Tarih, 80},
      {QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 100},
      {QStringLiteral("stok_adi"), QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), B::Metin, 180},
      {QStringLiteral("GRUP_KODU"), QStringLiteral("GRUP_KODU"), QStringLiteral("Grup Kodu"), B::Metin, 70},
      {QStringLiteral("KOD_1"), QStringLiteral("KOD_1"), QStringLiteral("Kod 1"), B::Metin, 60},
      {QStringLiteral("KOD_2"), QStringLiteral("KOD_2"), QStringLiteral("Kod 2"), B::Metin, 60},
      {QStringLiteral("KOD_3"), QStringLiteral("KOD_3"), QStringLiteral("Kod 3"), B::Metin, 60},
  };
  if (hazir)
    k.append({QStringLiteral("durumu"), QStringLiteral("durumu"), QStringLiteral("Durumu"), B::Metin, 70});
  k.append({QStringLiteral("miktar"), QStringLiteral("miktar"), QStringLiteral("Sipariş Miktarı"), B::Tam, 80});
  k.append({QStringLiteral("TESLIMMIK"), QStringLiteral("TESLIMMIK"), QStringLiteral("Sevk Edilen"), B::Tam, 80});
  k.append({QStringLiteral("KALANMIK"), QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), B::Tam, 80});
  if (!hazir)
    k.append({QStringLiteral("stok_satsipmik"), QStringLiteral("stok_satsipmik"), QStringLiteral("Satıcı Siparişi"),
              B::Tam, 80});
  k.append({QStringLiteral("kalantutar"), QStringLiteral("kalantutar"),
            hazir ? QStringLiteral("Kalan Tutar") : QStringLiteral("Kalan Sip. Tutarı"), B::Tutar, 100});
  return k;
}

// The label and box are parented to the list, so Qt deletes them with it. The label is added
// before the box so the pair reads left to right in the list's input row.
QDateEdit *tarihKutusu(const QString &etiket, const QDate &tarih, TfrmAnalizListesi *liste) {
  auto *kutu = new QDateEdit(tarih, liste);
  kutu->setCalendarPopup(true);
  kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  liste->girdiler()->addWidget(new QLabel(etiket, liste));
  liste->girdiler()->addWidget(kutu);
  return kutu;
}

// Each item's data is its month number, 1 to 12, which the commands read back with
// currentData().toInt(). ay picks the initial item by index ay - 1, so ay 1 selects Ocak and 12
// selects Aralık.
QComboBox *ayKutusu(const QString &etiket, int ay, TfrmAnalizListesi *liste) {
  static const char *const Aylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                      "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
  auto *kutu = new QComboBox(liste);
  for (int i = 0; i < 12; ++i)
    kutu->addItem(QString::fromUtf8(Aylar[i]), i + 1);
  kutu->setCurrentIndex(ay - 1);
  liste->girdiler()->addWidget(new QLabel(etiket, liste));
  liste->girdiler()->addWidget(kutu);
  return kutu;
}

// Values are held to 1 through 3650 days; QSpinBox clamps a starting value outside that range.
QSpinBox *gunKutusu(const QString &etiket, int gun, TfrmAnalizListesi *liste) {
  auto *kutu = new QSpinBox(liste);
  kutu->setRange(1, 3650);
  kutu->setValue(gun);
  liste->girdiler()->addWidget(new QLabel(etiket, liste));
  liste->girdiler()->addWidget(kutu);
  return kutu;
}

// Runs a piece of work every time a page comes up.
class Gosterildiginde : public QObject {
public:
  // The filter is owned by sahip but watches sayfa. When sahip is destroyed the filter goes with
  // it, and Qt removes it from the page.
  Gosterildiginde(QWidget *sayfa, std::function<void()> is, QObject *sahip) : QObject(sahip), is_(std::move(is)) {
    sayfa->installEventFilter(this);
  }
  // This runs on every Show event, not just the first. The event is then passed on, so the page
  // still handles it normally.
  bool eventFilter(QObject *nesne, QEvent *olay) override {
    if (olay->type() == QEvent::Show)
      is_();
    return QObject::eventFilter(nesne, olay);
  }

private:
  std::function<void()> is_;
};

// The salesmen of the customer master with their names, read the first time the list is
// shown (the pages are built before the login), after "Tümü": every salesman, the list's
// choice until the user picks one.
QComboBox *plasiyerKutusu(Connection &db, TfrmAnalizListesi *liste) {
  auto *kutu = new QComboBox(liste);
  kutu->setObjectName(QStringLiteral("cmbPlasiyer"));
  kutu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // "Tümü" carries a null QString as its data; the commands pass it on as an empty code, which the
  // query binds as NULL.
  kutu->addItem(QStringLiteral("Tümü"), QString());
  liste->girdiler()->addWidget(new QLabel(QStringLiteral("Plasiyer Kodu"), liste));
  liste->girdiler()->addWidget(kutu);
  // The filter is owned by the combo box and watches the list. The okundu flag, kept in the
  // mutable lambda, limits the database read to the first show, and later shows do nothing.
  new Gosterildiginde(
      liste,
      [&db, kutu, okundu = false]() mutable {
        if (okundu)
          return;
        for (const AnalizListeleri::PlasiyerSecenegi &p : AnalizListeleri::Plasiyerler(db))
          kutu->addItem(AnalizListeleri::PlasiyerMetni(p), p.kod);
        okundu = true;
      },
      kutu);
  return kutu;
}

// Adds the list to the tab widget under its window title and returns it, so a list can be created
// and placed in one expression.
TfrmAnalizListesi *ekle(QTabWidget *sayfa, TfrmAnalizListesi *liste) {
  sayfa->addTab(liste, liste->windowTitle());
  return liste;
}
// The lists of the salesman page, one each.
TfrmAnalizListesi *hareketsizStok(QTabWidget *sayfa, const AnalizBaglami &b) {
  auto *hareketsiz = ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Hareketsiz Stok"), QStringLiteral("Hareketsiz"),
                                                       stokKolonlari(b.ayarlar, false), sayfa));
  QSpinBox *gun1 = gunKutusu(QStringLiteral("Belirtilen gün içinde hareketsiz stok"), 30, hareketsiz);
  // The command reads the day box when it runs, so the user's current value is used. Before login
  // it yields no result.
  hareketsiz->setKomut(QStringLiteral("Getir"), [b, gun1]() -> std::optional<ResultSet> {
    if (!b.bayraklar.girisYapildi)
      return std::nullopt;
    return AnalizListeleri::HareketsizStok(b.db, b.kullanici.CariKodu, gun1->value());
  });
  hareketsiz->StokIslemleriniAc();
  return hareketsiz;
}

TfrmAnalizListesi *fiyatiDegisen(QTabWidget *sayfa, const AnalizBaglami &b) {
  auto *degisen =
      ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Fiyatı Değişen Ürünler"), QStringLiteral("FiyatiDegisen"),
                                        stokKolonlari(b.ayarlar, false), sayfa));
  QSpinBox *gun2 = gunKutusu(QStringLiteral("Belirtilen Gün içinde Fiyatı değişenler"), 10, degisen);
  // The day box is read at run time; its default is 10 days.
  degisen->setKomut(QStringLiteral("Getir"), [b, gun2]() -> std::optional<ResultSet> {
    return AnalizListeleri::FiyatiDegisen(b.db, b.kullanici.CariKodu, gun2->value());
  });
  degisen->StokIslemleriniAc();
  return degisen;
}

TfrmAnalizListesi *plasiyerMarka(QTabWidget *sayfa, const AnalizBaglami &b) {
  auto *marka = ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Marka Satış Analizi"), QStringLiteral("PlsMarka"),
                                                  markaKolonlari(), sayfa));
  // The month boxes start at January and December, so the default covers the whole year.
  QComboBox *ilk = ayKutusu(QStringLiteral("Başlangıç"), 1, marka);
  QComboBox *son = ayKutusu(QStringLiteral("Bitiş"), 12, marka);
  marka->setKomut(QStringLiteral("Getir"), [b, ilk, son]() -> std::optional<ResultSet> {
    // The salesman is the user's own restriction code; an empty code lists every salesman.
    return AnalizListeleri::PlsMarkaAnaliz(b.db, AnalizListeleri::PlasiyerKisiti(b.kullanici),
                                           ilk->currentData().toInt(), son->currentData().toInt());
  });
  marka->setToplamlar({{QStringLiteral("satis_tutari"), true}});
  marka->setBekleme(b.bekleme);
  ListeGrafigi::GrupGrafigi(marka, QStringLiteral("Markalara Göre Satış"), QStringLiteral("marka"),
                            QStringLiteral("satis_tutari"));
  return marka;
}

TfrmAnalizListesi *siparisAnalizi(QTabWidget *sayfa, const AnalizBaglami &b) {
  auto *siparis = ekle(
      sayfa,
      new TfrmAnalizListesi(
          QStringLiteral("Plasiyer Sipariş Analiz"), QStringLiteral("SiparisAnaliz"),
          {{QStringLiteral("KOD1"), QStringLiteral("KOD1"), QStringLiteral("Bölge"), B::Metin, 80},
           {QStringLiteral("siparis_no"), QStringLiteral("siparis_no"), QStringLiteral("Siparis No"), B::Tam, 70},
           {QStringLiteral("cari_kod"), QStringLiteral("cari_kod"), QStringLiteral("Cari Kod"), B::Metin, 80},
           {QStringLiteral("cari_isim"), QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), B::Metin, 180},
           {QStringLiteral("tarih"), QStringLiteral("tarih"), QStringLiteral("Tarih"), B::Tarih, 80},
           {QStringLiteral("SEVKTIPI"), QStringLiteral("SEVKTIPI"), QStringLiteral("Sevk Tipi"), B::Metin, 90},
           {QStringLiteral("SEVKFIRMA"), QStringLiteral("SEVKFIRMA"), QStringLiteral("Sevk Firma"), B::Metin, 90},
           {QStringLiteral("entegre_no"), QStringLiteral("entegre_no"), QStringLiteral("Entegre No"), B::Metin, 90},
           {QStringLiteral("onaylanmis"), QStringLiteral("onaylanmis"), QStringLiteral("Onaylanmışmı?"), B::Metin, 60},
           {QStringLiteral("plasiyermi"), QStringLiteral("plasiyermi"), QStringLiteral("Plasiyermi?"), B::Metin, 60},
           {QStringLiteral("plasiyer_kodu"), QStringLiteral("plasiyer_kodu"), QStringLiteral("Plasiyer Kodu"), B::Metin,
            70},
           {QStringLiteral("genel_toplam"), QStringLiteral("genel_toplam"), QStringLiteral("Genel Toplam"), B::Tutar,
            90},
           {QStringLiteral("siparis_not"), QStringLiteral("siparis_not"), QStringLiteral("Mesaj"), B::Metin, 150},
           {QStringLiteral("siparis_yanit"), QStringLiteral("siparis_yanit"), QStringLiteral("Yanıt"), B::Metin, 150}},
          sayfa));
  // Both dates default to today, so the first run covers a single day.
  QDateEdit *sipIlk = tarihKutusu(QStringLiteral("Başlangıç"), Saat::bugun(), siparis);
  QDateEdit *sipSon = tarihKutusu(QStringLiteral("Bitiş"), Saat::bugun(), siparis);
  siparis->setKomut(QStringLiteral("Getir"), [b, sipIlk, sipSon]() -> std::optional<ResultSet> {
    // The query's rows pass through SevkTipleriniYaz before the list gets them, so "Sevk Tipi"
    // shows words instead of the codes N and A.
    return AnalizListeleri::SevkTipleriniYaz(
        AnalizListeleri::SiparisAnaliz(b.db, AnalizListeleri::PlasiyerKisiti(b.kullanici), sipIlk->date(),
                                       sipSon->date()));
  });
  siparis->setFiltre();
  siparis->setToplamlar({{QStringLiteral("siparis_no"), false, true}, {QStringLiteral("genel_toplam"), true}});
  ListeGrafigi::AylikGrafik(siparis, QStringLiteral("Aylık Sipariş Tutarı"), QStringLiteral("tarih"),
                            QStringLiteral("genel_toplam"));
  // The detail query reads the same salesman restriction and date boxes as the master query, so
  // both cover the same orders. siparis_no is the column given to link them.
  siparis->setDetay(
      {{QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
       {QStringLiteral("stok_adi"), QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), B::Metin, 200},
       {QStringLiteral("miktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), B::Tam, 70},
       {QStringLiteral("stok_durum"), QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"), B::Simge, 70,
        &StokDurumHucresi},
       {QStringLiteral("net_fiat"), QStringLiteral("net_fiat"), QStringLiteral("Net Fiyat"), B::Tutar, 80},
       {QStringLiteral("nettutar"), QStringLiteral("nettutar"), QStringLiteral("Net Tutar"), B::Tutar, 90},
       {QStringLiteral("kdvnettutar"), QStringLiteral("kdvnettutar"), QStringLiteral("Kdv Dahil Net Tutar "), B::Tutar,
        100}},
      QStringLiteral("siparis_no"), [b, sipIlk, sipSon]() -> std::optional<ResultSet> {
        return AnalizListeleri::SiparisAnalizDetay(b.db, AnalizListeleri::PlasiyerKisiti(b.kullanici), sipIlk->date(),
                                                   sipSon->date());
      });
  return siparis;
}

TfrmAnalizListesi *primHesabi(QTabWidget *sayfa, const AnalizBaglami &b) {
  auto *prim = ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Plasiyer Prim Hesabı"), QStringLiteral("PlasiyerPrim"),
                                                 primKolonlari(), sayfa));
  // The default range runs from January 1 to December 31 of the current year, taken from
  // Saat::bugun().
  QDateEdit *primIlk = tarihKutusu(QStringLiteral("Başlangıç"), QDate(Saat::bugun().year(), 1, 1), prim);
  QDateEdit *primSon = tarihKutusu(QStringLiteral("Bitiş"), QDate(Saat::bugun().year(), 12, 31), prim);
  // Before login this command yields no result.
  prim->setKomut(QStringLiteral("Getir"), [b, primIlk, primSon]() -> std::optional<ResultSet> {
    if (!b.bayraklar.girisYapildi)
      return std::nullopt;
    return AnalizListeleri::PlasiyerPrim(b.db, AnalizListeleri::PlasiyerKisiti(b.kullanici), primIlk->date(),
                                         primSon->date());
  });
  prim->setToplamlar({{QStringLiteral("TUTAR"), true}, {QStringLiteral("PRIM"), true}});
  ListeGrafigi::AylikGrafik(prim, QStringLiteral("Aylık Satış ve Prim Tutarı"), QStringLiteral("TARIH"),
                            QStringLiteral("TUTAR"));
  return prim;
}

// The month boxes again default to the whole year, January to December.
TfrmAnalizListesi *tahsilatAnalizi(QTabWidget *sayfa, const AnalizBaglami &b) {
  auto *odeme =
      ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Tahsilat ve İade Analizi"), QStringLiteral("PlsOdeme"),
                                        {{QStringLiteral("ISLEM"), QStringLiteral("ISLEM"),
                                          QStringLiteral("Tahsilat ve İadenin Toplam satışa Oranı"), B::Metin, 250},
                                         {QStringLiteral("MIKTAR"), QStringLiteral("MIKTAR"), QStringLiteral("Yüzde"),
                                          B::Tutar, 90}},
                                        sayfa));
  QComboBox *odemeIlk = ayKutusu(QStringLiteral("Başlangıç"), 1, odeme);
  QComboBox *odemeSon = ayKutusu(QStringLiteral("Bitiş"), 12, odeme);
  odeme->setKomut(QStringLiteral("Getir"), [b, odemeIlk, odemeSon]() -> std::optional<ResultSet> {
    // The collection kinds come back as codes in the ISLEM column, and OdemeTurleriniYaz rewrites
    // them as words, matching the column name case-insensitively.
    return AnalizListeleri::OdemeTurleriniYaz(
        AnalizListeleri::PlsOdemeAnalizi(b.db, AnalizListeleri::PlasiyerKisiti(b.kullanici),
                                         odemeIlk->currentData().toInt(), odemeSon->currentData().toInt()));
  });
  return odeme;
}

TfrmAnalizListesi *onlineMusteri(QTabWidget *sayfa, const AnalizBaglami &b) {
  auto *online = ekle(
      sayfa,
      new TfrmAnalizListesi(
          QStringLiteral("Online Müşteri"), QStringLiteral("OnlineMusteri"),
          {{QStringLiteral("cari_kod"), QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), B::Metin, 90},
           {QStringLiteral("cari_isim"), QStringLiteral("cari_isim"), QStringLiteral("Cari Adı"), B::Metin, 200},
           {QStringLiteral("UIP"), QStringLiteral("UIP"), QStringLiteral("İp Adresi"), B::Metin, 100},
           {QStringLiteral("UTERM"), QStringLiteral("UTERM"), QStringLiteral("Terminal"), B::Tam, 60},
           {QStringLiteral("UVERSIYON"), QStringLiteral("UVERSIYON"), QStringLiteral("Versiyon"), B::Metin, 70},
           {QStringLiteral("SORGU_SAYISI"), QStringLiteral("SORGU_SAYISI"), QStringLiteral("Sorgu Adedi"), B::Tam, 70},
           {QStringLiteral("AKTIF_SURE"), QStringLiteral("AKTIF_SURE"), QStringLiteral("Aktif Sure (dk)"), B::Tam, 80},
           {QStringLiteral("UTIME"), QStringLiteral("UTIME"), QStringLiteral("Bağlantı Başlangıcı"), B::TarihSaat, 120},
           {QStringLiteral("PERIOD"), QStringLiteral("PERIOD"), QStringLiteral("Süre"), B::Metin, 60}},
          sayfa));
  online->setKomut(QStringLiteral("Yenile"), [b]() -> std::optional<ResultSet> {
    // The brand is read from the settings each time the command runs, together with the user's
    // salesman restriction.
    return AnalizListeleri::OnlineMusteri(b.db, AnalizListeleri::PlasiyerKisiti(b.kullanici), b.ayarlar.FCompanyBr);
  });
  online->setToplamlar({{QStringLiteral("cari_kod"), false, true}});
  return online;
}
} // namespace

QVector<TfrmAnalizListesi *> AnalizSayfalari::StokSayfasi(QTabWidget *sayfa, const AnalizBaglami &b) {
  // This is the only list built with the manufacturer code column.
  auto *giren = ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Bugün Giren Ürünler"), QStringLiteral("BugunGiren"),
                                                  stokKolonlari(b.ayarlar, true), sayfa));
  QDateEdit *ilk = tarihKutusu(QStringLiteral("Başlangıç Tarihi"), Saat::bugun(), giren);
  QDateEdit *son = tarihKutusu(QStringLiteral("Bitiş Tarihi"), Saat::bugun(), giren);
  // A range of more than ten days is refused with a message and yields no result. Both dates are
  // read when the command runs.
  giren->setKomut(QStringLiteral("Getir"), [b, ilk, son]() -> std::optional<ResultSet> {
    if (!AnalizListeleri::BugunGirenAraligiUygun(ilk->date(), son->date(), b.dialogs))
      return std::nullopt;
    return AnalizListeleri::BugunGiren(b.db, b.kullanici.CariKodu, ilk->date(), son->date());
  });
  giren->StokIslemleriniAc();
  // The filter watches the whole stock tab widget and is owned by this list. Every time the stock
  // page is shown, the list is fetched again with its current dates, range check included.
  new Gosterildiginde(sayfa, [giren] { giren->Getir(); }, giren);

  auto *coksatan = ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("En Çok Satan Ürünler"), QStringLiteral("CokSatan"),
                                                     stokKolonlari(b.ayarlar, false), sayfa));
  coksatan->setKomut(QStringLiteral("Getir"), [b]() -> std::optional<ResultSet> {
    // Before login this command yields no result.
    if (!b.bayraklar.girisYapildi)
      return std::nullopt;
    return AnalizListeleri::CokSatan(b.db, b.kullanici.CariKodu);
  });
  coksatan->StokIslemleriniAc();

  auto *marka = ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Marka Satış Analizi"), QStringLiteral("CariMarka"),
                                                  markaKolonlari(), sayfa));
  marka->setKomut(QStringLiteral("Getir"), [b]() -> std::optional<ResultSet> {
    return AnalizListeleri::CariMarkaAnaliz(b.db, b.kullanici.CariKodu);
  });
  marka->setToplamlar({{QStringLiteral("satis_tutari"), true}});
  marka->setBekleme(b.bekleme);
  ListeGrafigi::GrupGrafigi(marka, QStringLiteral("Markalara Göre Satış"), QStringLiteral("marka"),
                            QStringLiteral("satis_tutari"));
  // Detail rows are linked through the MARKA column. The detail query takes only the customer
  // code, so it fetches every brand's rows at once.
  marka->setDetay({{QStringLiteral("STOK_KODU"), QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), B::Metin,
                    110},
                   {QStringLiteral("STOK_ADI"), QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), B::Metin, 220},
                   {QStringLiteral("MIKTAR"), QStringLiteral("MIKTAR"), QStringLiteral("Toplam Miktar"), B::Tam, 90}},
                  QStringLiteral("MARKA"), [b]() -> std::optional<ResultSet> {
                    return AnalizListeleri::CariMarkaAnalizDetay(b.db, b.kullanici.CariKodu);
                  });
  return {giren, coksatan, marka};
}

QVector<TfrmAnalizListesi *> AnalizSayfalari::PlasiyerSayfasi(QTabWidget *sayfa, const AnalizBaglami &b) {
  // A braced list is evaluated left to right, so the lists are built and added as tabs in this
  // order, the same order as the returned vector.
  return {hareketsizStok(sayfa, b), fiyatiDegisen(sayfa, b),   plasiyerMarka(sayfa, b), siparisAnalizi(sayfa, b),
          primHesabi(sayfa, b),     tahsilatAnalizi(sayfa, b), onlineMusteri(sayfa, b)};
}

QVector<TfrmAnalizListesi *> AnalizSayfalari::SatisDestekSayfasi(QTabWidget *sayfa, const AnalizBaglami &b) {
  auto *kritik = ekle(
      sayfa,
      new TfrmAnalizListesi(
          QStringLiteral("Kritik Stok Raporu"), QStringLiteral("KritikStok"),
          {{QStringLiteral("STOK_KODU"), QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), B::Metin, 110},
           {QStringLiteral("STOK_ADI"), QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), B::Metin, 200},
           {QStringLiteral("MARKA"), QStringLiteral("MARKA"), QStringLiteral("Marka"), B::Metin, 90},
           {QStringLiteral("KOD_2"), QStringLiteral("KOD_2"), QStringLiteral("Kod 2"), B::Metin, 60},
           {QStringLiteral("KOD_3"), QStringLiteral("KOD_3"), QStringLiteral("Kod 3"), B::Metin, 60},
           {QStringLiteral("GIRIS_MIK"), QStringLiteral("GIRIS_MIK"), QStringLiteral("Giriş Mik."), B::Tam, 70},
           {QStringLiteral("CIKIS_MIK"), QStringLiteral("CIKIS_MIK"), QStringLiteral("Çıkış Mik."), B::Tam, 70},
           {QStringLiteral("STOK_BAKIYE"), QStringLiteral("STOK_BAKIYE"), QStringLiteral("Stok Bakiye"), B::Tam, 70},
           {QStringLiteral("asgari_stok"), QStringLiteral("asgari_stok"), QStringLiteral("Asgari Miktar"), B::Tam, 70},
           {QStringLiteral("AZAMI_STOK"), QStringLiteral("AZAMI_STOK"), QStringLiteral("Azami Miktar"), B::Tam, 70},
           {QStringLiteral("STOK_MUSSIPMIK"), QStringLiteral("STOK_MUSSIPMIK"), QStringLiteral("Müşteri Sipariş"),
            B::Tam, 70},
           {QStringLiteral("stok_satsipmik"), QStringLiteral("stok_satsipmik"), QStringLiteral("Satıcı Sipariş"),
            B::Tam, 70},
           {QStringLiteral("SATIS_FIAT1"), QStringLiteral("SATIS_FIAT1"), QStringLiteral("Liste Fiyatı"), B::Tutar, 80},
           {QStringLiteral("SATIS_FIAT2"), QStringLiteral("SATIS_FIAT2"), QStringLiteral("Kampanya Fiyat"), B::Tutar,
            80},
           {QStringLiteral("ALIS_FIAT1"), QStringLiteral("ALIS_FIAT1"), QStringLiteral("Alış Fiyatı 1"), B::Tutar, 80},
           {QStringLiteral("ALIS_FIAT2"), QStringLiteral("ALIS_FIAT2"), QStringLiteral("Alış Fiyatı 2"), B::Tutar, 80}},
          sayfa));
  // The critical stock report takes no parameters, so its command is a plain refresh.
  kritik->setKomut(QStringLiteral("Yenile"),
                   [b]() -> std::optional<ResultSet> { return AnalizListeleri::KritikStok(b.db); });

  auto *marka = ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Marka Satiş Analizi"), QStringLiteral("TumPlsMarka"),
                                                  markaKolonlari(), sayfa));
  // The salesman box is added first, so it sits before the two month boxes in the input row.
  QComboBox *plasiyer = plasiyerKutusu(b.db, marka);
  QComboBox *ilk = ayKutusu(QStringLiteral("Başlangıç"), 1, marka);
  QComboBox *son = ayKutusu(QStringLiteral("Bitiş"), 12, marka);
  // "Tümü" (no code) lists every salesman's sales.
  marka->setKomut(QStringLiteral("Getir"), [b, plasiyer, ilk, son]() -> std::optional<ResultSet> {
    // The chosen item's data is the salesman code, or a null string for "Tümü". toString turns
    // that into an empty code, which the query binds as NULL.
    return AnalizListeleri::PlsMarkaAnaliz(b.db, plasiyer->currentData().toString(), ilk->currentData().toInt(),
                                           son->currentData().toInt());
  });
  marka->setToplamlar({{QStringLiteral("satis_tutari"), true}});
  ListeGrafigi::GrupGrafigi(marka, QStringLiteral("Markalara Göre Satış"), QStringLiteral("marka"),
                            QStringLiteral("satis_tutari"));

  QVector<TfrmAnalizListesi *> listeler{kritik, marka};
  // Builds both shipment lists in one loop. hazir is captured by value, so each list's command
  // calls its own procedure.
  for (const bool hazir : {true, false}) {
    auto *sevk =
        ekle(sayfa, new TfrmAnalizListesi(hazir ? QStringLiteral("Sevke Hazır") : QStringLiteral("Sevk Edilemeyen"),
                                          hazir ? QStringLiteral("SevkeHazir") : QStringLiteral("SevkEdilemeyen"),
                                          sevkKolonlari(hazir), sayfa));
    sevk->setKomut(QStringLiteral("Yenile"), [b, hazir]() -> std::optional<ResultSet> {
      if (!b.bayraklar.girisYapildi)
        return std::nullopt;
      return hazir ? AnalizListeleri::SevkeHazir(b.db) : AnalizListeleri::SevkEdilemeyen(b.db);
    });
    // These totals follow the columns from sevkKolonlari: stok_satsipmik is totalled only for the
    // undeliverable list, the only one with that column.
    QVector<AnalizToplami> toplamlar{{QStringLiteral("miktar"), false},
                                     {QStringLiteral("TESLIMMIK"), false},
                                     {QStringLiteral("KALANMIK"), false}};
    if (!hazir)
      toplamlar.append({QStringLiteral("stok_satsipmik"), false});
    toplamlar.append({QStringLiteral("kalantutar"), true});
    sevk->setToplamlar(toplamlar);
    listeler.append(sevk);
  }

  auto *tumPrim = ekle(sayfa, new TfrmAnalizListesi(QStringLiteral("Tüm Plasiyer Prim Hesabı"),
                                                    QStringLiteral("TumPlasiyerPrim"), primKolonlari(), sayfa));
  // Unlike the salesman page's bonus list, this one lets the user choose any salesman or all of
  // them instead of using the login's restriction.
  QComboBox *primPlasiyer = plasiyerKutusu(b.db, tumPrim);
  QDateEdit *primIlk = tarihKutusu(QStringLiteral("Başlangıç"), QDate(Saat::bugun().year(), 1, 1), tumPrim);
  QDateEdit *primSon = tarihKutusu(QStringLiteral("Bitiş"), QDate(Saat::bugun().year(), 12, 31), tumPrim);
  tumPrim->setKomut(QStringLiteral("Getir"), [b, primPlasiyer, primIlk, primSon]() -> std::optional<ResultSet> {
    if (!b.bayraklar.girisYapildi)
      return std::nullopt;
    return AnalizListeleri::PlasiyerPrim(b.db, primPlasiyer->currentData().toString(), primIlk->date(),
                                         primSon->date());
  });
  tumPrim->setToplamlar({{QStringLiteral("TUTAR"), true}, {QStringLiteral("PRIM"), true}});
  listeler.append(tumPrim);
  // The returned order is the tab order: critical stock, brand analysis, ready for shipment,
  // undeliverable, then the all-salesman bonus list.
  return listeler;
}
