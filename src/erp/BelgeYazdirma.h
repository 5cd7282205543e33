#pragma once

#include <QString>

class Connection;

// Prints an ERP document as a PDF file, without a dialog.
namespace BelgeYazdirma {
// The file a document is printed to: "<kind>_<number>.pdf" in the folder.
QString dosyaYolu(const QString &klasor, int belgeTuru, const QString &belgeNo);
// Throws ErpHatasi when the document does not exist or the file cannot be written.
// Writes a document laid out as HTML into the file, making its folder when needed.
void htmlPdfYaz(const QString &html, const QString &klasor, const QString &dosya);
void pdfYaz(Connection &db, int subeKodu, int belgeTuru, const QString &belgeNo, const QString &cariKodu,
            const QString &klasor);
} // namespace BelgeYazdirma
