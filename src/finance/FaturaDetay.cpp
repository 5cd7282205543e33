/*
 * Loads one ERP invoice or delivery note of a customer and prepares it for the screen and the
 * printed form. Ac reads the header joined with the customer card, then the stock lines selected
 * by the direction and kind that faturaSatirAnahtari derives from FTIRSIP, then the extra fields.
 * The lines are kept both as typed FaturaKalemi values and as a copy of the result set widened
 * with an ISK1 column. kdvOranlari reprices the lines to split the VAT by rate, and rapor
 * assembles header, lines, totals and the amount in words into a Rapor.
 */
#include "finance/FaturaDetay.h"

#include "core/Bicim.h"
#include "db/Statement.h"
#include "rules/Para.h"
#include "ui/TutarYazi.h"

#include <QLocale>

// Odd kinds move out ("C") and even kinds in ("G"). Kinds 1 and 2 are invoices ("F") and 3 and 4
// are delivery notes ("I"), so kind 3 gives {"C", "I"}.
FaturaSatirAnahtari faturaSatirAnahtari(int ftirsip) {
  switch (ftirsip) {
  case 1:
    return {QStringLiteral("C"), QStringLiteral("F")};
  case 2:
    return {QStringLiteral("G"), QStringLiteral("F")};
  case 3:
    return {QStringLiteral("C"), QStringLiteral("I")};
  case 4:
    return {QStringLiteral("G"), QStringLiteral("I")};
  default:
    return {};
  }
}

namespace {
// One "K.D.V. %rate" line per rate of the document; a document without lines shows its VAT
// without a rate.
QList<RaporAlani> kdvAlanlari(const QList<QPair<double, double>> &oranlar, double kdv) {
  // With no lines there is no rate split, so the header's VAT total is printed as a single line.
  if (oranlar.isEmpty())
    return {{QStringLiteral("K.D.V. :"), Bicim::tutar(kdv)}};
  const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  QList<RaporAlani> alanlar;
  // Rates print in the Turkish locale with up to 15 significant digits and no trailing zeros, so
  // 18 gives "K.D.V.   %18 :" and 0.5 gives "%0,5".
  for (const auto &[oran, tutar] : oranlar)
    alanlar.append(
        {QStringLiteral("K.D.V.   %") + turkce.toString(oran, 'g', 15) + QStringLiteral(" :"), Bicim::tutar(tutar)});
  return alanlar;
}
} // namespace

FaturaBasligi FaturaBasligiOku(const Row &b) {
  FaturaBasligi f;
  f.fatirsNo = b.text(QStringLiteral("FATIRS_NO"));
  f.ftirsip = int(b.integer(QStringLiteral("FTIRSIP")));
  f.subeKodu = b.integer(QStringLiteral("SUBE_KODU"));
  f.tarih = b.dateTime(QStringLiteral("TARIH")).date();
  f.cariKodu = b.text(QStringLiteral("CARI_KODU"));
  f.kartCariKodu = b.text(QStringLiteral("CARI_KOD"));
  f.cariIsim = b.text(QStringLiteral("CARI_ISIM"));
  f.adres = b.text(QStringLiteral("ADRES1"));
  f.il = b.text(QStringLiteral("IL"));
  f.ilce = b.text(QStringLiteral("ILCE"));
  f.tipi = int(b.integer(QStringLiteral("TIPI")));
  // Only the text "E" counts as VAT-included; any other value, empty included, reads as false.
  f.kdvDahil = b.text(QStringLiteral("KDV_DAHILMI")) == QLatin1String("E");
  f.kod1 = b.text(QStringLiteral("KOD1"));
  f.kod2 = b.text(QStringLiteral("KOD2"));
  f.aciklama = b.text(QStringLiteral("ACIKLAMA"));
  f.kosulKodu = b.text(QStringLiteral("KOSULKODU"));
  f.brutTutar = b.real(QStringLiteral("BRUTTUTAR"));
  f.satirIskonto = b.real(QStringLiteral("SAT_ISKT"));
  // The three general discounts are kept as rate and amount pairs by index. rapor prints pair i
  // only while rate i is non-zero.
  f.genelIskontoOranlari = {b.real(QStringLiteral("GEN_ISK1O")), b.real(QStringLiteral("GEN_ISK2O")),
                            b.real(QStringLiteral("GEN_ISK3O"))};
  f.genelIskontoTutarlari = {b.real(QStringLiteral("GEN_ISK1T")), b.real(QStringLiteral("GEN_ISK2T")),
                             b.real(QStringLiteral("GEN_ISK3T"))};
  f.altMaliyet1 = b.real(QStringLiteral("FAT_ALTM1"));
  f.altMaliyet2 = b.real(QStringLiteral("FAT_ALTM2"));
  f.odemeGunu = int(b.integer(QStringLiteral("ODEMEGUNU")));
  f.odemeTarihi = b.dateTime(QStringLiteral("ODEMETARIHI")).date();
  f.araToplam = b.real(QStringLiteral("ARATOPLAM"));
  f.kdv = b.real(QStringLiteral("KDV"));
  f.genelToplam = b.real(QStringLiteral("GENELTOPLAM"));
  return f;
}

QVector<FaturaKalemi> FaturaKalemleriOku(const ResultSet &rs) {
  // Rows are converted in result order, so index i of kalemler_ matches row i of the result set,
  // which isk1Ekle relies on.
  return hepsiniOku(rs, [](const Row &s) {
    // The ERP keeps the first line discount as a fraction of a thousandth.
    return FaturaKalemi{s.text(QStringLiteral("STOK_KODU")),
                        s.text(QStringLiteral("STOK_ADI")),
                        s.real(QStringLiteral("STHAR_GCMIK")),
                        s.real(QStringLiteral("STHAR_BF")),
                        s.real(QStringLiteral("STHAR_NF")),
                        {s.real(QStringLiteral("STHAR_SATISK")) * 100000, s.real(QStringLiteral("STHAR_SATISK2")),
                         s.real(QStringLiteral("STRA_SATISK3")), s.real(QStringLiteral("STRA_SATISK4")),
                         s.real(QStringLiteral("STRA_SATISK5")), s.real(QStringLiteral("STRA_SATISK6"))},
                        s.real(QStringLiteral("STHAR_KDV")),
                        s.real(QStringLiteral("BRUT_TUTAR"))};
  });
}

void FaturaDetay::Ac(const QString &faturaNo, const QString &cariKodu) {
  const ResultSet baslik =
      Statement(db_, QStringList{QStringLiteral("SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,"
                                                "TB_CARISABIT.ADRES1,TB_CARISABIT.IL,"),
                                 QStringLiteral("TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV "
                                                "AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT "),
                                 QStringLiteral("WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU"),
                                 QStringLiteral("AND FATIRS_NO=:NO AND CARI_KODU=:KOD")})
          .text(QStringLiteral("NO"), faturaNo)
          .text(QStringLiteral("KOD"), cariKodu)
          .open();
  // Every field is reset before the result is checked, so a lookup that finds nothing leaves no
  // header, lines or extras from the invoice opened before.
  bulundu_ = !baslik.isEmpty();
  // Only the first header row is used when the join returns more than one.
  baslik_ = bulundu_ ? FaturaBasligiOku(baslik.first()) : FaturaBasligi();
  satirlar_ = ResultSet();
  kalemler_.clear();
  koliAdedi_.clear();
  kargo_.clear();
  if (!bulundu_)
    return;
  const int ftirsip = baslik_.ftirsip;
  const qint64 sube = baslik_.subeKodu;
  // For a kind outside 1 to 4 both key texts are empty and are bound as such into the line query.
  const FaturaSatirAnahtari anahtar = faturaSatirAnahtari(ftirsip);
  const ResultSet satirlar =
      Statement(db_, QStringList{QStringLiteral("SELECT  TBLSTHAR.STOK_KODU,STOK_ADI,STHAR_GCMIK,STHAR_BF,STHAR_NF,"
                                                "STHAR_SATISK,STHAR_SATISK2,"),
                                 QStringLiteral("STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,STHAR_KDV,"),
                                 // Quantity × gross price by the money rule.
                                 QStringLiteral("dbo.af_SatirTutari(STHAR_GCMIK,STHAR_BF,0,0,0,0,0,0,0,0,0)"
                                                " AS BRUT_TUTAR"),
                                 QStringLiteral("FROM tb_stoksabit,TBLSTHAR WITH (NOLOCK) "),
                                 QStringLiteral("WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP"),
                                 QStringLiteral("AND TBLSTHAR.STHAR_GCKOD = :GCKOD"),
                                 QStringLiteral("AND TBLSTHAR.STHAR_BGTIP = :BGTIP"),
                                 QStringLiteral("AND TBLSTHAR.FISNO = :FATIRS_NO"),
                                 QStringLiteral("AND TBLSTHAR.SUBE_KODU = :SUBEKODU"),
                                 QStringLiteral("AND TBLSTHAR.STHAR_CARIKOD=:CARIKOD"),
                                 QStringLiteral("AND tb_stoksabit.STOK_KODU = TBLSTHAR.STOK_KODU"),
                                 QStringLiteral("ORDER BY TBLSTHAR.SIRA")})
          .integer(QStringLiteral("FTIRSIP"), ftirsip)
          .text(QStringLiteral("GCKOD"), anahtar.gckod)
          .text(QStringLiteral("BGTIP"), anahtar.bgtip)
          .text(QStringLiteral("FATIRS_NO"), faturaNo)
          .integer(QStringLiteral("SUBEKODU"), sube)
          .text(QStringLiteral("CARIKOD"), cariKodu)
          .open();
  // kalemler_ must be filled before isk1Ekle runs, because it reads each typed line's already
  // scaled first discount to build the ISK1 column.
  kalemler_ = FaturaKalemleriOku(satirlar);
  isk1Ekle(satirlar);
  // The extra fields are matched by branch, kind, invoice number and customer. The kind is bound
  // as its decimal text, so kind 1 becomes "1".
  const ResultSet ek =
      Statement(db_, QStringList{QStringLiteral("SELECT  ACIK1,ACIK2  FROM TBLFATUEK"), QStringLiteral("WHERE"),
                                 QStringLiteral("  SUBE_KODU=:SUBE_KODU AND"), QStringLiteral("  FKOD=:FKOD AND"),
                                 QStringLiteral("  FATIRSNO=:FATIRSNO AND"), QStringLiteral("  CKOD=:CKOD")})
          .integer(QStringLiteral("SUBE_KODU"), sube)
          .text(QStringLiteral("FKOD"), QString::number(ftirsip))
          .text(QStringLiteral("FATIRSNO"), faturaNo)
          .text(QStringLiteral("CKOD"), cariKodu)
          .open();
  // Without an extras row, box count and carrier stay empty from the reset above; with several
  // rows, the first wins.
  if (!ek.isEmpty()) {
    koliAdedi_ = ek.first().text(QStringLiteral("ACIK1"));
    kargo_ = ek.first().text(QStringLiteral("ACIK2"));
  }
}

void FaturaDetay::isk1Ekle(const ResultSet &satirlar) {
  // The grid copy keeps every original column in its order and adds ISK1 as the last one.
  QStringList kolonlar = satirlar.columns();
  kolonlar << QStringLiteral("ISK1");
  QVector<QVector<QVariant>> degerler;
  degerler.reserve(satirlar.size());
  for (int i = 0; i < satirlar.size(); ++i) {
    QVector<QVariant> satir;
    for (int k = 0; k < satirlar.columns().size(); ++k)
      satir << satirlar.value(i, k);
    // Row i takes its ISK1 from line i of kalemler_, so both must come from the same result set.
    satir << kalemler_.at(i).iskontolar[0];
    degerler << satir;
  }
  satirlar_ = ResultSet(kolonlar, degerler);
}

double FaturaDetay::toplamMiktar() const {
  double toplam = 0;
  for (const FaturaKalemi &k : kalemler_)
    toplam += k.miktar;
  return toplam;
}

QList<QPair<double, double>> FaturaDetay::kdvOranlari() const {
  QVector<TutarSatiri> tutarlar;
  for (const FaturaKalemi &k : kalemler_)
    tutarlar.append({k.miktar, k.brutFiyat, k.iskontolar, k.kdvOrani});
  QList<QPair<double, double>> oranlar;
  if (tutarlar.isEmpty())
    return oranlar;
  const BelgeToplami t = belgeToplami(tutarlar, baslik_.genelIskontoOranlari);
  for (const auto &[oran, kdv] : t.kdvOranlari)
    oranlar.append({Ondalik::ham(oran).toDouble(), kdv.tl()});
  // The gap between the header's VAT and the recomputed VAT goes to the last rate. With computed
  // 10 % → 5.00 and 20 % → 40.00 and the header at 45.01, the last becomes 40.01, so the printed
  // lines add up to 45.01.
  oranlar.last().second = (Kurus::dbden(oranlar.last().second) + Kurus::dbden(baslik_.kdv) - t.kdv).tl();
  return oranlar;
}

QString FaturaDetay::tipAdi(int tipi) {
  static const QStringList adlar{QStringLiteral("Kapalı"), QStringLiteral("Açık"), QStringLiteral("Muhtelif"),
                                 QStringLiteral("İade"), QStringLiteral("Zayi İade")};
  // TIPI 1 maps to index 0, so 4 gives "İade"; 0, negatives, and 6 and above give an empty text.
  return tipi >= 1 && tipi <= adlar.size() ? adlar.at(tipi - 1) : QString();
}

QString FaturaDetay::belgeAdi(int ftirsip) {
  switch (ftirsip) {
  case 1:
    return QStringLiteral("SATIŞ FATURASI");
  case 2:
    return QStringLiteral("ALIŞ FATURASI");
  case 3:
    return QStringLiteral("SATIŞ İRSALİYESİ");
  case 4:
    return QStringLiteral("ALIŞ İRSALİYESİ");
  default:
    return QStringLiteral("FATURA");
  }
}

QString FaturaDetay::yaziIle() const { return QStringLiteral("YALNIZ : ") + TutarYazi(baslik_.genelToplam, 0); }

Rapor FaturaDetay::rapor(const QString &cariIsim) const {
  const FaturaBasligi &b = baslik_;
  Rapor r;
  r.baslik = belgeAdi(b.ftirsip);
  // A non-empty name from the caller overrides the card's name. The code shown is the card's, not
  // the invoice's own CARI_KODU.
  r.solAlanlar = {{QStringLiteral("Cari Kod :"), b.kartCariKodu},
                  {QStringLiteral("Sayın :"), cariIsim.isEmpty() ? b.cariIsim : cariIsim},
                  {QStringLiteral("Adres :"), b.adres},
                  {QString(), b.ilce + QStringLiteral(" / ") + b.il}};
  r.sagAlanlar = {{QStringLiteral("Belge No :"), b.fatirsNo},
                  {QStringLiteral("Tarih :"), b.tarih.toString(QStringLiteral("dd.MM.yyyy"))}};
  if (b.odemeTarihi.isValid())
    r.sagAlanlar.append({QStringLiteral("Vade Tarihi :"), b.odemeTarihi.toString(QStringLiteral("dd.MM.yyyy"))});
  r.kolonlar = {{QStringLiteral("Stok Kodu"), 4},       {QStringLiteral("Stok Adı"), 7},
                {QStringLiteral("Miktar"), 2, true},    {QStringLiteral("İsk.1"), 1, true},
                {QStringLiteral("İsk.2"), 1, true},     {QStringLiteral("İsk.3"), 1, true},
                {QStringLiteral("İsk.4"), 1, true},     {QStringLiteral("Brüt Fiyat"), 3, true},
                {QStringLiteral("Brüt Tutar"), 3, true}};
  const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  // Numbers print with up to 15 significant digits in Turkish format, so quantity 12 shows "12"
  // and discount 2.5 shows "2,5", with no fixed decimals.
  const auto sayi = [&turkce](double deger) { return turkce.toString(deger, 'g', 15); };
  for (const FaturaKalemi &k : kalemler_) {
    // The gross price with the decimals it needs for price × quantity to give the amount.
    const Kurus brut = Kurus::dbden(k.brutTutar);
    // Only the first four of the six line discounts have columns on the print.
    r.satirlar.append({k.stokKodu, k.stokAdi, sayi(k.miktar), sayi(k.iskontolar[0]), sayi(k.iskontolar[1]),
                       sayi(k.iskontolar[2]), sayi(k.iskontolar[3]),
                       Bicim::fiyat(k.brutFiyat, birimFiyatBasamagi(Ondalik::dbden(k.brutFiyat), k.miktar, brut)),
                       Bicim::tutar(brut.tl())});
  }
  r.toplamlar = {{QStringLiteral("BRÜT TOPLAM :"), Bicim::tutar(b.brutTutar)},
                 {QStringLiteral("SATIR İSKONTO :"), Bicim::tutar(b.satirIskonto)}};
  // A general discount the document does not have is left out rather than printed at 0 %.
  for (size_t i = 0; i < b.genelIskontoOranlari.size(); ++i)
    if (b.genelIskontoOranlari[i] != 0)
      r.toplamlar.append({QStringLiteral("İSKONTO %") + sayi(b.genelIskontoOranlari[i]) + QStringLiteral(" :"),
                          Bicim::tutar(b.genelIskontoTutarlari[i])});
  // The subtotal comes from the header query as GENELTOPLAM minus KDV, not from the lines.
  r.toplamlar.append({QStringLiteral("ARA TOPLAM :"), Bicim::tutar(b.araToplam)});
  // The VAT lines sit between the subtotal and the grand total: one per rate, or a single line
  // when the invoice has no lines.
  r.toplamlar += kdvAlanlari(kdvOranlari(), b.kdv);
  r.toplamlar.append({QStringLiteral("GENEL TOPLAM :"), Bicim::tutar(b.genelToplam)});
  r.ozetMetni = yaziIle();
  return r;
}
