/*
 * Reads a customer's account through the connection: the statement procedures, the carry-over
 * before a day, and the debit and credit totals. cariToplamlari turns the two totals into a
 * balance with its caption.
 */
#include "finance/CariHesap.h"

#include "core/Saat.h"
#include "db/Statement.h"

#include <cmath>

CariToplamlari cariToplamlari(double borc, double alacak) {
  CariToplamlari t{borc, alacak};
  const double fark = borc - alacak;
  // fabs rather than a sign change: an even account shows 0,00, never -0,00.
  t.bakiye = std::fabs(fark);
  // With debit 50 and credit 80, fark is -30, so the result is 30 with "Alacak Bakiye". An even
  // account also gets "Alacak Bakiye", because 0 is not greater than 0.
  t.bakiyeBasligi = fark > 0 ? QStringLiteral("Borç Bakiye") : QStringLiteral("Alacak Bakiye");
  return t;
}

ResultSet CariHesap::Getir(const QString &cariKodu) {
  return Statement(db_, QStringLiteral("EXEC ap_CariHareket :CARIKOD")).text(QStringLiteral("CARIKOD"), cariKodu).open();
}

QVector<CariHareketi> CariHesap::OncekiSene(const QString &cariKodu) {
  return CariHareketleriOku(Statement(db_, QStringLiteral("EXEC ap_OncekiSeneCariHareket :CARIKOD"))
                                .text(QStringLiteral("CARIKOD"), cariKodu)
                                .open());
}

double CariHesap::Devir(const QString &cariKodu, const QDate &gun) {
  const ResultSet r = Statement(db_, QStringList{QStringLiteral("SELECT SUM(BORC - ALACAK) AS DEVIR FROM TBLCAHAR"),
                                                 QStringLiteral("WHERE CARI_KOD = :CARIKOD AND TARIH < :TARIH")})
                          .text(QStringLiteral("CARIKOD"), cariKodu)
                          .date(QStringLiteral("TARIH"), gun)
                          .open();
  // The carry-over takes only movements strictly before gun. An empty result gives 0.
  return r.isEmpty() ? 0 : r.first().real(QStringLiteral("DEVIR"));
}

int CariHesap::oncekiYil() { return Saat::bugun().year() - 1; }

CariToplamlari CariHesap::Toplamlar(const QString &cariKodu) {
  // A CASE expression turns a negative or NULL sum into 0, so a customer with no movements gets
  // zero totals.
  const ResultSet r =
      Statement(db_, QStringList{QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC "),
                                 QStringLiteral(",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK "),
                                 QStringLiteral(" from tblcahar where cari_kod=:cari_kod")})
          .text(QStringLiteral("cari_kod"), cariKodu)
          .open();
  if (r.isEmpty())
    return cariToplamlari(0, 0);
  const Row t = r.first();
  return cariToplamlari(t.real(QStringLiteral("TBORC")), t.real(QStringLiteral("TALACAK")));
}

bool CariHesap::faturaHareketi(const QString &hareketTuru) {
  // Only the exact codes "B" and "C" count as invoices; the comparison is case-sensitive.
  return hareketTuru == QLatin1String("B") || hareketTuru == QLatin1String("C");
}
