/*
 * Reads currency rates from TB_DOVIZ by id and formats the euro and dollar rates, whose ids come
 * from the settings, into the captions of the currency band.
 */
#include "catalogue/DovizKuru.h"

#include "config/TProperties.h"
#include "core/Bicim.h"
#include "db/Statement.h"

double DovizKuruGetir(Connection &db, int dovizId) {
  const ResultSet kur = Statement(db, QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"))
                            .integer(QStringLiteral("DOVIZ_ID"), dovizId)
                            .open();
  // A missing row gives 0 rather than failing, and DovizBandiGetir formats that 0 like any rate.
  return kur.isEmpty() ? 0 : kur.first().real(QStringLiteral("DOVIZ_DEGER"));
}

DovizBandi DovizBandiGetir(Connection &db, const TProperties &ayarlar) {
  return {Bicim::kur(DovizKuruGetir(db, ayarlar.EuroID)), Bicim::kur(DovizKuruGetir(db, ayarlar.DolarID))};
}
