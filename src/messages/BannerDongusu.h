#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVector>
#include <functional>

class Connection;

// One banner picture with what a double-click on it does.
struct BannerOgesi {
  qint64 inckeyno = 0;
  QByteArray resim;
  QString aramaText;
  QString marka;
  QString link;
  QString isLink; // "A" catalogue search, "W" web link
};

// The items of a banner procedure ("ap_GetBanner", "ap_GetFooter") in INCKEYNO order.
QVector<BannerOgesi> BannerGetir(Connection &db, const QString &prosedur);

// What a double-click on an item does: a catalogue search for its text and brand, opening
// its web address, or nothing. Only web addresses (http, https) are opened: a link naming
// a local program or script is never run.
struct BannerEylemi {
  enum Tur { Yok, Arama, Baglanti };
  Tur tur = Yok;
  QString aramaText;
  QString marka;
  QUrl adres;
};
BannerEylemi BannerEylemiBul(const BannerOgesi &oge);

// The rotation of one strip: loaded on the first tick, one item further on each tick
// (after the last the first), re-read when the tick counter reaches the repeat setting.
class BannerDongusu {
public:
  explicit BannerDongusu(std::function<QVector<BannerOgesi>()> yukle) : yukle_(std::move(yukle)) {}

  void Tik(int bannerTekrar);
  // "İleri" wraps to the first item, "Geri" stops at the first; neither touches the counter.
  void Ileri();
  void Geri();

  bool yuklu() const { return yuklu_; }
  // The current item; nullptr when nothing is loaded or the list is empty.
  const BannerOgesi *mevcut() const;
  int konum() const { return konum_; }
  int sayac() const { return sayac_; }

private:
  void yukle();

  std::function<QVector<BannerOgesi>()> yukle_;
  QVector<BannerOgesi> ogeler_;
  bool yuklu_ = false;
  int konum_ = 0;
  int sayac_ = 0;
};
