#include "IrsaliyeYazdirma.h"

#include "BelgeTutarlari.h"
#include "Bicim.h"
#include "ErpArayuzleri.h"
#include "IrsaliyeKaydi.h"
#include "Statement.h"

Rapor IrsaliyeYazdirma::rapor(Connection &db, int subeKodu, const QString &belgeNo, const QString &cariKodu) {
  const ResultSet baslik =
      Statement(db, QStringList{QStringLiteral("SELECT TARIH, PLA_KODU, %1").arg(BelgeTutarlari::BaslikKolonlari),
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
      Statement(db,
                QStringList{QStringLiteral("SELECT STOK_KODU, STHAR_SIPNUM, %1").arg(BelgeTutarlari::SatirKolonlari),
                            QStringLiteral("FROM TBLSTHAR WHERE SUBE_KODU = :sube AND STHAR_FTIRSIP = :tur"),
                            QStringLiteral("  AND FISNO = :no AND STHAR_CARIKOD = :cari ORDER BY SIRA")})
          .integer(QStringLiteral("sube"), subeKodu)
          .integer(QStringLiteral("tur"), IrsaliyeKaydi::SatisIrsaliyesi)
          .text(QStringLiteral("no"), belgeNo)
          .text(QStringLiteral("cari"), cariKodu)
          .open();

  const Row b = baslik.first();
  Rapor r;
  r.baslik = QStringLiteral("Satış İrsaliyesi %1").arg(belgeNo);
  r.solAlanlar = {{QStringLiteral("Cari :"), cariKodu},
                  {QStringLiteral("Tarih :"),
                   b.dateTime(QStringLiteral("TARIH")).date().toString(QStringLiteral("dd.MM.yyyy"))},
                  {QStringLiteral("Plasiyer :"), b.text(QStringLiteral("PLA_KODU"))}};
  r.kolonlar = {{QStringLiteral("Sipariş No"), 3},      {QStringLiteral("Stok Kodu"), 4},
                {QStringLiteral("Miktar"), 2, true},    {QStringLiteral("Brüt Fiyat"), 2, true},
                {QStringLiteral("Net Fiyat"), 2, true}, {QStringLiteral("Tutar"), 2, true}};
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row s = satirlar.row(i);
    r.satirlar.append(QStringList{s.text(QStringLiteral("STHAR_SIPNUM")), s.text(QStringLiteral("STOK_KODU")),
                                  Bicim::miktar(s.real(QStringLiteral("STHAR_GCMIK")))} +
                      BelgeTutarlari::satirHucreleri(s));
  }
  r.toplamlar = BelgeTutarlari::toplamlar(b);
  return r;
}
