#pragma once

#include <QString>

class Connection;
struct Rapor;

// Prints an ERP document as a PDF file, without a dialog.
namespace BelgeYazdirma {
// The file a document is printed to: "<kind>_<number>.pdf" in a folder of the database's
// own under `klasor`, so that the embedded database and a server, which number their
// documents alike, never write over each other's files. The number is encoded so that
// whatever it holds ("/", "..") it names a file in that folder and nothing else.
QString dosyaYolu(const QString &klasor, const Connection &db, int belgeTuru, const QString &belgeNo);
// Writes a report into the file, making its folder when needed.
void raporPdfYaz(const Rapor &rapor, const QString &dosya);
// Throws ErpHatasi when the document does not exist or the file cannot be written.
void pdfYaz(Connection &db, int subeKodu, int belgeTuru, const QString &belgeNo, const QString &cariKodu,
            const QString &klasor);
} // namespace BelgeYazdirma
