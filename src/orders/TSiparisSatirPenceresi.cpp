/*
 * Builds the dialog frame shared by windows that pick open order lines: two lookup boxes, a fetch
 * button, a check box and a multi-select grid over a TListeModeli. Subclasses supply the query
 * through satirlariGetir and the box checks through siparisNoKontrol and cariKontrol. The base
 * calls the query when the button is pressed, and a check when a box with text in it finishes
 * editing. Editing a box, picking from a lookup and starting a fetch each empty the model first,
 * so the grid never shows rows for values that are no longer in the boxes. secilenler turns the
 * selected rows into AcikSiparisSatiri values read for pencere_.
 */
#include "orders/TSiparisSatirPenceresi.h"

#include "catalogue/TRehber.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Alternate rows in the ERP's light blue, selected rows navy with white text.
const QColor SonrakiSatir(204, 204, 255);
const QColor Secili(0, 0, 128);
} // namespace

TSiparisSatirPenceresi::TSiparisSatirPenceresi(Connection &db, IrsaliyeSorgulari::Pencere pencere, const QString &ad,
                                               QVector<ListeKolonu> kolonlar, const QStringList &gizli, QWidget *parent)
    : QDialog(parent), db_(db), pencere_(pencere) {
  setObjectName(ad);
  // Passes this window's font and palette on to any window it opens.
  setAttribute(Qt::WA_WindowPropagation);
  resize(1100, 600);
  duzen_ = new QVBoxLayout(this);

  auto *ust = new QHBoxLayout;
  // Adds a caption, an edit box and a "..." lookup button to the top row and returns the box. The
  // button takes no focus, so Enter and Tab move from box to box and never stop on it.
  const auto kutu = [this, ust](const QString &baslik, const char *kutuAdi, const char *dugmeAdi, TRehberListType tur) {
    ust->addWidget(new QLabel(baslik, this));
    auto *edt = new QLineEdit(this);
    edt->setObjectName(QLatin1String(kutuAdi));
    ust->addWidget(edt);
    auto *rehber = new QToolButton(this);
    rehber->setObjectName(QLatin1String(dugmeAdi));
    rehber->setText(QStringLiteral("..."));
    rehber->setFocusPolicy(Qt::NoFocus);
    ust->addWidget(rehber);
    connect(rehber, &QToolButton::clicked, this, [this, edt, tur] {
      // An empty lookup result leaves the box and the list as they were.
      const QString secilen = TRehber(db_, this).RehberCreate(tur);
      if (secilen.isEmpty())
        return;
      edt->setText(secilen);
      // setText does not emit textEdited, so the list is emptied here rather than by the
      // connection below.
      model_->Kapat();
      edt->setFocus();
    });
    // Starting to change a box makes the list listed for the old value go.
    connect(edt, &QLineEdit::textEdited, this, [this] { model_->Kapat(); });
    return edt;
  };
  edtSiparisNo_ = kutu(QStringLiteral("Sipariş No"), "edtSiparisNo", "btnSiparisRehber", rbMusteriSiparis);
  edtSiparisNo_->setMaxLength(15);
  edtCariKodu_ = kutu(QStringLiteral("Cari Kodu"), "edtCariKodu", "btnCariRehber", rbCari);
  btnStoklariGetir_ = new QPushButton(QStringLiteral("Stokları Getir"), this);
  btnStoklariGetir_->setObjectName(QStringLiteral("btnStoklariGetir"));
  ust->addWidget(btnStoklariGetir_);
  chkBakiyeIslem_ = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
  chkBakiyeIslem_->setObjectName(QStringLiteral("chkBakiyeIslem"));
  ust->addWidget(chkBakiyeIslem_);
  ust->addStretch();
  duzen_->addLayout(ust);

  connect(edtSiparisNo_, &QLineEdit::editingFinished, this, [this] {
    // An empty box is not checked. A failed check returns the focus to the box.
    if (!edtSiparisNo_->text().isEmpty() && !siparisNoKontrol(edtSiparisNo_->text()))
      edtSiparisNo_->setFocus();
  });
  connect(edtCariKodu_, &QLineEdit::editingFinished, this, [this] {
    if (!edtCariKodu_->text().isEmpty() && !cariKontrol(edtCariKodu_->text()))
      edtCariKodu_->setFocus();
  });
  connect(btnStoklariGetir_, &QPushButton::clicked, this, &TSiparisSatirPenceresi::btnStoklariGetirClick);

  // The box lambdas above use model_, which is set only here. This works because they run on user
  // signals after the constructor has finished.
  model_ = new TListeModeli(std::move(kolonlar), this);
  model_->setSatirRenkleri(QColor(Qt::white), SonrakiSatir);
  grid_ = ListeGridi(model_, QStringLiteral("grdSatirlar"), this);
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QPalette palet = grid_->palette();
  palet.setColor(QPalette::Highlight, Secili);
  palet.setColor(QPalette::HighlightedText, Qt::white);
  grid_->setPalette(palet);
  // Hides each column named by field in gizli; KolonSirasi maps the field name to its column
  // index.
  for (const QString &alan : gizli)
    grid_->setColumnHidden(model_->KolonSirasi(alan), true);
  // Selection changes go to secimDegisti, which does nothing unless a subclass overrides it.
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { secimDegisti(); });
  duzen_->addWidget(grid_, 1);
}

void TSiparisSatirPenceresi::btnStoklariGetirClick() {
  // The list is emptied before the query, so a failed query leaves an empty grid rather than the
  // previous rows.
  model_->Kapat();
  std::optional<ResultSet> satirlar =
      satirlariGetir(edtSiparisNo_->text(), edtCariKodu_->text(), chkBakiyeIslem_->isChecked());
  // A nullopt from the subclass means the search was refused; the focus goes to the customer box.
  if (!satirlar) {
    edtCariKodu_->setFocus();
    return;
  }
  model_->Ac(std::move(*satirlar));
}

QVector<AcikSiparisSatiri> TSiparisSatirPenceresi::secilenler() const {
  QModelIndexList satirlar = grid_->selectionModel()->selectedRows();
  // selectedRows returns rows in the order they were selected. Sorting makes the result follow the
  // grid: selecting row 5 and then row 2 yields rows 2, 5.
  std::sort(satirlar.begin(), satirlar.end(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
  QVector<AcikSiparisSatiri> sonuc;
  for (const QModelIndex &i : satirlar)
    sonuc.append(IrsaliyeSorgulari::satirOku(model_->Satir(i.row()), pencere_));
  return sonuc;
}

void TSiparisSatirPenceresi::temizle() {
  edtSiparisNo_->clear();
  edtCariKodu_->clear();
  model_->Kapat();
}

void TSiparisSatirPenceresi::keyPressEvent(QKeyEvent *olay) {
  // Enter on any control except a push button moves the focus on instead of pressing the dialog's
  // default button. On a push button, QDialog's own handling applies.
  if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && !qobject_cast<QPushButton *>(focusWidget())) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(olay);
}
