#pragma once

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class Connection;
struct TProgramUser;

struct YuruyenYazi {
  qint64 inckeyno = 0;
  QString yazi;
  int sure = 0; // seconds the text stays
};

// The scrolling texts of the user's audience, in the order they were written.
QVector<YuruyenYazi> YuruyenYazilariGetir(Connection &db, const TProgramUser &kullanici);

// The texts' rotation: loaded on the first tick, the next text on each further tick
// (after the last the first), re-read when the counter reaches the repeat setting.
class YaziDongusu {
public:
  // The loader throws when the texts cannot be read; the tick swallows it and tries again
  // on the next one.
  explicit YaziDongusu(std::function<QVector<YuruyenYazi>()> yukle) : yukle_(std::move(yukle)) {}

  // The text to show now; none on the loading tick or with no texts.
  std::optional<YuruyenYazi> Tik(int yYaziTekrar);
  int sayac() const { return sayac_; }

private:
  void yukle();

  std::function<QVector<YuruyenYazi>()> yukle_;
  QVector<YuruyenYazi> yazilar_;
  bool yuklu_ = false;
  int konum_ = 0;
  int sayac_ = 0;
};
