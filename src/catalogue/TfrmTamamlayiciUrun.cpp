/*
 * Shows the complementary groups of one part in a one-column table and turns a double-clicked
 * group into a search. The constructor builds the table and its model. showEvent centres the
 * window, fills the model from Tamamlayici::Gruplar for the part and makes the first row current.
 * The double-click handler reads that row's tamamlayici_id, asks Tamamlayici::Uyeler for its
 * members, and passes Tamamlayici::KodListesi of them to the ara_ callback before accepting.
 */
#include "catalogue/TfrmTamamlayiciUrun.h"

#include "catalogue/Tamamlayici.h"
#include "ui/PencereOrtala.h"
#include "ui/TListeModeli.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(Connection &db, QString stokKodu, std::function<void(const QString &)> ara,
                                         QWidget *parent)
    : QDialog(parent, Qt::Tool), db_(db), stokKodu_(std::move(stokKodu)), ara_(std::move(ara)) {
  setObjectName(QStringLiteral("frmTamamlayiciUrun"));
  resize(360, 300);
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  model_ = new TListeModeli({{QStringLiteral("aciklama"), QStringLiteral("aciklama"),
                              QStringLiteral("Tamamlayıcı Ürün"), HucreBicimi::Metin, 360}},
                            this);
  // A short list on one plain background, without stripes.
  model_->setSatirRenkleri(palette().color(QPalette::Base), palette().color(QPalette::Base));
  grdTamamlayici_ = new QTableView(this);
  grdTamamlayici_->setObjectName(QStringLiteral("grdTamamlayici"));
  grdTamamlayici_->setModel(model_);
  grdTamamlayici_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdTamamlayici_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdTamamlayici_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdTamamlayici_->verticalHeader()->hide();
  grdTamamlayici_->horizontalHeader()->setStretchLastSection(true);
  duzen->addWidget(grdTamamlayici_);
  connect(grdTamamlayici_, &QTableView::doubleClicked, this, &TfrmTamamlayiciUrun::view_kataloglarDblClick);
}

void TfrmTamamlayiciUrun::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  EkranOrtasinaAl(*this);
  // The model is filled again on every show, so the list reflects the database at the moment the
  // window opens.
  model_->Ac(Tamamlayici::Gruplar(db_, stokKodu_));
  if (model_->rowCount() > 0)
    grdTamamlayici_->setCurrentIndex(model_->index(0, 0));
}

void TfrmTamamlayiciUrun::view_kataloglarDblClick() {
  // The row is taken from the current index, which showEvent sets to the first row whenever the
  // list has any.
  const QModelIndex satir = grdTamamlayici_->currentIndex();
  if (model_->rowCount() == 0 || !satir.isValid())
    return;
  const QStringList uyeler =
      Tamamlayici::Uyeler(db_, model_->Satir(satir.row()).integer(QStringLiteral("tamamlayici_id")));
  if (uyeler.isEmpty())
    return;
  // ara_ runs before accept(), so the search starts while this dialog is still open. The dialog
  // closes with Accepted only after the callback returns.
  ara_(Tamamlayici::KodListesi(uyeler));
  accept();
}
