#include "messages/YuruyenYazi.h"

#include "core/Hatalar.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"

#include <algorithm>

QVector<YuruyenYazi> YuruyenYazilariGetir(Connection &db, const TProgramUser &kullanici) {
  QStringList satirlar{QStringLiteral("select * from tb_YuruyenYazi WITH (NOLOCK) where 1=1")};
  if (!kullanici.plasiyer())
    satirlar << QStringLiteral("AND gosterilecek_grup = 'G'")
             << QStringLiteral("OR (gosterilecek_grup = 'K' and KISIT=:KISIT)");
  else if (kullanici.KullaniciTipi == 1)
    satirlar << QStringLiteral("AND gosterilecek_grup = 'G'") << QStringLiteral("OR gosterilecek_grup = 'P'");
  else
    satirlar << QStringLiteral("AND gosterilecek_grup = 'G'");
  Statement sorgu(db, satirlar);
  if (!kullanici.plasiyer())
    sorgu.text(QStringLiteral("KISIT"), kullanici.KosulKodu);
  const ResultSet sonuc = sorgu.open();
  QVector<YuruyenYazi> yazilar;
  for (int i = 0; i < sonuc.size(); ++i) {
    const Row r = sonuc.row(i);
    yazilar.append({r.integer(QStringLiteral("inckeyno")), r.text(QStringLiteral("yazi")),
                    int(r.integer(QStringLiteral("sure")))});
  }
  // The selection names no order; the texts run in the order they were written on every
  // engine.
  std::sort(yazilar.begin(), yazilar.end(),
            [](const YuruyenYazi &a, const YuruyenYazi &b) { return a.inckeyno < b.inckeyno; });
  return yazilar;
}

void YaziDongusu::yukle() {
  sayac_ = 1;
  try {
    yazilar_ = yukle_();
    yuklu_ = true;
  } catch (const std::exception &hata) {
    // The marquee keeps its text; the next tick reads the list again. A lost connection
    // goes on to the handler, which reconnects.
    yazilar_.clear();
    yuklu_ = false;
    if (dynamic_cast<const BaglantiKoptuHatasi *>(&hata))
      throw;
  }
}

std::optional<YuruyenYazi> YaziDongusu::Tik(int yYaziTekrar) {
  // The counter only runs once a list is loaded.
  if (!yuklu_ || ++sayac_ == yYaziTekrar)
    yukle();
  if (yazilar_.isEmpty())
    return std::nullopt;
  const auto sonraki = std::find_if(yazilar_.cbegin(), yazilar_.cend(), [this](const YuruyenYazi &y) {
    return !sonGosterilen_ || y.inckeyno > *sonGosterilen_;
  });
  const YuruyenYazi &yazi = sonraki == yazilar_.cend() ? yazilar_.first() : *sonraki;
  sonGosterilen_ = yazi.inckeyno;
  return yazi;
}
