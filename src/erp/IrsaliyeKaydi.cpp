/*
 * Writes a sales delivery note into the ERP tables with plain statements on the caller's
 * connection. yaz first goes over the lines. A line taken from an order raises that order line's
 * delivered quantity and brings back its VAT rate, while a free line keeps its own rate. Only
 * after every line has passed are the document totals computed and the header inserted. The stock
 * movements follow, numbered from 1 in the given order.
 */
#include "erp/IrsaliyeKaydi.h"

#include "db/Statement.h"
#include "erp/SirketBelgesi.h"

namespace {

// Raises the order line's delivered quantity. The remaining quantity is checked in the
// same statement, so of two notes delivering the same remainder the second finds too
// little left whatever the other workstation did in between. Returns the order line's
// VAT rate, which the delivered line carries on.
double siparisSatiriniTeslimEt(Connection &db, int subeKodu, const QString &cariKodu, const SirketSatiri &s) {
  // Binds the five values that pick the order line. The same lambda feeds both the update and the
  // VAT read, so both address the same row.
  const auto satir = [&](Statement st) {
    return std::move(st.integer(QStringLiteral("sube"), subeKodu)
                         .text(QStringLiteral("fis"), s.siparisNo)
                         .integer(QStringLiteral("kn"), s.siparisSatiri)
                         .text(QStringLiteral("stok"), s.stok_)
                         .text(QStringLiteral("cari"), cariKodu));
  };
  // The order line is found by branch, order number, line number, stock code and customer. The
  // customer code sits in STHAR_ACIKLAMA, the same column satirYaz fills with it.
  const QStringList nerede{QStringLiteral("WHERE SUBE_KODU = :sube AND STHAR_FTIRSIP = '6' AND FISNO = :fis"),
                           QStringLiteral("  AND STRA_SIPKONT = :kn AND STOK_KODU = :stok AND STHAR_ACIKLAMA = :cari"),
                           QStringLiteral("  AND STHAR_GCKOD = 'C'")};
  // Both SET expressions read the row as it was before this update. Ordered 10 and delivered 6:
  // delivering 4 passes 4 >= 4, sets the line to 'K' and FIRMA_DOVTUT to 10. Delivering 3 leaves
  // it 'H' at 9. Delivering 5 fails 4 >= 5 and changes nothing.
  Statement artir(db,
                  QStringList{QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + :miktar,"),
                              QStringLiteral("  STHAR_HTUR = CASE WHEN STHAR_GCMIK - FIRMA_DOVTUT <= :miktar"),
                              QStringLiteral("    THEN 'K' ELSE STHAR_HTUR END")} +
                      nerede +
                      QStringList{QStringLiteral("  AND STHAR_HTUR = 'H' AND STHAR_GCMIK - FIRMA_DOVTUT >= :miktar")});
  artir.real(QStringLiteral("miktar"), s.miktar);
  // No changed row means the line is missing, already closed or holds less than the quantity.
  if (satir(std::move(artir)).execute() == 0)
    throw ErpHatasi(QStringLiteral("Sipariş %1 satır %2 (%3) kapalı ya da kalan miktarı %4 değil.")
                        .arg(s.siparisNo)
                        .arg(s.siparisSatiri)
                        .arg(s.stok_)
                        .arg(s.miktar));
  // Read without the STHAR_HTUR condition, so a line that this delivery has just closed is still
  // found.
  return satir(Statement(db, QStringList{QStringLiteral("SELECT STHAR_KDV FROM TBLSIPATRA")} + nerede))
      .open()
      .first()
      .real(QStringLiteral("STHAR_KDV"));
}

// Writes one header row. The totals arrive already computed from every line, so this runs after
// all order lines are raised.
void baslikYaz(Connection &db, int subeKodu, const SirketBasligi &b, int kalemAdedi, const BelgeToplami &t) {
  Statement st(
      db,
      QStringList{QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, PLA_KODU,"),
                  QStringLiteral(" FATKALEM_ADEDI, BRUTTUTAR, SAT_ISKT, GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, GEN_ISK1T,"),
                  QStringLiteral(" GEN_ISK2T, GEN_ISK3T, KDV, GENELTOPLAM, ODEMEGUNU, ODEMETARIHI, SEVK_TARIHI,"),
                  QStringLiteral(" KAYIT_TARIHI)"),
                  QStringLiteral("VALUES (:sube, :tur, :no, :cari, :tarih, :pls, :adet, :brut, :iskonto, :g1o, :g2o,"),
                  QStringLiteral(" :g3o, :g1t, :g2t, :g3t, :kdv, :toplam, :odemeGunu, :odemeTarihi, :sevk, :kayit)")});
  // Binds g1o..g3o to the header's discount rates and g1t..g3t to the amounts the totals give for
  // them, at index 0 to 2.
  for (int i = 1; i <= 3; ++i)
    st.real(QStringLiteral("g%1o").arg(i), b.genelIskonto[size_t(i - 1)])
        .real(QStringLiteral("g%1t").arg(i), t.genelIskontolar[size_t(i - 1)].tl());
  st.integer(QStringLiteral("sube"), subeKodu)
      .integer(QStringLiteral("tur"), IrsaliyeKaydi::SatisIrsaliyesi)
      .text(QStringLiteral("no"), b.belgeNo)
      .text(QStringLiteral("cari"), b.cariKodu)
      .date(QStringLiteral("tarih"), b.tarih)
      .text(QStringLiteral("pls"), b.plasiyerKodu)
      .integer(QStringLiteral("adet"), kalemAdedi)
      .real(QStringLiteral("brut"), t.brut.tl())
      // The line discounts; the general ones have columns of their own.
      .real(QStringLiteral("iskonto"), t.satirIskonto.tl())
      .real(QStringLiteral("kdv"), t.kdv.tl())
      .real(QStringLiteral("toplam"), t.genelToplam().tl())
      .integer(QStringLiteral("odemeGunu"), b.odemeGunu)
      .dateTime(QStringLiteral("odemeTarihi"), b.odemeTarihi)
      .dateTime(QStringLiteral("sevk"), b.tarihler[2])
      .dateTime(QStringLiteral("kayit"), b.tarihler[3])
      .execute();
}

// The same customer code goes into both STHAR_CARIKOD and STHAR_ACIKLAMA. sira numbers the
// movements, and the printout orders lines by it.
void satirYaz(Connection &db, int subeKodu, const SirketBasligi &b, const SirketSatiri &s, int sira, double kdv) {
  Statement(db,
            QStringList{
                QStringLiteral("INSERT INTO TBLSTHAR (SUBE_KODU, STHAR_FTIRSIP, FISNO, SIRA, STOK_KODU, STHAR_TARIH,"),
                QStringLiteral(" STHAR_GCKOD, STHAR_BGTIP, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK,"),
                QStringLiteral(" STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, DEPO_KODU,"),
                QStringLiteral(" STHAR_CARIKOD, STHAR_ACIKLAMA, PLASIYER_KODU, STHAR_SIPNUM, STRA_SIPKONT)"),
                QStringLiteral("VALUES (:sube, :tur, :no, :sira, :stok, :tarih, 'C', 'I', :miktar, :brut, :net, :kdv,"),
                QStringLiteral(" :isk1, :isk2, :isk3, :isk4, :isk5, :isk6, :depo, :cari, :cari, :pls, :sip, :kn)")})
      .integer(QStringLiteral("sube"), subeKodu)
      .integer(QStringLiteral("tur"), IrsaliyeKaydi::SatisIrsaliyesi)
      .text(QStringLiteral("no"), b.belgeNo)
      .integer(QStringLiteral("sira"), sira)
      .text(QStringLiteral("stok"), s.stok_)
      .date(QStringLiteral("tarih"), b.tarih)
      .real(QStringLiteral("miktar"), s.miktar)
      .real(QStringLiteral("brut"), s.brutFiyat)
      .real(QStringLiteral("net"), s.netFiyat())
      .real(QStringLiteral("kdv"), kdv)
      // The first discount is kept over 100000, as on the order lines.
      .real(QStringLiteral("isk1"), s.iskonto[0] / 100000)
      .real(QStringLiteral("isk2"), s.iskonto[1])
      .real(QStringLiteral("isk3"), s.iskonto[2])
      .real(QStringLiteral("isk4"), s.iskonto[3])
      .real(QStringLiteral("isk5"), s.iskonto[4])
      .real(QStringLiteral("isk6"), s.iskonto[5])
      .integer(QStringLiteral("depo"), s.depoKodu)
      .text(QStringLiteral("cari"), b.cariKodu)
      .text(QStringLiteral("pls"), b.plasiyerKodu)
      .text(QStringLiteral("sip"), s.siparisNo)
      .integer(QStringLiteral("kn"), s.siparisSatiri)
      .execute();
}

} // namespace

void IrsaliyeKaydi::yaz(Connection &db, int subeKodu, const SirketBasligi &baslik,
                        const std::vector<std::unique_ptr<SirketSatiri>> &satirlar) {
  std::vector<double> kdvOranlari;
  QVector<TutarSatiri> tutarlar;
  for (const auto &s : satirlar) {
    // Checked before any order line changes: a zero or negative quantity would pass the remaining
    // check of an open line and leave FIRMA_DOVTUT unchanged or lowered.
    if (s->miktar <= 0)
      throw ErpHatasi(QStringLiteral("İrsaliye satırının miktarı sıfırdan büyük olmalı: %1").arg(s->stok_));
    // A line without an order number is priced at its own VAT rate and touches no order line.
    const double oran =
        s->siparisNo.isEmpty() ? s->kdvOrani : siparisSatiriniTeslimEt(db, subeKodu, baslik.cariKodu, *s);
    kdvOranlari.push_back(oran);
    tutarlar.append(s->tutarSatiri(oran));
  }
  // The delivered quantities priced by the money rule, under the header's general discounts.
  baslikYaz(db, subeKodu, baslik, int(satirlar.size()), belgeToplami(tutarlar, baslik.genelIskonto));
  // Lines are written after the header, numbered from 1. kdvOranlari holds each line's rate at the
  // same index as satirlar.
  for (size_t i = 0; i < satirlar.size(); ++i)
    satirYaz(db, subeKodu, baslik, *satirlar[i], int(i) + 1, kdvOranlari[i]);
}
