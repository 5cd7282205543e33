#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
struct AramaSatiri;
class StokNotuKutusu;

// "Ürün Bilgileri (F12)" under the result grid: the focused row's list price, its six
// discounts (three general, three line), net costs and the part's stock note.
class TUrunBilgiPaneli : public QGroupBox {
  Q_OBJECT
public:
  explicit TUrunBilgiPaneli(QWidget *parent = nullptr);

  // Shows a result row; nullptr empties the panel.
  void SatirGoster(const AramaSatiri *satir);
  void NotGoster(const QString &metin);
  // Captions of the six discount labels, general ones first.
  void IskontoBasliklari(const QStringList &basliklar);

private:
  QLineEdit *kutu(const char *ad);
  QLineEdit *numListeFiat_;
  QLineEdit *numIskonto_[6];
  QLabel *lblIskonto_[6];
  QLineEdit *numNetMaliyet_;
  QLineEdit *numKdvliNetMaliyet_;
  StokNotuKutusu *memStokNot_;
};
