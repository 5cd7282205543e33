#include "SanalPos.h"

#include "Bicim.h"
#include "ResultSet.h"
#include "TProgramUser.h"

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

Rapor SanalPos::makbuz(const Row &o, const QString &firma, const QString &adres) {
  Rapor r;
  r.baslik = QStringLiteral("Kredi Kartı Makbuzu");
  // What the card was charged, commission included: the amount the receipt list shows.
  const QString tutar = Bicim::tutar(o.real(QStringLiteral("KOMISYONLUTUTAR")));
  r.solAlanlar = {{QString(), firma},
                  {QString(), adres},
                  {QStringLiteral("TARİH :"),
                   o.dateTime(QStringLiteral("ISLEMTARIHI")).toString(QStringLiteral("dd.MM.yyyy HH:mm"))},
                  {QStringLiteral("İŞLEM NO :"), o.text(QStringLiteral("ISLEMNO"))},
                  {QStringLiteral("PROVİZYON NO :"), o.text(QStringLiteral("ONAYKODU"))},
                  {QStringLiteral("CARİ KOD :"), o.text(QStringLiteral("CARI_KOD"))},
                  {QStringLiteral("CARİ ÜNVAN :"), o.text(QStringLiteral("CARI_ISIM"))},
                  {QStringLiteral("K.KART SAHİBİ :"), o.text(QStringLiteral("KARTUZERINDEKIISIM"))},
                  {QStringLiteral("K.KART NO :"), o.text(QStringLiteral("KARTNO"))},
                  {QStringLiteral("TUTAR  :"), tutar + QStringLiteral(" TL")}};
  r.paragraflar = {QStringLiteral("Bu işlem ile %1 TL lik tutar %2 Taksit ile ilgili cari tarafından %3 Ip Adresinden "
                                  "Bağlanılarak ")
                       .arg(tutar, o.text(QStringLiteral("TAKSITSAYISI")), o.text(QStringLiteral("IPADRES")))};
  return r;
}
