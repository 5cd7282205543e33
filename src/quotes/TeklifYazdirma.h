#pragma once

#include "reports/Rapor.h"

#include <QImage>
#include <QStringList>

class Connection;

// The installing firm's letterhead at the top of a printed quotation: its logo (may be
// empty) and its address, phone, fax and e-mail lines.
struct TeklifAntetli {
  QImage logo;
  QStringList iletisim;
};

// A printed quotation of any customer, open or saved: letterhead, customer, number and
// date, one row per line with the part's first picture, and the five totals (those stored
// when it was saved; while it is open, those of its lines now). Lines without a picture or
// outside the catalogue are printed all the same.
namespace TeklifYazdirma {
// Throws ProgramHatasi when the quotation no longer exists.
Rapor rapor(Connection &db, int teklifId, const TeklifAntetli &antet);
} // namespace TeklifYazdirma
