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

// The texts' rotation: every text in turn, in the order they were written, after the
// last the first. The first tick loads the list and already shows its first text; the
// list is read again whenever the counter reaches the repeat setting, and the rotation
// then goes on with the text after the one shown last, so that a re-read never sends
// it back to the start and every text gets its turn.
class YaziDongusu {
public:
  // The loader throws when the texts cannot be read; the tick swallows it and tries again
  // on the next one.
  explicit YaziDongusu(std::function<QVector<YuruyenYazi>()> yukle) : yukle_(std::move(yukle)) {}

  // The text to show now; none with no texts or while the list cannot be read.
  std::optional<YuruyenYazi> Tik(int yYaziTekrar);
  int sayac() const { return sayac_; }

private:
  void yukle();

  std::function<QVector<YuruyenYazi>()> yukle_;
  QVector<YuruyenYazi> yazilar_;
  bool yuklu_ = false;
  // The text shown last, by its key; the next turn is the first text written after it.
  std::optional<qint64> sonGosterilen_;
  int sayac_ = 0;
};
