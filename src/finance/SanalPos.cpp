/*
 * Supports the virtual POS: it picks who pays, builds the payment page address, decides which
 * addresses may go to the desktop browser, and turns an ap_BankaMakbuz row into a printable card
 * receipt. A row goes through KartOdemesiOku into a KartOdemesi, and makbuz formats that into a
 * Rapor with the card number masked.
 */
#include "finance/SanalPos.h"

#include "core/Bicim.h"
#include "core/ResultSet.h"
#include "session/TProgramUser.h"

// The values follow the member order of KartOdemesi, so reordering that struct's members silently
// swaps fields here.
KartOdemesi KartOdemesiOku(const Row &o) {
  return {o.dateTime(QStringLiteral("ISLEMTARIHI")),
          o.text(QStringLiteral("ISLEMNO")),
          o.text(QStringLiteral("ONAYKODU")),
          o.text(QStringLiteral("CARI_KOD")),
          o.text(QStringLiteral("CARI_ISIM")),
          o.text(QStringLiteral("KARTUZERINDEKIISIM")),
          o.text(QStringLiteral("KARTNO")),
          o.real(QStringLiteral("KOMISYONLUTUTAR")),
          int(o.integer(QStringLiteral("TAKSITSAYISI"))),
          o.text(QStringLiteral("IPADRES"))};
}

QString SanalPos::kullaniciKodu(const TProgramUser &k) { return k.plasiyer() ? k.PlasiyerKodu : k.CariKodu; }

QUrl SanalPos::adres(const QString &sayfa, const QString &cariKodu, const QString &posAnahtari,
                     const QString &kullaniciKodu) {
  QUrl url(sayfa);
  const auto deger = [](const QString &d) { return QString::fromLatin1(QUrl::toPercentEncoding(d)); };
  // Each value is percent-encoded before joining, so a code A&B travels as A%26B, and StrictMode
  // then takes the already-encoded query as it stands.
  url.setQuery(QStringLiteral("uid=") + deger(cariKodu) + QStringLiteral("&mkey=") + deger(posAnahtari) +
                   QStringLiteral("&KullID=") + deger(kullaniciKodu),
               QUrl::StrictMode);
  return url;
}

QUrl SanalPos::bilgiSayfasi() { return QUrl(QStringLiteral("qrc:/finance/sanalpos.html")); }

bool SanalPos::tarayiciyaVerilebilir(const QUrl &adres) {
  const QString sema = adres.scheme().toLower();
  // The scheme is compared in lower case, so HTTPS passes as well, while a file: address is
  // refused by its scheme alone.
  return adres.isValid() && !adres.host().isEmpty() &&
         (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

namespace {
// The closing sentence: what was paid, in how many instalments, from where.
QString makbuzCumlesi(const QString &tutar, int taksit, const QString &ipAdresi) {
  // Zero and one instalment both read as a single charge; 3 gives "3 taksit ile".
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
      // Worked through: "1234 5678 9012 3456" has 16 digits, so digit positions 6 to 11 become
      // stars, giving "1234 56** **** 3456"; separators keep their places, and with ten digits or
      // fewer nothing is masked.
      if (sira >= 6 && sira < rakamlar - 4)
        c = QLatin1Char('*');
      ++sira;
    }
  return maskeli;
}

Rapor SanalPos::makbuz(const KartOdemesi &o, const QString &firma, const QString &adres) {
  Rapor r;
  r.antet = {firma, adres};
  r.baslik = QStringLiteral("Kredi Kartı Makbuzu");
  // What the card was charged, commission included: the amount the receipt list shows.
  const QString tutar = Bicim::tutar(o.komisyonluTutar);
  r.solAlanlar = {{QStringLiteral("TARİH :"), o.islemTarihi.toString(QStringLiteral("dd.MM.yyyy HH:mm"))},
                  {QStringLiteral("İŞLEM NO :"), o.islemNo},
                  {QStringLiteral("PROVİZYON NO :"), o.onayKodu},
                  {QStringLiteral("CARİ KOD :"), o.cariKodu},
                  {QStringLiteral("CARİ ÜNVAN :"), o.cariIsim},
                  {QStringLiteral("K.KART SAHİBİ :"), o.kartSahibi},
                  {QStringLiteral("K.KART NO :"), maskeliKartNo(o.kartNo)},
                  {QStringLiteral("TUTAR  :"), tutar + QStringLiteral(" TL")}};
  // The same formatted amount feeds the TUTAR field and the closing sentence, so both always
  // agree.
  r.paragraflar = {makbuzCumlesi(tutar, o.taksitSayisi, o.ipAdresi)};
  return r;
}
