/*
 * Builds the lookup dialog and runs it. The constructor lays out the left panel with Bul, the
 * grid, and the Tamam and İptal buttons. TextEditCreate then adds each column's label, box and
 * grid column at the next panel slot. Bul collects the box texts in creation order, passes them to
 * the search function and loads the rows into the list model. Sec copies the current row's
 * ReturnField value and accepts. An event filter on the grid moves the default button and turns
 * Enter into Sec.
 */
#include "ui/TBaseRehberForm.h"

#include "ui/OkunurGrid.h"
#include "ui/TListeModeli.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString BulBasligi = QStringLiteral("Bul");
const QString TamamBasligi = QStringLiteral("Tamam");
const QString IptalBasligi = QStringLiteral("İptal");

constexpr int PanelGenisligi = 178;
const QString PanelStili = QStringLiteral("QFrame#pnlSol { background: #F7F5F1; }");
const QString EtiketStili = QStringLiteral("QLabel { background: #808080; color: white; }");

// Positions on the left panel of the label and the search box of column i.
QRect etiketYeri(int i) { return {1, 40 + 44 * i, 175, 22}; }
QRect kutuYeri(int i) { return {2, 58 + 44 * i, 173, 25}; }

QPushButton *dugme(const QString &baslik, const QString &ad, QWidget *ebeveyn) {
  auto *d = new QPushButton(baslik, ebeveyn);
  d->setObjectName(ad);
  // Only "Bul" is ever the default button, and only while the grid has no focus.
  d->setAutoDefault(false);
  return d;
}
} // namespace

TBaseRehberForm::TBaseRehberForm(Arama ara, QWidget *parent) : QDialog(parent), ara_(std::move(ara)) {
  // Makes the dialog take the parent's palette and font, which the row colours below read.
  setAttribute(Qt::WA_WindowPropagation);

  pnlSol_ = new QFrame(this);
  pnlSol_->setObjectName(QStringLiteral("pnlSol"));
  pnlSol_->setFixedWidth(PanelGenisligi);
  pnlSol_->setStyleSheet(PanelStili);
  btnBul_ = dugme(BulBasligi, QStringLiteral("btnBul"), pnlSol_);
  btnBul_->setGeometry(1, 4, 175, 30);
  // Enter in a search box runs Bul while the grid lacks focus; the event filter clears this
  // default and restores it.
  btnBul_->setDefault(true);
  connect(btnBul_, &QPushButton::clicked, this, &TBaseRehberForm::Bul);

  // The model starts without columns; TextEditCreate adds them one by one.
  model_ = new TListeModeli({}, this);
  // The rows alternate in the window's colours, which the main window sets from the settings.
  model_->setSatirRenkleri(palette().color(QPalette::Base), palette().color(QPalette::AlternateBase));
  grdRehber_ = new QTableView(this);
  grdRehber_->setObjectName(QStringLiteral("grdRehber"));
  grdRehber_->setModel(model_);
  grdRehber_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdRehber_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdRehber_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the grid instead of moving between its cells, following the tab order set in
  // TextEditCreate.
  grdRehber_->setTabKeyNavigation(false);
  grdRehber_->verticalHeader()->hide();
  grdRehber_->horizontalHeader()->setSectionsMovable(false);
  OkunurGrid(grdRehber_);
  // Without this filter, Enter would not pick a row and the default button would not follow the
  // focus.
  grdRehber_->installEventFilter(this);
  connect(grdRehber_, &QTableView::doubleClicked, this, &TBaseRehberForm::Sec);

  auto *btnTamam = dugme(TamamBasligi, QStringLiteral("btnTamam"), this);
  connect(btnTamam, &QPushButton::clicked, this, &TBaseRehberForm::Sec);
  auto *btnIptal = dugme(IptalBasligi, QStringLiteral("btnIptal"), this);
  connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

  auto *govde = new QHBoxLayout;
  govde->setSpacing(0);
  govde->addWidget(pnlSol_);
  govde->addWidget(grdRehber_, 1);
  auto *alt = new QHBoxLayout;
  alt->addStretch();
  alt->addWidget(btnTamam);
  alt->addWidget(btnIptal);
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 4);
  duzen->addLayout(govde, 1);
  duzen->addLayout(alt);
}

void TBaseRehberForm::TextEditCreate(const QString &kolon, const QString &baslik, int genislik) {
  auto *etiket = new QLabel(QStringLiteral("  ") + baslik, pnlSol_);
  etiket->setObjectName(QStringLiteral("Label") + kolon);
  etiket->setGeometry(etiketYeri(fPos));
  etiket->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  etiket->setStyleSheet(EtiketStili);

  auto *kutu = new QLineEdit(pnlSol_);
  kutu->setObjectName(kolon);
  kutu->setGeometry(kutuYeri(fPos));
  // Each new box goes after the last one and before the grid, so the chain runs Bul, box 1, box 2,
  // and so on, then the grid.
  QWidget::setTabOrder(kutular_.isEmpty() ? static_cast<QWidget *>(btnBul_) : kutular_.last(), kutu);
  QWidget::setTabOrder(kutu, grdRehber_);
  // The panel grows with each box so every box stays reachable: after column 1 the box ends at
  // 126, giving a height of 130.
  pnlSol_->setMinimumHeight(kutuYeri(fPos).bottom() + 4);

  model_->KolonEkle({kolon, kolon, baslik, HucreBicimi::Metin, genislik});
  grdRehber_->setColumnWidth(fPos, genislik);
  kutular_.append(kutu);
  ++fPos;
}

void TBaseRehberForm::Bul() {
  QStringList metinler;
  for (const QLineEdit *kutu : std::as_const(kutular_))
    metinler.append(kutu->text());
  model_->Ac(ara_(metinler));
  grdRehber_->setFocus();
  if (model_->rowCount() > 0)
    grdRehber_->setCurrentIndex(model_->index(0, 0));
}

void TBaseRehberForm::Sec() {
  if (model_->rowCount() == 0)
    return;
  const QModelIndex secili = grdRehber_->currentIndex();
  // Without a current index, the first row is taken.
  donenDeger_ = model_->Satir(secili.isValid() ? secili.row() : 0).text(ReturnField);
  accept();
}

void TBaseRehberForm::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  for (QLineEdit *kutu : std::as_const(kutular_))
    if (kutu->objectName().compare(FocusControlName, Qt::CaseInsensitive) == 0)
      kutu->setFocus();
}

bool TBaseRehberForm::eventFilter(QObject *nesne, QEvent *olay) {
  if (nesne == grdRehber_) {
    switch (olay->type()) {
    case QEvent::FocusIn:
      btnBul_->setDefault(false);
      break;
    case QEvent::FocusOut:
      btnBul_->setDefault(true);
      break;
    case QEvent::KeyPress: {
      const int tus = static_cast<QKeyEvent *>(olay)->key();
      if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        Sec();
        return true;
      }
      break;
    }
    default:
      break;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}
