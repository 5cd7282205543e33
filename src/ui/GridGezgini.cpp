/*
 * Builds a row of buttons that move a table view's selection, open or close the filter line, and
 * keep one bookmark. Every move goes through satiraGit, which clamps the target into the grid's
 * rows.
 */
#include "ui/GridGezgini.h"

#include "ui/GridFiltresi.h"

#include <QHBoxLayout>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

GridGezgini::GridGezgini(QTableView *grid, GridFiltresi *filtre, QWidget *parent)
    : QWidget(parent), grid_(grid), filtre_(filtre) {
  setObjectName(grid->objectName() + QStringLiteral("Gezgin"));
  auto *duzen = new QHBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(1);
  // Buttons join the row in the order they are made, which fixes their order on screen.
  const auto dugme = [this, duzen](const QString &yazi, const QString &ad, const QString &ipucu) {
    auto *b = new QToolButton(this);
    b->setObjectName(ad);
    b->setText(yazi);
    b->setToolTip(ipucu);
    b->setAutoRaise(true);
    duzen->addWidget(b);
    return b;
  };
  connect(dugme(QStringLiteral("|◀"), QStringLiteral("btnIlk"), QStringLiteral("İlk Kayıt")), &QToolButton::clicked,
          this, &GridGezgini::Ilk);
  connect(dugme(QStringLiteral("◀"), QStringLiteral("btnOnceki"), QStringLiteral("Önceki Kayıt")),
          &QToolButton::clicked, this, &GridGezgini::Onceki);
  connect(dugme(QStringLiteral("▶"), QStringLiteral("btnSonraki"), QStringLiteral("Sonraki Kayıt")),
          &QToolButton::clicked, this, &GridGezgini::Sonraki);
  connect(dugme(QStringLiteral("▶|"), QStringLiteral("btnSon"), QStringLiteral("Son Kayıt")), &QToolButton::clicked,
          this, &GridGezgini::Son);
  btnFiltre_ = dugme(QStringLiteral("Filtre"), QStringLiteral("btnFiltre"), QStringLiteral("Filtre Satırı"));
  btnFiltre_->setCheckable(true);
  connect(btnFiltre_, &QToolButton::toggled, this, &GridGezgini::setFiltreAcik);
  connect(dugme(QStringLiteral("Yer İmi"), QStringLiteral("btnYerImiKoy"), QStringLiteral("Yer İmi Koy")),
          &QToolButton::clicked, this, &GridGezgini::YerImiKoy);
  connect(dugme(QStringLiteral("Yer İmine Git"), QStringLiteral("btnYerImineGit"), QStringLiteral("Yer İmine Git")),
          &QToolButton::clicked, this, &GridGezgini::YerImineGit);
  duzen->addStretch();
  // The filter line starts hidden, matching the unchecked filter button.
  filtre_->setVisible(false);
}

void GridGezgini::satiraGit(int satir) {
  const int son = grid_->model()->rowCount() - 1;
  if (son < 0)
    return;
  // With 5 rows, Sonraki on row 4 asks for row 5 and is clamped to 4.
  grid_->selectRow(std::clamp(satir, 0, son));
  grid_->scrollTo(grid_->currentIndex());
}

void GridGezgini::Ilk() { satiraGit(0); }
// With no current row, row() is -1: Onceki asks for -2, clamped to 0, and Sonraki goes to row 0.
void GridGezgini::Onceki() { satiraGit(grid_->currentIndex().row() - 1); }
void GridGezgini::Sonraki() { satiraGit(grid_->currentIndex().row() + 1); }
void GridGezgini::Son() { satiraGit(grid_->model()->rowCount() - 1); }

void GridGezgini::setFiltreAcik(bool acik) {
  // Called directly, this keeps the button in step; called from its toggle, the state is already
  // set.
  btnFiltre_->setChecked(acik);
  filtre_->setVisible(acik);
  // Closing clears the text, which removes the filter and shows every row again.
  if (acik)
    filtre_->setFocus();
  else
    filtre_->clear();
}

void GridGezgini::YerImiKoy() {
  const QModelIndex yer = grid_->currentIndex();
  // With no current row the bookmark is cleared.
  yerImi_ = yer.isValid() ? QPersistentModelIndex(filtre_->suzgec()->mapToSource(yer)) : QPersistentModelIndex();
}

void GridGezgini::YerImineGit() {
  if (!yerImi_.isValid())
    return;
  // A row hidden by the filter maps to an invalid index, and nothing moves.
  const QModelIndex yer = filtre_->suzgec()->mapFromSource(yerImi_);
  if (yer.isValid())
    satiraGit(yer.row());
}
