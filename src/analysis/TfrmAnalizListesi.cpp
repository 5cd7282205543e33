/*
 * Builds one analysis list and runs its reading cycle. The constructor lays out three rows: an
 * input row with the command button, a middle row with the grid (stretch 2) and any side widget
 * (stretch 1), and a footer row. The grid shows model_ through suzgec_, a case-insensitive proxy
 * that filters on every column. Getir runs the reader, refills model_, rewrites the footer sums
 * from the proxy's visible rows, reads the detail rows once, filters them per focused master row,
 * and then emits listelendi. Each row-based action maps proxy indexes back to model rows through
 * kaynakSatiri, so the actions hit the right row while a filter is active.
 */
#include "analysis/TfrmAnalizListesi.h"

#include "core/Bicim.h"
#include "session/TfrmPreloader.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

TfrmAnalizListesi::TfrmAnalizListesi(const QString &baslik, const QString &ad, QVector<ListeKolonu> kolonlar,
                                     QWidget *parent)
    : QWidget(parent) {
  setObjectName(ad);
  setWindowTitle(baslik);
  auto *duzen = new QVBoxLayout(this);
  auto *ust = new QHBoxLayout;
  girdiler_ = new QHBoxLayout;
  ust->addLayout(girdiler_);
  btnGetir_ = new QPushButton(QStringLiteral("Getir"), this);
  btnGetir_->setObjectName(QStringLiteral("btnGetir"));
  ust->addWidget(btnGetir_);
  ust->addStretch();
  duzen->addLayout(ust);
  connect(btnGetir_, &QPushButton::clicked, this, &TfrmAnalizListesi::Getir);

  model_ = new TListeModeli(std::move(kolonlar), this);
  // The grid's object name is "grd" plus the list's name, so a list named X gets grdX; setDetay
  // builds the detail grid's name from it.
  grid_ = ListeGridi(model_, QStringLiteral("grd") + ad, this);
  suzgec_ = new QSortFilterProxyModel(this);
  suzgec_->setSourceModel(model_);
  // Column -1 makes the filter text match against every column, not just the first.
  suzgec_->setFilterKeyColumn(-1);
  suzgec_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  grid_->setModel(suzgec_);
  orta_ = new QHBoxLayout;
  orta_->addWidget(grid_, 2);
  duzen->addLayout(orta_, 2);
  altSatir_ = new QHBoxLayout;
  altSatir_->addStretch();
  duzen->addLayout(altSatir_);

  // The only action exports model_, the source model, so rows hidden by the filter are exported
  // too.
  auto *menu = new QMenu(this);
  connect(menu->addAction(QStringLiteral("Excel'e Aktar")), &QAction::triggered, this,
          [this] { emit excelAktar(*model_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint &yer) { menu->popup(grid_->viewport()->mapToGlobal(yer)); });
}

// Renames the command button and replaces the reader; while no reader is set, Getir does nothing.
void TfrmAnalizListesi::setKomut(const QString &baslik, Okuyucu okuyucu) {
  btnGetir_->setText(baslik);
  okuyucu_ = std::move(okuyucu);
}

// Each call appends more title and value label pairs to the footer. The value labels are kept in
// toplamlar_ for ToplamlariYaz and lblToplam.
void TfrmAnalizListesi::setToplamlar(const QVector<AnalizToplami> &toplamlar) {
  for (const AnalizToplami &t : toplamlar) {
    const int kolon = model_->KolonSirasi(t.alan);
    // A count footer gets " Adet:" after the column title; a sum footer gets " Toplam:".
    altSatir_->addWidget(new QLabel(model_->Kolonlar().at(kolon).baslik +
                                        (t.adet ? QStringLiteral(" Adet:") : QStringLiteral(" Toplam:")),
                                    this));
    auto *etiket = new QLabel(this);
    etiket->setObjectName(QStringLiteral("lblToplam") + t.alan);
    etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiket->setMinimumWidth(80);
    altSatir_->addWidget(etiket);
    toplamlar_.append({t, etiket});
  }
}

// Returns the first footer label for the field, or null when the field has no footer figure.
QLabel *TfrmAnalizListesi::lblToplam(const QString &alan) const {
  for (const auto &[t, etiket] : toplamlar_)
    if (t.alan == alan)
      return etiket;
  return nullptr;
}

// Each call creates a detail model and grid at the end of the main layout and connects the
// focused-row change to DetayGoster.
void TfrmAnalizListesi::setDetay(QVector<ListeKolonu> kolonlar, const QString &bag, Okuyucu okuyucu) {
  bag_ = bag;
  detayOkuyucu_ = std::move(okuyucu);
  detay_ = new TListeModeli(std::move(kolonlar), this);
  // The constructor installed a QVBoxLayout on this widget, so the cast holds.
  auto *duzen = static_cast<QVBoxLayout *>(layout());
  duzen->addWidget(new QLabel(QStringLiteral("Stok Bilgileri"), this));
  duzen->addWidget(ListeGridi(detay_, grid_->objectName() + QStringLiteral("Detay"), this), 1);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmAnalizListesi::DetayGoster);
}

void TfrmAnalizListesi::yanaEkle(QWidget *yan) { orta_->addWidget(yan, 1); }

void TfrmAnalizListesi::setFiltre() {
  auto *filtre = new QLineEdit(this);
  filtre->setObjectName(QStringLiteral("edtFiltre"));
  filtre->setPlaceholderText(QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
  // Index 1 places the filter directly under the input row and above the grid.
  static_cast<QVBoxLayout *>(layout())->insertWidget(1, filtre);
  connect(filtre, &QLineEdit::textChanged, this, [this](const QString &metin) {
    // A fixed string is used, so characters such as '*' or '.' in the typed text match literally.
    suzgec_->setFilterFixedString(metin);
    ToplamlariYaz();
    emit listelendi();
  });
}

// Walks the proxy's rows in view order and copies each row's source row, so rows hidden by the
// filter are left out.
std::vector<Row> TfrmAnalizListesi::gorunenSatirlar() const {
  std::vector<Row> satirlar;
  for (int i = 0; i < suzgec_->rowCount(); ++i)
    satirlar.push_back(model_->Satir(suzgec_->mapToSource(suzgec_->index(i, 0)).row()));
  return satirlar;
}

int TfrmAnalizListesi::kaynakSatiri(const QModelIndex &hucre) const {
  // Returns -1 for an invalid index, such as when no cell is current.
  return hucre.isValid() ? suzgec_->mapToSource(hucre).row() : -1;
}

// A count footer shows the number of visible rows. Otherwise the field's values are summed and
// shown as money when tutar is set. For example, visible values 2.5 and 4 give 6.5.
void TfrmAnalizListesi::ToplamlariYaz() {
  const std::vector<Row> satirlar = gorunenSatirlar();
  for (const auto &[t, etiket] : toplamlar_) {
    double toplam = 0;
    for (const Row &r : satirlar)
      toplam += r.real(t.alan);
    // Counts too are written with thousands separators ("1.234"), like every figure.
    etiket->setText(t.adet ? Bicim::miktar(double(satirlar.size()))
                           : (t.tutar ? Bicim::tutar(toplam) : Bicim::miktar(toplam)));
  }
}

void TfrmAnalizListesi::StokIslemleriniAc() {
  stokIslemleri_ = true;
  connect(grid_, &QTableView::doubleClicked, this, &TfrmAnalizListesi::HucreCiftTiklandi);
  grid_->installEventFilter(this);
}

void TfrmAnalizListesi::Getir() {
  if (!okuyucu_)
    return;
  if (bekleme_)
    bekleme_->Goster();
  // The guard hides the wait window on every way out, including an empty optional or an exception
  // thrown by the reader.
  const auto gizle = qScopeGuard([this] {
    if (bekleme_)
      bekleme_->Gizle();
  });
  const std::optional<ResultSet> sonuc = okuyucu_();
  // An empty optional keeps the previous rows and detail on screen.
  if (!sonuc)
    return;
  // Both models are closed and the cached detail rows dropped before the new rows go in, so a
  // reading with no master rows leaves no stale detail.
  model_->Kapat();
  if (detay_)
    detay_->Kapat();
  detaySatirlari_ = ResultSet();
  model_->Ac(*sonuc);
  ToplamlariYaz();
  // The detail is read only for a master with rows.
  if (detay_ && model_->SatirVar()) {
    // The detail reader runs once per reading; if it returns nothing, every detail view stays
    // empty.
    if (const std::optional<ResultSet> detay = detayOkuyucu_())
      detaySatirlari_ = *detay;
    // Focusing the first visible row shows its detail; DetayGoster is also called directly in case
    // no row change is signalled.
    grid_->setCurrentIndex(suzgec_->index(0, 0));
    DetayGoster();
  }
  // Emitted after every successful reading, including one that returned no rows.
  emit listelendi();
}

// Copies the cached detail rows whose bag_ text equals the focused master row's bag_ text. For
// example, a master value "42" keeps only detail rows with "42", copied column by column in the
// detail's column order.
void TfrmAnalizListesi::DetayGoster() {
  const int secili = kaynakSatiri(grid_->currentIndex());
  // Nothing happens without a detail level, a current cell, or master rows.
  if (!detay_ || secili < 0 || !model_->SatirVar())
    return;
  const QString anahtar = model_->Satir(secili).text(bag_);
  QVector<QVector<QVariant>> satirlar;
  for (int i = 0; i < detaySatirlari_.size(); ++i) {
    const Row r = detaySatirlari_.row(i);
    if (r.text(bag_) != anahtar)
      continue;
    QVector<QVariant> satir;
    for (const QString &k : detaySatirlari_.columns())
      satir.append(r.value(k));
    satirlar.append(satir);
  }
  // When nothing matches, the detail grid is empty but keeps the same columns.
  detay_->Ac(ResultSet(detaySatirlari_.columns(), satirlar));
}

// A double-click on the IMG column never adds to the basket and asks for pictures only when that
// cell's text is "1". A double-click on any other column adds the row's stok_kodu with the source
// "liste".
void TfrmAnalizListesi::HucreCiftTiklandi(const QModelIndex &hucre) {
  const int kaynak = kaynakSatiri(hucre);
  if (kaynak < 0 || !model_->SatirVar())
    return;
  const Row satir = model_->Satir(kaynak);
  if (hucre.column() == model_->KolonSirasi(QStringLiteral("IMG"))) {
    if (satir.text(QStringLiteral("IMG")) == QLatin1String("1"))
      emit resimGoster(satir.text(QStringLiteral("stok_kodu")), satir.text(QStringLiteral("stok_adi")));
    return;
  }
  emit sepeteEkle(satir.text(QStringLiteral("stok_kodu")), QStringLiteral("liste"));
}

bool TfrmAnalizListesi::eventFilter(QObject *nesne, QEvent *olay) {
  if (stokIslemleri_ && nesne == grid_ && olay->type() == QEvent::KeyPress) {
    const int tus = static_cast<QKeyEvent *>(olay)->key();
    // Enter on a grid with visible rows adds the focused row's part, or the first visible row's
    // part when nothing is focused. The key is consumed so the grid does not also handle it.
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && suzgec_->rowCount() > 0) {
      const int satir = kaynakSatiri(grid_->currentIndex());
      emit sepeteEkle(
          model_->Satir(satir < 0 ? kaynakSatiri(suzgec_->index(0, 0)) : satir).text(QStringLiteral("stok_kodu")),
          QStringLiteral("liste"));
      return true;
    }
  }
  // All other events go on to normal handling.
  return QWidget::eventFilter(nesne, olay);
}
