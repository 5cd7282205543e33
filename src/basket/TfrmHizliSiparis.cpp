/*
 * Builds the quick-order window and drives it. The text box holds the list; Önizle or a file read
 * turns it into input lines; THizliSiparis::Eslestir matches them behind a delayed progress
 * window; the result goes into THizliSiparisModeli for the grid. The model's toplamDegisti keeps
 * the footer counts and the two action buttons in step. After Sepete Ekle the model drops the
 * added lines and the text box is rewritten from the rest, so text and preview hold the same
 * lines; the window closes when none are left.
 */
#include "basket/TfrmHizliSiparis.h"

#include "basket/HizliSiparisDosyasi.h"
#include "basket/THizliSiparisModeli.h"
#include "core/Bicim.h"
#include "core/Dialogs.h"
#include "core/TurkceArayuz.h"
#include "session/TProgramUser.h"
#include "ui/OkunurGrid.h"
#include "ui/SimgeDelegate.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

// A list of the most lines the quick order takes is well under this; a paste of far more is
// refused before the text box has to lay it out.
constexpr qsizetype EnUzunYapistirma = 2'000'000;
// Matching that takes longer than this shows its progress.
constexpr int IlerlemeGecikmesiMs = 500;

// A plain text box that refuses over-long pasted or dropped text before it is laid out; typed text
// is not checked.
class TListeKutusu : public QPlainTextEdit {
public:
  TListeKutusu(Dialogs &dialogs, QWidget *parent) : QPlainTextEdit(parent), dialogs_(dialogs) {}

protected:
  void insertFromMimeData(const QMimeData *kaynak) override {
    // The limit is in characters, but the message names the line limit EnFazlaHizliSatir, written
    // with Turkish digit grouping.
    if (kaynak->hasText() && kaynak->text().size() > EnUzunYapistirma) {
      dialogs_.MesajGoster(QStringLiteral("Yapıştırılan metin bir sipariş listesi için çok uzun: hızlı sipariş en "
                                          "fazla %1 satır alır.")
                               .arg(QLocale(QLocale::Turkish, QLocale::Turkey).toString(EnFazlaHizliSatir)),
                           Dikkat);
      return;
    }
    QPlainTextEdit::insertFromMimeData(kaynak);
  }

private:
  Dialogs &dialogs_;
};

// The wait cursor for as long as the work in hand runs, however it ends.
struct BeklemeImleci {
  // Override cursors stack, so each instance restores exactly the cursor it set, also when the
  // guarded call throws.
  BeklemeImleci() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BeklemeImleci() { QGuiApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor twice.
  BeklemeImleci(const BeklemeImleci &) = delete;
  BeklemeImleci &operator=(const BeklemeImleci &) = delete;
};

} // namespace

TfrmHizliSiparis::TfrmHizliSiparis(Connection &db, const TProgramUser &kullanici, const TAyar &ayar, Dialogs &dialogs,
                                   QWidget *parent)
    : QDialog(parent), islemler_(db, kullanici, ayar, dialogs), dialogs_(dialogs), plasiyer_(kullanici.plasiyer()) {
  setObjectName(QStringLiteral("TfrmHizliSiparis"));
  setWindowTitle(QStringLiteral("Hızlı Sipariş"));
  resize(1040, 660);
  // The totals run after the build, on the empty model: zero counts, with Sepete Ekle and
  // Reddedilenleri Kopyala both disabled.
  PencereyiKur();
  ToplamiGoster();
}

void TfrmHizliSiparis::PencereyiKur() {
  auto *duzen = new QVBoxLayout(this);
  auto *ust = new QHBoxLayout;
  auto *bilgi = new QLabel(QStringLiteral("Her satıra bir parça numarası ve miktarı yazınız ya da Excel'den "
                                          "yapıştırınız: \"KOD 4\", \"KOD;4\", \"KOD,4\" ya da sütunlar halinde. "
                                          "Miktar yazılmazsa 1 alınır."),
                           this);
  bilgi->setWordWrap(true);
  ust->addWidget(bilgi, 1);
  btnAc_ = new QPushButton(QStringLiteral("Aç…"), this);
  btnAc_->setObjectName(QStringLiteral("btnAc"));
  btnAc_->setToolTip(QStringLiteral("Excel (.xlsx), .csv ya da metin dosyasından liste aç"));
  btnOnizle_ = new QPushButton(QStringLiteral("Önizle"), this);
  btnOnizle_->setObjectName(QStringLiteral("btnOnizle"));
  btnOnizle_->setToolTip(QStringLiteral("Ctrl+Enter"));
  ust->addWidget(btnAc_);
  ust->addWidget(btnOnizle_);
  duzen->addLayout(ust);

  auto *bolucu = new QSplitter(Qt::Vertical, this);
  edtListe_ = new TListeKutusu(dialogs_, bolucu);
  edtListe_->setObjectName(QStringLiteral("edtListe"));
  edtListe_->setPlaceholderText(QStringLiteral("KVB-000123 4\nDLF-000456;2\n..."));
  edtListe_->setLineWrapMode(QPlainTextEdit::NoWrap);
  bolucu->addWidget(edtListe_);

  // The model checks edits through the same THizliSiparis that matched the lines.
  model_ = new THizliSiparisModeli(islemler_, plasiyer_, this);
  grdOnizleme_ = new QTableView(bolucu);
  grdOnizleme_->setObjectName(QStringLiteral("grdOnizleme"));
  grdOnizleme_->setModel(model_);
  grdOnizleme_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdOnizleme_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every trigger opens an editor, so a single click opens the Stok Kodu drop-down or the quantity
  // editor.
  grdOnizleme_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  grdOnizleme_->verticalHeader()->hide();
  grdOnizleme_->verticalHeader()->setDefaultSectionSize(22);
  grdOnizleme_->horizontalHeader()->setStretchLastSection(true);
  grdOnizleme_->setItemDelegateForColumn(THizliSiparisModeli::StokKodu, new THizliSecimDelegate(grdOnizleme_));
  grdOnizleme_->setItemDelegateForColumn(THizliSiparisModeli::StokDurum, new SimgeDelegate(grdOnizleme_));
  OkunurGrid(grdOnizleme_);
  bolucu->addWidget(grdOnizleme_);
  // The text box and the grid share the height 1 to 3.
  bolucu->setStretchFactor(0, 1);
  bolucu->setStretchFactor(1, 3);
  duzen->addWidget(bolucu, 1);

  auto *alt = new QHBoxLayout;
  lblToplam_ = new QLabel(this);
  lblToplam_->setObjectName(QStringLiteral("lblToplam"));
  alt->addWidget(lblToplam_, 1);
  btnKopyala_ = new QPushButton(QStringLiteral("Reddedilenleri Kopyala"), this);
  btnKopyala_->setObjectName(QStringLiteral("btnKopyala"));
  btnSepeteEkle_ = new QPushButton(QStringLiteral("Sepete Ekle"), this);
  btnSepeteEkle_->setObjectName(QStringLiteral("btnSepeteEkle"));
  auto *btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
  btnKapat->setObjectName(QStringLiteral("btnKapat"));
  alt->addWidget(btnKopyala_);
  alt->addWidget(btnSepeteEkle_);
  alt->addWidget(btnKapat);
  duzen->addLayout(alt);
  // Enter belongs to the text box (a new line) and to the grid's editors: no default button.
  for (QPushButton *dugme : findChildren<QPushButton *>())
    dugme->setAutoDefault(false);

  connect(btnAc_, &QPushButton::clicked, this, &TfrmHizliSiparis::btnAcClick);
  connect(btnOnizle_, &QPushButton::clicked, this, &TfrmHizliSiparis::btnOnizleClick);
  connect(btnSepeteEkle_, &QPushButton::clicked, this, &TfrmHizliSiparis::btnSepeteEkleClick);
  connect(btnKopyala_, &QPushButton::clicked, this, &TfrmHizliSiparis::btnKopyalaClick);
  connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
  connect(model_, &THizliSiparisModeli::toplamDegisti, this, &TfrmHizliSiparis::ToplamiGoster);
  connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Return")), this), &QShortcut::activated, this,
          &TfrmHizliSiparis::btnOnizleClick);
}

void TfrmHizliSiparis::ToplamiGoster() {
  const HizliToplam toplam = hizliToplam(model_->Satirlar());
  // These are the lines that will not go in. With 10 preview lines of which 7 can be added, kalan
  // is 3, the label adds "Eklenemeyen: 3 satır" and both buttons are on.
  const int kalan = int(model_->Satirlar().size()) - toplam.satir;
  lblToplam_->setText(QStringLiteral("Eklenecek: %1 satır    Net Tutar: %2    KDV Dahil: %3%4")
                          .arg(toplam.satir)
                          .arg(Bicim::tutar(toplam.tutar.tl()), Bicim::tutar(toplam.kdvliTutar.tl()),
                               kalan > 0 ? QStringLiteral("    Eklenemeyen: %1 satır").arg(kalan) : QString()));
  btnSepeteEkle_->setEnabled(toplam.satir > 0);
  btnKopyala_->setEnabled(kalan > 0);
}

void TfrmHizliSiparis::MetneYaz(const QVector<GirdiSatiri> &satirlar) {
  QStringList metin;
  metin.reserve(satirlar.size());
  for (const GirdiSatiri &g : satirlar)
    metin.append(g.miktarYazisi.isEmpty() ? g.kod : g.kod + u'\t' + g.miktarYazisi);
  edtListe_->setPlainText(metin.join(u'\n'));
}

// The text is parsed afresh each time, so edits made since the last preview count.
void TfrmHizliSiparis::btnOnizleClick() { Onizle(metindenOku(edtListe_->toPlainText())); }

void TfrmHizliSiparis::btnAcClick() {
  const QString yol = QFileDialog::getOpenFileName(
      this, QStringLiteral("Liste Aç"), BelgeYolu(),
      QStringLiteral(
          "Listeler (*.xlsx *.csv *.txt);;Excel Dosyası (*.xlsx);;CSV Dosyası (*.csv);;Metin Dosyası (*.txt);;"
          "Tüm Dosyalar (*)"));
  if (!yol.isEmpty())
    DosyaAc(yol);
}

void TfrmHizliSiparis::DosyaAc(const QString &yol) {
  HizliGirdi girdi;
  {
    // The wait cursor covers only the file read; Onizle sets its own around the matching.
    const BeklemeImleci imlec;
    girdi = dosyadanOku(yol);
  }
  // On a failed read the text box keeps what it had, and Onizle shows the error.
  if (girdi.hata.isEmpty())
    MetneYaz(girdi.satirlar);
  Onizle(girdi);
}

void TfrmHizliSiparis::Onizle(const HizliGirdi &girdi) {
  if (!girdi.hata.isEmpty()) {
    dialogs_.MesajGoster(girdi.hata, Dikkat);
    return;
  }
  // Only an empty box is filled, as it is for an earlier order's lines; text the user typed, or
  // text a file read has just written, is left as it is.
  if (edtListe_->document()->isEmpty())
    MetneYaz(girdi.satirlar);
  // Before the window is up (an earlier order's lines) the progress stands over its parent.
  QWidget *ust = isVisible() ? this : parentWidget();
  std::unique_ptr<QProgressDialog> ilerleme;
  QElapsedTimer saat;
  saat.start();
  // Progress callback for Eslestir; it returns true to go on. Within the first 500 ms it does
  // nothing, so a match that ends in 300 ms never shows a window; later calls create the window
  // once and then move it.
  const auto goster = [&](int yapilan, int toplam) {
    if (!ilerleme && saat.elapsed() < IlerlemeGecikmesiMs)
      return true;
    if (!ilerleme) {
      ilerleme = std::make_unique<QProgressDialog>(QStringLiteral("Liste eşleştiriliyor..."), QStringLiteral("Durdur"),
                                                   0, toplam, ust);
      ilerleme->setWindowTitle(windowTitle());
      ilerleme->setWindowModality(Qt::WindowModal);
      ilerleme->setMinimumDuration(0);
    }
    // The maximum is set on every call, because toplam is passed in fresh each time.
    ilerleme->setMaximum(toplam);
    // A modal progress window lets the events through as it moves on.
    ilerleme->setValue(yapilan);
    // After Durdur this call and every later one return false.
    return !ilerleme->wasCanceled();
  };
  std::optional<QVector<HizliSatir>> satirlar;
  {
    const BeklemeImleci imlec;
    satirlar = islemler_.Eslestir(girdi.satirlar, goster);
  }
  // An empty optional leaves the preview as it was.
  if (satirlar)
    model_->Ac(std::move(*satirlar));
}

void TfrmHizliSiparis::btnSepeteEkleClick() {
  const int eklenen = islemler_.SepeteEkle(model_->Satirlar());
  // When nothing was added, the model, the text box and the window stay untouched.
  if (eklenen == 0)
    return;
  model_->EklenenleriCikar();
  QVector<GirdiSatiri> kalan;
  for (const HizliSatir &s : model_->Satirlar())
    kalan.append(s.girdi);
  // The text is rewritten from the lines still in the preview, so a later Önizle matches only
  // those.
  MetneYaz(kalan);
  emit sepeteEklendi(eklenen);
  // When every line has gone into the basket, the window closes as accepted.
  if (kalan.isEmpty())
    accept();
}

void TfrmHizliSiparis::btnKopyalaClick() {
  const QString metin = reddedilenler(model_->Satirlar());
  // With nothing rejected, the clipboard keeps its content.
  if (!metin.isEmpty())
    QGuiApplication::clipboard()->setText(metin);
}
