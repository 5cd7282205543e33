/*
 * Builds the balance-operation dialog from a list of order balances: one grid row and one Talep in
 * satirlar_ per balance, at the same index. Each row's choice box writes its code into
 * satirlar_[i].islem and refreshes the selected-total label from
 * SiparisBakiyeIslemleri::secilenlerinTutari. Kaydet passes the whole satirlar_ list, with today's
 * date and the customer code, to SiparisBakiyeIslemleri::Kaydet. The dialog closes only if that
 * save succeeds.
 */
#include "orders/TfrmSiparisBakiyeIslem.h"

#include "catalogue/StokDurumu.h"
#include "core/Bicim.h"
#include "core/Saat.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// These enum values are column indices, and KolonSayisi is their count. The order must match the
// header captions below.
enum Kolon { Tarih, SiparisNo, StokKodu, StokAdi, Durumu, Kalan, Islem, NetTutar, KolonSayisi };
} // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(Connection &db, Dialogs &dialogs, QString cariKodu,
                                               const QVector<SiparisListeleri::SiparisBakiyesi> &bakiyeler,
                                               QWidget *parent)
    : QDialog(parent), db_(db), dialogs_(dialogs), cariKodu_(std::move(cariKodu)) {
  setObjectName(QStringLiteral("frmSiparisBakiyeIslem"));
  setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
  setAttribute(Qt::WA_WindowPropagation);
  resize(900, 450);
  auto *duzen = new QVBoxLayout(this);
  lblSecilenTutar_ = new QLabel(this);
  lblSecilenTutar_->setObjectName(QStringLiteral("lblSecilenTutar"));
  duzen->addWidget(lblSecilenTutar_);

  grid_ = new QTableWidget(bakiyeler.size(), KolonSayisi, this);
  grid_->setObjectName(QStringLiteral("grdIslem"));
  grid_->setHorizontalHeaderLabels(
      {QStringLiteral("Tarih"), QStringLiteral("Sipariş No"), QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
       QStringLiteral("Durumu"), QStringLiteral("Kalan Miktar"), QStringLiteral("İşlem"), QStringLiteral("Net Tutar")});
  // The net amount is filled into each row but kept out of sight.
  grid_->setColumnHidden(NetTutar, true);
  grid_->verticalHeader()->hide();
  // Nothing here sorts, filters or moves: the rows stay as the balance list gave them.
  grid_->setSortingEnabled(false);
  grid_->horizontalHeader()->setSectionsMovable(false);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int i = 0; i < bakiyeler.size(); ++i) {
    const SiparisListeleri::SiparisBakiyesi &b = bakiyeler.at(i);
    // The operation starts empty, meaning nothing is chosen for this line.
    SiparisBakiyeIslemleri::Talep t{b.siparisNo, b.stokKodu, b.kalanMiktar, b.netTutar, QString()};
    satirlar_.append(t);
    // Creates the cell's item and returns it, so callers can set alignment, icon or tooltip on it.
    const auto hucre = [this, i](int kolon, const QString &metin) {
      grid_->setItem(i, kolon, new QTableWidgetItem(metin));
      return grid_->item(i, kolon);
    };
    hucre(Tarih, b.tarih.date().toString(QStringLiteral("dd.MM.yyyy")));
    hucre(SiparisNo, t.siparisNo);
    hucre(StokKodu, t.stokKodu);
    hucre(StokAdi, b.stokAdi);
    const HucreSimgesi simge = StokDurumHucresi(b.stokDurum);
    QTableWidgetItem *durum = hucre(Durumu, QString());
    durum->setIcon(QIcon(simge.kaynak));
    durum->setToolTip(simge.ipucu);
    hucre(Kalan, Bicim::miktar(t.kalanMiktar))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hucre(NetTutar, Bicim::tutar(t.netTutar));
    auto *secim = new QComboBox(grid_);
    // The blank first item has no data. Choosing it stores an empty code, because an invalid
    // QVariant converts to an empty string.
    secim->addItem(QString());
    secim->addItem(QStringLiteral("İptal Et"), SiparisBakiyeIslemleri::Iptal);
    secim->addItem(QStringLiteral("Sevk Et"), SiparisBakiyeIslemleri::Sevk);
    // Captures the row index i, which stays correct only because rows are never sorted or moved.
    connect(secim, &QComboBox::currentIndexChanged, this, [this, i, secim] {
      satirlar_[i].islem = secim->currentData().toString();
      tutariYaz();
    });
    grid_->setCellWidget(i, Islem, secim);
  }
  // Column widths are set after every cell is filled, so they fit the longest contents.
  grid_->resizeColumnsToContents();
  duzen->addWidget(grid_, 1);

  auto *dugmeler = new QDialogButtonBox(this);
  QPushButton *kaydet = dugmeler->addButton(QStringLiteral("Kaydet"), QDialogButtonBox::AcceptRole);
  kaydet->setObjectName(QStringLiteral("btnKaydet"));
  dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnIptal"));
  connect(dugmeler, &QDialogButtonBox::accepted, this, &TfrmSiparisBakiyeIslem::accept);
  connect(dugmeler, &QDialogButtonBox::rejected, this, &TfrmSiparisBakiyeIslem::reject);
  duzen->addWidget(dugmeler);
  // Shows the total for the starting state, where no line has an operation chosen.
  tutariYaz();
}

void TfrmSiparisBakiyeIslem::islemSec(int satir, const QString &islem) {
  auto *secim = qobject_cast<QComboBox *>(grid_->cellWidget(satir, Islem));
  // An empty code picks the blank first item; any other code picks the item carrying that code as
  // data. The row's own signal then updates satirlar_ and the total.
  secim->setCurrentIndex(islem.isEmpty() ? 0 : secim->findData(islem));
}

void TfrmSiparisBakiyeIslem::tutariYaz() {
  lblSecilenTutar_->setText(SiparisBakiyeIslemleri::secilenlerinTutari(satirlar_));
}

void TfrmSiparisBakiyeIslem::accept() {
  // If Kaydet fails, the dialog stays open with the choices intact.
  if (SiparisBakiyeIslemleri::Kaydet(db_, dialogs_, cariKodu_, Saat::bugun(), satirlar_))
    QDialog::accept();
}
