#include "BelgeYazdirma.h"

#include "Bicim.h"
#include "ErpArayuzleri.h"
#include "IrsaliyeYazdirma.h"
#include "Statement.h"

#include <QDir>
#include <QPrinter>
#include <QTextDocument>

QString BelgeYazdirma::dosyaYolu(const QString &klasor, int belgeTuru, const QString &belgeNo) {
  return QDir(klasor).filePath(QStringLiteral("%1_%2.pdf").arg(belgeTuru).arg(belgeNo));
}

namespace {
QString hucre(const QString &metin) { return QStringLiteral("<td>%1</td>").arg(metin.toHtmlEscaped()); }
} // namespace

void BelgeYazdirma::pdfYaz(Connection &db, int subeKodu, int belgeTuru, const QString &belgeNo, const QString &cariKodu,
                           const QString &klasor) {
  if (belgeTuru == IrsaliyeBelgesi) {
    htmlPdfYaz(IrsaliyeYazdirma::html(db, subeKodu, belgeNo, cariKodu), klasor, dosyaYolu(klasor, belgeTuru, belgeNo));
    return;
  }
  if (belgeTuru != MusteriSiparisi)
    throw ErpHatasi(QStringLiteral("Bu belge türü yazdırılamıyor: %1").arg(belgeTuru));
  const ResultSet baslik =
      Statement(db, QStringList{QStringLiteral("SELECT TARIH, ACIKLAMA, BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM"),
                                QStringLiteral("FROM TBLSIPAMAS WHERE SUBE_KODU = :sube AND FTIRSIP = '6'"),
                                QStringLiteral("  AND FATIRS_NO = :no AND CARI_KODU = :cari")})
          .integer(QStringLiteral("sube"), subeKodu)
          .text(QStringLiteral("no"), belgeNo)
          .text(QStringLiteral("cari"), cariKodu)
          .open();
  if (baslik.isEmpty())
    throw ErpHatasi(QStringLiteral("Belge bulunamadı: %1 / %2").arg(belgeNo, cariKodu));
  const ResultSet satirlar =
      Statement(db, QStringList{QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF FROM TBLSIPATRA"),
                                QStringLiteral("WHERE SUBE_KODU = :sube AND STHAR_FTIRSIP = '6' AND FISNO = :no"),
                                QStringLiteral("ORDER BY STRA_SIPKONT")})
          .integer(QStringLiteral("sube"), subeKodu)
          .text(QStringLiteral("no"), belgeNo)
          .open();

  const Row b = baslik.first();
  QString html = QStringLiteral("<h2>Müşteri Siparişi %1</h2><p>Cari: %2<br>Tarih: %3<br>Açıklama: %4</p>")
                     .arg(belgeNo.toHtmlEscaped(), cariKodu.toHtmlEscaped(),
                          b.dateTime(QStringLiteral("TARIH")).date().toString(QStringLiteral("dd.MM.yyyy")),
                          b.text(QStringLiteral("ACIKLAMA")).toHtmlEscaped());
  html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Stok Kodu</th><th>Miktar</th>"
                         "<th>Brüt Fiyat</th><th>Net Fiyat</th></tr>");
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row s = satirlar.row(i);
    html += QStringLiteral("<tr>") + hucre(s.text(QStringLiteral("STOK_KODU"))) +
            hucre(Bicim::miktar(s.real(QStringLiteral("STHAR_GCMIK")))) +
            hucre(Bicim::tutar(s.real(QStringLiteral("STHAR_BF")))) +
            hucre(Bicim::tutar(s.real(QStringLiteral("STHAR_NF")))) + QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table><p>Brüt: %1<br>İskonto: %2<br>KDV: %3<br>Genel Toplam: %4</p>")
              .arg(Bicim::tutar(b.real(QStringLiteral("BRUTTUTAR"))), Bicim::tutar(b.real(QStringLiteral("SAT_ISKT"))),
                   Bicim::tutar(b.real(QStringLiteral("KDV"))), Bicim::tutar(b.real(QStringLiteral("GENELTOPLAM"))));

  htmlPdfYaz(html, klasor, dosyaYolu(klasor, belgeTuru, belgeNo));
}

void BelgeYazdirma::htmlPdfYaz(const QString &html, const QString &klasor, const QString &dosya) {
  if (!QDir().mkpath(klasor))
    throw ErpHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(klasor));
  QPrinter yazici(QPrinter::HighResolution);
  yazici.setOutputFormat(QPrinter::PdfFormat);
  yazici.setOutputFileName(dosya);
  QTextDocument belge;
  belge.setHtml(html);
  belge.print(&yazici);
  if (!QFileInfo(yazici.outputFileName()).size())
    throw ErpHatasi(QStringLiteral("PDF yazılamadı: %1").arg(yazici.outputFileName()));
}
