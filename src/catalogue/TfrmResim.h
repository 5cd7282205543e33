#pragma once

#include <QDialog>

class Connection;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// "Stok Resim": every picture of a part, one per tab, fitted to the window as large as it
// goes. A click on a picture switches it between fitted and natural size.
class TfrmResim : public QDialog {
  Q_OBJECT
public:
  explicit TfrmResim(Connection &db, QWidget *parent = nullptr);

  // Set by the caller before the window is shown.
  QString sStok;
  QString sIsim;

  // Opens the window modally for a part.
  static void Goster(Connection &db, const QString &stokKodu, const QString &stokAdi, QWidget *parent);

protected:
  void showEvent(QShowEvent *olay) override;
  void mousePressEvent(QMouseEvent *olay) override;
  void mouseMoveEvent(QMouseEvent *olay) override;

private:
  void FormShow();

  Connection &db_;
  QLineEdit *edtStokKodu_;
  QPlainTextEdit *memIsim_;
  QTabWidget *pgcResim_;
  QPoint surukleme_;
};
