/*
 * Runs one stored procedure per finance list and returns its result set; each parameter is bound
 * by the name after the colon in the EXEC text and is never spliced into it.
 */
#include "finance/FinansListeleri.h"

#include "db/Statement.h"

ResultSet FinansListeleri::cekSenet(Connection &db, const QString &cariKodu) {
  return Statement(db, QStringLiteral("EXEC ap_CekSenet :CARIKOD")).text(QStringLiteral("CARIKOD"), cariKodu).open();
}

ResultSet FinansListeleri::bankaMakbuz(Connection &db, const QString &cariKodu) {
  return Statement(db, QStringLiteral("EXEC ap_BankaMakbuz :KOD")).text(QStringLiteral("KOD"), cariKodu).open();
}

ResultSet FinansListeleri::babs(Connection &db, const std::optional<QString> &cariKodu) {
  Statement s(db, QStringLiteral("EXEC ap_BABS :CARIKOD"));
  // An absent code is sent as a typed null, while an empty string given here is still sent as
  // text.
  if (cariKodu)
    s.text(QStringLiteral("CARIKOD"), *cariKodu);
  else
    s.null(QStringLiteral("CARIKOD"), QMetaType::QString);
  return s.open();
}

ResultSet FinansListeleri::bankaBilgileri(Connection &db) {
  return Statement(db, QStringLiteral("EXEC ap_BankaBilgileri")).open();
}

ResultSet FinansListeleri::bolgeYaslandirma(Connection &db, const QString &cariPlasiyerKodu) {
  Statement s(db, QStringLiteral("EXEC ap_BolgeYaslandirmaListesi :PLASIYERKODU"));
  // Here the empty code itself becomes the null that asks for every salesman's customers.
  if (cariPlasiyerKodu.isEmpty())
    s.null(QStringLiteral("PLASIYERKODU"), QMetaType::QString);
  else
    s.text(QStringLiteral("PLASIYERKODU"), cariPlasiyerKodu);
  return s.open();
}
