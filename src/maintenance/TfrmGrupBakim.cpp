/*
 * A window over one TGrupBakimi. The left grid lists groups, each cell holding its key in
 * UserRole; the right grid lists the current group's parts, each holding its inckeyno there.
 * Selecting a group reloads the parts, editing a group cell renames it, Enter in either box adds a
 * group or a part, and Delete or Sil removes the selected row. dolduruluyor_ is set while the
 * group grid is refilled, so the signals that refill raises neither rename nor reload.
 */
#include "maintenance/TfrmGrupBakim.h"

#include "catalogue/RehberTurleri.h"
#include "catalogue/TRehber.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Rows are selected one at a time, the row header is hidden and the last column stretches to fill
// the grid.
QTableWidget *grid(const QString &ad, const QStringList &basliklar, QWidget *ebeveyn) {
  auto *g = new QTableWidget(0, int(basliklar.size()), ebeveyn);
  g->setObjectName(ad);
  g->setHorizontalHeaderLabels(basliklar);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

QPushButton *dugme(const QString &baslik, QWidget *ebeveyn) {
  auto *d = new QPushButton(baslik, ebeveyn);
  // In a QDialog, an auto-default button would take the Enter meant to add a group or part from
  // the line edits.
  d->setAutoDefault(false);
  return d;
}

} // namespace

TfrmGrupBakim::TfrmGrupBakim(Connection &db, Dialogs &dialogs, const GrupTuru &tur, QWidget *parent)
    : QDialog(parent), db_(db), bakim_(db, dialogs, tur) {
  setObjectName(tur.pencereAdi);
  setWindowTitle(tur.baslik);
  auto *duzen = new QHBoxLayout(this);

  auto *sol = new QVBoxLayout;
  grdGrup_ = grid(QStringLiteral("grdGrup"), {tur.grupBasligi}, this);
  sol->addWidget(grdGrup_, 1);
  auto *grupSatiri = new QHBoxLayout;
  edtYeniGrup_ = new QLineEdit(this);
  edtYeniGrup_->setObjectName(QStringLiteral("edtYeniGrup"));
  edtYeniGrup_->setPlaceholderText(QStringLiteral("Yeni Kayıt Ekleyiniz.."));
  grupSatiri->addWidget(edtYeniGrup_, 1);
  auto *btnGrupAra = dugme(QStringLiteral("..."), this);
  btnGrupAra->setObjectName(QStringLiteral("btnGrupAra"));
  grupSatiri->addWidget(btnGrupAra);
  auto *btnGrupSil = dugme(QStringLiteral("Sil"), this);
  grupSatiri->addWidget(btnGrupSil);
  sol->addLayout(grupSatiri);
  duzen->addLayout(sol, 1);

  auto *sag = new QVBoxLayout;
  grdUye_ = grid(QStringLiteral("grdUye"), {QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adi")}, this);
  // Member cells cannot be edited, while group names keep the default edit triggers and feed
  // GrupAdiDegisti.
  grdUye_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdUye_->setColumnWidth(0, 160);
  sag->addWidget(grdUye_, 1);
  auto *uyeSatiri = new QHBoxLayout;
  edtYeniUye_ = new QLineEdit(this);
  edtYeniUye_->setObjectName(QStringLiteral("edtYeniUye"));
  edtYeniUye_->setPlaceholderText(QStringLiteral("Yeni Kayıt Ekleyiniz..."));
  uyeSatiri->addWidget(edtYeniUye_, 1);
  auto *btnStokAra = dugme(QStringLiteral("..."), this);
  btnStokAra->setObjectName(QStringLiteral("btnStokAra"));
  uyeSatiri->addWidget(btnStokAra);
  auto *btnUyeSil = dugme(QStringLiteral("Sil"), this);
  uyeSatiri->addWidget(btnUyeSil);
  sag->addLayout(uyeSatiri);
  duzen->addLayout(sag, 2);

  connect(edtYeniGrup_, &QLineEdit::returnPressed, this, &TfrmGrupBakim::YeniGrup);
  connect(edtYeniUye_, &QLineEdit::returnPressed, this, &TfrmGrupBakim::YeniUye);
  connect(btnGrupAra, &QPushButton::clicked, this, &TfrmGrupBakim::GrupAra);
  connect(btnStokAra, &QPushButton::clicked, this, &TfrmGrupBakim::StokAra);
  connect(btnGrupSil, &QPushButton::clicked, this, &TfrmGrupBakim::SeciliGrubuSil);
  connect(btnUyeSil, &QPushButton::clicked, this, &TfrmGrupBakim::SeciliUyeyiSil);
  // Ignored during a refill; GruplariYenile reloads the members itself once the grid is filled.
  connect(grdGrup_, &QTableWidget::currentCellChanged, this, [this] {
    if (!dolduruluyor_)
      UyeleriYenile();
  });
  connect(grdGrup_, &QTableWidget::cellChanged, this, [this](int satir, int) { GrupAdiDegisti(satir); });
  // The grids' key presses pass through eventFilter, which turns Delete into removal.
  grdGrup_->installEventFilter(this);
  grdUye_->installEventFilter(this);

  setWindowState(Qt::WindowMaximized);
  GruplariYenile();
}

std::optional<qint64> TfrmGrupBakim::SeciliGrup() const {
  // With no current row, currentRow is -1 and item returns null, so no group is reported.
  const QTableWidgetItem *hucre = grdGrup_->item(grdGrup_->currentRow(), 0);
  return hucre ? std::optional<qint64>(hucre->data(Qt::UserRole).toLongLong()) : std::nullopt;
}

void TfrmGrupBakim::GrupSec(qint64 grupId) {
  // A key not present in the grid leaves the current cell unchanged.
  for (int i = 0; i < grdGrup_->rowCount(); ++i)
    if (grdGrup_->item(i, 0)->data(Qt::UserRole).toLongLong() == grupId) {
      grdGrup_->setCurrentCell(i, 0);
      return;
    }
}

void TfrmGrupBakim::GruplariYenile() {
  // The key current before the refill is kept, so after a rename the same group stays selected. If
  // that group is gone, the grid keeps whatever row it still has current and falls back to row 0
  // only when none is.
  const std::optional<qint64> secili = SeciliGrup();
  const ResultSet gruplar = bakim_.Gruplar();
  dolduruluyor_ = true;
  grdGrup_->setRowCount(gruplar.size());
  for (int i = 0; i < gruplar.size(); ++i) {
    auto *hucre = new QTableWidgetItem(gruplar.row(i).text(QStringLiteral("aciklama")));
    hucre->setData(Qt::UserRole, gruplar.row(i).integer(bakim_.Tur().anahtar));
    grdGrup_->setItem(i, 0, hucre);
  }
  dolduruluyor_ = false;
  if (secili)
    GrupSec(*secili);
  if (grdGrup_->currentRow() < 0 && grdGrup_->rowCount() > 0)
    grdGrup_->setCurrentCell(0, 0);
  // Called explicitly because selection signals raised during the fill were ignored.
  UyeleriYenile();
}

void TfrmGrupBakim::UyeleriYenile() {
  const std::optional<qint64> grup = SeciliGrup();
  // With no current group, the member grid is emptied.
  const QVector<GrupUyesi> uyeler = grup ? bakim_.Uyeler(*grup) : QVector<GrupUyesi>{};
  grdUye_->setRowCount(int(uyeler.size()));
  for (int i = 0; i < uyeler.size(); ++i) {
    auto *kod = new QTableWidgetItem(uyeler.at(i).stokKodu);
    kod->setData(Qt::UserRole, uyeler.at(i).inckeyno);
    grdUye_->setItem(i, 0, kod);
    grdUye_->setItem(i, 1, new QTableWidgetItem(uyeler.at(i).stokAdi));
  }
}

void TfrmGrupBakim::YeniGrup() {
  // No initial parts are passed, so only the name is checked.
  if (const std::optional<qint64> yeni = bakim_.GrupEkle(edtYeniGrup_->text())) {
    edtYeniGrup_->clear();
    GruplariYenile();
    // The new group is selected by key after the refill, since its row depends on name order.
    // Focus then moves to the part box so parts can be typed next.
    GrupSec(*yeni);
    edtYeniUye_->setFocus();
  }
}

void TfrmGrupBakim::YeniUye() {
  // A part that cannot be saved stays in the box, as a row that stays in edit.
  if (bakim_.UyeEkle(SeciliGrup(), edtYeniUye_->text())) {
    edtYeniUye_->clear();
    UyeleriYenile();
  }
}

void TfrmGrupBakim::GrupAdiDegisti(int satir) {
  if (dolduruluyor_)
    return;
  QTableWidgetItem *hucre = grdGrup_->item(satir, 0);
  // A null cell or an empty name reloads the groups, which puts the stored name back into the
  // cell.
  if (!hucre || !bakim_.GrupAdiDegistir(hucre->data(Qt::UserRole).toLongLong(), hucre->text()))
    GruplariYenile();
}

void TfrmGrupBakim::GrupAra() {
  TRehber rehber(db_, this);
  // The kinds are told apart by the address of their static GrupTuru. The equivalent lookup's
  // result is treated as a name and resolved by prefix through AdiylaBul, while the complementary
  // lookup's result is used as a key directly.
  if (&bakim_.Tur() == &MuadilGrubu()) {
    if (const auto grup = bakim_.AdiylaBul(rehber.RehberCreate(rbMuadil)))
      GrupSec(*grup);
  } else if (const QString id = rehber.RehberCreate(rbTamamlayici); !id.isEmpty()) {
    GrupSec(id.toLongLong());
  }
}

void TfrmGrupBakim::StokAra() {
  // The chosen code only fills the box; Enter in the box adds it.
  const QString kod = TRehber(db_, this).RehberCreate(rbStok);
  if (kod.isEmpty())
    return;
  edtYeniUye_->setText(kod);
  edtYeniUye_->setFocus();
}

void TfrmGrupBakim::SeciliGrubuSil() {
  if (const std::optional<qint64> grup = SeciliGrup(); grup && bakim_.GrupSil(*grup))
    GruplariYenile();
}

void TfrmGrupBakim::SeciliUyeyiSil() {
  const QTableWidgetItem *hucre = grdUye_->item(grdUye_->currentRow(), 0);
  if (hucre && bakim_.UyeSil(hucre->data(Qt::UserRole).toLongLong()))
    UyeleriYenile();
}

bool TfrmGrupBakim::eventFilter(QObject *nesne, QEvent *olay) {
  // Delete removes the selected row of whichever grid has the key press and consumes the event;
  // every other event goes on to QDialog.
  if (olay->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(olay)->key() == Qt::Key_Delete) {
    // While a name is being edited the keys go to its editor, not to the grid.
    if (nesne == grdGrup_) {
      SeciliGrubuSil();
      return true;
    }
    if (nesne == grdUye_) {
      SeciliUyeyiSil();
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}
