/*
 * Unit tests for the catalogue's logic that need no live search. They cover which criteria count
 * as a search, the summary text logged for a search, the parameters bound to the ap_Liste call,
 * which grid columns and discount panels the column switches show, the stock-state and other
 * icons, picture decoding by file extension, and the search model's colours, tooltips and row
 * reading. Each data-driven slot pairs a _data table with a slot that QFETCHes one row at a time.
 * Free helpers build a fully filled criteria set, encode small images in memory and flatten a
 * statement's bindings into a name-keyed map.
 */
#include "catalogue/AramaKriterleri.h"
#include "catalogue/KatalogArama.h"
#include "catalogue/KatalogKolonlari.h"
#include "catalogue/KolonAyarlari.h"
#include "catalogue/StokDurumu.h"
#include "catalogue/TAramaModeli.h"
#include "catalogue/TUrunBilgiPaneli.h"
#include "catalogue/Tamamlayici.h"
#include "catalogue/UrunResimleri.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "session/TProgramUser.h"
#include "support/ScriptedDialogs.h"
#include "ui/SvgSimge.h"

#include <QBuffer>
#include <QLineEdit>
#include <QTest>

// Lets AramaKriterleri be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(AramaKriterleri)

namespace {

// Fills every criterion, including the hidden equivalent and complementary ones, so one value
// reaches each branch of the summary and of the parameter mapping. The complementary value already
// has the quoted-list form that Tamamlayici::KodListesi produces.
AramaKriterleri TumKriterler() {
  AramaKriterleri k;
  k.hizliArama = QStringLiteral("BALATA");
  k.aracMarka = QStringLiteral("FORD");
  k.aracModel = QStringLiteral("FOCUS");
  k.stokDurumu = {true, QStringLiteral("S1"), QStringLiteral("Var")};
  k.tedarikci = QStringLiteral("KVB");
  k.anaGrup = {true, QStringLiteral("01"), QStringLiteral("FREN")};
  k.altGrup1 = {true, QStringLiteral("0101"), QStringLiteral("BALATA")};
  k.altGrup2 = {true, QStringLiteral("010101"), QStringLiteral("ÖN")};
  k.kampanya = true;
  k.yeni = true;
  k.muadil = QStringLiteral("M1");
  k.tamamlayici = QStringLiteral(" ('C100','C200')");
  return k;
}

// Encodes a 4 x 3 red image in the named format, so decoding runs on real bytes and the decoded
// size can be compared.
QByteArray ResimBaytlari(const char *tur) {
  QImage resim(4, 3, QImage::Format_RGB32);
  resim.fill(Qt::red);
  QByteArray baytlar;
  QBuffer tampon(&baytlar);
  tampon.open(QIODevice::WriteOnly);
  resim.save(&tampon, tur);
  return baytlar;
}

// Keyed by name, so lookups ignore binding order; a repeated name keeps its last value. The
// binding order is checked on its own in listeParametreleri.
QMap<QString, QVariant> Parametreler(const Statement &sorgu) {
  QMap<QString, QVariant> p;
  for (const Statement::Parameter &parametre : sorgu.parameters())
    p.insert(parametre.name, parametre.value);
  return p;
}

} // namespace

class KriterlerTest : public QObject {
  Q_OBJECT

private slots:
  // Each row after the first sets a single field, which shows that any one criterion alone is
  // enough.
  void vrtkontrol_data() {
    QTest::addColumn<AramaKriterleri>("kriterler");
    QTest::addColumn<bool>("gecerli");
    // A default-built criteria set has nothing chosen and must be rejected.
    QTest::newRow("hiçbiri") << AramaKriterleri{} << false;
    const auto tek = [](auto ayarla) {
      AramaKriterleri k;
      ayarla(k);
      return k;
    };
    QTest::newRow("hızlı arama") << tek([](auto &k) { k.hizliArama = QStringLiteral("X"); }) << true;
    QTest::newRow("ana grup") << tek([](auto &k) { k.anaGrup = {true, QStringLiteral("01"), QStringLiteral("FREN")}; })
                              << true;
    // Only the text of the second sub-group is set, and that alone counts.
    QTest::newRow("alt grup 2") << tek([](auto &k) { k.altGrup2.metin = QStringLiteral("ÖN"); }) << true;
    QTest::newRow("tedarikçi") << tek([](auto &k) { k.tedarikci = QStringLiteral("KVB"); }) << true;
    QTest::newRow("araç model") << tek([](auto &k) { k.aracModel = QStringLiteral("FOCUS"); }) << true;
    // The blank stock-state entry, whose code is one space and whose text is empty, still counts
    // as a criterion.
    QTest::newRow("boş stok durumu seçili")
        << tek([](auto &k) { k.stokDurumu = {true, QStringLiteral(" "), QString()}; }) << true;
    QTest::newRow("kampanya") << tek([](auto &k) { k.kampanya = true; }) << true;
    QTest::newRow("yeni") << tek([](auto &k) { k.yeni = true; }) << true;
    // The hidden equivalent and complementary fields count too, so searches started from grid
    // commands pass the check while the visible boxes are empty.
    QTest::newRow("gizli muadil") << tek([](auto &k) { k.muadil = QStringLiteral("M1"); }) << true;
    QTest::newRow("gizli tamamlayıcı") << tek([](auto &k) { k.tamamlayici = QStringLiteral(" ('A')"); }) << true;
  }
  void vrtkontrol() {
    QFETCH(AramaKriterleri, kriterler);
    QFETCH(bool, gecerli);
    QCOMPARE(::vrtkontrol(kriterler), gecerli);
  }

  // Each chosen criterion is written as [label]->{value} followed by a space. Groups appear by
  // name rather than code, flags appear as x, and the complementary list is never written.
  void filtreOzeti_data() {
    QTest::addColumn<AramaKriterleri>("kriterler");
    QTest::addColumn<QString>("ozet");
    // The expected text ends with a trailing space and leaves out the complementary list even
    // though it is set.
    QTest::newRow("hepsi, grup adlarıyla ve tamamlayıcısız")
        << TumKriterler()
        << QStringLiteral("[Hızlı Arama]->{BALATA} [Araç Marka]->{FORD} [Araç Model]->{FOCUS} [Stok Durumu]->{Var} "
                          "[Tedarikçi]->{KVB} [Ana Ürün Grubu]->{FREN} [Alt Ürün Grubu 1]->{BALATA} "
                          "[Alt Ürün Grubu 2]->{ÖN} [Kampanya]->{x} [Yeni]->{x} [Muadil]->{M1} ");
    AramaKriterleri bosDurum;
    bosDurum.stokDurumu = {true, QStringLiteral(" "), QString()};
    // A blank stock-state entry is a criterion but writes nothing, so the summary is empty.
    QTest::newRow("boş stok durumu yazılmaz") << bosDurum << QString();
    AramaKriterleri tamamlayici;
    tamamlayici.tamamlayici = QStringLiteral(" ('C100','C200')");
    QTest::newRow("tamamlayıcı listesi yazılmaz") << tamamlayici << QString();
    AramaKriterleri kampanyaMuadil;
    kampanyaMuadil.yeni = true;
    kampanyaMuadil.muadil = QStringLiteral("M7");
    QTest::newRow("yeni ve muadil") << kampanyaMuadil << QStringLiteral("[Yeni]->{x} [Muadil]->{M7} ");
  }
  void filtreOzeti() {
    QFETCH(AramaKriterleri, kriterler);
    QFETCH(QString, ozet);
    QCOMPARE(FiltreOzeti(kriterler), ozet);
  }

  // The connection is constructed but never opened, so only the SQL text and the bindings are
  // checked and nothing is executed.
  void listeParametreleri() {
    Connection db(QStringLiteral("baglanmayan"));
    ScriptedDialogs dialogs;
    TProgramUser kullanici;
    kullanici.CariKodu = QStringLiteral("BAYI01");
    kullanici.Plasiyermi = QStringLiteral("E");
    // The search is built over this user object. The ISPLASIYER check further down changes
    // Plasiyermi on the same object between calls and expects the next statement to show the
    // change.
    TKatalogArama arama(db, kullanici, dialogs, {});

    const Statement hepsi = arama.ListeSorgusu(TumKriterler());
    // The parameters follow the procedure's positional order. The name list below pins that order,
    // so a reordered binding fails here.
    QCOMPARE(hepsi.sql(),
             QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                            ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER,:ILK,:ADET"));
    QStringList adlar;
    for (const auto &p : hepsi.parameters())
      adlar.append(p.name);
    QCOMPARE(adlar, QStringLiteral("METIN MARKA CARIKOD ANAGRUP ALTGRUP1 ALTGRUP2 ARACMARKA ARACMODEL MUADIL "
                                   "TAMAMLAYICI STOKDURUM KMP YENI ISPLASIYER ILK ADET")
                        .split(u' '));
    const auto p = Parametreler(hepsi);
    QCOMPARE(p.value("METIN").toString(), QStringLiteral("BALATA"));
    QCOMPARE(p.value("MARKA").toString(), QStringLiteral("KVB"));
    QCOMPARE(p.value("CARIKOD").toString(), QStringLiteral("BAYI01"));
    // The main group goes with % appended, so 01 becomes 01%, while sub-group codes go unchanged.
    QCOMPARE(p.value("ANAGRUP").toString(), QStringLiteral("01%"));
    QCOMPARE(p.value("ALTGRUP1").toString(), QStringLiteral("0101"));
    QCOMPARE(p.value("ALTGRUP2").toString(), QStringLiteral("010101"));
    QCOMPARE(p.value("ARACMODEL").toString(), QStringLiteral("FOCUS"));
    QCOMPARE(p.value("MUADIL").toString(), QStringLiteral("M1"));
    QCOMPARE(p.value("TAMAMLAYICI").toString(), QStringLiteral(" ('C100','C200')"));
    // The stock state is sent by its code S1, not by its text Var.
    QCOMPARE(p.value("STOKDURUM").toString(), QStringLiteral("S1"));
    QCOMPARE(p.value("KMP"), QVariant(true));
    QCOMPARE(p.value("YENI"), QVariant(true));
    // True because Plasiyermi is E on the user.
    QCOMPARE(p.value("ISPLASIYER"), QVariant(true));

    // A main group without sub-groups, and the blank stock-state entry: the procedure
    // gets the group as a prefix and a single blank.
    AramaKriterleri grup;
    grup.anaGrup = {true, QStringLiteral("02"), QStringLiteral("MOTOR")};
    grup.stokDurumu = {true, QStringLiteral(" "), QString()};
    // Setting Plasiyermi to H on the same user flips ISPLASIYER to false in the next statement.
    kullanici.Plasiyermi = QStringLiteral("H");
    const auto g = Parametreler(arama.ListeSorgusu(grup));
    QCOMPARE(g.value("ANAGRUP").toString(), QStringLiteral("02%"));
    // With no sub-group chosen, ALTGRUP1 is an empty text. The blank stock state goes as its
    // single space, and KMP is false when the campaign box is off.
    QCOMPARE(g.value("ALTGRUP1").toString(), QString());
    QCOMPARE(g.value("STOKDURUM").toString(), QStringLiteral(" "));
    QCOMPARE(g.value("ISPLASIYER"), QVariant(false));
    QCOMPARE(g.value("KMP"), QVariant(false));

    // Criteria not given reach the procedure as empty texts, not as NULL.
    const auto bos = Parametreler(arama.ListeSorgusu(AramaKriterleri{}));
    // isEmpty alone would also accept a null string. The isNull check proves an empty text was
    // bound rather than NULL.
    for (const char *ad : {"METIN", "MARKA", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL", "MUADIL",
                           "TAMAMLAYICI", "STOKDURUM"}) {
      QVERIFY2(bos.value(QLatin1String(ad)).toString().isEmpty(), ad);
      QVERIFY2(!bos.value(QLatin1String(ad)).toString().isNull(), ad);
    }
  }

  // Every column switch starts at 1 (on). Some are then set to 0, and the picture switch to 2,
  // which hides its column just as 0 does.
  void kolonGorunurlukleri() {
    TKolonAyarlari ayar;
    for (const KolonAnahtari &a : KolonAnahtarlari())
      ayar.anahtarlar.insert(a.kolon, 1);
    ayar.anahtarlar[QStringLiteral("kl_resim")] = 2;
    ayar.anahtarlar[QStringLiteral("kl_marka")] = 0;
    // Turning off the minimum order quantity also hides the package quantity column, and turning
    // off the balance hides all three balance columns.
    ayar.anahtarlar[QStringLiteral("kl_min_siparisadet")] = 0;
    ayar.anahtarlar[QStringLiteral("kl_bakiye")] = 0;
    // Discounts 1, 2, 3 and 5 are turned off, while 4 and the campaign discount stay on.
    for (const char *isk : {"kl_isk1", "kl_isk2", "kl_isk3", "kl_isk5"})
      ayar.anahtarlar[QLatin1String(isk)] = 0;

    // The second argument is the number of stock points, which sets how many stock-state columns
    // show.
    const auto g = KolonGorunurlukleri(ayar, 3);
    QCOMPARE(g.value("grdAramaViewResim"), false);
    QCOMPARE(g.value("grdAramaViewMarka"), false);
    QCOMPARE(g.value("grdAramaViewstokkodu"), true);
    for (const char *ad : {"grdAramaViewMinSipAdet", "grdAramaViewPaketAdet", "grdAramaViewBakiye",
                           "grdAramaViewBakiye1", "grdAramaViewBakiye2"})
      QVERIFY2(!g.value(QLatin1String(ad)), ad);
    // Switches drive neither the VAT column (salesmen) nor the second sale price (always).
    QVERIFY(!g.contains("grdAramaViewKDV"));
    QVERIFY(!g.contains("grdAramaViewColumnSatisFiat2"));

    // Three general discounts off: the whole band goes; one line discount left: its band
    // stays with only that box.
    for (const char *ad :
         {"lblGenel1", "numGenel3", "pnlGenel1", "pnlGenel2", "grdv_Spt_isk1", "numSatir2", "grdv_spt_isk5"})
      QVERIFY2(!g.value(QLatin1String(ad)), ad);
    for (const char *ad : {"pnlSatir1", "pnlSatir2", "numSatir1", "lblSatir3", "grdv_spt_KmpIsk"})
      QVERIFY2(g.value(QLatin1String(ad)), ad);
  }

  // With the switch at 1, one stock-state column shows per stock point, up to three. A switch of 0
  // or 2 hides all of them, whatever the point count.
  void stokDurumuKolonSayisi_data() {
    QTest::addColumn<int>("anahtar");
    QTest::addColumn<int>("noktalar");
    QTest::addColumn<int>("gorunen");
    QTest::newRow("bir nokta") << 1 << 1 << 1;
    QTest::newRow("iki nokta") << 1 << 2 << 2;
    QTest::newRow("üç nokta") << 1 << 3 << 3;
    QTest::newRow("kapalı") << 0 << 3 << 0;
    QTest::newRow("dağıtıcı kapattı") << 2 << 3 << 0;
  }
  void stokDurumuKolonSayisi() {
    QFETCH(int, anahtar);
    QFETCH(int, noktalar);
    QFETCH(int, gorunen);
    TKolonAyarlari ayar;
    ayar.anahtarlar.insert(QStringLiteral("kl_stok_durumu"), anahtar);
    const auto g = KolonGorunurlukleri(ayar, noktalar);
    int sayi = 0;
    // Counts the visible columns among the three stock-state columns.
    for (const char *ad : {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2"})
      sayi += g.value(QLatin1String(ad)) ? 1 : 0;
    QCOMPARE(sayi, gorunen);
  }

  // The codes become a parenthesised, comma-separated list of single-quoted values with a leading
  // space. An embedded quote is doubled, so O'1 becomes 'O''1'.
  void tamamlayiciKodListesi() {
    QCOMPARE(Tamamlayici::KodListesi({QStringLiteral("C100"), QStringLiteral("O'1"), QStringLiteral("ŞAFT")}),
             QStringLiteral(" ('C100','O''1','\u00FEAFT')"));
  }

  // There are exactly six states, and each must render at 16 px. StokDurumBul returns a pointer
  // into the same table, so the address comparison checks identity, not only equal content.
  void stokDurumlari() {
    QCOMPARE(StokDurumKodlari().size(), 6);
    for (const StokDurumKodu &durum : StokDurumKodlari()) {
      QVERIFY2(!SvgSimge(StokDurumSimgesi(durum.kod), 16).isNull(), qPrintable(durum.kod));
      QCOMPARE(StokDurumBul(durum.kod), &durum);
    }
    // 4SU has a second icon chosen by the flag, and that icon must also render.
    QVERIFY(StokDurumSimgesi(QStringLiteral("4SU")) != StokDurumSimgesi(QStringLiteral("4SU"), true));
    QVERIFY(!SvgSimge(StokDurumSimgesi(QStringLiteral("4SU"), true), 16).isNull());
    // The watch list's own code is not a state of the grids.
    QVERIFY(!StokDurumBul(QStringLiteral("3SU")));
    QVERIFY(StokDurumSimgesi(QStringLiteral("3SU")).isEmpty());
    for (int kampanya : {1, 2})
      QVERIFY(!SvgSimge(KampanyaSimgesi(kampanya), 16).isNull());
    // The picture, equivalent and complementary column icons must render as well.
    for (const QString &simge : {ResimSimgesi, MuadilSimgesi, TamamlayiciSimgesi})
      QVERIFY(!SvgSimge(simge, 16).isNull());
  }

  // The extension, not the bytes, picks the decoder. BMP, JPG and PNG decode, while PEG (the last
  // three letters of a .jpeg name) and GIF give a null image, which leaves that tab empty.
  void resimTurleri_data() {
    QTest::addColumn<QString>("uzanti");
    QTest::addColumn<QByteArray>("baytlar");
    QTest::addColumn<bool>("resimVar");
    QTest::newRow("BMP") << "BMP" << ResimBaytlari("BMP") << true;
    QTest::newRow("JPG") << "JPG" << ResimBaytlari("JPG") << true;
    QTest::newRow("PNG") << "PNG" << ResimBaytlari("PNG") << true;
    QTest::newRow("jpeg adı PEG verir, boş sekme") << "PEG" << ResimBaytlari("JPG") << false;
    QTest::newRow("GIF boş sekme") << "GIF" << QByteArray("GIF89a") << false;
  }
  void resimTurleri() {
    QFETCH(QString, uzanti);
    QFETCH(QByteArray, baytlar);
    QFETCH(bool, resimVar);
    // For a supported extension, the decoded size must be the encoded 4 x 3.
    const QImage resim = ResimCoz({uzanti, baytlar});
    QCOMPARE(!resim.isNull(), resimVar);
    if (resimVar)
      QCOMPARE(resim.size(), QSize(4, 3));
  }

  // A supported extension whose bytes do not decode in that format throws ProgramHatasi, whether
  // the bytes are another format or garbage. An unsupported extension, by contrast, quietly gives
  // a null image.
  void uyusmayanResimHataVerir() {
    QVERIFY_THROWS_EXCEPTION(ProgramHatasi, ResimCoz({QStringLiteral("JPG"), ResimBaytlari("PNG")}));
    QVERIFY_THROWS_EXCEPTION(ProgramHatasi, ResimCoz({QStringLiteral("PNG"), QByteArray("bozuk")}));
  }

  // Drives the search model directly with an in-memory result that holds only the columns the
  // drawing reads.
  void gridCizimi() {
    const QStringList sutunlar{QStringLiteral("stok_kodu"), QStringLiteral("stok_durum"),
                               QStringLiteral("KAMPANYA"),  QStringLiteral("KDVNETMALIYET"),
                               QStringLiteral("IMG"),       QStringLiteral("muadil"),
                               QStringLiteral("sizin_fiat")};
    TAramaModeli model;
    // Row A has no campaign and a known state, row B an unknown state and an equivalent, row C
    // KAMPANYA 1 (net price) and row D KAMPANYA 2 (percentage).
    model.Ac(ResultSet(sutunlar, {{"A", "1VAR", 0, 1234.5, 1, 0, 10},
                                  {"B", "XYZ", 0, 10, 0, 1, 10},
                                  {"C", "5YOK", 1, 10, 0, 0, 10},
                                  {"D", "2KRT", 2, 10, 0, 0, 10}}));
    GridRenkleri renkler;
    model.setRenkler(renkler);
    // Cells are found by grid column name through KatalogKolonSirasi, so the test does not depend
    // on column positions.
    const auto hucre = [&model](int satir, const char *kolon) {
      return model.index(satir, KatalogKolonSirasi(QLatin1String(kolon)));
    };
    const auto zemin = [&](int satir, const char *kolon) {
      return hucre(satir, kolon).data(Qt::BackgroundRole).value<QColor>();
    };

    // Rows alternate; campaign rows take the campaign colour in every cell but the cost
    // cell, which is red with white text only for a percentage campaign.
    QCOMPARE(zemin(0, "grdAramaViewstokkodu"), renkler.ilkSatir);
    QCOMPARE(zemin(1, "grdAramaViewstokkodu"), renkler.sonrakiSatir);
    QCOMPARE(zemin(2, "grdAramaViewstokkodu"), renkler.kampanya);
    QCOMPARE(zemin(3, "grdAramaViewstokkodu"), renkler.kampanya);
    // The cost cell keeps the cost colour on an ordinary row and on a net-price campaign row. Only
    // KAMPANYA 2 turns it red with white text; row C's cost is bold with no foreground colour.
    QCOMPARE(zemin(0, "grdAramaViewKDVDahilMaliyet"), renkler.maliyet);
    QCOMPARE(zemin(2, "grdAramaViewKDVDahilMaliyet"), renkler.maliyet);
    QCOMPARE(zemin(3, "grdAramaViewKDVDahilMaliyet"), QColor(Qt::red));
    QCOMPARE(hucre(3, "grdAramaViewKDVDahilMaliyet").data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(!hucre(2, "grdAramaViewKDVDahilMaliyet").data(Qt::ForegroundRole).isValid());
    QVERIFY(hucre(2, "grdAramaViewKDVDahilMaliyet").data(Qt::FontRole).value<QFont>().bold());

    // Stock states: the icon without text and the first column's hint; an unknown value
    // shows nothing.
    QVERIFY(!hucre(0, "grdAramaViewStokDurumu").data(Qt::DecorationRole).isNull());
    QVERIFY(hucre(0, "grdAramaViewStokDurumu").data(Qt::DisplayRole).isNull());
    QCOMPARE(hucre(0, "grdAramaViewStokDurumu").data(Qt::ToolTipRole).toString(), QStringLiteral("Stok Var"));
    QVERIFY(hucre(1, "grdAramaViewStokDurumu").data(Qt::DecorationRole).isNull());
    QVERIFY(hucre(1, "grdAramaViewStokDurumu").data(Qt::ToolTipRole).isNull());
    QCOMPARE(hucre(3, "grdAramaViewKampanya").data(Qt::ToolTipRole).toString(), QStringLiteral("Yüzde Kampanyası"));
    QCOMPARE(hucre(2, "grdAramaViewKampanya").data(Qt::ToolTipRole).toString(), QStringLiteral("Net Fiyat Kampanyası"));
    QCOMPARE(hucre(0, "grdAramaViewResim").data(Qt::ToolTipRole).toString(), QStringLiteral("Fotoğrafı var"));
    QVERIFY(hucre(1, "grdAramaViewResim").data(Qt::ToolTipRole).isNull());
    QCOMPARE(hucre(1, "grdAramaViewmuadil").data(Qt::ToolTipRole).toString(), QStringLiteral("Muadili var"));
    // The price cell's tooltip carries the VAT-inclusive cost 1234.5, written with a dot for
    // thousands and a comma for decimals, and the cost cell itself adds TL.
    QCOMPARE(hucre(0, "grdAramaViewSizinFiat").data(Qt::ToolTipRole).toString(), QStringLiteral("1.234,50"));
    QCOMPARE(hucre(0, "grdAramaViewKDVDahilMaliyet").data().toString(), QStringLiteral("1.234,50 TL"));

    // The complementary column's header is the short T, and its tooltip gives the full name.
    const int t = KatalogKolonSirasi(QStringLiteral("grdAramaViewtamamlayici"));
    QCOMPARE(model.headerData(t, Qt::Horizontal).toString(), QStringLiteral("T"));
    QCOMPARE(model.headerData(t, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Tamamlayıcı Ürün"));
  }

  // The commands need their columns, the product panel only shows what the result has: a
  // price column left out empties its box, a NULL price reads 0, a missing command column
  // fails naming it.
  void aramaSatiri() {
    // Only some columns are given. Marka is capitalised, and ORAN2 feeds the numGenel2 box.
    const QStringList sutunlar{QStringLiteral("stok_kodu"),   QStringLiteral("stok_adi"),   QStringLiteral("Marka"),
                               QStringLiteral("muadil_kod"),  QStringLiteral("IMG"),        QStringLiteral("muadil"),
                               QStringLiteral("tamamlayici"), QStringLiteral("liste_fiat"), QStringLiteral("ORAN2")};
    TAramaModeli model;
    // liste_fiat is NULL, muadil is 0 and tamamlayici is 1, so the flags read true, false and
    // true.
    model.Ac(ResultSet(sutunlar, {{"A1", "Balata", "KVB", "M7", 1, 0, 1, QVariant(), 12.5}}));
    const AramaSatiri s = model.Satir(0);
    QCOMPARE(QStringList({s.stokKodu, s.stokAdi, s.marka, s.muadilKod}),
             QStringList(
                 {QStringLiteral("A1"), QStringLiteral("Balata"), QStringLiteral("KVB"), QStringLiteral("M7")}));
    QCOMPARE(QList<bool>({s.resimVar, s.muadilVar, s.tamamlayiciVar}), QList<bool>({true, false, true}));

    // The panel reads the row through a pointer. Columns missing from the result leave their boxes
    // empty, while the NULL list price shows as 0,00.
    TUrunBilgiPaneli panel;
    panel.SatirGoster(&s);
    const auto kutu = [&panel](const char *ad) { return panel.findChild<QLineEdit *>(QLatin1String(ad))->text(); };
    QCOMPARE(kutu("numListeFiat"), QStringLiteral("0,00"));
    QCOMPARE(kutu("numNetMaliyet"), QString());
    QCOMPARE(kutu("numKdvliNetMaliyet"), QString());
    QCOMPARE(kutu("numGenel1"), QString());
    QCOMPARE(kutu("numGenel2"), QStringLiteral("12,5"));

    // The new result has no Marka column, so reading a row must throw VeritabaniHatasi whose
    // message names the column.
    model.Ac(ResultSet({QStringLiteral("stok_kodu"), QStringLiteral("stok_adi")}, {{"A1", "Balata"}}));
    try {
      model.Satir(0);
      QFAIL("no error");
    } catch (const VeritabaniHatasi &e) {
      QVERIFY2(e.mesaj().contains(QStringLiteral("Marka")), qPrintable(e.mesaj()));
    }
  }
};

// The moc output is included last because KriterlerTest is declared in this source file.
QTEST_MAIN(KriterlerTest)
#include "KriterlerTest.moc"
