/*
 * Builds the catalogue page as a splitter: a one-column list of catalogue names on one side and a
 * web view on the other. Double-clicking a row opens that catalogue's address in the view. Yenile
 * reloads the list from KatalogListesi. KatalogAc reads the row's "katalogadres" field, turns it
 * into a URL with GosterilecekAdres and reports through the dialogs when no URL results or the
 * view's Yukle returns false.
 */
#include "maintenance/TfrmKataloglar.h"

#include "core/Dialogs.h"
#include "maintenance/Kataloglar.h"
#include "ui/MasaustuAdresi.h"
#include "ui/TListeModeli.h"
#include "ui/TWebSayfasi.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QTableView>

TfrmKataloglar::TfrmKataloglar(Connection &db, Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), db_(db), dialogs_(dialogs) {
  setObjectName(QStringLiteral("tabKataloglar"));
  auto *duzen = new QHBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  auto *bolme = new QSplitter(this);
  model_ = new TListeModeli({{QStringLiteral("colKatalog"), QStringLiteral("katalogisim"),
                              QStringLiteral("Katalog Adresleri"), HucreBicimi::Metin, 240}},
                            this);
  grdKatalog_ = ListeGridi(model_, QStringLiteral("grdKatalog"), bolme);
  sayfa_ = new TWebSayfasi(bolme);
  bolme->addWidget(grdKatalog_);
  bolme->addWidget(sayfa_);
  // Only the web view (index 1) gets a stretch factor, so extra width goes to it and the list
  // keeps its width.
  bolme->setStretchFactor(1, 1);
  duzen->addWidget(bolme);
  connect(grdKatalog_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { KatalogAc(i.row()); });
}

void TfrmKataloglar::Yenile() {
  model_->Kapat();
  model_->Ac(KatalogListesi(db_));
}

void TfrmKataloglar::KatalogAc(int satir) {
  // A double-click on an empty model or an index outside the rows does nothing.
  if (!model_->SatirVar() || satir < 0 || satir >= model_->rowCount())
    return;
  const QString adres = model_->Satir(satir).text(QStringLiteral("katalogadres"));
  // A rejected address is shown raw in the message; an accepted one that fails to load is shown
  // through SorgusuzAdres instead.
  if (const std::optional<QUrl> url = GosterilecekAdres(adres)) {
    if (!sayfa_->Yukle(*url))
      dialogs_.MesajGoster(QStringLiteral("Katalog sayfası tarayıcınızda açılamadı: %1").arg(SorgusuzAdres(*url)),
                           Dikkat);
  } else
    dialogs_.MesajGoster(QStringLiteral("Bu katalog adresi açılamaz: %1").arg(adres), Dikkat);
}
