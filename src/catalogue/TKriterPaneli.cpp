/*
 * Builds the search criteria panel, reads its state into an AramaKriterleri and fills its lists
 * from KriterListeleri. The widgets sit in a grid of label rows over box rows, with the two
 * buttons in the last column. Two lists depend on a parent box: changing the vehicle make reloads
 * the models, and choosing a main group reloads the first sub-group list; FillCombo and
 * FillImageCombo block signals so that refilling a list never triggers another loader. An event
 * filter on the boxes turns Enter into bulIstendi and adds the mouse behaviour of the quick
 * search, supplier box and supplier label.
 */
#include "catalogue/TKriterPaneli.h"

#include "catalogue/KriterListeleri.h"
#include "catalogue/StokDurumu.h"
#include "ui/KodTanimDoldur.h"
#include "ui/SvgSimge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// No chosen entry gives a default Secim; otherwise a Secim of true, the entry's stored data and
// its shown text.
Secim SecimOku(const QComboBox &kutu) {
  if (kutu.currentIndex() < 0)
    return {};
  return {true, kutu.currentData().toString(), kutu.currentText()};
}

} // namespace

// The connection and user are held by reference, so both must outlive the panel.
TKriterPaneli::TKriterPaneli(Connection &db, const TProgramUser &kullanici, QWidget *parent)
    : QFrame(parent), db_(db), kullanici_(kullanici) {
  setObjectName(QStringLiteral("pnlSearchNew"));
  setFrameShape(QFrame::StyledPanel);
  auto *duzen = new QGridLayout(this);

  const auto etiket = [this, duzen](const QString &metin, int satir, int sutun) {
    auto *l = new QLabel(metin, this);
    duzen->addWidget(l, satir, sutun);
    return l;
  };

  edtHizliArama_ = new QLineEdit(this);
  edtHizliArama_->setObjectName(QStringLiteral("edtHizliArama"));
  cmbAracMarka_ = listeKutusu("cmbAracMarka");
  cmbModel_ = listeKutusu("cmbModel");
  cmbDurum_ = listeKutusu("cmbDurum");
  for (const StokDurumFiltresi &filtre : StokDurumFiltreleri())
    cmbDurum_->addItem(SvgIkon(StokDurumSimgesi(filtre.kod, true)), filtre.aciklama, filtre.deger);
  // No entry chosen at start, so the stock-state filter is off until the user picks one.
  cmbDurum_->setCurrentIndex(-1);
  cmbMarka_ = listeKutusu("cmbMarka");
  // An editable box whose text only the program writes: the user picks from the list,
  // the card view can put in any brand.
  cmbMarka_->setEditable(true);
  cmbMarka_->lineEdit()->setReadOnly(true);
  // The filter opens the list on a click, which the read-only line edit would otherwise swallow.
  cmbMarka_->lineEdit()->installEventFilter(this);
  cmbAna_ = listeKutusu("cmbAna");
  cmbAlt1_ = listeKutusu("cmbAlt1");
  cmbAlt2_ = listeKutusu("cmbAlt2");
  chkKmp_ = new QCheckBox(QStringLiteral("Kampanya"), this);
  chkKmp_->setObjectName(QStringLiteral("chkKmp"));
  chkYeni_ = new QCheckBox(QStringLiteral("Yeni Ürün"), this);
  chkYeni_->setObjectName(QStringLiteral("chkYeni"));
  edtMuadil_ = new QLineEdit(this);
  edtMuadil_->setObjectName(QStringLiteral("edtMuadil"));
  // The hidden boxes carry the equivalent and complementary criteria that setMuadil and
  // setTamamlayici write and Kriterler reads.
  edtMuadil_->hide();
  edtTamamlayici_ = new QLineEdit(this);
  edtTamamlayici_->setObjectName(QStringLiteral("edtTamamlayici"));
  edtTamamlayici_->hide();
  btnBul_ = new QPushButton(QStringLiteral("Bul"), this);
  btnBul_->setObjectName(QStringLiteral("btnBul"));
  btnBul_->setDefault(true);
  btnTemizle_ = new QPushButton(QStringLiteral("Temizle"), this);
  btnTemizle_->setObjectName(QStringLiteral("btnTemizle"));

  // Rows 0 and 2 hold captions, rows 1 and 3 the boxes beneath them, column 5 the buttons.
  etiket(QStringLiteral("Hızlı Arama"), 0, 0);
  duzen->addWidget(edtHizliArama_, 1, 0);
  etiket(QStringLiteral("Araç Marka"), 0, 1);
  duzen->addWidget(cmbAracMarka_, 1, 1);
  etiket(QStringLiteral("Araç Model"), 0, 2);
  duzen->addWidget(cmbModel_, 1, 2);
  etiket(QStringLiteral("Stok Durumu"), 0, 3);
  duzen->addWidget(cmbDurum_, 1, 3);
  duzen->addWidget(chkKmp_, 1, 4);
  lblTedarikci_ = etiket(QStringLiteral("Tedarikçi"), 2, 0);
  lblTedarikci_->setObjectName(QStringLiteral("lblTedarikci"));
  // The label acts as a link: a mouse release on it, caught by the event filter, emits
  // tedarikciListesiIstendi.
  lblTedarikci_->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
  lblTedarikci_->setCursor(Qt::PointingHandCursor);
  lblTedarikci_->installEventFilter(this);
  duzen->addWidget(cmbMarka_, 3, 0);
  etiket(QStringLiteral("Ana Ürün Grubu"), 2, 1);
  duzen->addWidget(cmbAna_, 3, 1);
  etiket(QStringLiteral("Alt Ürün Grubu 1"), 2, 2);
  duzen->addWidget(cmbAlt1_, 3, 2);
  etiket(QStringLiteral("Alt Ürün Grubu 2"), 2, 3);
  duzen->addWidget(cmbAlt2_, 3, 3);
  duzen->addWidget(chkYeni_, 3, 4);
  duzen->addWidget(btnBul_, 1, 5);
  duzen->addWidget(btnTemizle_, 3, 5);
  // Only the four criteria columns stretch; the check boxes and buttons keep their natural width.
  for (int sutun = 0; sutun < 4; ++sutun)
    duzen->setColumnStretch(sutun, 1);

  // textEdited fires only for the user's edits, so the setText below does not re-enter; Turkish
  // upper-casing turns "i" into "İ". The cursor is put back because setText moves it to the end,
  // and an unchanged text returns early to leave the cursor and selection alone.
  connect(edtHizliArama_, &QLineEdit::textEdited, this, [this](const QString &metin) {
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    const QString buyuk = turkce.toUpper(metin);
    if (buyuk == metin)
      return;
    const int imlec = edtHizliArama_->cursorPosition();
    edtHizliArama_->setText(buyuk);
    edtHizliArama_->setCursorPosition(imlec);
  });
  edtHizliArama_->installEventFilter(this);
  // Every criteria box is filtered so Enter in it starts the search; the buttons are not.
  for (QWidget *kutu : std::initializer_list<QWidget *>{cmbAracMarka_, cmbModel_, cmbDurum_, cmbMarka_, cmbAna_,
                                                        cmbAlt1_, cmbAlt2_, chkKmp_, chkYeni_})
    kutu->installEventFilter(this);
  // Also fires when Temizle sets the make to -1, which empties the model list through
  // actModelLoad.
  connect(cmbAracMarka_, &QComboBox::currentIndexChanged, this, &TKriterPaneli::actModelLoad);
  connect(cmbAna_, &QComboBox::currentIndexChanged, this, [this] {
    // An empty main group, as after Temizle, does not reload the sub-groups; Temizle clears them
    // itself.
    if (!cmbAna_->currentText().isEmpty())
      actAltKategoriLoad();
  });
  connect(btnBul_, &QPushButton::clicked, this, &TKriterPaneli::bulIstendi);
}

QComboBox *TKriterPaneli::listeKutusu(const char *ad) {
  auto *kutu = new QComboBox(this);
  kutu->setObjectName(QLatin1String(ad));
  return kutu;
}

bool TKriterPaneli::eventFilter(QObject *nesne, QEvent *olay) {
  switch (olay->type()) {
  case QEvent::KeyPress: {
    const int tus = static_cast<QKeyEvent *>(olay)->key();
    // Enter is consumed so the box does not act on it; the supplier label is excluded from the
    // search shortcut.
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && nesne != lblTedarikci_) {
      emit bulIstendi();
      return true;
    }
    break;
  }
  case QEvent::MouseButtonDblClick:
    // A double click selects the whole quick-search text at once.
    if (nesne == edtHizliArama_) {
      edtHizliArama_->selectAll();
      return true;
    }
    break;
  case QEvent::MouseButtonPress:
    if (nesne == cmbMarka_->lineEdit()) {
      cmbMarka_->showPopup();
      return true;
    }
    break;
  case QEvent::MouseButtonRelease:
    if (nesne == lblTedarikci_) {
      emit tedarikciListesiIstendi();
      return true;
    }
    break;
  default:
    break;
  }
  return QFrame::eventFilter(nesne, olay);
}

// The supplier is read as text because the box can hold a brand its list lacks; the three coded
// lists give their item data too.
AramaKriterleri TKriterPaneli::Kriterler() const {
  AramaKriterleri k;
  k.hizliArama = edtHizliArama_->text();
  k.aracMarka = cmbAracMarka_->currentText();
  k.aracModel = cmbModel_->currentText();
  k.tedarikci = cmbMarka_->currentText();
  k.stokDurumu = SecimOku(*cmbDurum_);
  k.anaGrup = SecimOku(*cmbAna_);
  k.altGrup1 = SecimOku(*cmbAlt1_);
  k.altGrup2 = SecimOku(*cmbAlt2_);
  k.kampanya = chkKmp_->isChecked();
  k.yeni = chkYeni_->isChecked();
  k.muadil = edtMuadil_->text();
  k.tamamlayici = edtTamamlayici_->text();
  return k;
}

// Setting the make to -1 empties the model list through its signal; the main group at -1 does not
// reach the sub-group loader, so the sub-group and model lists are cleared explicitly afterwards.
void TKriterPaneli::Temizle() {
  edtHizliArama_->clear();
  edtMuadil_->clear();
  edtTamamlayici_->clear();
  setTedarikci(QString());
  cmbAracMarka_->setCurrentIndex(-1);
  chkKmp_->setChecked(false);
  chkYeni_->setChecked(false);
  cmbModel_->setCurrentIndex(-1);
  cmbAna_->setCurrentIndex(-1);
  cmbDurum_->setCurrentIndex(-1);
  cmbAlt1_->clear();
  cmbAlt2_->clear();
  cmbModel_->clear();
}

// Signals are blocked so refilling a parent list does not run the loader of its child.
void TKriterPaneli::FillCombo(QComboBox &kutu, const QStringList &girdiler) {
  const QSignalBlocker sessiz(kutu);
  const QString metin = kutu.currentText();
  kutu.clear();
  kutu.addItems(girdiler);
  // Replacing the entries keeps what the box showed, as long as the new list has it.
  kutu.setCurrentIndex(kutu.isEditable() ? -1 : kutu.findText(metin));
  if (kutu.isEditable())
    kutu.setEditText(metin);
}

// A refilled coded list always starts with nothing chosen, with signals blocked so no dependent
// list reloads.
void TKriterPaneli::FillImageCombo(QComboBox &kutu, const ResultSet &sonuc) {
  const QSignalBlocker sessiz(kutu);
  KodTanimDoldur(kutu, sonuc);
  kutu.setCurrentIndex(-1);
}

void TKriterPaneli::actTedarikciLoad() { FillCombo(*cmbMarka_, KriterListeleri::Tedarikciler(db_, kullanici_)); }

void TKriterPaneli::actMarkaLoad() { FillCombo(*cmbAracMarka_, KriterListeleri::AracMarkalari(db_)); }

// The model list is emptied silently first; with no make chosen it stays empty.
void TKriterPaneli::actModelLoad() {
  {
    const QSignalBlocker sessiz(cmbModel_);
    cmbModel_->clear();
  }
  const QString marka = cmbAracMarka_->currentText();
  if (!marka.isEmpty())
    FillCombo(*cmbModel_, KriterListeleri::AracModelleri(db_, marka));
}

void TKriterPaneli::actAnaKategoriLoad() {
  const ResultSet gruplar = KriterListeleri::AnaKategoriler(db_);
  // An empty result keeps the entries already in the box.
  if (!gruplar.isEmpty())
    FillImageCombo(*cmbAna_, gruplar);
}

// The sub-groups are keyed by the main group's stored data, not its text; the second sub-group
// list is not touched here.
void TKriterPaneli::actAltKategoriLoad() {
  {
    const QSignalBlocker sessiz(cmbAlt1_);
    cmbAlt1_->clear();
  }
  const ResultSet gruplar = KriterListeleri::AltKategoriler(db_, cmbAna_->currentData().toString());
  if (!gruplar.isEmpty())
    FillImageCombo(*cmbAlt1_, gruplar);
}

void TKriterPaneli::setTedarikci(const QString &marka) {
  // Dropping the selection first keeps the written text from being tied to a list entry.
  cmbMarka_->setCurrentIndex(-1);
  cmbMarka_->setEditText(marka);
}

QString TKriterPaneli::Tedarikci() const { return cmbMarka_->currentText(); }

void TKriterPaneli::setMuadil(const QString &kod) { edtMuadil_->setText(kod); }

void TKriterPaneli::setTamamlayici(const QString &liste) { edtTamamlayici_->setText(liste); }
