/*
 * Deletes whatever lies past the limit after each change.
 */
#include "ui/MetinSiniri.h"

#include <QTextCursor>
#include <QTextDocument>

void MetinSiniriKoy(QTextDocument *belge, int enUzun) {
  QObject::connect(belge, &QTextDocument::contentsChanged, belge, [belge, enUzun] {
    // characterCount counts the document's closing paragraph mark as well.
    if (belge->characterCount() - 1 <= enUzun)
      return;
    QTextCursor fazlasi(belge);
    // With enUzun 10 and 13 characters typed, positions 10 to 12 are removed.
    fazlasi.setPosition(enUzun);
    fazlasi.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    fazlasi.removeSelectedText();
  });
}
