#pragma once

#include "reports/Rapor.h"

#include <QString>

class QPrinter;
class QWidget;

// Prints a report: into a PDF file without a window, or in the modal print preview from
// which the user prints it or exports it.
namespace RaporYazici {
// Draws every page of the report on a printer that is ready to print; returns the number
// of pages.
int ciz(const Rapor &rapor, QPrinter &yazici);
// Writes the report to a PDF file; returns the number of pages. Throws ProgramHatasi
// when the file cannot be written.
int pdfYaz(const Rapor &rapor, const QString &dosya);
void onizle(const Rapor &rapor, QWidget *ust);
} // namespace RaporYazici
