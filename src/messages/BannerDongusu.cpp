/*
 * Reads banner items from a stored procedure, decides what a double-click on one does, and steps a
 * strip through its items. BannerGetir runs "EXEC " plus the procedure name and sorts the rows by
 * INCKEYNO. BannerEylemiBul maps the ISLINK code to a search or a link. BannerDongusu calls its
 * loader on the first tick and again whenever its counter reaches the repeat setting.
 */
#include "messages/BannerDongusu.h"

#include "db/Statement.h"

#include <algorithm>

QVector<BannerOgesi> BannerGetir(Connection &db, const QString &prosedur) {
  const ResultSet sonuc = Statement(db, QStringLiteral("EXEC ") + prosedur).open();
  QVector<BannerOgesi> ogeler;
  ogeler.reserve(sonuc.size());
  for (int i = 0; i < sonuc.size(); ++i) {
    const Row r = sonuc.row(i);
    ogeler.append({r.integer(QStringLiteral("INCKEYNO")), r.value(QStringLiteral("RESIM")).toByteArray(),
                   r.text(QStringLiteral("ARAMATEXT")), r.text(QStringLiteral("MARKA")), r.text(QStringLiteral("LINK")),
                   r.text(QStringLiteral("ISLINK"))});
  }
  // Sorting here gives INCKEYNO order whatever order the procedure returns its rows in.
  std::sort(ogeler.begin(), ogeler.end(),
            [](const BannerOgesi &a, const BannerOgesi &b) { return a.inckeyno < b.inckeyno; });
  return ogeler;
}

BannerEylemi BannerEylemiBul(const BannerOgesi &oge) {
  // An "A" item needs a search text or a brand; with both empty it does nothing.
  if (oge.isLink == QLatin1String("A") && (!oge.aramaText.isEmpty() || !oge.marka.isEmpty()))
    return {BannerEylemi::Arama, oge.aramaText, oge.marka, {}};
  if (oge.isLink == QLatin1String("W") && !oge.link.trimmed().isEmpty()) {
    // fromUserInput turns a bare host name into an http URL; the checks below then refuse file
    // paths, hostless addresses and other schemes.
    const QUrl adres = QUrl::fromUserInput(oge.link.trimmed());
    const QString sema = adres.scheme().toLower();
    if (adres.isValid() && !adres.host().isEmpty() && (sema == QLatin1String("http") || sema == QLatin1String("https")))
      return {BannerEylemi::Baglanti, {}, {}, adres};
  }
  return {};
}

void BannerDongusu::yukle() {
  ogeler_ = yukle_();
  yuklu_ = true;
  konum_ = 0;
  // The counter restarts at 1. With bannerTekrar 3 the list is re-read on the second tick after a
  // load; a repeat of 1 or less is never matched.
  sayac_ = 1;
}

void BannerDongusu::Tik(int bannerTekrar) {
  // The first tick only loads the list and shows item 0, without advancing.
  if (!yuklu_) {
    yukle();
    return;
  }
  if (!ogeler_.isEmpty())
    konum_ = (konum_ + 1) % int(ogeler_.size());
  // The reload comes after the advance and sets the position back to 0.
  if (++sayac_ == bannerTekrar)
    yukle();
}

void BannerDongusu::Ileri() {
  if (yuklu_ && !ogeler_.isEmpty())
    konum_ = (konum_ + 1) % int(ogeler_.size());
}

void BannerDongusu::Geri() {
  if (yuklu_ && konum_ > 0)
    --konum_;
}

const BannerOgesi *BannerDongusu::mevcut() const {
  return yuklu_ && konum_ < ogeler_.size() ? &ogeler_.at(konum_) : nullptr;
}
