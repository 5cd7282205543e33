/*
 * Builds the dictionary dialog: a button panel on the left, and two upper-casing text boxes above
 * the entry list on the right. All of it works on one in-memory entry, kayit_, with the flags
 * kayitVar_ (an entry is held) and duzenleniyor_ (it is being edited). Goster and Bosalt leave
 * edit mode and KayitEkle enters it; setDuzenleniyor then recomputes which buttons are enabled
 * from those flags. Saving or deleting goes through kelimeler_, then reloads the list and empties
 * the form. The event filter turns Enter into a focus move, and looks up the correct word when
 * focus leaves its box, so a stored word brings up its entry.
 */
#include "maintenance/TfrmRobot.h"

#include "ui/TListeModeli.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The boxes take what is typed in upper case, as Turkish writes it.
void buyukHarfle(QLineEdit *kutu) {
  // textEdited fires only for user edits, not for setText, so the handler does not call itself;
  // the cursor is saved because setText moves it to the end.
  QObject::connect(kutu, &QLineEdit::textEdited, kutu, [kutu](const QString &metin) {
    const int yer = kutu->cursorPosition();
    // The Turkish locale upper-cases the dotted and dotless i as Turkish does, e.g. "i" becomes
    // "İ" and "ı" becomes "I".
    kutu->setText(QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(metin));
    kutu->setCursorPosition(yer);
  });
}

} // namespace

TfrmRobot::TfrmRobot(Connection &db, Dialogs &dialogs, QWidget *parent) : QDialog(parent), kelimeler_(db, dialogs) {
  setObjectName(QStringLiteral("frmRobot"));
  setWindowTitle(QStringLiteral("Robot Kelime Kayıtları"));
  auto *duzen = new QHBoxLayout(this);

  auto *panel = new QGroupBox(QStringLiteral("İşlemler"), this);
  auto *panelDuzeni = new QVBoxLayout(panel);
  // Every panel button has autoDefault off, so none of them becomes the dialog's default button
  // for Enter.
  const auto dugme = [&](const QString &baslik, void (TfrmRobot::*islem)()) {
    auto *d = new QPushButton(baslik, panel);
    d->setAutoDefault(false);
    connect(d, &QPushButton::clicked, this, islem);
    panelDuzeni->addWidget(d);
    return d;
  };
  btnEkle_ = dugme(QStringLiteral("Kayıt Ekle"), &TfrmRobot::KayitEkle);
  btnKaydet_ = dugme(QStringLiteral("Kaydet"), &TfrmRobot::Kaydet);
  btnSil_ = dugme(QStringLiteral("Kayıt Sil"), &TfrmRobot::KayitSil);
  btnVazgec_ = dugme(QStringLiteral("Vazgeç"), &TfrmRobot::Vazgec);
  panelDuzeni->addStretch(1);
  duzen->addWidget(panel);

  auto *sag = new QVBoxLayout;
  auto *form = new QFormLayout;
  edtDogru_ = new QLineEdit(this);
  edtDogru_->setObjectName(QStringLiteral("edtDogru"));
  edtYanlis_ = new QLineEdit(this);
  edtYanlis_->setObjectName(QStringLiteral("edtYanlis"));
  buyukHarfle(edtDogru_);
  buyukHarfle(edtYanlis_);
  form->addRow(QStringLiteral("Doğru Kelime"), edtDogru_);
  form->addRow(QStringLiteral("Yanlış Kelimeler"), edtYanlis_);
  sag->addLayout(form);
  model_ = new TListeModeli({{QStringLiteral("inckeyno"), QStringLiteral("inckeyno"), QStringLiteral("Sıra No"),
                              HucreBicimi::Tam, 70},
                             {QStringLiteral("d_kelime"), QStringLiteral("d_kelime"), QStringLiteral("Doğru Kelime"),
                              HucreBicimi::Metin, 220},
                             {QStringLiteral("y_kelime"), QStringLiteral("y_kelime"),
                              QStringLiteral("Yanlış Kelimeler"), HucreBicimi::Metin, 500}},
                            this);
  grdListe_ = ListeGridi(model_, QStringLiteral("grdRobot"), this);
  sag->addWidget(grdListe_, 1);
  duzen->addLayout(sag, 1);

  edtDogru_->installEventFilter(this);
  edtYanlis_->installEventFilter(this);
  // Only typing in "Yanlış Kelimeler" switches to edit mode, and only while an entry is held; a
  // change to "Doğru Kelime" is handled when focus leaves it.
  connect(edtYanlis_, &QLineEdit::textEdited, this, [this] {
    if (kayitVar_)
      setDuzenleniyor(true);
  });
  connect(grdListe_, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { SatirCiftTiklandi(i.row()); });

  setWindowState(Qt::WindowMaximized);
  ListeyiYenile();
  // The dialog opens on a fresh unsaved entry in edit mode, so Kaydet and Vazgeç are enabled and
  // Ekle and Sil are not.
  KayitEkle();
}

void TfrmRobot::setDuzenleniyor(bool duzenleniyor) {
  duzenleniyor_ = duzenleniyor;
  btnEkle_->setEnabled(!duzenleniyor);
  // Sil also needs a held entry whose inckeyno is not 0; the code treats 0 as an entry that has
  // not been saved.
  btnSil_->setEnabled(!duzenleniyor && kayitVar_ && kayit_.inckeyno != 0);
  btnKaydet_->setEnabled(duzenleniyor);
  btnVazgec_->setEnabled(duzenleniyor);
}

void TfrmRobot::ListeyiYenile() { model_->Ac(kelimeler_.Liste()); }

void TfrmRobot::Goster(const RobotKaydi &kayit) {
  kayit_ = kayit;
  kayitVar_ = true;
  edtDogru_->setText(kayit.dogru);
  edtYanlis_->setText(kayit.yanlis);
  setDuzenleniyor(false);
}

void TfrmRobot::Bosalt() {
  // With no entry held, typing in "Yanlış Kelimeler" does not start editing until a word is left
  // or a row is double-clicked.
  kayit_ = {};
  kayitVar_ = false;
  edtDogru_->clear();
  edtYanlis_->clear();
  edtDogru_->setFocus();
  setDuzenleniyor(false);
}

void TfrmRobot::KayitEkle() {
  // Only "Yanlış Kelimeler" is cleared; "Doğru Kelime" keeps its text, which DogruKelimeBirakildi
  // relies on when it starts an entry for a newly typed word.
  kayit_ = {};
  kayitVar_ = true;
  edtYanlis_->clear();
  setDuzenleniyor(true);
}

void TfrmRobot::Kaydet() {
  if (!duzenleniyor_)
    return;
  // The copy of kayit_ carries its inckeyno: 0 for a new entry, the stored key for an edit. If
  // kelimeler_.Kaydet fails, the form stays in edit mode with the typed text.
  RobotKaydi yeni = kayit_;
  yeni.dogru = edtDogru_->text();
  yeni.yanlis = edtYanlis_->text();
  if (!kelimeler_.Kaydet(yeni))
    return;
  ListeyiYenile();
  Bosalt();
}

void TfrmRobot::KayitSil() {
  // Deleting is refused while editing, with no entry, or for an unsaved entry; a failed Sil leaves
  // the form and list unchanged.
  if (duzenleniyor_ || !kayitVar_ || kayit_.inckeyno == 0 || !kelimeler_.Sil(kayit_.inckeyno))
    return;
  ListeyiYenile();
  Bosalt();
}

void TfrmRobot::Vazgec() {
  // Cancel re-reads the stored entry by its key, which discards the edits. An unsaved entry, or
  // one Getir no longer finds, empties the form instead.
  if (const auto kayitli = kayit_.inckeyno != 0 ? kelimeler_.Getir(kayit_.inckeyno) : std::nullopt)
    Goster(*kayitli);
  else
    Bosalt();
  edtDogru_->setFocus();
}

void TfrmRobot::DogruKelimeBirakildi() {
  const QString kelime = edtDogru_->text().trimmed();
  if (kelime.isEmpty())
    return;
  if (const std::optional<RobotKaydi> var = kelimeler_.KelimeyleBul(kelime)) {
    Goster(*var);
    return;
  }
  // A new word typed while an unsaved entry is already being edited keeps that entry and its wrong
  // spellings; otherwise KayitEkle starts a new one. Kaydet still takes the word from the box.
  if (!(duzenleniyor_ && kayit_.inckeyno == 0))
    KayitEkle();
  kayit_.dogru = kelime;
}

void TfrmRobot::SatirCiftTiklandi(int satir) {
  // The entry is fetched anew by the row's inckeyno rather than taken from the grid's cells.
  if (satir < 0 || satir >= model_->rowCount())
    return;
  if (const auto kayit = kelimeler_.Getir(model_->Satir(satir).integer(QStringLiteral("inckeyno"))))
    Goster(*kayit);
}

bool TfrmRobot::eventFilter(QObject *nesne, QEvent *olay) {
  // Enter moves on to the next box, as Tab does.
  if ((nesne == edtDogru_ || nesne == edtYanlis_) && olay->type() == QEvent::KeyPress) {
    const int tus = static_cast<QKeyEvent *>(olay)->key();
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
      // Returning true consumes the key, so neither the box nor the dialog sees Enter.
      focusNextChild();
      return true;
    }
  }
  // Only a Tab move out of an empty "Doğru Kelime" is undone; Shift+Tab and mouse clicks pass.
  // Focus is given back through a queued call, so it runs after Qt has finished the focus change
  // in progress.
  if (nesne == edtDogru_ && olay->type() == QEvent::FocusOut) {
    // An entry needs its correct word first: moving on without one is not allowed,
    // going back is.
    if (edtDogru_->text().trimmed().isEmpty() && static_cast<QFocusEvent *>(olay)->reason() == Qt::TabFocusReason)
      QMetaObject::invokeMethod(edtDogru_, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    else
      DogruKelimeBirakildi();
  }
  // Every event, including the ones handled above, still goes on to QDialog's own filter.
  return QDialog::eventFilter(nesne, olay);
}
