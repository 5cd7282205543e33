/*
 * Writes the ERP login row once. If the table already has a row it returns; otherwise it stores a
 * fixed salt and the hex SHA-256 of the salt joined to the password.
 */
#include "demo/ErpUretici.h"

#include "db/Statement.h"

#include <QCryptographicHash>

void ErpUretici::doldur(Connection &db) {
  if (Statement(db, QStringLiteral("SELECT COUNT(*) AS ADET FROM TBLERPKULLANICI"))
          .open()
          .first()
          .integer(QStringLiteral("ADET")) > 0)
    return;
  // The ERP keeps SHA-256 of the salt followed by the password, in hex.
  const QString tuz = QStringLiteral("demo-tuz");
  // toHex gives 64 lower-case characters.
  const QString ozet = QString::fromLatin1(
      QCryptographicHash::hash((tuz + QStringLiteral("erp123")).toUtf8(), QCryptographicHash::Sha256).toHex());
  Statement(db,
            QStringLiteral("INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES ('NETSIS', :tuz, :ozet)"))
      .text(QStringLiteral("tuz"), tuz)
      .text(QStringLiteral("ozet"), ozet)
      .execute();
}
