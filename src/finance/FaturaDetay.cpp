#include "finance/FaturaDetay.h"

#include "core/Bicim.h"
#include "db/Statement.h"
#include "rules/Para.h"
#include "ui/TutarYazi.h"

#include <QLocale>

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
  if (oranlar.isEmpty())
    return {{QStringLiteral("K.D.V. :"), Bicim::tutar(kdv)}};
  const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  QList<RaporAlani> alanlar;
  for (const auto &[oran, tutar] : oranlar)
    alanlar.append(
        {QStringLiteral("K.D.V.   %") + turkce.toString(oran, 'g', 15) + QStringLiteral(" :"), Bicim::tutar(tutar)});
  return alanlar;
}
} // namespace

void FaturaDetay::Ac(const QString &faturaNo, const QString &cariKodu) {
  faturaNo_ = faturaNo;
  baslik_ =
      Statement(db_, QStringList{QStringLiteral("SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,"
                                                "TB_CARISABIT.ADRES1,TB_CARISABIT.IL,"),
                                 QStringLiteral("TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV "
                                                "AS ARATOPLAM,TBLFATUIRS.* FROM TBLFATUIRS,TB_CARISABIT "),
                                 QStringLiteral("WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU"),
                                 QStringLiteral("AND FATIRS_NO=:NO AND CARI_KODU=:KOD")})
          .text(QStringLiteral("NO"), faturaNo)
          .text(QStringLiteral("KOD"), cariKodu)
          .open();
  satirlar_ = ResultSet();
  koliAdedi_.clear();
  kargo_.clear();
  if (baslik_.isEmpty())
    return;
  const Row b = baslik_.first();
  const int ftirsip = int(b.integer(QStringLiteral("FTIRSIP")));
  const qint64 sube = b.integer(QStringLiteral("SUBE_KODU"));
  const FaturaSatirAnahtari anahtar = faturaSatirAnahtari(ftirsip);
  satirlar_ =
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
  isk1Ekle();
  const ResultSet ek =
      Statement(db_, QStringList{QStringLiteral("SELECT  ACIK1,ACIK2  FROM TBLFATUEK"), QStringLiteral("WHERE"),
                                 QStringLiteral("  SUBE_KODU=:SUBE_KODU AND"), QStringLiteral("  FKOD=:FKOD AND"),
                                 QStringLiteral("  FATIRSNO=:FATIRSNO AND"), QStringLiteral("  CKOD=:CKOD")})
          .integer(QStringLiteral("SUBE_KODU"), sube)
          .text(QStringLiteral("FKOD"), QString::number(ftirsip))
          .text(QStringLiteral("FATIRSNO"), faturaNo)
          .text(QStringLiteral("CKOD"), cariKodu)
          .open();
  if (!ek.isEmpty()) {
    koliAdedi_ = ek.first().text(QStringLiteral("ACIK1"));
    kargo_ = ek.first().text(QStringLiteral("ACIK2"));
  }
}

QString FaturaDetay::alan(const QString &kolon) const {
  return baslik_.isEmpty() ? QString() : baslik_.first().text(kolon);
}

QDate FaturaDetay::tarih(const QString &kolon) const {
  return baslik_.isEmpty() ? QDate() : baslik_.first().dateTime(kolon).date();
}

double FaturaDetay::tutar(const QString &kolon) const { return baslik_.isEmpty() ? 0 : baslik_.first().real(kolon); }

void FaturaDetay::isk1Ekle() {
  QStringList kolonlar = satirlar_.columns();
  kolonlar << QStringLiteral("ISK1");
  QVector<QVector<QVariant>> satirlar;
  satirlar.reserve(satirlar_.size());
  for (int i = 0; i < satirlar_.size(); ++i) {
    const Row s = satirlar_.row(i);
    QVector<QVariant> degerler;
    for (const QString &k : satirlar_.columns())
      degerler << s.value(k);
    // The ERP keeps the first line discount as a fraction of a thousandth.
    degerler << s.real(QStringLiteral("STHAR_SATISK")) * 100000;
    satirlar << degerler;
  }
  satirlar_ = ResultSet(kolonlar, satirlar);
}

double FaturaDetay::toplamMiktar() const {
  double toplam = 0;
  for (int i = 0; i < satirlar_.size(); ++i)
    toplam += satirlar_.row(i).real(QStringLiteral("STHAR_GCMIK"));
  return toplam;
}

QList<QPair<double, double>> FaturaDetay::kdvOranlari() const {
  QVector<TutarSatiri> tutarlar;
  for (int i = 0; i < satirlar_.size(); ++i) {
    const Row s = satirlar_.row(i);
    tutarlar.append({s.real(QStringLiteral("STHAR_GCMIK")),
                     s.real(QStringLiteral("STHAR_BF")),
                     {s.real(QStringLiteral("ISK1")), s.real(QStringLiteral("STHAR_SATISK2")),
                      s.real(QStringLiteral("STRA_SATISK3")), s.real(QStringLiteral("STRA_SATISK4")),
                      s.real(QStringLiteral("STRA_SATISK5")), s.real(QStringLiteral("STRA_SATISK6"))},
                     s.real(QStringLiteral("STHAR_KDV"))});
  }
  QList<QPair<double, double>> oranlar;
  if (tutarlar.isEmpty())
    return oranlar;
  const BelgeToplami t = belgeToplami(tutarlar, {tutar(QStringLiteral("GEN_ISK1O")), tutar(QStringLiteral("GEN_ISK2O")),
                                                 tutar(QStringLiteral("GEN_ISK3O"))});
  for (const auto &[oran, kdv] : t.kdvOranlari)
    oranlar.append({Ondalik::ham(oran).toDouble(), kdv.tl()});
  oranlar.last().second =
      (Kurus::dbden(oranlar.last().second) + Kurus::dbden(tutar(QStringLiteral("KDV"))) - t.kdv).tl();
  return oranlar;
}

QString FaturaDetay::tipAdi(int tipi) {
  static const QStringList adlar{QStringLiteral("Kapalı"), QStringLiteral("Açık"), QStringLiteral("Muhtelif"),
                                 QStringLiteral("İade"), QStringLiteral("Zayi İade")};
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

QString FaturaDetay::yaziIle() const {
  return QStringLiteral("YALNIZ : ") + TutarYazi(tutar(QStringLiteral("GENELTOPLAM")), 0);
}

Rapor FaturaDetay::rapor(const QString &cariIsim) const {
  Rapor r;
  r.baslik = belgeAdi(alan(QStringLiteral("FTIRSIP")).toInt());
  const QString tarihMetni = tarih(QStringLiteral("TARIH")).toString(QStringLiteral("dd.MM.yyyy"));
  r.solAlanlar = {{QStringLiteral("Cari Kod :"), alan(QStringLiteral("CARI_KOD"))},
                  {QStringLiteral("Sayın :"), cariIsim.isEmpty() ? alan(QStringLiteral("CARI_ISIM")) : cariIsim},
                  {QStringLiteral("Adres :"), alan(QStringLiteral("ADRES1"))},
                  {QString(), alan(QStringLiteral("ILCE")) + QStringLiteral(" / ") + alan(QStringLiteral("IL"))}};
  r.sagAlanlar = {{QStringLiteral("Belge No :"), alan(QStringLiteral("FATIRS_NO"))},
                  {QStringLiteral("Tarih :"), tarihMetni}};
  const QDate vade = tarih(QStringLiteral("ODEMETARIHI"));
  if (vade.isValid())
    r.sagAlanlar.append({QStringLiteral("Vade Tarihi :"), vade.toString(QStringLiteral("dd.MM.yyyy"))});
  r.kolonlar = {{QStringLiteral("Stok Kodu"), 4},       {QStringLiteral("Stok Adı"), 7},
                {QStringLiteral("Miktar"), 2, true},    {QStringLiteral("İsk.1"), 1, true},
                {QStringLiteral("İsk.2"), 1, true},     {QStringLiteral("İsk.3"), 1, true},
                {QStringLiteral("İsk.4"), 1, true},     {QStringLiteral("Brüt Fiyat"), 3, true},
                {QStringLiteral("Brüt Tutar"), 3, true}};
  const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  const auto sayi = [&turkce](double deger) { return turkce.toString(deger, 'g', 15); };
  for (int i = 0; i < satirlar_.size(); ++i) {
    const Row s = satirlar_.row(i);
    // The gross price with the decimals it needs for price × quantity to give the amount.
    const double fiyat = s.real(QStringLiteral("STHAR_BF"));
    const double miktar = s.real(QStringLiteral("STHAR_GCMIK"));
    const Kurus brut = Kurus::dbden(s.real(QStringLiteral("BRUT_TUTAR")));
    r.satirlar.append({s.text(QStringLiteral("STOK_KODU")), s.text(QStringLiteral("STOK_ADI")), sayi(miktar),
                       sayi(s.real(QStringLiteral("ISK1"))), sayi(s.real(QStringLiteral("STHAR_SATISK2"))),
                       sayi(s.real(QStringLiteral("STRA_SATISK3"))), sayi(s.real(QStringLiteral("STRA_SATISK4"))),
                       Bicim::fiyat(fiyat, birimFiyatBasamagi(Ondalik::dbden(fiyat), miktar, brut)),
                       Bicim::tutar(brut.tl())});
  }
  const auto t = [this](const char *kolon) { return Bicim::tutar(tutar(QLatin1String(kolon))); };
  r.toplamlar = {{QStringLiteral("BRÜT TOPLAM :"), t("BRUTTUTAR")}, {QStringLiteral("SATIR İSKONTO :"), t("SAT_ISKT")}};
  // A general discount the document does not have is left out rather than printed at 0 %.
  for (const auto &[oran, tutarKolonu] :
       {std::pair{"GEN_ISK1O", "GEN_ISK1T"}, std::pair{"GEN_ISK2O", "GEN_ISK2T"}, std::pair{"GEN_ISK3O", "GEN_ISK3T"}})
    if (tutar(QLatin1String(oran)) != 0)
      r.toplamlar.append(
          {QStringLiteral("İSKONTO %") + sayi(tutar(QLatin1String(oran))) + QStringLiteral(" :"), t(tutarKolonu)});
  r.toplamlar.append({QStringLiteral("ARA TOPLAM :"), t("ARATOPLAM")});
  r.toplamlar += kdvAlanlari(kdvOranlari(), tutar(QStringLiteral("KDV")));
  r.toplamlar.append({QStringLiteral("GENEL TOPLAM :"), t("GENELTOPLAM")});
  r.ozetMetni = yaziIle();
  return r;
}
