/*
 * Reads the order lists through stored procedures, adding the extra that each order's urgent lines
 * carry. siparisleriOku reads the order headers with ap_Siparis and, only when there are any,
 * appends an AcilFark column computed from tb_siparisdetay joined to tb_siparis. It then reads the
 * detail lines with ap_SiparisDetay and sets satirlarOkundu. The balance functions wrap
 * ap_MSiparisBak and ap_PlsSiparisBakiye; siparisBakiyeleri maps their rows to SiparisBakiyesi
 * values.
 */
#include "orders/SiparisListeleri.h"

#include "db/Statement.h"
#include "erp/SiparisSorgulari.h"
#include "rules/AcilFark.h"

#include <QDateTime>
#include <QTime>

namespace SiparisListeleri {

namespace {

// What the urgent lines of each listed order will add at posting, by order number.
QHash<qint64, Kurus> acilFarklari(Connection &db, const QString &cariKodu, const QString &onay) {
  // Every line of the customer's orders in the given state(s) comes back with its own six
  // discounts and its order's three general discounts.
  const ResultSet satirlar =
      Statement(db,
                QStringList{QStringLiteral("SELECT d.siparis_no, d.miktar, d.brutfiyat, d.kdv_orani, d.isk1, "
                                           "d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, d.ACILSEVK,"),
                            QStringLiteral("  s.genel_isk1o, s.genel_isk2o, s.genel_isk3o"),
                            QStringLiteral("FROM tb_siparisdetay d JOIN tb_siparis s ON s.siparis_no = d.siparis_no"),
                            QStringLiteral("WHERE s.cari_kodu = :CARIKOD AND s.onaylanmis IN (:ONAY, :ONAY2)")})
          .text(QStringLiteral("CARIKOD"), cariKodu)
          .text(QStringLiteral("ONAY"), onay)
          // The waiting list also holds the orders whose posting failed.
          .text(QStringLiteral("ONAY2"), onay == Beklemede ? QStringLiteral("X") : onay)
          .open();
  QHash<qint64, QVector<AcilFarkSatiri>> siparisler;
  QHash<qint64, GenelIskontolar> genel;
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row satir = satirlar.row(i);
    const qint64 no = satir.integer(QStringLiteral("siparis_no"));
    siparisler[no].append({satir.boolean(QStringLiteral("ACILSEVK")), SiparisSorgulari::tutarSatiri(satir)});
    // The general discounts repeat on every line of an order, so overwriting with each line keeps
    // one set per order.
    genel.insert(no, SiparisSorgulari::genelIskontolar(satir));
  }
  QHash<qint64, Kurus> farklar;
  for (auto it = siparisler.cbegin(); it != siparisler.cend(); ++it)
    if (const Kurus fark = AcilFarki(it.value(), genel.value(it.key())); fark != Kurus())
      farklar.insert(it.key(), fark);
  return farklar;
}

// The orders with the column AcilFark appended: empty for an order without urgent lines.
ResultSet acilFarkEkle(const ResultSet &siparisler, const QHash<qint64, Kurus> &farklar) {
  QStringList kolonlar = siparisler.columns();
  QVector<QVector<QVariant>> satirlar;
  for (int i = 0; i < siparisler.size(); ++i) {
    const Row satir = siparisler.row(i);
    QVector<QVariant> degerler;
    for (const QString &kolon : kolonlar)
      degerler.append(satir.value(kolon));
    const auto fark = farklar.constFind(satir.integer(QStringLiteral("siparis_no")));
    // Orders missing from the map get an invalid QVariant; the others get their amount from tl().
    degerler.append(fark == farklar.cend() ? QVariant() : QVariant(fark->tl()));
    satirlar.append(degerler);
  }
  // The column name is appended only after the loop, so the loop copies the original columns
  // alone.
  kolonlar.append(AcilFark);
  return ResultSet(kolonlar, satirlar);
}

} // namespace

Siparisler siparisleriOku(Connection &db, const QString &cariKodu, const QString &onay) {
  Siparisler sonuc;
  sonuc.siparisler = Statement(db, QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"))
                         .text(QStringLiteral("CARIKOD"), cariKodu)
                         .text(QStringLiteral("ONAY"), onay)
                         .open();
  // With no orders, the detail procedure is not run and satirlarOkundu keeps its default.
  if (sonuc.siparisler.isEmpty())
    return sonuc;
  sonuc.siparisler = acilFarkEkle(sonuc.siparisler, acilFarklari(db, cariKodu, onay));
  sonuc.satirlar = Statement(db, QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"))
                       .text(QStringLiteral("CARIKOD"), cariKodu)
                       .text(QStringLiteral("ONAY"), onay)
                       .open();
  sonuc.satirlarOkundu = true;
  return sonuc;
}

ResultSet siparisBakiyeleriOku(Connection &db, const QString &cariKodu, const QDate &ilk, const QDate &son) {
  // Both dates are sent as midnight of their day.
  return Statement(db, QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"))
      .text(QStringLiteral("CARKODS"), cariKodu)
      .dateTime(QStringLiteral("ILKTARIH"), QDateTime(ilk, QTime(0, 0)))
      .dateTime(QStringLiteral("SONTARIH"), QDateTime(son, QTime(0, 0)))
      .open();
}

QVector<SiparisBakiyesi> siparisBakiyeleri(const ResultSet &liste) {
  return hepsiniOku(liste, [](const Row &r) {
    return SiparisBakiyesi{.tarih = r.dateTime(QStringLiteral("sthar_tarih")),
                           .siparisNo = r.text(QStringLiteral("FISNO")),
                           .stokKodu = r.text(QStringLiteral("stok_kodu")),
                           .stokAdi = r.text(QStringLiteral("stok_adi")),
                           .stokDurum = r.text(QStringLiteral("STOK_DURUM")),
                           .kalanMiktar = r.real(QStringLiteral("KALANMIK")),
                           .netTutar = r.real(QStringLiteral("NETTUTAR"))};
  });
}

// The default range is the calendar year of the given day: for any day of year Y, 1 January to 31
// December of Y.
QDate varsayilanIlkTarih(const QDate &bugun) { return QDate(bugun.year(), 1, 1); }
QDate varsayilanSonTarih(const QDate &bugun) { return QDate(bugun.year(), 12, 31); }

ResultSet plasiyerSiparisBakiyeleriOku(Connection &db, const QString &plasiyerKodu) {
  Statement sorgu(db, QStringLiteral("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,0"));
  // An empty salesman code is sent as a typed SQL NULL, not as an empty string.
  if (plasiyerKodu.isEmpty())
    sorgu.null(QStringLiteral("PLASIYERKODU"), QMetaType::QString);
  else
    sorgu.text(QStringLiteral("PLASIYERKODU"), plasiyerKodu);
  return sorgu.open();
}

} // namespace SiparisListeleri
