#pragma once

#include "ui/RehberArama.h"

#include <QDialog>

class Connection;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableView;
class TListeModeli;

// The generic lookup window: a left panel with "Bul" and one labelled search box per
// display column, the result grid beside it, "Tamam" and "İptal" below. The window only
// knows what it was given (source, columns, returned column, sort, focus box); the kinds
// are set up by TRehber. Its colour and grid colours come from the parent window's
// palette, so it looks like the main window it opens from.
class TBaseRehberForm : public QDialog {
  Q_OBJECT
public:
  explicit TBaseRehberForm(Connection &db, QWidget *parent = nullptr);

  // Adds a display column: its label and search box on the left panel, named "Label" +
  // column and column, and its grid column with the caption and width.
  void TextEditCreate(const QString &kolon, const QString &baslik, int genislik);

  TRehberArama &arama() { return arama_; }
  QString ReturnField;
  QString FocusControlName;
  // The chosen row's value of ReturnField; empty until a row is chosen.
  const QString &ReturnValue() const { return donenDeger_; }

  // "Bul": runs the search with the boxes' texts and moves the focus to the grid. A
  // statement error propagates to the application's handler; the window stays open.
  void Bul();
  // "Tamam", a double-click or Enter in the grid: takes the current row when the result
  // has rows and closes the window; otherwise nothing happens.
  void Sec();

protected:
  void showEvent(QShowEvent *olay) override;
  bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
  TRehberArama arama_;
  QString donenDeger_;
  int fPos = 0;
  QFrame *pnlSol_;
  QPushButton *btnBul_;
  QTableView *grdRehber_;
  TListeModeli *model_;
  QList<QLineEdit *> kutular_;
};
