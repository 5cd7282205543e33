#include "finance/SanalPos.h"

#include "core/Bicim.h"
#include "core/ResultSet.h"
#include "session/TProgramUser.h"

QString SanalPos::kullaniciKodu(const TProgramUser &k) { return k.plasiyer() ? k.PlasiyerKodu : k.CariKodu; }

QUrl SanalPos::adres(const QString &sayfa, const QString &cariKodu, const QString &posAnahtari,
                     const QString &kullaniciKodu) {
  QUrl url(sayfa);
  const auto deger = [](const QString &d) { return QString::fromLatin1(QUrl::toPercentEncoding(d)); };
  url.setQuery(QStringLiteral("uid=") + deger(cariKodu) + QStringLiteral("&mkey=") + deger(posAnahtari) +
                   QStringLiteral("&KullID=") + deger(kullaniciKodu),
               QUrl::StrictMode);
  return url;
}

QUrl SanalPos::bilgiSayfasi() { return QUrl(QStringLiteral("qrc:/finance/sanalpos.html")); }

bool SanalPos::tarayiciyaVerilebilir(const QUrl &adres) {
  const QString sema = adres.scheme().toLower();
  return adres.isValid() && !adres.host().isEmpty() &&
         (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

namespace {
// The closing sentence: what was paid, in how many instalments, from where.
QString makbuzCumlesi(const QString &tutar, int taksit, const QString &ipAdresi) {
  const QString odeme = taksit > 1 ? QStringLiteral("%1 taksit ile").arg(taksit) : QStringLiteral("tek çekim ile");
  return QStringLiteral("Bu işlem ile %1 TL'lik tutar, %2, cari tarafından %3 IP adresinden bağlanılarak "
                        "kredi kartından tahsil edilmiştir.")
      .arg(tutar, odeme, ipAdresi);
}

} // namespace

QString SanalPos::maskeliKartNo(const QString &kartNo) {
  qsizetype rakamlar = 0;
  for (const QChar c : kartNo)
    rakamlar += c.isDigit() ? 1 : 0;
  // The first six digits name the bank, the last four the card to its holder; a receipt
  // shows no more than those.
  QString maskeli = kartNo;
  qsizetype sira = 0;
  for (QChar &c : maskeli)
    if (c.isDigit()) {
      if (sira >= 6 && sira < rakamlar - 4)
        c = QLatin1Char('*');
      ++sira;
    }
  return maskeli;
}

Rapor SanalPos::makbuz(const Row &o, const QString &firma, const QString &adres) {
  Rapor r;
  r.antet = {firma, adres};
  r.baslik = QStringLiteral("Kredi Kartı Makbuzu");
  // What the card was charged, commission included: the amount the receipt list shows.
  const QString tutar = Bicim::tutar(o.real(QStringLiteral("KOMISYONLUTUTAR")));
  r.solAlanlar = {{QStringLiteral("TARİH :"),
                   o.dateTime(QStringLiteral("ISLEMTARIHI")).toString(QStringLiteral("dd.MM.yyyy HH:mm"))},
                  {QStringLiteral("İŞLEM NO :"), o.text(QStringLiteral("ISLEMNO"))},
                  {QStringLiteral("PROVİZYON NO :"), o.text(QStringLiteral("ONAYKODU"))},
                  {QStringLiteral("CARİ KOD :"), o.text(QStringLiteral("CARI_KOD"))},
                  {QStringLiteral("CARİ ÜNVAN :"), o.text(QStringLiteral("CARI_ISIM"))},
                  {QStringLiteral("K.KART SAHİBİ :"), o.text(QStringLiteral("KARTUZERINDEKIISIM"))},
                  {QStringLiteral("K.KART NO :"), maskeliKartNo(o.text(QStringLiteral("KARTNO")))},
                  {QStringLiteral("TUTAR  :"), tutar + QStringLiteral(" TL")}};
  r.paragraflar = {
      makbuzCumlesi(tutar, int(o.integer(QStringLiteral("TAKSITSAYISI"))), o.text(QStringLiteral("IPADRES")))};
  return r;
}
