/*
 * Puts a case-insensitive filter model between a table view and the model it already holds,
 * filters again on each text change and maps shown rows back to model rows.
 */
#include "ui/GridFiltresi.h"

#include <QSortFilterProxyModel>
#include <QTableView>

GridFiltresi::GridFiltresi(QTableView *grid, QWidget *parent) : QLineEdit(parent) {
  setObjectName(grid->objectName() + QStringLiteral("Filtre"));
  setPlaceholderText(QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
  setClearButtonEnabled(true);
  suzgec_ = new QSortFilterProxyModel(this);
  suzgec_->setSourceModel(grid->model());
  // -1 matches the text in any column.
  suzgec_->setFilterKeyColumn(-1);
  suzgec_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  grid->setModel(suzgec_);
  connect(this, &QLineEdit::textChanged, this, [this](const QString &metin) {
    suzgec_->setFilterFixedString(metin);
    emit suzuldu();
  });
}

int GridFiltresi::kaynakSatiri(int gorunenSatir) const {
  // A row past the end gives an invalid filter index, which maps back to row -1.
  return suzgec_->mapToSource(suzgec_->index(gorunenSatir, 0)).row();
}

QList<int> GridFiltresi::gorunenSatirlar() const {
  QList<int> satirlar;
  for (int i = 0; i < suzgec_->rowCount(); ++i)
    satirlar << kaynakSatiri(i);
  return satirlar;
}
