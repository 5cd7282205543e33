#pragma once

#include "core/ResultSet.h"

#include <QDialog>
#include <functional>

class QFrame;
class QLineEdit;
class QPushButton;
class QTableView;
class TListeModeli;

// The generic lookup window: a left panel with "Bul" and one labelled search box per
// display column, the result grid beside it, "Tamam" and "İptal" below. The window only
// knows what it was given (the search, columns, returned column, focus box); the kinds
// and their statements are set up by TRehber. Its colour and grid colours come from the
// parent window's palette, so it looks like the main window it opens from.
class TBaseRehberForm : public QDialog {
  Q_OBJECT
public:
  // ara: the rows for the search boxes' texts, one text per column in the columns' order.
  using Arama = std::function<ResultSet(const QStringList &kutuMetinleri)>;
  explicit TBaseRehberForm(Arama ara, QWidget *parent = nullptr);

  // Adds a display column: its label and search box on the left panel, named "Label" +
  // column and column, and its grid column with the caption and width.
  void TextEditCreate(const QString &kolon, const QString &baslik, int genislik);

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
  Arama ara_;
  QString donenDeger_;
  int fPos = 0;
  QFrame *pnlSol_;
  QPushButton *btnBul_;
  QTableView *grdRehber_;
  TListeModeli *model_;
  QList<QLineEdit *> kutular_;
};
