#include "catalogue/StokNotuKutusu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

StokNotuKutusu::StokNotuKutusu(QWidget *parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setContextMenuPolicy(Qt::NoContextMenu);
}

bool StokNotuKutusu::event(QEvent *olay) {
  // Claiming the copy key here keeps it from reaching a shortcut of the window (the
  // grid's "copy stock code") as well as from the box's own copy.
  if (olay->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(olay)->matches(QKeySequence::Copy)) {
    olay->accept();
    return true;
  }
  return QPlainTextEdit::event(olay);
}

void StokNotuKutusu::keyPressEvent(QKeyEvent *olay) {
  if (olay->matches(QKeySequence::Copy)) {
    olay->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(olay);
}

void StokNotuKutusu::keyReleaseEvent(QKeyEvent *olay) {
  QClipboard *pano = QGuiApplication::clipboard();
  if (pano->mimeData() && pano->mimeData()->hasText())
    pano->clear();
  QPlainTextEdit::keyReleaseEvent(olay);
}

QMimeData *StokNotuKutusu::createMimeDataFromSelection() const { return new QMimeData; }
