#pragma once

#include "core/ResultSet.h"

#include <QDialog>

// "Stok Hareket Detay": one movement of the customer's movement list, read-only.
class TFrmStokHareketDetay : public QDialog {
  Q_OBJECT
public:
  TFrmStokHareketDetay(const Row &hareket, QWidget *parent = nullptr);

  // The box showing a caption's value, for tests.
  QString Deger(const QString &baslik) const;
};
