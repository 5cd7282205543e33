/*
 * Drives a due-date averaging dialog over a VadeHesabi. When the focus leaves the amount box, the
 * entered due date and amount go into the calculation, and the grid and the total, average-day and
 * average-date labels are rebuilt from it. Focus-out is caught by an event filter, and Enter
 * becomes a move to the next box, so typing an amount and pressing Enter adds it. The base date is
 * editable only before the first payment, after Temizle, or while Baz Tarih Değiştir has set
 * bazDegisiyor_.
 */
#include "finance/TFrmVade.h"

#include "core/Bicim.h"
#include "core/Saat.h"
#include "ui/GridFiltresi.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QString tarih(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QDateEdit *tarihKutusu(const char *ad, QWidget *ebeveyn) {
  auto *kutu = new QDateEdit(Saat::bugun(), ebeveyn);
  kutu->setObjectName(QLatin1String(ad));
  kutu->setCalendarPopup(true);
  kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  return kutu;
}
} // namespace

// The calculation starts with today as its base date, matching the base box's default.
TFrmVade::TFrmVade(QWidget *parent) : QDialog(parent), hesap_(Saat::bugun()) {
  setObjectName(QStringLiteral("FrmVade"));
  setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));
  auto *duzen = new QVBoxLayout(this);
  auto *ust = new QFormLayout;
  dtBaz_ = tarihKutusu("dtBaz", this);
  dtVade_ = tarihKutusu("dtVade", this);
  numTutar_ = new QDoubleSpinBox(this);
  numTutar_->setObjectName(QStringLiteral("numTutar"));
  // A Turkish locale, so the amount reads and types with a dot for thousands and a comma for
  // decimals.
  numTutar_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
  numTutar_->setGroupSeparatorShown(true);
  numTutar_->setRange(-1e12, 1e12);
  numTutar_->setDecimals(2);
  numTutar_->setButtonSymbols(QAbstractSpinBox::NoButtons);
  ust->addRow(QStringLiteral("Baz Tarihi"), dtBaz_);
  ust->addRow(QStringLiteral("Vade Tarihi"), dtVade_);
  ust->addRow(QStringLiteral("Tutar"), numTutar_);
  duzen->addLayout(ust);
  dtBaz_->installEventFilter(this);
  numTutar_->installEventFilter(this);

  model_ = new QStandardItemModel(0, 5, this);
  model_->setHorizontalHeaderLabels({QStringLiteral("Vade Tarihi"), QStringLiteral("Tutar"), QStringLiteral("Toplam"),
                                     QStringLiteral("Gün"), QStringLiteral("Adat Tarihi")});
  grid_ = new QTableView(this);
  grid_->setObjectName(QStringLiteral("grdVade"));
  grid_->setModel(model_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  filtre_ = new GridFiltresi(grid_, this);
  duzen->addWidget(filtre_);
  duzen->addWidget(grid_, 1);
  ppVade_ = new QMenu(this);
  connect(ppVade_->addAction(QStringLiteral("Satır Sil")), &QAction::triggered, this, &TFrmVade::acSatirSilExecute);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { ppVade_->popup(grid_->viewport()->mapToGlobal(yer)); });

  auto *alt = new QHBoxLayout;
  const auto kutu = [this, alt](const QString &baslik, const char *ad) {
    alt->addWidget(new QLabel(baslik, this));
    auto *l = new QLabel(this);
    l->setObjectName(QLatin1String(ad));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    alt->addWidget(l);
    return l;
  };
  lblOrtGun_ = kutu(QStringLiteral("Ort. Gün"), "lblOrtGun");
  lblOrtVade_ = kutu(QStringLiteral("Ort Vade"), "lblOrtVade");
  lblToplam_ = kutu(QStringLiteral("Toplam"), "lblToplam");
  duzen->addLayout(alt);
  auto *dugmeler = new QHBoxLayout;
  const auto dugme = [this, dugmeler](const QString &baslik, const char *ad, void (TFrmVade::*islem)()) {
    auto *b = new QPushButton(baslik, this);
    b->setObjectName(QLatin1String(ad));
    // No button is auto-default, so Enter in a box never presses one; keyPressEvent moves the
    // focus instead.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, islem);
    dugmeler->addWidget(b);
  };
  dugme(QStringLiteral("Baz Tarih Değiştir"), "btnBazTarihDegistir", &TFrmVade::btnBazTarihDegistirClick);
  dugme(QStringLiteral("Temizle"), "btnTemizle", &TFrmVade::btnTemizleClick);
  dugme(QStringLiteral("Kapat"), "btnKapat", &TFrmVade::reject);
  duzen->addLayout(dugmeler);
  tabloyuGoster();
  resize(560, 420);
}

bool TFrmVade::eventFilter(QObject *nesne, QEvent *olay) {
  if (olay->type() == QEvent::FocusOut) {
    // The base box counts only while a change was started with Baz Tarih Değiştir; otherwise
    // leaving it does nothing.
    if (nesne == numTutar_)
      numTutarExit();
    else if (nesne == dtBaz_ && bazDegisiyor_)
      dtBazExit();
  }
  return QDialog::eventFilter(nesne, olay);
}

void TFrmVade::keyPressEvent(QKeyEvent *olay) {
  // Enter moves on to the next box, as on the paper form the window copies.
  if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
    // Enter on the amount box moves the focus out of it, and that focus-out adds the payment.
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(olay);
}

void TFrmVade::numTutarExit() {
  // Only before the first payment may the typed base date replace the calculation's; once a row
  // exists, the base changes through dtBazExit alone.
  if (hesap_.satirlar().isEmpty() && hesap_.bazTarih() != dtBaz_->date())
    hesap_.bazTarihDegistir(dtBaz_->date());
  hesap_.ekle(dtVade_->date(), numTutar_->value());
  // After any entry the base box is locked, and the entry boxes reset to today and 0 for the next
  // payment.
  dtBaz_->setEnabled(false);
  dtVade_->setDate(Saat::bugun());
  numTutar_->setValue(0);
  tabloyuGoster();
  dtVade_->setFocus();
}

void TFrmVade::acSatirSilExecute() {
  // Maps the grid row back to the calculation's row through the filter; with no current row (-1)
  // the first shown row is taken, and a negative answer removes nothing.
  const int satir = filtre_->kaynakSatiri(qMax(0, grid_->currentIndex().row()));
  if (satir < 0)
    return;
  hesap_.sil(satir);
  tabloyuGoster();
}

void TFrmVade::btnBazTarihDegistirClick() {
  bazDegisiyor_ = true;
  dtBaz_->setEnabled(true);
  dtBaz_->setFocus();
}

void TFrmVade::dtBazExit() {
  // The flag is cleared before the focus moves and the box is disabled, so a further focus-out of
  // the base box cannot run this again.
  bazDegisiyor_ = false;
  dtVade_->setFocus();
  dtBaz_->setEnabled(false);
  hesap_.bazTarihDegistir(dtBaz_->date());
  tabloyuGoster();
}

void TFrmVade::btnTemizleClick() {
  hesap_.temizle();
  dtVade_->setDate(Saat::bugun());
  numTutar_->setValue(0);
  bazDegisiyor_ = false;
  // Clearing unlocks the base date, since the next payment will again be the first.
  dtBaz_->setEnabled(true);
  tabloyuGoster();
  dtBaz_->setFocus();
}

void TFrmVade::tabloyuGoster() {
  // The grid is rebuilt from the calculation each time, so it never holds rows that the
  // calculation does not.
  model_->removeRows(0, model_->rowCount());
  for (const VadeSatiri &s : hesap_.satirlar()) {
    QList<QStandardItem *> hucreler{new QStandardItem(tarih(s.vade)), new QStandardItem(Bicim::tutar(s.tutar)),
                                    new QStandardItem(Bicim::tutar(s.toplam)),
                                    new QStandardItem(QString::number(s.gun)), new QStandardItem(tarih(s.ortVade))};
    for (int i = 1; i <= 3; ++i)
      hucreler.at(i)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    model_->appendRow(hucreler);
  }
  lblToplam_->setText(Bicim::tutar(hesap_.toplam()));
  lblOrtGun_->setText(Bicim::miktar(double(hesap_.ortGun())));
  lblOrtVade_->setText(tarih(hesap_.ortVade(Saat::bugun())));
}
