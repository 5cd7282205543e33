#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class Connection;
class QTextDocument;
class TTeklifIslemleri;
struct TProgramUser;

// The installing firm's letterhead at the top of a printed quotation: its logo (may be
// empty) and its address, phone, fax and e-mail lines.
struct TeklifAntetli {
  QImage logo;
  QStringList iletisim;
};

// The printed quotation of the current customer's open quotation: letterhead, customer,
// number and date, one row per line with the part's first picture, and the five totals.
// Lines without a picture or outside the catalogue are printed all the same.
namespace TeklifYazdirma {
std::unique_ptr<QTextDocument> belge(Connection &db, const TProgramUser &kullanici, const TTeklifIslemleri &teklif,
                                     const TeklifAntetli &antet);
// Writes the document to an A4 PDF file; throws ProgramHatasi when it cannot.
void pdfYaz(QTextDocument &belge, const QString &dosya);
} // namespace TeklifYazdirma
