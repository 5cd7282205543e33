#include "BelgeYazdirma.h"

#include "BelgeTutarlari.h"
#include "Bicim.h"
#include "ErpArayuzleri.h"
#include "IrsaliyeYazdirma.h"
#include "RaporYazici.h"
#include "Statement.h"

#include <QDir>

QString BelgeYazdirma::dosyaYolu(const QString &klasor, int belgeTuru, const QString &belgeNo) {
  return QDir(klasor).filePath(QStringLiteral("%1_%2.pdf").arg(belgeTuru).arg(belgeNo));
}

void BelgeYazdirma::pdfYaz(Connection &db, int subeKodu, int belgeTuru, const QString &belgeNo, const QString &cariKodu,
                           const QString &klasor) {
  if (belgeTuru == IrsaliyeBelgesi) {
    raporPdfYaz(IrsaliyeYazdirma::rapor(db, subeKodu, belgeNo, cariKodu), klasor,
                dosyaYolu(klasor, belgeTuru, belgeNo));
    return;
  }
  if (belgeTuru != MusteriSiparisi)
    throw ErpHatasi(QStringLiteral("Bu belge türü yazdırılamıyor: %1").arg(belgeTuru));
  const ResultSet baslik =
      Statement(db, QStringList{QStringLiteral("SELECT TARIH, ACIKLAMA, %1").arg(BelgeTutarlari::BaslikKolonlari),
                                QStringLiteral("FROM TBLSIPAMAS WHERE SUBE_KODU = :sube AND FTIRSIP = '6'"),
                                QStringLiteral("  AND FATIRS_NO = :no AND CARI_KODU = :cari")})
          .integer(QStringLiteral("sube"), subeKodu)
          .text(QStringLiteral("no"), belgeNo)
          .text(QStringLiteral("cari"), cariKodu)
          .open();
  if (baslik.isEmpty())
    throw ErpHatasi(QStringLiteral("Belge bulunamadı: %1 / %2").arg(belgeNo, cariKodu));
  const ResultSet satirlar =
      Statement(db,
                QStringList{QStringLiteral("SELECT STOK_KODU, %1 FROM TBLSIPATRA").arg(BelgeTutarlari::SatirKolonlari),
                            QStringLiteral("WHERE SUBE_KODU = :sube AND STHAR_FTIRSIP = '6' AND FISNO = :no"),
                            QStringLiteral("ORDER BY STRA_SIPKONT")})
          .integer(QStringLiteral("sube"), subeKodu)
          .text(QStringLiteral("no"), belgeNo)
          .open();

  const Row b = baslik.first();
  Rapor r;
  r.baslik = QStringLiteral("Müşteri Siparişi %1").arg(belgeNo);
  r.solAlanlar = {{QStringLiteral("Cari :"), cariKodu},
                  {QStringLiteral("Tarih :"),
                   b.dateTime(QStringLiteral("TARIH")).date().toString(QStringLiteral("dd.MM.yyyy"))},
                  {QStringLiteral("Açıklama :"), b.text(QStringLiteral("ACIKLAMA"))}};
  r.kolonlar = {{QStringLiteral("Stok Kodu"), 4},
                {QStringLiteral("Miktar"), 2, true},
                {QStringLiteral("Brüt Fiyat"), 2, true},
                {QStringLiteral("Net Fiyat"), 2, true},
                {QStringLiteral("Tutar"), 2, true}};
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row s = satirlar.row(i);
    r.satirlar.append(
        QStringList{s.text(QStringLiteral("STOK_KODU")), Bicim::miktar(s.real(QStringLiteral("STHAR_GCMIK")))} +
        BelgeTutarlari::satirHucreleri(s));
  }
  r.toplamlar = BelgeTutarlari::toplamlar(b);
  raporPdfYaz(r, klasor, dosyaYolu(klasor, belgeTuru, belgeNo));
}

void BelgeYazdirma::raporPdfYaz(const Rapor &rapor, const QString &klasor, const QString &dosya) {
  if (!QDir().mkpath(klasor))
    throw ErpHatasi(QStringLiteral("Klasör oluşturulamadı: %1").arg(klasor));
  try {
    RaporYazici::pdfYaz(rapor, dosya);
  } catch (const ProgramHatasi &) {
    throw ErpHatasi(QStringLiteral("PDF yazılamadı: %1").arg(dosya));
  }
}
