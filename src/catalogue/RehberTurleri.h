#pragma once

#include <QString>
#include <QVector>

// The kinds of the generic lookup, in this order.
enum TRehberListType {
  rbCari,
  rbStok,
  rbPlsAcikSepet,
  rbTumAcikSepet,
  rbMusteriAcikSepet,
  rbBekleyenSip,
  rbMusteriSiparis,
  rbMuadil,
  rbTamamlayici
};

// A display column of the lookup; each one also gets a search box named after it.
struct RehberKolonu {
  QString ad;
  QString baslik;
  int genislik;
};

// Everything that makes one lookup kind: the window only needs these to build its search
// boxes, its grid and its statement.
struct RehberTuru {
  QString baslik;     // window caption
  QString kaynak;     // the text after "from "
  QString donenKolon; // the column whose value the lookup returns
  QVector<RehberKolonu> kolonlar;
  QString siralama;   // empty: no ORDER BY
  QString odakKutusu; // the search box focused on opening; empty: none
  int genislik;       // window width
};

const RehberTuru &RehberTuruBilgisi(TRehberListType tur);
