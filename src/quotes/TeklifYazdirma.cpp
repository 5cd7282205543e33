#include "TeklifYazdirma.h"

#include "Bicim.h"
#include "Hatalar.h"
#include "Statement.h"
#include "TProgramUser.h"
#include "TeklifIslemleri.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>
#include <QVector>

#include <utility>

namespace {
// About 17 mm on the page: the row is as tall as the picture.
constexpr int ResimYuksekligi = 64;

ResultSet yaziciSatirlari(Connection &db, int teklifId) {
  // A part with several picture documents prints once, with its first picture.
  return Statement(db,
                   QStringList{QStringLiteral("SELECT BILGI,TB_TEKLIFDETAY.STOK_KODU,STOK_ADI,MARKA,MIKTAR,FIYAT,"
                                              "ISKONTO,FIYAT*(1-ISKONTO/100) * MIKTAR AS NETTUTAR    FROM "
                                              "TB_TEKLIFDETAY LEFT OUTER JOIN VW_LISTE"),
                               QStringLiteral("ON (TB_TEKLIFDETAY.STOK_KODU = VW_LISTE.STOK_KODU) LEFT OUTER JOIN "
                                              "TBLEVRAK"),
                               QStringLiteral("ON (TBLEVRAK.INCKEYNO = (SELECT MIN(E.INCKEYNO) FROM TBLEVRAK E WHERE "
                                              "E.KOD = TB_TEKLIFDETAY.STOK_KODU))"),
                               QStringLiteral("WHERE TEKLIFID=:TEKLIFID ORDER BY TB_TEKLIFDETAY.ID")})
      .integer(QStringLiteral("TEKLIFID"), teklifId)
      .open();
}

QString kutu(const QString &icerik, const QString &hiza = QStringLiteral("left")) {
  return QStringLiteral("<td align=\"%1\" style=\"border:1px solid black\">%2</td>").arg(hiza, icerik);
}

QString baslikHucresi(const QString &metin) {
  return QStringLiteral("<th align=\"center\"><b>%1</b></th>").arg(metin.toHtmlEscaped());
}

// The pictures of a document, added to it once its text is set.
using Resimler = QVector<std::pair<QUrl, QImage>>;

QString antetHtml(Resimler &resimler, const TeklifAntetli &antet) {
  QString logo;
  if (!antet.logo.isNull()) {
    resimler.append({QUrl(QStringLiteral("teklif:logo")), antet.logo});
    logo = QStringLiteral("<img src=\"teklif:logo\" height=\"80\">");
  }
  QStringList satirlar;
  for (const QString &satir : antet.iletisim)
    satirlar.append(satir.toHtmlEscaped());
  return QStringLiteral("<table width=\"100%\" cellpadding=\"4\"><tr><td>%1</td>"
                        "<td align=\"right\"><table cellpadding=\"4\" style=\"border:1px solid black\"><tr>"
                        "<td>%2</td></tr></table></td></tr></table>")
      .arg(logo, satirlar.join(QStringLiteral("<br>")));
}

QString cariHtml(const TProgramUser &kullanici, const TTeklifIslemleri &teklif) {
  const QString adres =
      kullanici.CariAdres + QStringLiteral("   ") + kullanici.CariIlce + QStringLiteral(" / ") + kullanici.CariIl;
  return QStringLiteral("<table width=\"100%\" cellpadding=\"4\"><tr><td width=\"60%\">"
                        "<table width=\"100%\" cellpadding=\"4\" style=\"border:1px solid black\"><tr><td>"
                        "<b>SAYIN:</b> %1<br>%2</td></tr></table></td>"
                        "<td><b>TEKLİF NO</b></td>%3<td><b>TEKLİF TARİHİ</b></td>%4</tr></table>")
      // HTML would fold the three blanks between address and district into one.
      .arg(kullanici.Cariisim.toHtmlEscaped(), adres.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")),
           kutu(QString::number(teklif.TeklifId())), kutu(teklif.Tarih().toString(QStringLiteral("dd.MM.yyyy"))));
}

QString satirlarHtml(Resimler &resimler, const ResultSet &satirlar) {
  QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" "
                                "style=\"border-collapse:collapse\"><thead><tr>");
  for (const char *b : {"ÜRÜN RESMİ", "STOK KODU", "STOK İSMİ", "MİKTAR", "BİRİM FİYATI", "İSKONTO", "TOPLAM"})
    html += baslikHucresi(QString::fromUtf8(b));
  // The headings repeat at the top of every page of a long quotation.
  html += QStringLiteral("</tr></thead>");
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row s = satirlar.row(i);
    QString resim;
    const QImage goruntu = QImage::fromData(s.value(QStringLiteral("BILGI")).toByteArray());
    if (!goruntu.isNull()) {
      const QUrl adres(QStringLiteral("teklif:resim%1").arg(i));
      resimler.append({adres, goruntu});
      resim = QStringLiteral("<img src=\"%1\" height=\"%2\">").arg(adres.toString()).arg(ResimYuksekligi);
    }
    html += QStringLiteral("<tr>") + kutu(resim, QStringLiteral("center")) +
            kutu(s.text(QStringLiteral("STOK_KODU")).toHtmlEscaped()) +
            kutu(s.text(QStringLiteral("STOK_ADI")).toHtmlEscaped()) +
            kutu(Bicim::miktar(s.real(QStringLiteral("MIKTAR"))), QStringLiteral("right")) +
            kutu(Bicim::tutar(s.real(QStringLiteral("FIYAT"))), QStringLiteral("right")) +
            kutu(Bicim::tutar(s.real(QStringLiteral("ISKONTO"))), QStringLiteral("right")) +
            kutu(Bicim::tutar(s.real(QStringLiteral("NETTUTAR"))) + QStringLiteral(" TL"), QStringLiteral("right")) +
            QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

QString toplamlarHtml(const TeklifToplamlari &t) {
  QString html = QStringLiteral("<br><table align=\"right\" cellspacing=\"0\" cellpadding=\"3\">");
  for (const auto &[etiket, deger] :
       {std::pair{"TOPLAM", t.brut}, std::pair{"İSKONTO TUTARI", t.iskonto}, std::pair{"ARA TOPLAM", t.araToplam},
        std::pair{"KDV", t.kdv}, std::pair{"GENEL TOPLAM", t.genelToplam}})
    html += QStringLiteral("<tr>") + kutu(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(etiket))) +
            kutu(Bicim::tutar(deger), QStringLiteral("right")) + QStringLiteral("</tr>");
  return html + QStringLiteral("</table>");
}
} // namespace

std::unique_ptr<QTextDocument> TeklifYazdirma::belge(Connection &db, const TProgramUser &kullanici,
                                                     const TTeklifIslemleri &teklif, const TeklifAntetli &antet) {
  auto belge = std::make_unique<QTextDocument>();
  const ResultSet satirlar = yaziciSatirlari(db, teklif.TeklifId());
  Resimler resimler;
  belge->setHtml(antetHtml(resimler, antet) + cariHtml(kullanici, teklif) + satirlarHtml(resimler, satirlar) +
                 toplamlarHtml(teklif.Toplamlar()));
  for (const auto &[adres, resim] : resimler)
    belge->addResource(QTextDocument::ImageResource, adres, resim);
  return belge;
}

void TeklifYazdirma::pdfYaz(QTextDocument &belge, const QString &dosya) {
  QPrinter yazici(QPrinter::HighResolution);
  yazici.setOutputFormat(QPrinter::PdfFormat);
  yazici.setOutputFileName(dosya);
  yazici.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  belge.print(&yazici);
  if (!QFileInfo(dosya).size())
    throw ProgramHatasi(QStringLiteral("PDF yazılamadı: %1").arg(dosya));
}
