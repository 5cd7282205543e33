/*
 * Prints a customer order or a delivery note as a PDF under a folder of the database's own. A
 * delivery note takes its report from IrsaliyeYazdirma; an order is read here, header and lines,
 * into a Rapor whose customer block comes from BelgeCarisi and whose cells and totals come from
 * BelgeTutarlari. dosyaYolu derives the file from the connection's settings, the document kind and
 * the encoded number, and raporPdfYaz makes the folder and writes the file.
 */
#include "erp/BelgeYazdirma.h"

#include "core/Bicim.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "erp/BelgeCarisi.h"
#include "erp/BelgeTutarlari.h"
#include "erp/ErpArayuzleri.h"
#include "erp/IrsaliyeYazdirma.h"
#include "reports/RaporYazici.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

namespace {

// Letters, digits and "._-" of a name; anything else would be a path or not portable.
QString dosyaAdinaUygun(const QString &ad) {
  // Non-ASCII letters are replaced too, so "Şube DB" becomes "_ube_DB"; an underscore stays, since
  // it is replaced by itself.
  QString sonuc = ad;
  for (QChar &c : sonuc)
    if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-'))
      c = QLatin1Char('_');
  return sonuc;
}

// A readable name of the database with a digest of where it is: two databases of the
// same name on different servers, or two embedded files, still differ.
QString veritabaniKlasoru(const Connection &db) {
  const ConnectionSettings &b = db.settings();
  // An embedded database is told apart by its file's absolute path, a server one by host, port and
  // database name; both the digest input and the readable part follow this choice.
  const bool yerel = db.engine() == Engine::Sqlite;
  const QString yer = yerel ? QFileInfo(b.databaseFile).absoluteFilePath()
                            : QStringLiteral("%1:%2/%3").arg(b.host).arg(b.port).arg(b.database);
  const QString ad = yerel ? QFileInfo(b.databaseFile).completeBaseName() : b.database + QLatin1Char('@') + b.host;
  // Only the first 8 hex characters of the SHA-1 digest are kept, so a server database "erp" on
  // "srv1" gives "erp_srv1-" followed by those 8 characters, with the "@" turned into "_".
  const QByteArray ozet = QCryptographicHash::hash(yer.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
  return dosyaAdinaUygun(ad) + QLatin1Char('-') + QString::fromLatin1(ozet);
}

QString turAdi(int belgeTuru) {
  switch (belgeTuru) {
  case MusteriSiparisi:
    return QStringLiteral("Siparis");
  case IrsaliyeBelgesi:
    return QStringLiteral("Irsaliye");
  // A kind with no name here is written as its number, so the file name still differs per kind.
  default:
    return QString::number(belgeTuru);
  }
}

} // namespace

QString BelgeYazdirma::dosyaYolu(const QString &klasor, const Connection &db, int belgeTuru, const QString &belgeNo) {
  // Percent-encoding keeps the name unique (unlike replacing characters) and leaves no
  // separator or drive letter in it.
  const QString no = QString::fromLatin1(QUrl::toPercentEncoding(belgeNo));
  // An order "A/1" under klasor gives klasor/<database folder>/Siparis_A%2F1.pdf.
  return QDir(klasor).filePath(veritabaniKlasoru(db) + QLatin1Char('/') + turAdi(belgeTuru) + QLatin1Char('_') + no +
                               QStringLiteral(".pdf"));
}

void BelgeYazdirma::pdfYaz(Connection &db, int subeKodu, int belgeTuru, const QString &belgeNo, const QString &cariKodu,
                           const QString &klasor) {
  if (belgeTuru == IrsaliyeBelgesi) {
    raporPdfYaz(IrsaliyeYazdirma::rapor(db, subeKodu, belgeNo, cariKodu), dosyaYolu(klasor, db, belgeTuru, belgeNo));
    return;
  }
  if (belgeTuru != MusteriSiparisi)
    throw ErpHatasi(QStringLiteral("Bu belge türü yazdırılamıyor: %1").arg(belgeTuru));
  const ResultSet baslik =
      Statement(
          db, QStringList{QStringLiteral("SELECT TARIH, ACIKLAMA, PLA_KODU, %1,").arg(BelgeTutarlari::BaslikKolonlari),
                          QStringLiteral("  EKACK1, EKACK2, EKACK3, EKACK4"),
                          QStringLiteral("FROM TBLSIPAMAS WHERE SUBE_KODU = :sube AND FTIRSIP = '6'"),
                          QStringLiteral("  AND FATIRS_NO = :no AND CARI_KODU = :cari")})
          .integer(QStringLiteral("sube"), subeKodu)
          .text(QStringLiteral("no"), belgeNo)
          .text(QStringLiteral("cari"), cariKodu)
          .open();
  // The header must match branch, number and customer and have FTIRSIP '6'; the lines below are
  // matched only by branch, number and '6', and are ordered by STRA_SIPKONT.
  if (baslik.isEmpty())
    throw ErpHatasi(QStringLiteral("Belge bulunamadı: %1 / %2").arg(belgeNo, cariKodu));
  // A part no longer in the stock master still prints, without its name.
  const ResultSet satirlar =
      Statement(db,
                QStringList{QStringLiteral("SELECT T.STOK_KODU, S.STOK_ADI, %1").arg(BelgeTutarlari::SatirKolonlari),
                            QStringLiteral("FROM TBLSIPATRA T"),
                            QStringLiteral("  LEFT OUTER JOIN tb_stoksabit S ON S.STOK_KODU = T.STOK_KODU"),
                            QStringLiteral("WHERE T.SUBE_KODU = :sube AND T.STHAR_FTIRSIP = '6' AND T.FISNO = :no"),
                            QStringLiteral("ORDER BY T.STRA_SIPKONT")})
          .integer(QStringLiteral("sube"), subeKodu)
          .text(QStringLiteral("no"), belgeNo)
          .open();

  const Row b = baslik.first();
  BelgeCarisi cari = BelgeCarisi::kartindan(db, cariKodu);
  // The order of a walk-in customer names its real buyer in the document's extra texts
  // (name, address, district and city, tax details).
  if (!b.text(QStringLiteral("EKACK1")).isEmpty()) {
    cari.isim = b.text(QStringLiteral("EKACK1"));
    cari.adres = b.text(QStringLiteral("EKACK2"));
    cari.ilceIl = b.text(QStringLiteral("EKACK3"));
    cari.vergi = b.text(QStringLiteral("EKACK4"));
  }
  Rapor r;
  r.baslik = QStringLiteral("MÜŞTERİ SİPARİŞİ");
  r.solAlanlar = cari.alanlar();
  r.sagAlanlar = {{QStringLiteral("Sipariş No :"), belgeNo},
                  {QStringLiteral("Tarih :"),
                   b.dateTime(QStringLiteral("TARIH")).date().toString(QStringLiteral("dd.MM.yyyy"))},
                  {QStringLiteral("B2B Sipariş No :"), b.text(QStringLiteral("ACIKLAMA"))},
                  {QStringLiteral("Plasiyer :"), b.text(QStringLiteral("PLA_KODU"))}};
  // A reference the document does not have is left out rather than printed empty.
  r.sagAlanlar.removeIf([](const RaporAlani &a) { return a.second.isEmpty(); });
  r.kolonlar = {{QStringLiteral("Stok Kodu"), 3},       {QStringLiteral("Stok Adı"), 6},
                {QStringLiteral("Miktar"), 1, true},    {QStringLiteral("Brüt Fiyat"), 2, true},
                {QStringLiteral("Net Fiyat"), 2, true}, {QStringLiteral("KDV %"), 1, true},
                {QStringLiteral("Tutar"), 2, true}};
  for (int i = 0; i < satirlar.size(); ++i) {
    const BelgeTutarlari::BelgeSatiri s = BelgeTutarlari::satirOku(satirlar.row(i));
    const BelgeTutarlari::SatirHucreleri t = BelgeTutarlari::satirHucreleri(s);
    // The VAT rate is printed in Turkish form with up to 15 significant digits, so 18 prints as
    // "18" and 8.5 as "8,5".
    r.satirlar.append({s.stokKodu, s.stokAdi, Bicim::miktar(s.tutar.miktar), t.brutFiyat, t.netFiyat,
                       QLocale(QLocale::Turkish).toString(s.tutar.kdvOrani, 'g', 15), t.tutar});
  }
  // The summary is built from the same header row b, through its BaslikKolonlari columns.
  r.toplamlar = BelgeTutarlari::toplamlar(BelgeTutarlari::toplamlarOku(b));
  raporPdfYaz(r, dosyaYolu(klasor, db, belgeTuru, belgeNo));
}

void BelgeYazdirma::raporPdfYaz(const Rapor &rapor, const QString &dosya) {
  const QString klasor = QFileInfo(dosya).absolutePath();
  // mkpath also makes the database's own folder the first time a document of that database is
  // printed.
  if (!QDir().mkpath(klasor))
    throw ErpHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(klasor));
  try {
    RaporYazici::pdfYaz(rapor, dosya);
  } catch (const ProgramHatasi &) {
    throw ErpHatasi(QStringLiteral("PDF yazılamadı: %1").arg(dosya));
  }
}
