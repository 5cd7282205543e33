/*
 * Declares the writers that seed the finance tables row by row, and the two plain structs that
 * carry an invoice header and an invoice line to them.
 */
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class Connection;

// Small rows for the finance tests, written as the ERP and the POS would write them.
namespace FinansFikstur {
void cari(Connection &db, const QString &kod, const QString &isim, const QString &plasiyer = QString(),
          const QString &bolge = QString());
void hareket(Connection &db, const QString &cari, QDate tarih, QDate vade, const QString &belgeNo, const QString &tur,
             double borc, double alacak);
void stok(Connection &db, const QString &kod, const QString &ad);

// Tests fill Fatura and FaturaSatiri by brace initialisation in field order, so reordering or
// inserting fields changes which value lands where; ftirsip 1 and sube 0 are the defaults the
// tests count on.
struct Fatura {
  QString no;
  QString cari;
  int ftirsip = 1;
  int sube = 0;
  QDate tarih;
  double brut = 0, satirIskonto = 0, kdv = 0, genelToplam = 0;
  double genIsk1Oran = 0, genIsk1 = 0;
};
void fatura(Connection &db, const Fatura &f);
struct FaturaSatiri {
  QString fisNo;
  QString cari;
  int ftirsip = 1;
  int sube = 0;
  int sira = 0;
  QString stok;
  QString gckod;
  QString bgtip;
  double miktar = 0, brutFiyat = 0, netFiyat = 0, isk1 = 0;
  // A line initialised only up to isk1 keeps rate 18; the print test's 18 % VAT line comes from
  // such a line.
  double kdv = 18;
};
void faturaSatiri(Connection &db, const FaturaSatiri &s);
void faturaEki(Connection &db, int sube, int ftirsip, const QString &no, const QString &cari, const QString &koli,
               const QString &kargo);
void cekSenet(Connection &db, const QString &cari, const QString &tip, const QString &no, QDate vade, double tutar,
              const QString &durum);
void posMakbuz(Connection &db, const QString &cari, const QDateTime &zaman, const QString &islemNo, double tutar,
               int taksit);
void bankaHesabi(Connection &db, int sira, const QString &banka, const QString &iban);
} // namespace FinansFikstur
