/*
 * Shows a BA/BS grid over a model it does not own and reloads it for every customer with Yenile.
 * It offers the model for Excel export through the excelAktar signal, which leaves the export to
 * whatever connects to it.
 */
#include "finance/TfrmBABS.h"

#include "finance/FinansListeleri.h"
#include "ui/TListeModeli.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmBABS::TfrmBABS(Connection &db, TListeModeli *model, QWidget *parent) : QWidget(parent), db_(db), model_(model) {
  setObjectName(QStringLiteral("tabSatisBABS"));
  setWindowTitle(QStringLiteral("BA - BS"));
  auto *duzen = new QVBoxLayout(this);
  auto *btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
  btnYenile->setObjectName(QStringLiteral("btnBABSYenile"));
  connect(btnYenile, &QPushButton::clicked, this, &TfrmBABS::btnYenileClick);
  auto *ust = new QHBoxLayout;
  ust->addWidget(btnYenile);
  ust->addStretch();
  duzen->addLayout(ust);
  grid_ = ListeGridi(model_, QStringLiteral("grdSatisBABS"), this);
  duzen->addWidget(grid_, 1);
  auto *menu = new QMenu(this);
  connect(menu->addAction(QStringLiteral("Excel'e Aktar")), &QAction::triggered, this,
          [this] { emit excelAktar(*model_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint &yer) { menu->popup(grid_->viewport()->mapToGlobal(yer)); });
}

// std::nullopt binds the procedure's code as null, which asks for every customer.
void TfrmBABS::btnYenileClick() { model_->Ac(FinansListeleri::babs(db_, std::nullopt)); }
