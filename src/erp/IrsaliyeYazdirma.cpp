#include "IrsaliyeYazdirma.h"

#include "Bicim.h"
#include "ErpArayuzleri.h"
#include "IrsaliyeKaydi.h"
#include "Statement.h"

namespace {
QString hucre(const QString &metin) { return QStringLiteral("<td>%1</td>").arg(metin.toHtmlEscaped()); }
} // namespace

QString IrsaliyeYazdirma::html(Connection &db, int subeKodu, const QString &belgeNo, const QString &cariKodu) {
  const ResultSet baslik =
      Statement(db, QStringList{QStringLiteral("SELECT TARIH, PLA_KODU, BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM"),
                                QStringLiteral("FROM TBLFATUIRS WHERE SUBE_KODU = :sube AND FTIRSIP = :tur"),
                                QStringLiteral("  AND FATIRS_NO = :no AND CARI_KODU = :cari")})
          .integer(QStringLiteral("sube"), subeKodu)
          .integer(QStringLiteral("tur"), IrsaliyeKaydi::SatisIrsaliyesi)
          .text(QStringLiteral("no"), belgeNo)
          .text(QStringLiteral("cari"), cariKodu)
          .open();
  if (baslik.isEmpty())
    throw ErpHatasi(QStringLiteral("İrsaliye bulunamadı: %1 / %2").arg(belgeNo, cariKodu));
  const ResultSet satirlar =
      Statement(db, QStringList{QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SIPNUM"),
                                QStringLiteral("FROM TBLSTHAR WHERE SUBE_KODU = :sube AND STHAR_FTIRSIP = :tur"),
                                QStringLiteral("  AND FISNO = :no AND STHAR_CARIKOD = :cari ORDER BY SIRA")})
          .integer(QStringLiteral("sube"), subeKodu)
          .integer(QStringLiteral("tur"), IrsaliyeKaydi::SatisIrsaliyesi)
          .text(QStringLiteral("no"), belgeNo)
          .text(QStringLiteral("cari"), cariKodu)
          .open();

  const Row b = baslik.first();
  QString html = QStringLiteral("<h2>Satış İrsaliyesi %1</h2><p>Cari: %2<br>Tarih: %3<br>Plasiyer: %4</p>")
                     .arg(belgeNo.toHtmlEscaped(), cariKodu.toHtmlEscaped(),
                          b.dateTime(QStringLiteral("TARIH")).date().toString(QStringLiteral("dd.MM.yyyy")),
                          b.text(QStringLiteral("PLA_KODU")).toHtmlEscaped());
  html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Sipariş No</th>"
                         "<th>Stok Kodu</th><th>Miktar</th><th>Brüt Fiyat</th><th>Net Fiyat</th></tr>");
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row s = satirlar.row(i);
    html += QStringLiteral("<tr>") + hucre(s.text(QStringLiteral("STHAR_SIPNUM"))) +
            hucre(s.text(QStringLiteral("STOK_KODU"))) + hucre(Bicim::miktar(s.real(QStringLiteral("STHAR_GCMIK")))) +
            hucre(Bicim::tutar(s.real(QStringLiteral("STHAR_BF")))) +
            hucre(Bicim::tutar(s.real(QStringLiteral("STHAR_NF")))) + QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table><p>Brüt: %1<br>İskonto: %2<br>KDV: %3<br>Genel Toplam: %4</p>")
              .arg(Bicim::tutar(b.real(QStringLiteral("BRUTTUTAR"))), Bicim::tutar(b.real(QStringLiteral("SAT_ISKT"))),
                   Bicim::tutar(b.real(QStringLiteral("KDV"))), Bicim::tutar(b.real(QStringLiteral("GENELTOPLAM"))));
  return html;
}
