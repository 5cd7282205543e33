/*
 * Builds and runs the quotation page: a read-only header with number and date, a grid of quotation
 * lines, a note box, five total boxes and a column of command buttons. Every load, save, delete
 * and line change is done by `islemler_`, which holds the quotation as last read. The page only
 * copies that state into its widgets through `Goster`. Showing the page or adding a part calls
 * `Yukle`, which first reads again and then displays. Line commands take the focused grid row as
 * an index into `islemler_.Satirlar()`, so the grid and that list must stay in the same order.
 */
#include "quotes/TfrmTeklif.h"

#include "catalogue/StokDurumu.h"
#include "catalogue/TStok.h"
#include "core/Bicim.h"
#include "core/TurkceArayuz.h"
#include "quotes/TfrmOncekiTeklifler.h"
#include "quotes/TfrmTeklifEkle.h"
#include "reports/RaporYazici.h"
#include "session/TProgramUser.h"
#include "ui/MetinSiniri.h"
#include "ui/TListeModeli.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The note column holds 280 characters.
constexpr int NotUzunlugu = 280;

// Grid columns in display order, one per quotation-line field; only the stock-state column carries
// a cell function, which draws its value as an icon.
QVector<ListeKolonu> TeklifKolonlari() {
  using B = HucreBicimi;
  return {
      {QStringLiteral("grdTeklifStokKodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("grdTeklifStokAdi"), QStringLiteral("STOK_ADI"), QStringLiteral("Ürün Adı"), B::Metin, 220},
      {QStringLiteral("grdTeklifEkleyen"), QStringLiteral("KAYITID"), QStringLiteral("Ekleyen"), B::Metin, 70},
      {QStringLiteral("grdTeklifMarka"), QStringLiteral("marka"), QStringLiteral("Tedarikçi"), B::Metin, 90},
      {QStringLiteral("grdTeklifMiktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), B::Tam, 60},
      {QStringLiteral("grdTeklifStokDurum"), QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"), B::Simge, 70,
       &StokDurumHucresi},
      {QStringLiteral("grdTeklifBirim"), QStringLiteral("olcu_br1"), QStringLiteral("Birim"), B::Metin, 50},
      {QStringLiteral("grdTeklifFiyat"), QStringLiteral("FIYAT"), QStringLiteral("Fiyat"), B::Tutar, 80},
      {QStringLiteral("grdTeklifIskonto"), QStringLiteral("ISKONTO"), QStringLiteral("İskonto"), B::Tutar, 60},
      {QStringLiteral("grdTeklifNetFiyat"), QStringLiteral("NETFIYAT"), QStringLiteral("Net Fiyat"), B::NetFiyat, 80},
      {QStringLiteral("grdTeklifNetTutar"), QStringLiteral("NETTUTAR"), QStringLiteral("Net Tutar"), B::Tutar, 90},
  };
}

// Headings of the five total boxes, matched by index to `toplamlar_` and to the `degerler` array
// in `Goster`, so all three must keep the same order.
const char *const ToplamBasliklari[5] = {"Brüt Tutar", "İskonto", "Ara Toplam", "KDV", "Genel Toplam"};
} // namespace

TfrmTeklif::TfrmTeklif(TeklifSayfasiBaglami baglam, QWidget *parent)
    : QWidget(parent), baglam_(std::move(baglam)), islemler_(baglam_.db, baglam_.kullanici, baglam_.dialogs) {
  setObjectName(QStringLiteral("tabTeklif"));
  setWindowTitle(QStringLiteral("Teklif"));
  auto *duzen = new QVBoxLayout(this);

  auto *ust = new QHBoxLayout;
  edtTeklifNo_ = new QLineEdit(this);
  edtTeklifNo_->setObjectName(QStringLiteral("edtTeklifNo"));
  edtTeklifNo_->setReadOnly(true);
  edtTarih_ = new QDateEdit(this);
  edtTarih_->setObjectName(QStringLiteral("edtTarih"));
  edtTarih_->setCalendarPopup(true);
  edtTarih_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  // Without an open quotation the date box stands at its minimum, shown blank.
  edtTarih_->setSpecialValueText(QStringLiteral(" "));
  ust->addWidget(new QLabel(QStringLiteral("Teklif No"), this));
  ust->addWidget(edtTeklifNo_);
  ust->addWidget(new QLabel(QStringLiteral("Teklif Tarihi"), this));
  ust->addWidget(edtTarih_);
  ust->addStretch();
  duzen->addLayout(ust);

  model_ = new TListeModeli(TeklifKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdTeklif"), this);
  duzen->addWidget(grid_, 1);
  pmSatir_ = new QMenu(this);
  pmSatir_->setObjectName(QStringLiteral("pmTeklif"));
  connect(pmSatir_->addAction(QStringLiteral("Satır Sil")), &QAction::triggered, this, &TfrmTeklif::SatirSil);
  connect(pmSatir_->addAction(QStringLiteral("Miktar Değiştir")), &QAction::triggered, this,
          &TfrmTeklif::MiktarDegistir);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scroll area the requested position is in viewport coordinates, so it is mapped from the
  // viewport, not from the grid, before the menu pops up.
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { pmSatir_->popup(grid_->viewport()->mapToGlobal(yer)); });
  // The double-click's index argument is dropped; the click has already made that row current, and
  // `MiktarDegistir` reads the current row from there.
  connect(grid_, &QTableView::doubleClicked, this, &TfrmTeklif::MiktarDegistir);

  auto *alt = new QHBoxLayout;
  auto *notlar = new QGroupBox(QStringLiteral("Notlar"), this);
  auto *notDuzeni = new QVBoxLayout(notlar);
  memNot_ = new QPlainTextEdit(notlar);
  memNot_->setObjectName(QStringLiteral("memNot"));
  MetinSiniriKoy(memNot_->document(), NotUzunlugu);
  notDuzeni->addWidget(memNot_);
  alt->addWidget(notlar, 1);

  auto *toplamKutusu = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
  auto *toplamDuzeni = new QFormLayout(toplamKutusu);
  // Builds the five read-only, right-aligned total boxes under their headings; their texts are set
  // only by `Goster`.
  for (int i = 0; i < 5; ++i) {
    toplamlar_[i] = new QLineEdit(toplamKutusu);
    toplamlar_[i]->setReadOnly(true);
    toplamlar_[i]->setAlignment(Qt::AlignRight);
    toplamDuzeni->addRow(QString::fromUtf8(ToplamBasliklari[i]), toplamlar_[i]);
  }
  alt->addWidget(toplamKutusu);

  auto *islem = new QGroupBox(QStringLiteral("İşlem"), this);
  auto *islemDuzeni = new QVBoxLayout(islem);
  // Makes one command button in the "İşlem" group, names it for lookup, wires its click to the
  // given member slot and stacks it in the column.
  const auto dugme = [&](const QString &baslik, const QString &ad, void (TfrmTeklif::*yuva)()) {
    auto *d = new QPushButton(baslik, islem);
    d->setObjectName(ad);
    connect(d, &QPushButton::clicked, this, yuva);
    islemDuzeni->addWidget(d);
    return d;
  };
  btnKaydet_ = dugme(QStringLiteral("Teklif Kaydet"), QStringLiteral("btnKaydet"), &TfrmTeklif::btnKaydetClick);
  btnYazdir_ = dugme(QStringLiteral("Teklif Yazdır"), QStringLiteral("btnYazdir"), &TfrmTeklif::btnYazdirClick);
  btnPdf_ = dugme(QStringLiteral("PDF Olarak Kaydet"), QStringLiteral("btnPdf"), &TfrmTeklif::btnPdfClick);
  btnSil_ = dugme(QStringLiteral("Teklif Sil"), QStringLiteral("btnSil"), &TfrmTeklif::btnSilClick);
  btnOncekiTeklifler_ = dugme(QStringLiteral("Önceki Teklifler"), QStringLiteral("btnOncekiTeklifler"),
                              &TfrmTeklif::btnOncekiTekliflerClick);
  islemDuzeni->addStretch();
  alt->addWidget(islem);
  duzen->addLayout(alt);
}

void TfrmTeklif::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  Yukle();
}

// Reading must come before showing, or `Goster` would display the previous quotation.
void TfrmTeklif::Yukle() {
  islemler_.Yukle();
  Goster();
}

void TfrmTeklif::Goster() {
  // Without an open quotation the grid, number, date and note are emptied, but the totals below
  // are still written from whatever `Toplamlar()` returns.
  if (islemler_.TeklifVar()) {
    model_->Ac(islemler_.Liste());
    edtTeklifNo_->setText(QString::number(islemler_.TeklifId()));
    edtTarih_->setDate(islemler_.Tarih());
    memNot_->setPlainText(islemler_.Not());
  } else {
    model_->Kapat();
    edtTeklifNo_->clear();
    edtTarih_->setDate(edtTarih_->minimumDate());
    memNot_->clear();
  }
  const TeklifToplamlari &t = islemler_.Toplamlar();
  // Same order as `ToplamBasliklari`: gross, discount, subtotal, VAT, grand total.
  const double degerler[5] = {t.brut, t.iskonto, t.araToplam, t.kdv, t.genelToplam};
  for (int i = 0; i < 5; ++i)
    toplamlar_[i]->setText(Bicim::tutar(degerler[i]));
}

// Opens the entry dialog modally over the top-level window, prefilled by `GirdiHazirla`.
// Cancelling saves nothing and returns false. Accepting saves the dialog's values and reloads the
// page, so the grid, totals and number reflect the new line.
bool TfrmTeklif::TeklifEkle(const QString &stokKodu) {
  const TeklifGirdisi girdi = islemler_.GirdiHazirla(baglam_.stok, stokKodu);
  TfrmTeklifEkle pencere(baglam_.stok, girdi, window());
  if (pencere.exec() != QDialog::Accepted)
    return false;
  islemler_.GirdiKaydet(baglam_.stok, pencere.Girdi());
  Yukle();
  return true;
}

int TfrmTeklif::SeciliSatir() const {
  const QModelIndex secili = grid_->currentIndex();
  // Falls back to row 0 when no cell has focus, so a command still acts on the first line.
  return secili.isValid() ? secili.row() : 0;
}

void TfrmTeklif::MiktarDegistir() {
  if (!model_->SatirVar())
    return;
  // `QList::value` gives a default line when the row is out of range, rather than failing. A
  // cancelled dialog still reloads the page.
  if (!TeklifEkle(islemler_.Satirlar().value(SeciliSatir()).stokKodu))
    Yukle();
}

void TfrmTeklif::SatirSil() {
  if (!model_->SatirVar())
    return;
  const int id = islemler_.Satirlar().value(SeciliSatir()).id;
  // The scope guard redraws the page after `SatirSil` returns, and also when it leaves by an
  // exception.
  const auto sonra = qScopeGuard([this] { Goster(); });
  islemler_.SatirSil(id);
}

void TfrmTeklif::btnKaydetClick() {
  // The date and note are taken from the widgets as they stand; the guard redraws afterwards,
  // however the save ends.
  const auto sonra = qScopeGuard([this] { Goster(); });
  islemler_.TeklifKaydet(edtTarih_->date(), memNot_->toPlainText());
}

void TfrmTeklif::btnSilClick() {
  const auto sonra = qScopeGuard([this] { Goster(); });
  islemler_.TeklifSil();
}

void TfrmTeklif::btnPdfClick() {
  // A quotation with no lines has nothing to print, so no file is asked for.
  if (!islemler_.SatirVar())
    return;
  // Suggests "Teklif <number>.pdf" under `BelgeYolu`. A cancelled file dialog returns an empty
  // name, and then nothing is written.
  const QString dosya =
      QFileDialog::getSaveFileName(this, QStringLiteral("Teklifi PDF Olarak Kaydet"),
                                   BelgeYolu(QStringLiteral("Teklif %1.pdf").arg(islemler_.TeklifId())),
                                   QStringLiteral("PDF Dosyası (*.pdf)"));
  if (!dosya.isEmpty())
    PdfYaz(dosya);
}

void TfrmTeklif::btnYazdirClick() {
  if (!islemler_.SatirVar())
    return;
  // The report is built fresh from the database for each print, so it shows the saved state rather
  // than unsaved widget edits.
  RaporYazici::onizle(TeklifYazdirma::rapor(baglam_.db, islemler_.TeklifId(), baglam_.antet), window());
}

void TfrmTeklif::btnOncekiTekliflerClick() {
  // The dialog lives on the stack. The embedded list and the Close box are its children and go
  // with it when this method returns. Close emits `rejected`, which ends `exec`.
  QDialog pencere(window());
  pencere.setObjectName(QStringLiteral("frmOncekiTeklifler"));
  pencere.setWindowTitle(QStringLiteral("Önceki Teklifler"));
  auto *duzen = new QVBoxLayout(&pencere);
  duzen->addWidget(new TfrmOncekiTeklifler(baglam_.db, baglam_.antet, baglam_.kullanici.CariKodu, &pencere));
  auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Close, &pencere);
  connect(dugmeler, &QDialogButtonBox::rejected, &pencere, &QDialog::reject);
  duzen->addWidget(dugmeler);
  pencere.resize(900, 560);
  pencere.exec();
}

void TfrmTeklif::PdfYaz(const QString &dosya) {
  // Public, so it repeats the empty-quotation check rather than relying on `btnPdfClick`.
  if (!islemler_.SatirVar())
    return;
  RaporYazici::pdfYaz(TeklifYazdirma::rapor(baglam_.db, islemler_.TeklifId(), baglam_.antet), dosya);
}
