/*
 * A tab with a "Yenile" button above a read-only grid of every watch list. Each press requeries
 * the lists, filtered by the salesman code in the user record at that moment. A context-menu entry
 * only emits the model for export, so the export itself is done by whatever is connected.
 */
#include "basket/TfrmTakipListesiKontrol.h"

#include "basket/SepetKolonlari.h"
#include "basket/TakipListesi.h"
#include "session/TProgramUser.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmTakipListesiKontrol::TfrmTakipListesiKontrol(Connection &db, const TProgramUser &kullanici, QWidget *parent)
    : QWidget(parent), db_(db), kullanici_(kullanici) {
  setObjectName(QStringLiteral("tabTakipListesiKontrol"));
  setWindowTitle(QStringLiteral("Takip Listesi Kontrol"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  auto *ust = new QHBoxLayout;
  btnYenile_ = new QPushButton(QStringLiteral("Yenile"), this);
  btnYenile_->setObjectName(QStringLiteral("btnTakipListesiKontrol"));
  ust->addWidget(btnYenile_);
  ust->addStretch();
  duzen->addLayout(ust);

  model_ = new TListeModeli(TumTakipKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdTakipListesiKontrol"), this);
  duzen->addWidget(grid_);
  connect(btnYenile_, &QPushButton::clicked, this, &TfrmTakipListesiKontrol::btnTakipListesiKontrolClick);

  auto *menu = new QMenu(this);
  connect(menu->addAction(QStringLiteral("Excel'e Aktar")), &QAction::triggered, this,
          [this] { emit excelAktar(*model_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint &yer) { menu->popup(grid_->viewport()->mapToGlobal(yer)); });
}

// The page is built before the login, so the user's restriction is read at the click.
void TfrmTakipListesiKontrol::btnTakipListesiKontrolClick() {
  // Each click replaces the model's rows with a fresh query; until the first click the grid stays
  // empty.
  model_->Ac(TumTakipListeleri(db_, kullanici_.CariPlasiyerKodu));
}
