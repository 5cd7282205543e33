#include "reports/RaporDizgisi.h"

#include "reports/RaporOlcusu.h"

#include <QtGlobal>

QString RaporSayfasi::metin() const {
  QStringList satirlar;
  for (const RaporOgesi &o : ogeler)
    satirlar << o.metin;
  return satirlar.join(QLatin1Char('\n'));
}

namespace {

using namespace RaporDizgisi;
using RaporOlcusu::satirlara;

constexpr double Genislik = SayfaGenisligi - 2 * Kenar;
constexpr double Punto = 9;
constexpr double BaslikPuntosu = 14;
constexpr double SatirYuksekligi = 5;
constexpr double BaslikYuksekligi = 6;
constexpr double AltBilgiYuksekligi = 9;
constexpr double ResimliSatirYuksekligi = 17;
constexpr double ResimGenisligi = 24;
constexpr double AntetYuksekligi = 22;
constexpr double LogoGenisligi = 70;
constexpr double AntetEnAzGenislik = Genislik / 2;
// Air between a cell's edge and its text, and between the label and the value of a field.
constexpr double HucreBoslugu = 1.2;
constexpr double EtiketBoslugu = 2;
// The title band's right-hand block never takes more of the width than this.
constexpr double SagBlokOrani = 0.45;
constexpr double OzetDegerGenisligi = 25;
constexpr double Alt = SayfaYuksekligi - Kenar - AltBilgiYuksekligi;
constexpr int Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int Sag = Qt::AlignRight | Qt::AlignVCenter;
constexpr int Orta = Qt::AlignHCenter | Qt::AlignVCenter;
// Tables too wide for the page at the body size are set a little smaller first.
constexpr double TabloPuntolari[] = {9, 8.5, 8, 7.5, 7};

// What a column needs: the width of its widest unbreakable piece, and the width that
// shows every value on one line.
struct KolonOlcusu {
  double enAz = 0;
  double dogal = 0;
};

struct TabloDuzeni {
  QList<double> x;
  QList<double> genislik;
  double punto = Punto;
};

KolonOlcusu kolonOlcusu(const Rapor &r, qsizetype kolon, double punto) {
  const RaporKolonu &k = r.kolonlar.at(kolon);
  KolonOlcusu o;
  const auto ekle = [&](const QString &metin, bool kalin, bool bolunmez) {
    const double dogal = RaporOlcusu::genislik(metin, punto, kalin);
    o.dogal = qMax(o.dogal, dogal);
    o.enAz = qMax(o.enAz, bolunmez ? dogal : RaporOlcusu::enGenisParca(metin, punto, kalin));
  };
  ekle(k.baslik, true, false);
  for (const QStringList &satir : r.satirlar)
    if (kolon < satir.size())
      ekle(satir.at(kolon), false, k.sagaYasli);
  if (kolon < r.ozetSatiri.size())
    ekle(r.ozetSatiri.at(kolon), true, k.sagaYasli);
  if (kolon == r.resimKolonu) {
    o.dogal = qMax(o.dogal, ResimGenisligi);
    o.enAz = qMax(o.enAz, ResimGenisligi);
  }
  o.enAz += 2 * HucreBoslugu;
  o.dogal += 2 * HucreBoslugu;
  return o;
}

// Every column as wide as its content, the room left over shared by the columns' shares.
QList<double> dogalGenislikler(const QList<KolonOlcusu> &olcu, const QList<RaporKolonu> &kolonlar) {
  double toplam = 0;
  int pay = 0;
  for (qsizetype i = 0; i < olcu.size(); ++i) {
    toplam += olcu.at(i).dogal;
    pay += qMax(1, kolonlar.at(i).genislik);
  }
  QList<double> genislikler;
  for (qsizetype i = 0; i < olcu.size(); ++i)
    genislikler << olcu.at(i).dogal + (Genislik - toplam) * qMax(1, kolonlar.at(i).genislik) / pay;
  return genislikler;
}

// Too much for one line each: the widest columns give up room first, down to a common
// width, so short values (dates, numbers, codes) stay on one line and long names wrap.
QList<double> sikistirilmisGenislikler(const QList<KolonOlcusu> &olcu) {
  const auto genislikler = [&olcu](double sinir) {
    QList<double> g;
    for (const KolonOlcusu &o : olcu)
      g << qMax(o.enAz, qMin(o.dogal, sinir));
    return g;
  };
  const auto toplam = [](const QList<double> &g) {
    double t = 0;
    for (double d : g)
      t += d;
    return t;
  };
  double alt = 0;
  double ust = Genislik;
  for (int i = 0; i < 50; ++i) {
    const double orta = (alt + ust) / 2;
    (toplam(genislikler(orta)) > Genislik ? ust : alt) = orta;
  }
  return genislikler(alt);
}

TabloDuzeni tabloDuzeni(const Rapor &r) {
  TabloDuzeni d;
  if (r.kolonlar.isEmpty())
    return d;
  QList<KolonOlcusu> olcu;
  double enAzToplam = 0;
  for (double punto : TabloPuntolari) {
    d.punto = punto;
    olcu.clear();
    enAzToplam = 0;
    double dogalToplam = 0;
    for (qsizetype i = 0; i < r.kolonlar.size(); ++i) {
      olcu << kolonOlcusu(r, i, punto);
      enAzToplam += olcu.last().enAz;
      dogalToplam += olcu.last().dogal;
    }
    if (dogalToplam <= Genislik) {
      d.genislik = dogalGenislikler(olcu, r.kolonlar);
      break;
    }
    if (enAzToplam <= Genislik) {
      d.genislik = sikistirilmisGenislikler(olcu);
      break;
    }
  }
  // Not even the smallest size lets every word keep its line: the columns keep their
  // proportions and words break where they must, still whole over their lines.
  if (d.genislik.isEmpty())
    for (const KolonOlcusu &o : olcu)
      d.genislik << o.enAz * Genislik / enAzToplam;
  double x = Kenar;
  for (double g : d.genislik) {
    d.x << x;
    x += g;
  }
  return d;
}

class Dizici {
public:
  explicit Dizici(const Rapor &rapor) : rapor_(rapor), tablo_(tabloDuzeni(rapor)) {
    satir_ = RaporOlcusu::satirAraligi(Punto, false);
    tabloSatiri_ = RaporOlcusu::satirAraligi(tablo_.punto, false);
  }

  QList<RaporSayfasi> diz() {
    yeniSayfa();
    antet();
    baslik();
    baslikBandi();
    kolonBasliklari();
    for (qsizetype i = 0; i < rapor_.satirlar.size(); ++i)
      satir(rapor_.satirlar.at(i), false, satirResmi(i));
    if (!rapor_.ozetSatiri.isEmpty())
      ozetSatiri();
    ozet();
    for (const QString &paragraf : rapor_.paragraflar)
      paragrafYaz(paragraf);
    altBilgiler();
    return sayfalar_;
  }

private:
  RaporSayfasi &sayfa() { return sayfalar_.last(); }

  void yeniSayfa() {
    sayfalar_.append(RaporSayfasi{});
    y_ = Kenar;
  }

  // A text laid out in its lines; the area is as tall as they are.
  RaporOgesi metinOgesi(const QRectF &alan, const QString &metin, const QStringList &satirlar, int hiza,
                        bool kalin = false, double punto = Punto) const {
    RaporOgesi o{alan, metin, hiza, kalin, false, false, punto};
    o.satirlar = satirlar;
    return o;
  }

  // Where a single line sits in a row of the ordinary height.
  double dikeyBosluk(double satirAraligi) const { return qMax(0.0, (SatirYuksekligi - satirAraligi) / 2); }

  // Starts a new page, with the column headings, where the next band would run into the
  // footer.
  void yerAc(double yukseklik) {
    if (y_ + yukseklik <= Alt)
      return;
    yeniSayfa();
    kolonBasliklari();
  }

  QImage satirResmi(qsizetype satir) const {
    if (rapor_.resimKolonu < 0 || rapor_.resimKolonu >= rapor_.kolonlar.size() || satir >= rapor_.resimler.size())
      return {};
    return QImage::fromData(rapor_.resimler.at(satir));
  }

  void antet() {
    const QImage logo = QImage::fromData(rapor_.logo);
    if (logo.isNull() && rapor_.antet.isEmpty())
      return;
    if (!logo.isNull()) {
      RaporOgesi o{QRectF(Kenar, y_, LogoGenisligi, AntetYuksekligi), QString(), Sol};
      o.resim = logo;
      sayfa().ogeler << o;
    }
    double yukseklik = logo.isNull() ? 0 : AntetYuksekligi;
    if (!rapor_.antet.isEmpty()) {
      // The frame stands on the right, as wide as its longest line (never narrower than
      // half the page, never into the logo), and grows with the lines.
      double enGenis = 0;
      for (const QString &satir : rapor_.antet)
        enGenis = qMax(enGenis, RaporOlcusu::genislik(satir, Punto, false));
      const double enFazla = Genislik - (logo.isNull() ? 0 : LogoGenisligi + 10);
      const double genislik = qMin(qMax(enGenis + 2 * HucreBoslugu, AntetEnAzGenislik), enFazla);
      const double sol = Kenar + Genislik - genislik;
      const double ic = genislik - 2 * HucreBoslugu;
      double ust = y_ + 1;
      for (const QString &satir : rapor_.antet) {
        const QStringList satirlar = satirlara(satir, ic, Punto, false);
        const double h = double(satirlar.size()) * satir_;
        sayfa().ogeler << metinOgesi(QRectF(sol + HucreBoslugu, ust, ic, h), satir, satirlar, Sol);
        ust += h;
      }
      const QRectF cerceve(sol, y_, genislik, ust + 1 - y_);
      sayfa().ogeler << RaporOgesi{cerceve, QString(), Sol, false, true};
      yukseklik = qMax(yukseklik, cerceve.height());
    }
    y_ += yukseklik + 4;
  }

  void baslik() {
    if (rapor_.baslik.isEmpty())
      return;
    const QStringList satirlar = satirlara(rapor_.baslik, Genislik, BaslikPuntosu, true);
    const double h = double(satirlar.size()) * RaporOlcusu::satirAraligi(BaslikPuntosu, true);
    sayfa().ogeler << metinOgesi(QRectF(Kenar, y_, Genislik, h), rapor_.baslik, satirlar, Orta, true, BaslikPuntosu);
    y_ += h + 3;
  }

  static double etiketGenisligi(const QList<RaporAlani> &alanlar) {
    double g = 0;
    for (const RaporAlani &a : alanlar)
      g = qMax(g, RaporOlcusu::genislik(a.first, Punto, true));
    return g > 0 ? g + EtiketBoslugu : 0;
  }

  // Fields one under the other from the top of the band: the labels in a column as wide
  // as the widest, the values after them, wrapping within the block. Gives the bottom.
  double alanlar(const QList<RaporAlani> &liste, double x, double genislik) {
    const double etiket = etiketGenisligi(liste);
    const double bosluk = dikeyBosluk(satir_);
    double y = y_;
    for (const RaporAlani &a : liste) {
      const QStringList satirlar = satirlara(a.second, genislik - etiket, Punto, false);
      const double h = double(satirlar.size()) * satir_;
      if (!a.first.isEmpty())
        sayfa().ogeler << metinOgesi(QRectF(x, y + bosluk, etiket, satir_), a.first, {a.first}, Sol, true);
      sayfa().ogeler << metinOgesi(QRectF(x + etiket, y + bosluk, genislik - etiket, h), a.second, satirlar, Sol);
      y += h + 2 * bosluk;
    }
    return y;
  }

  void baslikBandi() {
    if (rapor_.solAlanlar.isEmpty() && rapor_.sagAlanlar.isEmpty())
      return;
    double sag = 0;
    if (!rapor_.sagAlanlar.isEmpty()) {
      double deger = 0;
      for (const RaporAlani &a : rapor_.sagAlanlar)
        deger = qMax(deger, RaporOlcusu::genislik(a.second, Punto, false));
      sag = qMin(etiketGenisligi(rapor_.sagAlanlar) + deger + HucreBoslugu, Genislik * SagBlokOrani);
    }
    const double sol = sag > 0 ? Genislik - sag - 2 * EtiketBoslugu : Genislik;
    const double solAlt = alanlar(rapor_.solAlanlar, Kenar, sol);
    const double sagAlt = alanlar(rapor_.sagAlanlar, Kenar + Genislik - sag, sag);
    y_ = qMax(solAlt, sagAlt) + 3;
  }

  void kolonBasliklari() {
    if (rapor_.kolonlar.isEmpty())
      return;
    const double aralik = RaporOlcusu::satirAraligi(tablo_.punto, true);
    QList<QStringList> basliklar;
    double yukseklik = BaslikYuksekligi;
    for (qsizetype i = 0; i < rapor_.kolonlar.size(); ++i) {
      basliklar << satirlara(rapor_.kolonlar.at(i).baslik, tablo_.genislik.at(i) - 2 * HucreBoslugu, tablo_.punto,
                             true);
      yukseklik = qMax(yukseklik, double(basliklar.last().size()) * aralik + 2);
    }
    for (qsizetype i = 0; i < rapor_.kolonlar.size(); ++i) {
      RaporOgesi o = metinOgesi(QRectF(tablo_.x.at(i), y_, tablo_.genislik.at(i), yukseklik),
                                rapor_.kolonlar.at(i).baslik, basliklar.at(i), Orta, true, tablo_.punto);
      o.cerceve = true;
      o.gri = true;
      sayfa().ogeler << o;
    }
    y_ += yukseklik + 1;
  }

  // One row of the table: as tall as its longest cell, or as its picture.
  void satir(const QStringList &degerler, bool kalin, const QImage &resim = {}) {
    const qsizetype kolon = qMin(degerler.size(), rapor_.kolonlar.size());
    QList<QStringList> hucreler;
    double yukseklik = resim.isNull() ? SatirYuksekligi : ResimliSatirYuksekligi;
    for (qsizetype i = 0; i < kolon; ++i) {
      hucreler << satirlara(degerler.at(i), tablo_.genislik.at(i) - 2 * HucreBoslugu, tablo_.punto, kalin);
      yukseklik = qMax(yukseklik, double(hucreler.last().size()) * tabloSatiri_ + 2 * dikeyBosluk(tabloSatiri_));
    }
    yerAc(yukseklik);
    if (!resim.isNull()) {
      const qsizetype r = rapor_.resimKolonu;
      RaporOgesi o{QRectF(tablo_.x.at(r) + 1, y_ + 0.5, tablo_.genislik.at(r) - 2, yukseklik - 1)};
      o.resim = resim;
      sayfa().ogeler << o;
    }
    for (qsizetype i = 0; i < kolon; ++i) {
      const QRectF alan(tablo_.x.at(i) + HucreBoslugu, y_, tablo_.genislik.at(i) - 2 * HucreBoslugu, yukseklik);
      sayfa().ogeler << metinOgesi(alan, degerler.at(i), hucreler.at(i), rapor_.kolonlar.at(i).sagaYasli ? Sag : Sol,
                                   kalin, tablo_.punto);
    }
    y_ += yukseklik;
  }

  void ozetSatiri() {
    yerAc(SatirYuksekligi + 1);
    sayfa().cizgiler << RaporCizgisi{QLineF(Kenar, y_, Kenar + Genislik, y_)};
    y_ += 1;
    satir(rapor_.ozetSatiri, true);
  }

  // The labelled totals as a block on the right, labels right-aligned so the colons line
  // up, with the summary text wrapping in the room on their left.
  void ozet() {
    if (rapor_.toplamlar.isEmpty() && rapor_.ozetMetni.isEmpty())
      return;
    const double etiket = etiketGenisligi(rapor_.toplamlar);
    double deger = OzetDegerGenisligi;
    for (const RaporAlani &a : rapor_.toplamlar)
      deger = qMax(deger, RaporOlcusu::genislik(a.second, Punto, false) + HucreBoslugu);
    const double blok = rapor_.toplamlar.isEmpty() ? 0 : etiket + deger;
    const double metinGenisligi = Genislik - blok - (blok > 0 ? 3 * EtiketBoslugu : 0);
    const QStringList metin =
        rapor_.ozetMetni.isEmpty() ? QStringList() : satirlara(rapor_.ozetMetni, metinGenisligi, Punto, true);
    const double bosluk = dikeyBosluk(satir_);
    const double yukseklik =
        qMax(double(rapor_.toplamlar.size()) * SatirYuksekligi, double(metin.size()) * satir_ + 2 * bosluk);
    yerAc(yukseklik + 3);
    y_ += 3;
    if (!metin.isEmpty())
      sayfa().ogeler << metinOgesi(QRectF(Kenar, y_ + bosluk, metinGenisligi, double(metin.size()) * satir_),
                                   rapor_.ozetMetni, metin, Qt::AlignLeft | Qt::AlignTop, true);
    const double x = Kenar + Genislik - blok;
    for (qsizetype i = 0; i < rapor_.toplamlar.size(); ++i) {
      const RaporAlani &a = rapor_.toplamlar.at(i);
      const double ust = y_ + double(i) * SatirYuksekligi;
      sayfa().ogeler << metinOgesi(QRectF(x, ust, etiket - EtiketBoslugu, SatirYuksekligi), a.first, {a.first}, Sag,
                                   true);
      sayfa().ogeler << metinOgesi(QRectF(x + etiket, ust, deger, SatirYuksekligi), a.second, {a.second}, Sag);
    }
    y_ += yukseklik;
  }

  void paragrafYaz(const QString &paragraf) {
    const QStringList satirlar = satirlara(paragraf, Genislik, Punto, false);
    const double bosluk = dikeyBosluk(satir_);
    const double yukseklik = double(satirlar.size()) * satir_ + 2 * bosluk;
    yerAc(yukseklik);
    sayfa().ogeler << metinOgesi(QRectF(Kenar, y_ + bosluk, Genislik, yukseklik - 2 * bosluk), paragraf, satirlar,
                                 Qt::AlignLeft | Qt::AlignTop);
    y_ += yukseklik;
  }

  void altBilgiler() {
    const qsizetype toplam = sayfalar_.size();
    const QString basim =
        QStringLiteral("Basım Tarihi : ") + rapor_.basimZamani.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    for (qsizetype i = 0; i < toplam; ++i) {
      RaporSayfasi &s = sayfalar_[i];
      const double cizgi = Alt + 2;
      s.cizgiler << RaporCizgisi{QLineF(Kenar, cizgi, Kenar + Genislik, cizgi), 2};
      const QRectF alan(Kenar, cizgi + 1, Genislik, SatirYuksekligi);
      const QString sayfaNo = QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(toplam);
      s.ogeler << metinOgesi(alan, basim, {basim}, Sol);
      s.ogeler << metinOgesi(alan, sayfaNo, {sayfaNo}, Sag);
    }
  }

  const Rapor &rapor_;
  TabloDuzeni tablo_;
  double satir_ = 0;
  double tabloSatiri_ = 0;
  QList<RaporSayfasi> sayfalar_;
  double y_ = Kenar;
};

} // namespace

QList<RaporSayfasi> RaporDizgisi::diz(const Rapor &rapor) { return Dizici(rapor).diz(); }
