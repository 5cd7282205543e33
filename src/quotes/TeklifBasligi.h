#pragma once

#include <QDate>
#include <QString>

class Row;

// The five totals of a quotation by the money rule, each line's VAT at its part's own rate,
// as the order and the invoice charge it: a customer reads the quotation as the price he
// will pay.
struct TeklifToplamlari {
  double brut = 0;
  double iskonto = 0;
  double araToplam = 0;
  double kdv = 0;
  double genelToplam = 0;
};

// A quotation's header. The customer's name and address come only with a statement that
// joins the customer card, the note only with one that selects it; otherwise they are empty.
struct TeklifBasligi {
  int id = 0;
  QDate tarih;
  QString durumu; // "A" open, "K" saved
  QString notlar;
  // Those stored when it was saved; zero while it is open.
  TeklifToplamlari kayitliToplamlar;
  QString cariIsim;
  QString adres;
  QString ilce;
  QString il;
};

// A row of TB_TEKLIF, alone or joined with the customer card. A row without one of the
// quotation's own columns throws VeritabaniHatasi naming it.
TeklifBasligi TeklifBasligiOku(const Row &satir);
