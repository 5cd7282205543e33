#pragma once

#include "core/ResultSet.h"

#include "ui/GridRenkleri.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QVector>

// How a grid column shows its field.
enum class HucreBicimi {
  Metin,
  Sayi,     // as many digits as the value needs
  Tam,      // whole number with thousands separators
  Tutar,    // ",0.00;-,0.00"
  NetFiyat, // ",0.000;-,0.000"
  Fiyat,    // ",0.0000;-,0.0000"
  Tarih,    // the date of a date and time
  TarihSaat,
  Simge,    // a coded value shown as its icon with its hint (the column's simge)
  Onay,     // check box storing 1 or 0, the grid's only editable cell
  EvetHayir // "E" shown as a check mark, anything else as nothing
};

// The icon resource and hint of a coded value; empty for a value that has none.
struct HucreSimgesi {
  QString kaynak;
  QString ipucu;
};
using SimgeBulucu = HucreSimgesi (*)(const QString &deger);
// The word a coded text value stands for.
using MetinBulucu = QString (*)(const QString &deger);

struct ListeKolonu {
  QString ad; // object name
  QString alan;
  QString baslik;
  HucreBicimi bicim;
  int genislik;
  SimgeBulucu simge = nullptr; // for HucreBicimi::Simge
  MetinBulucu metin = nullptr; // for HucreBicimi::Metin holding a code
};

// A grid over a result set with the columns it was given. The ticks of an "Onay" column
// are held in the model until the caller writes them (DegisenOnaylar) or opens a new result.
class TListeModeli : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TListeModeli(QVector<ListeKolonu> kolonlar, QObject *parent = nullptr);

  void Ac(ResultSet sonuc);
  void Kapat();
  bool Acik() const { return acik_; }
  // Open with at least one row: what the commands on a row need.
  bool SatirVar() const { return acik_ && sonuc_.size() > 0; }
  const ResultSet &Sonuc() const { return sonuc_; }
  Row Satir(int satir) const { return sonuc_.row(satir); }

  const QVector<ListeKolonu> &Kolonlar() const { return kolonlar_; }
  // A column added after construction, for grids whose columns are known only later.
  void KolonEkle(const ListeKolonu &kolon);
  int KolonSirasi(const QString &ad) const;
  void setBaslik(int kolon, const QString &baslik);
  void setSatirRenkleri(const QColor &ilk, const QColor &sonraki);

  // The tick a row shows: the one the user gave, else the stored one.
  bool Onay(int satir) const;
  // Ticks changed since the result was opened: row -> tick.
  const QHash<int, bool> &DegisenOnaylar() const { return degisenler_; }
  void DegisenOnaylariBirak() { degisenler_.clear(); }

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
  QVariant gorunen(const Row &satir, const ListeKolonu &kolon) const;
  int onayKolonu() const;

  QVector<ListeKolonu> kolonlar_;
  ResultSet sonuc_;
  bool acik_ = false;
  QHash<int, bool> degisenler_;
  QColor ilkSatir_ = GridRenkleri{}.ilkSatir;
  QColor sonrakiSatir_ = GridRenkleri{}.sonrakiSatir;
};

class QTableView;
class QWidget;

// A read-only list grid on the model: whole rows selected one at a time, no row numbers,
// the columns at the model's widths.
QTableView *ListeGridi(TListeModeli *model, const QString &ad, QWidget *ebeveyn);
