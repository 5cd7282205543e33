/*
 * Reads one customer's account movements from TBLCAHAR and turns them, with a given balance and
 * today's date, into a debt-aging report. Hazirla checks the balance first, then calls Hareketler,
 * then yaslandirmaTablosu, then CariRaporlari::yaslandirma.
 */
#include "finance/BorcYaslandirma.h"

#include "core/Dialogs.h"
#include "core/Saat.h"
#include "db/Statement.h"
#include "finance/CariKimlik.h"
#include "finance/CariRaporlari.h"

QList<YaslandirmaKaydi> BorcYaslandirma::Hareketler(const QString &cariKodu) {
  const ResultSet r =
      Statement(db_, QStringList{QStringLiteral("SELECT CARI_KOD,BELGE_NO,TARIH,ACIKLAMA,VADE_TARIHI,HAREKET_TURU,"),
                                 QStringLiteral("BORC,ALACAK,INC_KEY_NUMBER FROM TBLCAHAR WHERE (CARI_KOD=:CARI_KOD) "),
                                 QStringLiteral("ORDER BY TARIH,INC_KEY_NUMBER")})
          .text(QStringLiteral("CARI_KOD"), cariKodu)
          .open();
  // Each row keeps only its date, document number, description, due date and debit. The credit
  // column is read but not copied into the record.
  return hepsiniOku(r, [](const Row &h) {
    return YaslandirmaKaydi{h.dateTime(QStringLiteral("TARIH")).date(), h.text(QStringLiteral("BELGE_NO")),
                            h.text(QStringLiteral("ACIKLAMA")), h.dateTime(QStringLiteral("VADE_TARIHI")).date(),
                            h.real(QStringLiteral("BORC"))};
  });
}

std::optional<Rapor> BorcYaslandirma::Hazirla(const QString &cariKodu, double bakiye,
                                              const std::optional<CariKimlik> &kimlik) {
  // Written as !(bakiye > 0) so that zero, negative balances and NaN all count as having no debt.
  if (!(bakiye > 0)) {
    dialogs_.MesajGoster(QStringLiteral("Borcunuz bulunmamaktadır.."), Bilgi);
    return std::nullopt;
  }
  const YaslandirmaTablosu tablo = yaslandirmaTablosu(Hareketler(cariKodu), bakiye, Saat::bugun());
  // When the caller gives no description of the customer, the customer card is read from the
  // database.
  return CariRaporlari::yaslandirma(tablo, kimlik ? *kimlik : CariKimlik::kartindan(db_, cariKodu));
}
