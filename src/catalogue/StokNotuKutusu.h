#pragma once

#include <QPlainTextEdit>

// The stock note of the product panel. The note is the distributor's internal text about
// a part and must not leave the program: the box has no context menu, swallows the copy
// key, gives no text to drag or copy, and empties the clipboard's text on every key
// release while it has the focus.
class StokNotuKutusu : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit StokNotuKutusu(QWidget *parent = nullptr);

protected:
  bool event(QEvent *olay) override;
  void keyPressEvent(QKeyEvent *olay) override;
  void keyReleaseEvent(QKeyEvent *olay) override;
  QMimeData *createMimeDataFromSelection() const override;
};
