#include "SiparisListeleri.h"

#include "Statement.h"

#include <QDateTime>
#include <QTime>

namespace SiparisListeleri {

Siparisler siparisleriOku(Connection &db, const QString &cariKodu, const QString &onay) {
  Siparisler sonuc;
  sonuc.siparisler = Statement(db, QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"))
                         .text(QStringLiteral("CARIKOD"), cariKodu)
                         .text(QStringLiteral("ONAY"), onay)
                         .open();
  if (sonuc.siparisler.isEmpty())
    return sonuc;
  sonuc.satirlar = Statement(db, QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"))
                       .text(QStringLiteral("CARIKOD"), cariKodu)
                       .text(QStringLiteral("ONAY"), onay)
                       .open();
  sonuc.satirlarOkundu = true;
  return sonuc;
}

ResultSet siparisBakiyeleriOku(Connection &db, const QString &cariKodu, const QDate &ilk, const QDate &son) {
  return Statement(db, QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"))
      .text(QStringLiteral("CARKODS"), cariKodu)
      .dateTime(QStringLiteral("ILKTARIH"), QDateTime(ilk, QTime(0, 0)))
      .dateTime(QStringLiteral("SONTARIH"), QDateTime(son, QTime(0, 0)))
      .open();
}

QDate varsayilanIlkTarih(const QDate &bugun) { return QDate(bugun.year(), 1, 1); }
QDate varsayilanSonTarih(const QDate &bugun) { return QDate(bugun.year(), 12, 31); }

ResultSet plasiyerSiparisBakiyeleriOku(Connection &db, const QString &plasiyerKodu) {
  Statement sorgu(db, QStringLiteral("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,0"));
  if (plasiyerKodu.isEmpty())
    sorgu.null(QStringLiteral("PLASIYERKODU"), QMetaType::QString);
  else
    sorgu.text(QStringLiteral("PLASIYERKODU"), plasiyerKodu);
  return sorgu.open();
}

} // namespace SiparisListeleri
