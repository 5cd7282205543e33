#pragma once

#include "basket/HizliSiparisGirdisi.h"

#include <QByteArray>

// A text file's lines as read from disk: UTF-8 (with or without its byte-order mark),
// UTF-16 with its mark (what spreadsheet programs save as "Unicode text"), and otherwise
// the Turkish Windows code page (Windows-1254), in which Turkish spreadsheet programs save
// a .csv by default. hata is set for a file that is not text at all.
struct MetinOkuma {
  QString metin;
  QString hata;
};
MetinOkuma metneCevir(const QByteArray &icerik);

// The rows of a .csv text: the separator is the one of ";", tab and "," that the first
// lines use most. Cells separated by ";" or tabs (what spreadsheet programs save) may be
// quoted and hold separators, doubled quotes and line breaks; a text separated by "," (also
// the Turkish decimal comma) or by nothing is read as typed lines are (metniBol).
QVector<TabloSatiri> csvTablosu(const QString &metin);
