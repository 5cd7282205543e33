#pragma once

#include "core/ResultSet.h"
#include "quotes/TeklifBasligi.h"
#include "quotes/TeklifSatiri.h"

#include <QDate>
#include <QString>
#include <optional>

class Connection;
class Dialogs;
class TStok;
struct TProgramUser;

// What the entry dialog shows and gives back for one part.
struct TeklifGirdisi {
  double miktar = 0;
  double fiyat = 0;
  double iskonto = 0;
};

// The quantity of the part's line in the customer's open quotation (0 when it has none);
// fills the stock object's Yeni and KayitNumarasi, puts the line's price into NetFiat and
// gives the line's discount back.
double TeklifKontrol(Connection &db, TStok &stok, const QString &cariKodu, double &iskonto);

// The operations of the quotation page, always on the current customer's open quotation.
class TTeklifIslemleri {
public:
  TTeklifIslemleri(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs)
      : db_(db), kullanici_(kullanici), dialogs_(dialogs) {}

  // Reads the open quotation, its lines and totals again.
  void Yukle();
  bool TeklifVar() const { return baslik_.id != 0; }
  // Save, print, delete and the line commands need lines to work on.
  bool SatirVar() const { return !satirlar_.isEmpty(); }
  int TeklifId() const { return baslik_.id; }
  QDate Tarih() const { return baslik_.tarih; }
  QString Not() const { return baslik_.notlar; }
  // The lines as the page's grid shows them, and the same lines row for row.
  const ResultSet &Liste() const { return liste_; }
  const QVector<TeklifSatiri> &Satirlar() const { return satirlar_; }
  const TeklifToplamlari &Toplamlar() const { return toplamlar_; }

  // The steps before the entry dialog: the part's prices for the customer and its line
  // in the open quotation.
  TeklifGirdisi GirdiHazirla(TStok &stok, const QString &stokKodu);
  // "Teklife Ekle" of the entry dialog: a new line (opening a quotation if needed) or the
  // change of the existing one.
  void GirdiKaydet(const TStok &stok, const TeklifGirdisi &girdi);

  // The commands of the page; each asks first and reloads the page afterwards, also when
  // the database refused (the error then goes on to the handler).
  void SatirSil(int satirId);
  void TeklifKaydet(const QDate &tarih, const QString &notlar);
  void TeklifSil();

  // Every quotation of every customer, or of one customer only, and the lines of all of
  // them.
  static ResultSet OncekiTeklifler(Connection &db, const std::optional<QString> &cariKodu = std::nullopt);
  static ResultSet OncekiTeklifSatirlari(Connection &db);
  // The totals of a quotation's lines as they are now: what the page shows while it is
  // open.
  static TeklifToplamlari SatirToplamlari(Connection &db, int teklifId);

private:
  template <typename F> void yukleyerek(F &&islem);
  void yeniSatir(const TStok &stok, const TeklifGirdisi &girdi);

  Connection &db_;
  const TProgramUser &kullanici_;
  Dialogs &dialogs_;
  TeklifBasligi baslik_;
  ResultSet liste_;
  QVector<TeklifSatiri> satirlar_;
  TeklifToplamlari toplamlar_;
};
