#pragma once

class QComboBox;
class ResultSet;

// Fills a code picker from a query: one item per row, in the rows' order, showing the
// second column (the description) and carrying the first column (the code) as its data,
// so the picker reads the chosen code with currentData().toString(). The old items go.
// A query of fewer than two columns raises ProgramHatasi.
void KodTanimDoldur(QComboBox &secici, const ResultSet &sorgu);
