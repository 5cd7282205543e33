#pragma once

#include <QDialog>

// "Hata Açıklama Ekranı": the error text of an order whose transfer failed. Accepted with
// "Tekrar Dene", which puts the order back to waiting.
class TfrmHataAciklama : public QDialog {
  Q_OBJECT
public:
  explicit TfrmHataAciklama(const QString &hataAciklamasi, QWidget *parent = nullptr);
};
