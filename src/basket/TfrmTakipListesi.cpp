/*
 * A tool window listing the watch-list rows it is handed at construction; they are loaded once and
 * never requeried. "Sepete Ekle" packs every row with its tick state and hands them all to the
 * basket transfer, closing with accept only when the transfer succeeds, while "Vazgeç" rejects.
 */
#include "basket/TfrmTakipListesi.h"

#include "basket/SepetKolonlari.h"
#include "basket/TakipListesi.h"
#include "ui/OkunurGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmTakipListesi::TfrmTakipListesi(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, ResultSet gelenler,
                                   QWidget *parent)
    : QDialog(parent, Qt::Tool), db_(db), kullanici_(kullanici), dialogs_(dialogs) {
  setObjectName(QStringLiteral("frmTakipListesi"));
  setWindowTitle(QStringLiteral("Takip Listesi Gelenler"));
  resize(620, 360);
  auto *duzen = new QVBoxLayout(this);

  model_ = new TListeModeli(TakipGelenKolonlari(), this);
  // The model takes over the rows here; nothing in this class reads gelenler again.
  model_->Ac(std::move(gelenler));
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("grdTakip"));
  grid_->setModel(model_);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  // Each column takes the width its column definition carries, so the definitions must hold at
  // least as many entries as the model has columns.
  for (int i = 0; i < model_->columnCount(); ++i)
    grid_->setColumnWidth(i, model_->Kolonlar().at(i).genislik);
  OkunurGrid(grid_);
  duzen->addWidget(grid_);

  auto *dugmeler = new QHBoxLayout;
  btnSepeteEkle_ = new QPushButton(QStringLiteral("Sepete Ekle"), this);
  btnSepeteEkle_->setObjectName(QStringLiteral("btnSepeteEkle"));
  btnVazgec_ = new QPushButton(QStringLiteral("Vazgeç"), this);
  btnVazgec_->setObjectName(QStringLiteral("btnVazgec"));
  dugmeler->addStretch();
  dugmeler->addWidget(btnSepeteEkle_);
  dugmeler->addWidget(btnVazgec_);
  duzen->addLayout(dugmeler);
  connect(btnSepeteEkle_, &QPushButton::clicked, this, &TfrmTakipListesi::SepeteEkle);
  connect(btnVazgec_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmTakipListesi::SepeteEkle() {
  QVector<GelenTakip> kalemler;
  for (int i = 0; i < model_->rowCount(); ++i) {
    const TakipKalemi kalem = TakipKalemiOku(model_->Satir(i));
    // Unticked rows are passed too, each with its tick state, so the transfer sees the whole list
    // and not only the chosen items.
    kalemler.append({kalem.inckeyno, kalem.stokKodu, kalem.miktar, model_->Onay(i)});
  }
  // A false result keeps the dialog open with the ticks as they were, so the user can change them
  // and try again.
  if (TakipSepeteAktar(db_, kullanici_, dialogs_, kalemler))
    accept();
}
