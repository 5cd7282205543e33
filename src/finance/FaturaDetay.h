#pragma once

#include "core/ResultSet.h"
#include "reports/Rapor.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>

class Connection;

// An ERP invoice's header with the card of the customer it is made out to.
struct FaturaBasligi {
  QString fatirsNo;
  int ftirsip = 0; // the kind of document, 1 to 4
  qint64 subeKodu = 0;
  QDate tarih;
  QString cariKodu;     // as the invoice keeps it
  QString kartCariKodu; // as the customer card keeps it
  QString cariIsim;
  QString adres;
  QString il;
  QString ilce;
  int tipi = 0;
  bool kdvDahil = false;
  QString kod1;
  QString kod2;
  QString aciklama;
  QString kosulKodu;
  double brutTutar = 0;
  double satirIskonto = 0;
  std::array<double, 3> genelIskontoOranlari{};
  std::array<double, 3> genelIskontoTutarlari{};
  double altMaliyet1 = 0;
  double altMaliyet2 = 0;
  int odemeGunu = 0;
  QDate odemeTarihi;
  double araToplam = 0;
  double kdv = 0;
  double genelToplam = 0;
};

// A line of an ERP invoice or delivery note.
struct FaturaKalemi {
  QString stokKodu;
  QString stokAdi;
  double miktar = 0;
  double brutFiyat = 0;
  double netFiyat = 0;
  // The six line discounts in percent, the first as the screen and the print show it: the
  // ERP keeps it as a fraction of a thousandth.
  std::array<double, 6> iskontolar{};
  double kdvOrani = 0;
  double brutTutar = 0; // quantity × gross price by the money rule
};

// A header row of the invoice statement; a row without one of the columns throws
// VeritabaniHatasi naming it.
FaturaBasligi FaturaBasligiOku(const Row &satir);
// The rows of the invoice lines statement, in their order; likewise strict.
QVector<FaturaKalemi> FaturaKalemleriOku(const ResultSet &rs);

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

  bool bulundu() const { return bulundu_; }
  // The header (all empty when not found).
  const FaturaBasligi &baslik() const { return baslik_; }
  // The lines as the window's grid shows them, with the computed ISK1: the first discount
  // as the screen and the print show it, STHAR_SATISK x 100000.
  const ResultSet &satirlar() const { return satirlar_; }
  // The same lines, row for row.
  const QVector<FaturaKalemi> &kalemler() const { return kalemler_; }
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
  void isk1Ekle(const ResultSet &satirlar);

  Connection &db_;
  bool bulundu_ = false;
  FaturaBasligi baslik_;
  ResultSet satirlar_;
  QVector<FaturaKalemi> kalemler_;
  QString koliAdedi_;
  QString kargo_;
};
