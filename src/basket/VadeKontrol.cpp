/*
 * Builds the overdue-debt warning text and, when the warning system is on, queries one customer's
 * overdue total and shows the warning above a set limit.
 */
#include "basket/VadeKontrol.h"

#include "config/TProperties.h"
#include "core/Bicim.h"
#include "core/Dialogs.h"
#include "db/Statement.h"

QString VadeUyarisi(double tutar, const QString &vadeMesaji) {
  // The distributor's message is appended with no separator, so any space before it must come from
  // the message itself.
  return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + Bicim::tutar(tutar) + QStringLiteral(" TL Dir.") +
         vadeMesaji;
}

void VadeKontrol(Connection &db, const TProperties &ayarlar, const QString &cariKodu, Dialogs &dialogs) {
  if (!ayarlar.Vade_UyariSistemi)
    return;
  const ResultSet sonuc =
      Statement(db, QStringLiteral("SELECT CARI_KOD,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,360) AS S1 FROM "
                                   "VW_CARIBAKIYE where BAKIYE>1 and CARI_KOD=:CARIKOD"))
          .text(QStringLiteral("CARIKOD"), cariKodu)
          .integer(QStringLiteral("VADE"), ayarlar.Vade_GecmisGun)
          .open();
  // No row, as for a balance of 1 or less, counts as nothing overdue.
  const double gecmis = sonuc.isEmpty() ? 0 : sonuc.first().real(QStringLiteral("S1"));
  // The comparison is strict: with a lower limit of 500, an overdue 500 stays silent and 500.01
  // warns.
  if (gecmis > ayarlar.Vade_AltLimit)
    dialogs.MesajGoster(VadeUyarisi(gecmis, ayarlar.Vade_Mesaj), Dikkat);
}
