#pragma once

#include <QString>

class Dialogs;
class QAbstractItemModel;
class QWidget;

// "Excel'e Aktar" of the grids: asks where to save and writes every row of the model
// there. Cancelling the save dialog does nothing; a failed write is reported.
void GridExceleAktar(QWidget *parent, const QAbstractItemModel &model, Dialogs &dialogs);

// Writes the header row and every row of the model (children of a tree right after
// their parent) to an .xlsx file. Numbers and dates stay numbers and dates; everything
// else is written as the grid shows it.
bool ExcelDosyasiYaz(const QAbstractItemModel &model, const QString &path);
