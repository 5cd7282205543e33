#pragma once

#include "basket/HizliSiparisSatiri.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

class THizliSiparis;

// The quick order's preview grid: one row per line of the list. The part of an ambiguous
// line, or of a line nothing matched, is chosen in its "Stok Kodu" cell from the line's
// parts or the search's suggestions; the quantity can be changed in place. Each change goes
// through the operations, which check the line again.
class THizliSiparisModeli : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Kolon {
    Satir,
    Yazilan,
    StokKodu,
    StokAdi,
    Marka,
    StokDurum,
    NetFiyat,
    Miktar,
    Tutar,
    Durum,
    Aciklama,
    KolonSayisi
  };
  // The texts a "Stok Kodu" cell offers to choose from (a QStringList); empty when the
  // line has no choice.
  static constexpr int SecimlerRolu = Qt::UserRole + 1;

  THizliSiparisModeli(const THizliSiparis &islemler, bool plasiyer, QObject *parent = nullptr);

  void Ac(QVector<HizliSatir> satirlar);
  const QVector<HizliSatir> &Satirlar() const { return satirlar_; }
  // Keeps the lines that were not added: those that went into the basket leave the preview.
  void EklenenleriCikar();

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
  // The lines to be added or their amounts changed.
  void toplamDegisti();

private:
  QVariant metin(const HizliSatir &s, int kolon) const;
  QStringList secimler(const HizliSatir &s) const;
  int seciliSecim(const HizliSatir &s) const;

  const THizliSiparis &islemler_;
  bool plasiyer_;
  QVector<HizliSatir> satirlar_;
};

// The editor of a "Stok Kodu" cell with choices: a drop-down of the line's parts or
// suggestions, the chosen one taken as soon as it is picked.
class THizliSecimDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  void setEditorData(QWidget *editor, const QModelIndex &index) const override;
  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
