#pragma once

#include "Rapor.h"

#include <QImage>
#include <QStringList>

class Connection;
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
Rapor rapor(Connection &db, const TProgramUser &kullanici, const TTeklifIslemleri &teklif, const TeklifAntetli &antet);
} // namespace TeklifYazdirma
