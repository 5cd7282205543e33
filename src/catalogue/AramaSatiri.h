#pragma once

#include <QString>
#include <array>
#include <optional>

class Row;

// A row of the catalogue search as the commands on it and the product panel read it. The
// grid itself shows the result through its column table, so that the user's column
// settings need no field here.
struct AramaSatiri {
  QString stokKodu;
  QString stokAdi;
  QString marka;
  QString muadilKod;
  bool resimVar = false;
  bool muadilVar = false;
  bool tamamlayiciVar = false;
  // The prices the product panel shows. A search procedure the distributor changed may
  // leave one out: the panel then shows an empty box instead of failing on every row.
  std::optional<double> listeFiat;
  std::array<std::optional<double>, 6> iskontolar;
  std::optional<double> netMaliyet;
  std::optional<double> kdvliNetMaliyet;
};

AramaSatiri AramaSatiriOku(const Row &satir);
