#pragma once

#include "core/ResultSet.h"
#include "reports/Rapor.h"

#include <QDate>
#include <QString>

class Connection;

// Movement direction and document kind of an invoice's lines, by the header's FTIRSIP.
struct FaturaSatirAnahtari {
  QString gckod; // "C" out, "G" in
  QString bgtip; // "F" invoice, "I" delivery note
};
// Kinds 1 to 4; any other kind has no lines of its own (both texts empty).
FaturaSatirAnahtari faturaSatirAnahtari(int ftirsip);

// One ERP invoice of a customer: header, lines and extra fields.
class FaturaDetay {
public:
  explicit FaturaDetay(Connection &db) : db_(db) {}

  // Loads the invoice; an unknown invoice leaves everything empty.
  void Ac(const QString &faturaNo, const QString &cariKodu);

  bool bulundu() const { return !baslik_.isEmpty(); }
  // The header's column (empty when not found).
  QString alan(const QString &kolon) const;
  double tutar(const QString &kolon) const;
  QDate tarih(const QString &kolon) const;
  // The lines with the computed ISK1: the first discount as the screen and the print show
  // it, STHAR_SATISK x 100000.
  const ResultSet &satirlar() const { return satirlar_; }
  QString koliAdedi() const { return koliAdedi_; }
  // The lines' quantities added up.
  double toplamMiktar() const;
  // The document's VAT by rate, in ascending rate, for the printed form: each rate's lines
  // priced by the money rule under the header's general discounts. The document's own VAT
  // total stands: what a document written elsewhere differs from that by goes to its
  // highest rate, so that the printed lines add up to it. Empty without lines.
  QList<QPair<double, double>> kdvOranlari() const;
  QString kargo() const { return kargo_; }

  // "Kapalı", "Açık", "Muhtelif", "İade", "Zayi İade" for TIPI 1 to 5.
  static QString tipAdi(int tipi);
  // "YALNIZ : " and the grand total in words.
  QString yaziIle() const;

  // The printed title of a document of kind FTIRSIP 1 to 4 ("SATIŞ FATURASI", ...).
  static QString belgeAdi(int ftirsip);
  // The invoice as printed for the customer: header, lines under their headings, the
  // totals and the grand total in words.
  Rapor rapor(const QString &cariIsim) const;

private:
  void isk1Ekle();

  Connection &db_;
  ResultSet baslik_;
  ResultSet satirlar_;
  QString faturaNo_;
  QString koliAdedi_;
  QString kargo_;
};
