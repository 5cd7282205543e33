#include "RaporDizgisi.h"

#include <QtGlobal>
#include <cmath>

QString RaporSayfasi::metin() const {
  QStringList satirlar;
  for (const RaporOgesi &o : ogeler)
    satirlar << o.metin;
  return satirlar.join(QLatin1Char('\n'));
}

namespace {

using namespace RaporDizgisi;

constexpr double Genislik = SayfaGenisligi - 2 * Kenar;
constexpr double SatirYuksekligi = 5;
constexpr double BaslikYuksekligi = 6;
constexpr double AltBilgiYuksekligi = 9;
constexpr double ResimliSatirYuksekligi = 17;
constexpr double AntetYuksekligi = 22;
constexpr double Alt = SayfaYuksekligi - Kenar - AltBilgiYuksekligi;
constexpr int Sol = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int Sag = Qt::AlignRight | Qt::AlignVCenter;
constexpr int Orta = Qt::AlignHCenter | Qt::AlignVCenter;

class Dizici {
public:
  explicit Dizici(const Rapor &rapor) : rapor_(rapor) {}

  QList<RaporSayfasi> diz() {
    yeniSayfa();
    antet();
    baslikBandi();
    kolonBasliklari();
    for (qsizetype i = 0; i < rapor_.satirlar.size(); ++i) {
      const QImage resim = satirResmi(i);
      const double yukseklik = resim.isNull() ? SatirYuksekligi : ResimliSatirYuksekligi;
      yerAc(yukseklik);
      if (!resim.isNull()) {
        const auto aralik = kolonAraliklari().at(rapor_.resimKolonu);
        RaporOgesi o{QRectF(aralik.first + 1, y_ + 0.5, aralik.second - 2, yukseklik - 1)};
        o.resim = resim;
        sayfa().ogeler << o;
      }
      kolonSatiri(rapor_.satirlar.at(i), false, yukseklik);
    }
    if (!rapor_.ozetSatiri.isEmpty()) {
      yerAc(SatirYuksekligi + 1);
      sayfa().cizgiler << RaporCizgisi{QLineF(Kenar, y_, Kenar + Genislik, y_)};
      y_ += 1;
      kolonSatiri(rapor_.ozetSatiri, true);
    }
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

  void oge(const QRectF &alan, const QString &metin, int hiza, bool kalin = false, double punto = 9) {
    sayfa().ogeler << RaporOgesi{alan, metin, hiza, kalin, false, false, punto};
  }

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
      RaporOgesi o{QRectF(Kenar, y_, 70, AntetYuksekligi), QString(), Qt::AlignLeft | Qt::AlignVCenter};
      o.resim = logo;
      sayfa().ogeler << o;
    }
    if (!rapor_.antet.isEmpty()) {
      // The frame grows with the lines; the band is never shorter than the logo.
      const double yukseklik = double(rapor_.antet.size()) * SatirYuksekligi + 2;
      const QRectF cerceve(Kenar + 100, y_, Genislik - 100, yukseklik);
      sayfa().ogeler << RaporOgesi{cerceve, QString(), Sol, false, true};
      for (qsizetype i = 0; i < rapor_.antet.size(); ++i)
        oge(QRectF(cerceve.left() + 1, y_ + 1 + double(i) * SatirYuksekligi, cerceve.width() - 2, SatirYuksekligi),
            rapor_.antet.at(i), Sol);
      y_ += qMax(yukseklik, logo.isNull() ? 0.0 : AntetYuksekligi) + 4;
    } else {
      y_ += AntetYuksekligi + 4;
    }
  }

  void baslikBandi() {
    if (!rapor_.baslik.isEmpty()) {
      oge(QRectF(Kenar, y_, Genislik, 9), rapor_.baslik, Orta, true, 14);
      y_ += 11;
    }
    const qsizetype satir = qMax(rapor_.solAlanlar.size(), rapor_.sagAlanlar.size());
    for (qsizetype i = 0; i < rapor_.solAlanlar.size(); ++i) {
      const double ust = y_ + double(i) * SatirYuksekligi;
      oge(QRectF(Kenar, ust, 30, SatirYuksekligi), rapor_.solAlanlar.at(i).first, Sol, true);
      oge(QRectF(Kenar + 30, ust, 100, SatirYuksekligi), rapor_.solAlanlar.at(i).second, Sol);
    }
    for (qsizetype i = 0; i < rapor_.sagAlanlar.size(); ++i) {
      const double ust = y_ + double(i) * SatirYuksekligi;
      oge(QRectF(Kenar + 135, ust, 20, SatirYuksekligi), rapor_.sagAlanlar.at(i).first, Sol, true);
      oge(QRectF(Kenar + 155, ust, Genislik - 155, SatirYuksekligi), rapor_.sagAlanlar.at(i).second, Sol);
    }
    if (satir > 0)
      y_ += double(satir) * SatirYuksekligi + 3;
  }

  QList<QPair<double, double>> kolonAraliklari() const {
    int pay = 0;
    for (const RaporKolonu &k : rapor_.kolonlar)
      pay += qMax(1, k.genislik);
    QList<QPair<double, double>> araliklar;
    double x = Kenar;
    for (const RaporKolonu &k : rapor_.kolonlar) {
      const double w = Genislik * qMax(1, k.genislik) / qMax(1, pay);
      araliklar.append({x, w});
      x += w;
    }
    return araliklar;
  }

  void kolonBasliklari() {
    if (!rapor_.kolonBasliklari || rapor_.kolonlar.isEmpty())
      return;
    const auto araliklar = kolonAraliklari();
    for (qsizetype i = 0; i < araliklar.size(); ++i)
      sayfa().ogeler << RaporOgesi{QRectF(araliklar.at(i).first, y_, araliklar.at(i).second, BaslikYuksekligi),
                                   rapor_.kolonlar.at(i).baslik,
                                   Orta,
                                   true,
                                   true,
                                   true};
    y_ += BaslikYuksekligi + 1;
  }

  void kolonSatiri(const QStringList &degerler, bool kalin, double yukseklik = SatirYuksekligi) {
    const auto araliklar = kolonAraliklari();
    for (qsizetype i = 0; i < araliklar.size() && i < degerler.size(); ++i) {
      const bool sag = rapor_.kolonlar.at(i).sagaYasli;
      // A little air between the columns, on the side the text is aligned to.
      const QRectF alan(araliklar.at(i).first + 1, y_, araliklar.at(i).second - 2, yukseklik);
      oge(alan, degerler.at(i), sag ? Sag : Sol, kalin);
    }
    y_ += yukseklik;
  }

  void ozet() {
    if (rapor_.toplamlar.isEmpty() && rapor_.ozetMetni.isEmpty())
      return;
    const double yukseklik = qMax(double(rapor_.toplamlar.size()), 3.0) * SatirYuksekligi + 3;
    yerAc(yukseklik);
    y_ += 3;
    if (!rapor_.ozetMetni.isEmpty())
      oge(QRectF(Kenar, y_, 105, 3 * SatirYuksekligi), rapor_.ozetMetni,
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, true);
    // Without a text on the left the labels may take the room it would have had.
    const double etiket = rapor_.ozetMetni.isEmpty() ? 60 : 110;
    for (qsizetype i = 0; i < rapor_.toplamlar.size(); ++i) {
      const double ust = y_ + double(i) * SatirYuksekligi;
      oge(QRectF(Kenar + etiket, ust, 158 - etiket, SatirYuksekligi), rapor_.toplamlar.at(i).first, Sol, true);
      oge(QRectF(Kenar + 158, ust, Genislik - 158, SatirYuksekligi), rapor_.toplamlar.at(i).second, Sag);
    }
    y_ += yukseklik - 3;
  }

  void paragrafYaz(const QString &paragraf) {
    // About 95 characters of the body font fit on a line of the usable width.
    const double yukseklik = std::ceil(double(qMax<qsizetype>(1, paragraf.size())) / 95.0) * SatirYuksekligi + 2;
    yerAc(yukseklik);
    oge(QRectF(Kenar, y_, Genislik, yukseklik), paragraf, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    y_ += yukseklik;
  }

  void altBilgiler() {
    const qsizetype toplam = sayfalar_.size();
    for (qsizetype i = 0; i < toplam; ++i) {
      RaporSayfasi &s = sayfalar_[i];
      const double cizgi = Alt + 2;
      s.cizgiler << RaporCizgisi{QLineF(Kenar, cizgi, Kenar + Genislik, cizgi), 2};
      const QRectF alan(Kenar, cizgi + 1, Genislik, SatirYuksekligi);
      if (!rapor_.altBilgi.isEmpty())
        s.ogeler << RaporOgesi{alan, rapor_.altBilgi, Sol};
      s.ogeler << RaporOgesi{alan, QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(toplam), Sag};
    }
  }

  const Rapor &rapor_;
  QList<RaporSayfasi> sayfalar_;
  double y_ = Kenar;
};

} // namespace

QList<RaporSayfasi> RaporDizgisi::diz(const Rapor &rapor) { return Dizici(rapor).diz(); }
