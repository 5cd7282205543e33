/*
 * Builds the account-movement tab: four buttons above a grid of the current customer's movements
 * with a balance chart beside it, and debit, credit and balance boxes below.
 * btnCariHesapGetirClick is the one reader: it fills hareketler_, the model and the chart from the
 * same result, then the totals. Printing and aging call it first, so they always work from what
 * was just loaded. hareketler_ is kept row for row with the grid, which the double-click relies
 * on, and sonToplamlar_ holds the last totals shown, for the print.
 */
#include "finance/TfrmCariHareket.h"

#include "core/Bicim.h"
#include "finance/BorcYaslandirma.h"
#include "finance/CariKimlik.h"
#include "finance/CariRaporlari.h"
#include "finance/FinansGrafikleri.h"
#include "session/TProgramUser.h"
#include "session/TfrmPreloader.h"
#include "ui/TListeModeli.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The statement grid's columns in display order; dates, texts and amounts each take the matching
// HucreBicimi.
QVector<ListeKolonu> cariHareketKolonlari() {
  using B = HucreBicimi;
  return {{QStringLiteral("TARIH"), QStringLiteral("TARIH"), QStringLiteral("Tarih"), B::Tarih, 80},
          {QStringLiteral("BELGE_NO"), QStringLiteral("BELGE_NO"), QStringLiteral("Belge No"), B::Metin, 130},
          {QStringLiteral("ACIKLAMA"), QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), B::Metin, 260},
          {QStringLiteral("VADE_TARIHI"), QStringLiteral("VADE_TARIHI"), QStringLiteral("Vade Tarihi"), B::Tarih, 80},
          {QStringLiteral("BORC"), QStringLiteral("BORC"), QStringLiteral("Borç"), B::Tutar, 100},
          {QStringLiteral("ALACAK"), QStringLiteral("ALACAK"), QStringLiteral("Alacak"), B::Tutar, 100},
          {QStringLiteral("BAKIYE"), QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), B::Tutar, 100}};
}

// A right-aligned, framed amount box that starts at zero in the amount format, so the panel reads
// 0 before the first load; the object name lets it be found by name.
QLabel *tutarKutusu(const char *ad, QWidget *ebeveyn) {
  auto *kutu = new QLabel(Bicim::tutar(0), ebeveyn);
  kutu->setObjectName(QLatin1String(ad));
  kutu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  kutu->setFrameShape(QFrame::StyledPanel);
  kutu->setMinimumWidth(120);
  return kutu;
}
} // namespace

TfrmCariHareket::TfrmCariHareket(FinansSayfasiBaglami baglam, QWidget *parent)
    : QWidget(parent), baglam_(std::move(baglam)), cariHesap_(baglam_.db) {
  setObjectName(QStringLiteral("tabCariHareket"));
  setWindowTitle(QStringLiteral("Cari Hareket"));
  auto *duzen = new QVBoxLayout(this);
  auto *dugmeler = new QHBoxLayout;
  // Each button gets this widget as parent and an object name, is wired straight to the member
  // function given, and joins the top row in call order.
  const auto dugme = [this, dugmeler](const QString &baslik, const char *ad, void (TfrmCariHareket::*islem)()) {
    auto *b = new QPushButton(baslik, this);
    b->setObjectName(QLatin1String(ad));
    connect(b, &QPushButton::clicked, this, islem);
    dugmeler->addWidget(b);
  };
  dugme(QStringLiteral("Cari Hesap Getir"), "btnCariHesapGetir", &TfrmCariHareket::btnCariHesapGetirClick);
  dugme(QStringLiteral("Cari Hesap Yazdır"), "btnCariHesapYazdir", &TfrmCariHareket::btnCariHesapYazdirClick);
  dugme(QStringLiteral("Yaşlandırma Hesapla"), "btnYaslandirma", &TfrmCariHareket::btnYaslandirmaClick);
  dugme(QStringLiteral("Önceki Sene "), "btnOncekiSene", &TfrmCariHareket::btnOncekiSeneClick);
  dugmeler->addStretch();
  duzen->addLayout(dugmeler);

  model_ = new TListeModeli(cariHareketKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdCariHareket"), this);
  // Sorting and column moves stay off because the double-click looks up hareketler_ by grid row
  // number; a re-sorted view would pick the wrong movement.
  grid_->setSortingEnabled(false);
  grid_->horizontalHeader()->setSectionsMovable(false);
  grfBakiye_ = new QChartView(this);
  grfBakiye_->setObjectName(QStringLiteral("grfBakiye"));
  grfBakiye_->setRenderHint(QPainter::Antialiasing);
  grfBakiye_->setMinimumWidth(320);
  auto *orta = new QHBoxLayout;
  // The grid takes three fifths of the middle row's width and the chart two fifths.
  orta->addWidget(grid_, 3);
  orta->addWidget(grfBakiye_, 2);
  duzen->addLayout(orta, 1);
  connect(grid_, &QTableView::doubleClicked, this,
          [this](const QModelIndex &yer) { grdCariHareketDblClick(yer.row()); });

  // The totals are shown, never typed: labels rather than disabled edit boxes.
  auto *toplamlar = new QGridLayout;
  numBorcToplami_ = tutarKutusu("numBorcToplami", this);
  numAlacakToplami_ = tutarKutusu("numAlacakToplami", this);
  numBakiye_ = tutarKutusu("numBakiye", this);
  lblBakiye_ = new QLabel(QStringLiteral(" "), this);
  lblBakiye_->setObjectName(QStringLiteral("lblBakiye"));
  toplamlar->addWidget(new QLabel(QStringLiteral("Borç Toplamı"), this), 0, 0);
  toplamlar->addWidget(numBorcToplami_, 0, 1);
  toplamlar->addWidget(new QLabel(QStringLiteral("Alacak Toplamı"), this), 0, 2);
  toplamlar->addWidget(numAlacakToplami_, 0, 3);
  toplamlar->addWidget(lblBakiye_, 0, 4);
  toplamlar->addWidget(numBakiye_, 0, 5);
  toplamlar->setColumnStretch(6, 1);
  duzen->addLayout(toplamlar);

  // The right-click menu holds only the Excel export, which hands the whole model, not the
  // selection, to whoever listens on excelAktar.
  ppCariHareket_ = new QMenu(this);
  ppCariHareket_->setObjectName(QStringLiteral("ppCariHareket"));
  connect(ppCariHareket_->addAction(QStringLiteral("Excel'e Aktar")), &QAction::triggered, this,
          [this] { emit excelAktar(*model_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { ppCariHareket_->popup(grid_->viewport()->mapToGlobal(yer)); });
}

// Keeps the shown figures in sonToplamlar_ so the printed statement uses exactly the numbers on
// screen.
void TfrmCariHareket::toplamlariGoster(const CariToplamlari &t) {
  numBorcToplami_->setText(Bicim::tutar(t.borc));
  numAlacakToplami_->setText(Bicim::tutar(t.alacak));
  numBakiye_->setText(Bicim::tutar(t.bakiye));
  lblBakiye_->setText(t.bakiyeBasligi);
  sonToplamlar_ = t;
}

void TfrmCariHareket::btnCariHesapGetirClick() {
  // The scope guard hides the wait window on every exit, including the early return for an empty
  // statement and an exception thrown while reading.
  if (bekleme_)
    bekleme_->Goster();
  const auto gizle = qScopeGuard([this] {
    if (bekleme_)
      bekleme_->Gizle();
  });
  ResultSet liste = cariHesap_.Getir(baglam_.kullanici.CariKodu);
  // hareketler_ is read from the result before the result is moved into the model; swapping these
  // two lines would read a moved-from object.
  hareketler_ = CariHareketleriOku(liste);
  model_->Ac(std::move(liste));
  // The chart is redrawn before the empty check, so it follows the new movements even when there
  // are none.
  FinansGrafikleri::bakiyeCiz(grfBakiye_, FinansGrafikleri::bakiyeSeyri(hareketler_));
  if (!model_->SatirVar()) {
    // An empty statement keeps the balance's last wording: only the figures go to zero.
    numBorcToplami_->setText(Bicim::tutar(0));
    numAlacakToplami_->setText(Bicim::tutar(0));
    numBakiye_->setText(Bicim::tutar(0));
    return;
  }
  // The totals come from a separate query for the customer, not from the loaded rows; then the
  // last, newest movement is selected and scrolled into view.
  toplamlariGoster(cariHesap_.Toplamlar(baglam_.kullanici.CariKodu));
  grid_->selectRow(model_->rowCount() - 1);
  grid_->scrollToBottom();
}

// After an empty reload, sonToplamlar_ still holds the previous load's figures, which is why zero
// totals from cariToplamlari(0, 0) are printed instead.
void TfrmCariHareket::btnCariHesapYazdirClick() {
  btnCariHesapGetirClick();
  // The printed totals are those the page shows after the reload; an empty account owes
  // nothing.
  baglam_.raporGoster(CariRaporlari::cariHesap(hareketler_, CariKimlik::oturumdan(baglam_.kullanici),
                                               model_->SatirVar() ? sonToplamlar_ : cariToplamlari(0, 0)));
}

// The aged balance is debit minus credit from a fresh totals query: borc 1500 and alacak 400 age
// 1100. Hazirla may return no report, and then nothing is shown.
void TfrmCariHareket::btnYaslandirmaClick() {
  btnCariHesapGetirClick();
  // The balance is what the boxes show after the reload: zero for an empty statement.
  const CariToplamlari t = model_->SatirVar() ? cariHesap_.Toplamlar(baglam_.kullanici.CariKodu) : CariToplamlari{};
  const std::optional<Rapor> rapor =
      BorcYaslandirma(baglam_.db, baglam_.dialogs)
          .Hazirla(baglam_.kullanici.CariKodu, t.borc - t.alacak, CariKimlik::oturumdan(baglam_.kullanici));
  if (rapor)
    baglam_.raporGoster(*rapor);
}

// The previous year from CariHesap::oncekiYil sets both the report's year and the carry-over,
// which Devir reads as of 1 January of that year.
void TfrmCariHareket::btnOncekiSeneClick() {
  const QString &cari = baglam_.kullanici.CariKodu;
  const int yil = CariHesap::oncekiYil();
  baglam_.raporGoster(CariRaporlari::oncekiSene(cariHesap_.OncekiSene(cari), CariKimlik::oturumdan(baglam_.kullanici),
                                                yil, cariHesap_.Devir(cari, QDate(yil, 1, 1))));
}

void TfrmCariHareket::grdCariHareketDblClick(int satir) {
  // Rows outside hareketler_, including -1 from an invalid index, are ignored, as are movements
  // faturaHareketi does not count as invoices; the name comes from musteriAdiMetni when the
  // context has one, else from the session.
  if (!model_->SatirVar() || satir < 0 || satir >= hareketler_.size())
    return;
  const CariHareketi &h = hareketler_.at(satir);
  if (!CariHesap::faturaHareketi(h.hareketTuru))
    return;
  emit faturaDetayIstendi(h.belgeNo, baglam_.kullanici.CariKodu,
                          baglam_.musteriAdiMetni ? baglam_.musteriAdiMetni() : baglam_.kullanici.Cariisim);
}

// lblBakiye_ and sonToplamlar_ keep their old values; only the next load with rows replaces them.
void TfrmCariHareket::Temizle() {
  model_->Kapat();
  hareketler_.clear();
  FinansGrafikleri::bakiyeCiz(grfBakiye_, {});
  numBorcToplami_->setText(Bicim::tutar(0));
  numAlacakToplami_->setText(Bicim::tutar(0));
  numBakiye_->setText(Bicim::tutar(0));
}
