/*
 * Shows the current customer's watch list in a table that is reloaded from the database each time
 * the widget is shown, but only once the session is logged in. A context menu on the grid offers
 * row deletion, which removes the focused item by its key and, when that succeeds, reloads the
 * list.
 */
#include "basket/TfrmStokTakibi.h"

#include "basket/SepetKolonlari.h"
#include "basket/TakipListesi.h"
#include "session/TProgramUser.h"
#include "ui/SimgeDelegate.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

TfrmStokTakibi::TfrmStokTakibi(Connection &db, const TProgramUser &kullanici, const OturumBayraklari &bayraklar,
                               Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), db_(db), kullanici_(kullanici), bayraklar_(bayraklar), dialogs_(dialogs) {
  setObjectName(QStringLiteral("tab_stoktakibi"));
  setWindowTitle(QStringLiteral("Takip Edilecek Stok Listesi"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  model_ = new TListeModeli(MusteriTakipKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdStokTakibi"), this);
  // The stock-state column is drawn by an icon delegate parented to the grid, so the grid owns and
  // frees it.
  grid_->setItemDelegateForColumn(model_->KolonSirasi(QStringLiteral("stok_durum")), new SimgeDelegate(grid_));
  duzen->addWidget(grid_);

  auto *menu = new QMenu(this);
  connect(menu->addAction(QStringLiteral("Satır Sil")), &QAction::triggered, this, &TfrmStokTakibi::MenuItem1Click);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position arrives in the viewport's coordinates, so it is mapped from the viewport, not the
  // grid, to open the menu under the cursor.
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint &yer) { menu->popup(grid_->viewport()->mapToGlobal(yer)); });
}

void TfrmStokTakibi::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  tab_stoktakibiShow();
}

void TfrmStokTakibi::tab_stoktakibiShow() {
  // Before login there is no customer to list, so the model keeps whatever it already held.
  if (!bayraklar_.girisYapildi)
    return;
  model_->Ac(MusteriTakipListesi(db_, kullanici_.CariKodu));
}

void TfrmStokTakibi::MenuItem1Click() {
  const QModelIndex hucre = grid_->currentIndex();
  if (!model_->SatirVar() || !hucre.isValid())
    return;
  // The list is reread only when the delete returns true; a false result leaves the rows as they
  // are.
  if (TakipSatiriSil(db_, dialogs_, TakipKalemiOku(model_->Satir(hucre.row())).inckeyno))
    tab_stoktakibiShow();
}
