/*
 * Builds and runs the basket page: a grid of the basket lines read through islemler_, the totals
 * box, a note box, the action buttons, a context menu and three guide shortcuts. actSepetOpen is
 * the one refresh. It first posts the ticks changed in the grid, then reopens the basket for the
 * chosen scope, loads the grid and totals, puts the current cell back and reports the row count.
 * Ticks stay pending in the model until a row change, a refresh or a send. Most actions do nothing
 * before login; the dialogs opened from here report back by reloading the page or by emitting the
 * row count.
 */
#include "basket/TfrmSepet.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepeteEkleme.h"
#include "basket/SiparisGonderme.h"
#include "basket/TakipListesi.h"
#include "basket/TfrmCariBilgi.h"
#include "basket/TfrmHizliSiparis.h"
#include "basket/TfrmSiparisBilgi.h"
#include "basket/TfrmSiparisEkle.h"
#include "basket/TfrmTakipListesi.h"
#include "basket/TfrmTakipListesiEkle.h"
#include "catalogue/KolonAyarlari.h"
#include "catalogue/TRehber.h"
#include "config/TProperties.h"
#include "core/Bicim.h"
#include "core/Dialogs.h"
#include "session/TProgramUser.h"
#include "ui/GridRenkleri.h"
#include "ui/MetinSiniri.h"
#include "ui/OkunurGrid.h"
#include "ui/SimgeDelegate.h"
#include "ui/TListeModeli.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Character limit of the order note, applied to the note box's document.
constexpr int EnUzunNot = 280;
}

TfrmSepet::TfrmSepet(SepetSayfasiBaglami baglam, QWidget *parent)
    : QWidget(parent), baglam_(std::move(baglam)), islemler_(baglam_.db, baglam_.kullanici, baglam_.dialogs) {
  setObjectName(QStringLiteral("tabSepet"));
  // The order matters: SayfayiKur makes GridSepet_, GridiKur gives it the model, MenuyuKur puts
  // actions on the grid, and KullaniciyaGoreAyarla below needs the model's columns, the Excel item
  // and the three guide actions.
  SayfayiKur();
  GridiKur();
  MenuyuKur();

  // Makes a shortcut action owned by the page and wires its trigger to islem.
  const auto komut = [this](const QString &baslik, const QString &kisayol, auto islem) {
    auto *a = new QAction(baslik, this);
    a->setShortcut(QKeySequence(kisayol));
    connect(a, &QAction::triggered, this, islem);
    return a;
  };
  // The three guides differ only in list type and restriction: the one islemler_ gives, the user's
  // PlasiyerCariKisit, or none.
  ackSepetSecim_ = komut(QStringLiteral("Plasiyer Açık Sepet Rehberi"), QStringLiteral("Ctrl+M"),
                         [this] { AcikSepetSec(rbPlsAcikSepet, islemler_.PlasiyerSepetKisiti()); });
  ackMusteriSepetSecim_ = komut(QStringLiteral("Müşteri Açık Sepet Rehberi"), QStringLiteral("Ctrl+B"),
                                [this] { AcikSepetSec(rbMusteriAcikSepet, {baglam_.kullanici.PlasiyerCariKisit}); });
  ackTumSepetSecim_ = komut(QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi"), QStringLiteral("Ctrl+N"),
                            [this] { AcikSepetSec(rbTumAcikSepet, {}); });
  KullaniciyaGoreAyarla();
}

void TfrmSepet::SayfayiKur() {
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(4);

  auto *ust = new QHBoxLayout;
  auto *rdoSepet = new QGroupBox(this);
  rdoSepet->setObjectName(QStringLiteral("rdoSepet"));
  auto *secim = new QHBoxLayout(rdoSepet);
  rdoKullanici_ = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), rdoSepet);
  rdoKullanici_->setObjectName(QStringLiteral("rdoKullaniciSepeti"));
  rdoTum_ = new QRadioButton(QStringLiteral("Tüm Sepet"), rdoSepet);
  rdoTum_->setObjectName(QStringLiteral("rdoTumSepet"));
  // The whole basket is the starting scope, so TumSepet() is true until the user picks his own
  // basket.
  rdoTum_->setChecked(true);
  secim->addWidget(rdoKullanici_);
  secim->addWidget(rdoTum_);
  ust->addWidget(rdoSepet);
  chkSepetOnay_ = new QCheckBox(QStringLiteral("Tümünü Seç"), this);
  chkSepetOnay_->setObjectName(QStringLiteral("chkSepetOnay"));
  chkSepetOnay_->setChecked(true);
  ust->addWidget(chkSepetOnay_);
  ust->addStretch();
  duzen->addLayout(ust);
  // Either button's change is the other's too: one signal is enough.
  connect(rdoTum_, &QRadioButton::toggled, this, [this] {
    // Before login a change of scope loads nothing; showEvent and the later actions read the
    // buttons when they run.
    if (baglam_.bayraklar.girisYapildi)
      actSepetOpen();
  });
  connect(chkSepetOnay_, &QCheckBox::clicked, this, &TfrmSepet::chkSepetOnayClick);

  GridSepet_ = new QTableView(this);
  GridSepet_->setObjectName(QStringLiteral("GridSepet"));
  duzen->addWidget(GridSepet_, 1);

  auto *alt = new QHBoxLayout;
  auto *grpNot = new QGroupBox(QStringLiteral("Notlar"), this);
  auto *notDuzeni = new QVBoxLayout(grpNot);
  edtNot_ = new QTextEdit(grpNot);
  edtNot_->setObjectName(QStringLiteral("edtNot"));
  notDuzeni->addWidget(edtNot_);
  MetinSiniriKoy(edtNot_->document(), EnUzunNot);
  alt->addWidget(grpNot, 1);

  auto *grpToplam = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
  auto *toplamDuzeni = new QFormLayout(grpToplam);
  const auto toplam = [grpToplam](const char *ad) {
    auto *kutu = new QLineEdit(grpToplam);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setReadOnly(true);
    kutu->setAlignment(Qt::AlignRight);
    return kutu;
  };
  numBrutTutar_ = toplam("numBrutTutar");
  numIskonto_ = toplam("numIskonto");
  numAraToplam_ = toplam("numAraToplam");
  numKDV_ = toplam("numKDV");
  numGenelToplam_ = toplam("numGenelToplam");
  numSatirIskTutar_ = toplam("numSatirIskTutar");
  numAcilFark_ = toplam("numAcilFark");
  // Filled by ToplamlariGoster but not put in the form, so it stays hidden.
  numSatirIskTutar_->hide();
  toplamDuzeni->addRow(QStringLiteral("Brüt Tutar"), numBrutTutar_);
  toplamDuzeni->addRow(QStringLiteral("İskonto"), numIskonto_);
  toplamDuzeni->addRow(QStringLiteral("Ara Toplam"), numAraToplam_);
  toplamDuzeni->addRow(QStringLiteral("KDV"), numKDV_);
  toplamDuzeni->addRow(QStringLiteral("Genel Toplam"), numGenelToplam_);
  toplamDuzeni->addRow(QStringLiteral("Acil Farkı (%5)"), numAcilFark_);
  numAcilFark_->setToolTip(QStringLiteral("Acil sevk satırlarının fiyatına sipariş aktarılırken eklenecek tutar "
                                          "(KDV dahil); Genel Toplam'a dahil değildir."));
  alt->addWidget(grpToplam);

  auto *grpIslem = new QGroupBox(QStringLiteral("İşlem"), this);
  auto *islemDuzeni = new QVBoxLayout(grpIslem);
  btnHemenGonder_ = new QPushButton(QStringLiteral("Sipariş Gönder"), grpIslem);
  btnHemenGonder_->setObjectName(QStringLiteral("btnHemenGonder"));
  btnSepetSil_ = new QPushButton(QStringLiteral("Sepet Sil"), grpIslem);
  btnSepetSil_->setObjectName(QStringLiteral("btnSepetSil"));
  btnHizliSiparis_ = new QPushButton(QStringLiteral("Hızlı Sipariş"), grpIslem);
  btnHizliSiparis_->setObjectName(QStringLiteral("btnHizliSiparis"));
  islemDuzeni->addWidget(btnHemenGonder_);
  islemDuzeni->addWidget(btnSepetSil_);
  islemDuzeni->addWidget(btnHizliSiparis_);
  islemDuzeni->addStretch();
  alt->addWidget(grpIslem);
  duzen->addLayout(alt);
  connect(btnHemenGonder_, &QPushButton::clicked, this, &TfrmSepet::actHemenSiparis);
  connect(btnSepetSil_, &QPushButton::clicked, this, &TfrmSepet::actSepetSil);
  connect(btnHizliSiparis_, &QPushButton::clicked, this, &TfrmSepet::HizliSiparis);
  // Shows the default totals until the first basket is opened.
  ToplamlariGoster();
}

void TfrmSepet::GridiKur() {
  model_ = new TListeModeli(SepetKolonlari(), this);
  GridSepet_->setModel(model_);
  GridSepet_->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridSepet_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Only the "Onay" check box changes, and it needs no editor.
  GridSepet_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridSepet_->setSortingEnabled(false);
  GridSepet_->verticalHeader()->setDefaultSectionSize(22);
  QHeaderView *baslik = GridSepet_->horizontalHeader();
  baslik->setSectionsMovable(false);
  baslik->setFixedHeight(35);
  for (int i = 0; i < model_->columnCount(); ++i)
    GridSepet_->setColumnWidth(i, model_->Kolonlar().at(i).genislik);
  OkunurGrid(GridSepet_);
  // The column is found by name, so the icon delegate follows it wherever SepetKolonlari puts it.
  GridSepet_->setItemDelegateForColumn(model_->KolonSirasi(QStringLiteral("grdv_Spt_stokdurum")),
                                       new SimgeDelegate(GridSepet_));
  // Moving to another row is what posts pending ticks; see SatirDegisti.
  connect(GridSepet_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmSepet::SatirDegisti);
  connect(GridSepet_, &QTableView::doubleClicked, this, [this](const QModelIndex &hucre) {
    // A double-click on the check box is a tick, not a quantity change.
    if (hucre.column() != model_->KolonSirasi(QStringLiteral("grdv_spt_onay")))
      MiktarDeitir1Click();
  });
}

void TfrmSepet::MenuyuKur() {
  ppSepet_ = new QMenu(this);
  ppSepet_->setObjectName(QStringLiteral("ppSepet"));
  connect(ppSepet_->addAction(QStringLiteral("Satır Sil")), &QAction::triggered, this, &TfrmSepet::SattrSil1Click);
  connect(ppSepet_->addAction(QStringLiteral("Miktar Değiştir")), &QAction::triggered, this,
          &TfrmSepet::MiktarDeitir1Click);
  mnItemSepet_Excel_ = ppSepet_->addAction(QStringLiteral("Excel'e Aktar"));
  connect(mnItemSepet_Excel_, &QAction::triggered, this, [this] { emit excelAktar(*model_); });
  QAction *kopyala = ppSepet_->addAction(QStringLiteral("Stok Kodu Kopyala"));
  connect(kopyala, &QAction::triggered, this, &TfrmSepet::mmStokKoduKopyalaSptClick);
  // The copy key belongs to the grid only, so the note box keeps its own copy.
  kopyala->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  kopyala->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The action must sit on the grid for the widget-with-children context to fire it.
  GridSepet_->addAction(kopyala);
  GridSepet_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(GridSepet_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { ppSepet_->popup(GridSepet_->viewport()->mapToGlobal(yer)); });
}

void TfrmSepet::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  // Each time the page is shown, the basket is reloaded once the user has logged in.
  if (baglam_.bayraklar.girisYapildi)
    actSepetOpen();
}

bool TfrmSepet::TumSepet() const { return rdoTum_->isChecked(); }

SepetKalemi TfrmSepet::Kalem(int satir) const { return SepetKalemiOku(model_->Satir(satir)); }

int TfrmSepet::SeciliSatir() const {
  const QModelIndex hucre = GridSepet_->currentIndex();
  // Returns -1 when the grid is empty or has no current cell; the callers return on it.
  return model_->SatirVar() && hucre.isValid() ? hucre.row() : -1;
}

void TfrmSepet::actSepetOpen() {
  // Pending ticks are written first: their keys are rows of the grid as it is now, and the
  // reopened basket must include them.
  OnaylariYaz();
  const QModelIndex onceki = GridSepet_->currentIndex();
  const SepetGorunumu sepet = islemler_.SepetAc(TumSepet());
  model_->Ac(sepet.satirlar);
  toplamlar_ = sepet.toplamlar;
  ToplamlariGoster();
  emit satirSayisiDegisti(model_->rowCount());
  if (model_->rowCount() > 0)
    GridSepet_->setCurrentIndex(
        model_->index(qBound(0, onceki.row(), model_->rowCount() - 1), qMax(0, onceki.column())));
}

void TfrmSepet::ToplamlariGoster() {
  numBrutTutar_->setText(Bicim::tutar(toplamlar_.brutTutar.tl()));
  numIskonto_->setText(Bicim::tutar(toplamlar_.toplamIsk.tl()));
  numAraToplam_->setText(Bicim::tutar(toplamlar_.araToplam().tl()));
  numKDV_->setText(Bicim::tutar(toplamlar_.kdv.tl()));
  numGenelToplam_->setText(Bicim::tutar(toplamlar_.genelToplam().tl()));
  numSatirIskTutar_->setText(Bicim::tutar(toplamlar_.satirIsk.tl()));
  numAcilFark_->setText(Bicim::tutar(toplamlar_.acilFark.tl()));
}

void TfrmSepet::OnaylariYaz() {
  // Taken off the model before writing: a tick that cannot be written is not tried again
  // on every later row change.
  const QHash<int, bool> degisenler = model_->DegisenOnaylar();
  model_->DegisenOnaylariBirak();
  for (auto it = degisenler.cbegin(); it != degisenler.cend(); ++it)
    islemler_.SatirOnayla(Kalem(it.key()).inckeyno, it.value());
}

void TfrmSepet::SatirDegisti(const QModelIndex &, const QModelIndex &eski) {
  // Leaving a row posts its tick; the basket is opened again so the totals follow.
  if (!eski.isValid() || model_->DegisenOnaylar().isEmpty())
    return;
  actSepetOpen();
}

void TfrmSepet::chkSepetOnayClick() {
  const bool onay = chkSepetOnay_->isChecked();
  // With no lines the click is undone while the box's signals are blocked, so the box keeps its
  // previous state and nothing is written.
  if (!model_->SatirVar()) {
    const QSignalBlocker sessiz(chkSepetOnay_);
    chkSepetOnay_->setChecked(!onay);
    return;
  }
  // The label follows the box: ticked gives Tümünü Seç, unticked gives Tümünü Boşalt.
  chkSepetOnay_->setText(onay ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
  // Single pending ticks are dropped, because the bulk change covers the whole scope.
  model_->DegisenOnaylariBirak();
  islemler_.TumunuSec(onay, TumSepet());
  actSepetOpen();
}

void TfrmSepet::SattrSil1Click() {
  const int satir = SeciliSatir();
  if (satir < 0)
    return;
  try {
    // A false from SatirSil returns without reloading.
    if (!islemler_.SatirSil(Kalem(satir)))
      return;
  } catch (...) {
    // The page shows what the database holds, also after a failed deletion.
    actSepetOpen();
    // The error still goes up after the grid has been reloaded.
    throw;
  }
  actSepetOpen();
}

void TfrmSepet::actSepetSil() {
  if (!model_->SatirVar())
    return;
  try {
    // Every line of the loaded result goes in, together with the scope the page shows.
    if (!islemler_.SepetSil(SepetKalemleriOku(model_->Sonuc()), TumSepet()))
      return;
  } catch (...) {
    actSepetOpen();
    throw;
  }
  actSepetOpen();
}

void TfrmSepet::MiktarDeitir1Click() {
  const int satir = SeciliSatir();
  if (satir < 0)
    return;
  // The quantity is changed through the add-to-basket flow for the selected part, with
  // GonderimSepet as its gonderimYeri.
  SepeteEkle(Kalem(satir).stokKodu, GonderimSepet);
  // The page is reloaded whether or not the add window was accepted.
  actSepetOpen();
}

void TfrmSepet::mmStokKoduKopyalaSptClick() {
  const int satir = SeciliSatir();
  if (satir >= 0)
    QGuiApplication::clipboard()->setText(Kalem(satir).stokKodu);
}

void TfrmSepet::AcikSepetSec(TRehberListType tur, const RehberKisiti &kisit) {
  if (!baglam_.bayraklar.girisYapildi)
    return;
  const QString cariKodu = TRehber(baglam_.db, window()).RehberCreate(tur, kisit);
  // An empty code loads no customer.
  if (!cariKodu.isEmpty())
    baglam_.musteriYukle(cariKodu);
}

void TfrmSepet::SepeteEkle(const QString &stokKodu, const QString &gonderimYeri) {
  if (!SepeteEklemeHazirla(baglam_.db, baglam_.kullanici, baglam_.ayar, baglam_.dialogs, baglam_.stok, stokKodu,
                           gonderimYeri))
    return;
  TfrmSiparisEkle pencere(baglam_.db, baglam_.kullanici, baglam_.dialogs, baglam_.stok, window());
  if (pencere.exec() != QDialog::Accepted)
    return;
  // The count comes from a fresh basket read; the grid itself is not reloaded here.
  const int satirSayisi = islemler_.SepetAc(TumSepet()).satirlar.size();
  emit sepeteEklendi(stokKodu, satirSayisi);
  emit satirSayisiDegisti(satirSayisi);
}

void TfrmSepet::SatirSayisiniBildir() {
  if (baglam_.bayraklar.girisYapildi)
    emit satirSayisiDegisti(islemler_.SepetAc(TumSepet()).satirlar.size());
}

void TfrmSepet::actHemenSiparis() {
  // Pending ticks are posted and the totals reloaded before genelToplam is passed on.
  if (!model_->DegisenOnaylar().isEmpty())
    actSepetOpen();
  TSiparisGonderme gonderme(baglam_.db, baglam_.kullanici, baglam_.ayarlar, baglam_.dialogs);
  // TSiparisGonderme asks for the order and buyer details through these callbacks; a dialog that
  // is not accepted gives nullopt.
  gonderme.SiparisBilgiAl = [this]() -> std::optional<SiparisBilgisi> {
    TfrmSiparisBilgi pencere(baglam_.db, baglam_.dialogs, window());
    if (pencere.exec() != QDialog::Accepted)
      return std::nullopt;
    return pencere.Bilgi();
  };
  gonderme.CariBilgiAl = [this]() -> std::optional<CariBilgisi> {
    TfrmCariBilgi pencere(baglam_.dialogs, window());
    if (pencere.exec() != QDialog::Accepted)
      return std::nullopt;
    return pencere.Bilgi();
  };
  // When HemenSiparis returns false, the note and the grid stay as they are.
  if (!gonderme.HemenSiparis({model_->SatirVar(), toplamlar_.genelToplam().tl(), TumSepet(), edtNot_->toPlainText()}))
    return;
  edtNot_->clear();
  actSepetOpen();
}

void TfrmSepet::HizliSiparis() {
  if (baglam_.bayraklar.girisYapildi)
    HizliSiparisAc(nullptr, QStringLiteral("Hızlı Sipariş"));
}

void TfrmSepet::TekrarSiparisVer(qint64 siparisNo, const QString &siparisCarisi) {
  if (!baglam_.bayraklar.girisYapildi)
    return;
  // A separate THizliSiparis reads the order's lines; the window builds its own for the matching.
  const HizliGirdi girdi = THizliSiparis(baglam_.db, baglam_.kullanici, baglam_.ayar, baglam_.dialogs)
                               .SiparisSatirlari(siparisNo, siparisCarisi);
  // A read error stops here, before any window opens.
  if (!girdi.hata.isEmpty()) {
    baglam_.dialogs.MesajGoster(girdi.hata, Dikkat);
    return;
  }
  HizliSiparisAc(&girdi, QStringLiteral("Tekrar Sipariş Ver - Sipariş No %1").arg(siparisNo));
}

void TfrmSepet::HizliSiparisAc(const HizliGirdi *girdi, const QString &baslik) {
  TfrmHizliSiparis pencere(baglam_.db, baglam_.kullanici, baglam_.ayar, baglam_.dialogs, window());
  pencere.setWindowTitle(baslik);
  connect(&pencere, &TfrmHizliSiparis::sepeteEklendi, this, &TfrmSepet::HizliSiparisEklendi);
  // The lines are matched before exec, while the window is still hidden, so Onizle's progress
  // window stands over this page's window.
  if (girdi)
    pencere.Onizle(*girdi);
  pencere.exec();
}

void TfrmSepet::HizliSiparisEklendi(int satirSayisi) {
  const int sepettekiler = int(islemler_.SepetAc(TumSepet()).satirlar.size());
  emit sepeteEklendi(QStringLiteral("%1 satır").arg(satirSayisi), sepettekiler);
  emit satirSayisiDegisti(sepettekiler);
  // A hidden page is reloaded by showEvent when it comes up, so only a visible page is reloaded
  // now.
  if (isVisible())
    actSepetOpen();
  emit sepetiGoster();
}

void TfrmSepet::tmrTakipListesiTimer(QTimer &zamanlayici) {
  if (!baglam_.bayraklar.girisYapildi)
    return;
  // Uses the logged-in user's customer code; TakipListesiDenetle stops and restarts the timer.
  TakipListesiDenetle(baglam_.db, baglam_.kullanici.CariKodu, zamanlayici, [this](const ResultSet &gelenler) {
    TfrmTakipListesi pencere(baglam_.db, baglam_.kullanici, baglam_.dialogs, gelenler, window());
    // The grid is reloaded only when the window is accepted and the model is open.
    if (pencere.exec() == QDialog::Accepted && model_->Acik())
      actSepetOpen();
  });
}

void TfrmSepet::TakipListesineEkle(const QString &stokKodu) {
  TfrmTakipListesiEkle pencere(stokKodu, TakipStokAdi(baglam_.db, stokKodu), window());
  if (pencere.exec() == QDialog::Accepted)
    ::TakipListesineEkle(baglam_.db, baglam_.kullanici.CariKodu, stokKodu, pencere.Miktar());
}

void TfrmSepet::BasliklariAyarla() {
  const TProperties &p = baglam_.ayarlar;
  const QStringList basliklar{p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6};
  // The six headers from the settings go, in order, onto the discount columns found by name;
  // SepetIskontoKolonlari must have at least six entries.
  for (int i = 0; i < basliklar.size(); ++i)
    model_->setBaslik(model_->KolonSirasi(SepetIskontoKolonlari().at(i)), basliklar.at(i));
}

void TfrmSepet::setGridRenkleri(const GridRenkleri &renkler) {
  // Row colours go to the model, selection colours to the grid's palette.
  model_->setSatirRenkleri(renkler.ilkSatir, renkler.sonrakiSatir);
  QPalette palet = GridSepet_->palette();
  // Active and Inactive get the same colours, so the selection looks the same when the grid loses
  // focus.
  for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive}) {
    palet.setColor(grup, QPalette::Highlight, renkler.secili);
    palet.setColor(grup, QPalette::HighlightedText, renkler.seciliYazi);
  }
  GridSepet_->setPalette(palet);
}

void TfrmSepet::KullaniciyaGoreAyarla() {
  const TProgramUser &k = baglam_.kullanici;
  // The CepIsk column is shown only to a salesman; the Excel item and the all-salesmen guide are
  // only for a central user.
  GridSepet_->setColumnHidden(model_->KolonSirasi(QStringLiteral("grdv_spt_CepIsk")), !k.plasiyer());
  mnItemSepet_Excel_->setVisible(k.merkezKullanicisi());
  ackSepetSecim_->setEnabled(k.plasiyer());
  ackMusteriSepetSecim_->setEnabled(k.plasiyer());
  ackTumSepetSecim_->setEnabled(k.merkezKullanicisi());
}

void TfrmSepet::KolonAyarlariniUygula(const TKolonAyarlari &ayarlar) {
  const QHash<QString, bool> gorunur = KolonGorunurlukleri(ayarlar, baglam_.ayarlar.StokDurum);
  for (const QString &ad : SepetIskontoKolonlari())
    if (const auto bulunan = gorunur.constFind(ad); bulunan != gorunur.cend())
      GridSepet_->setColumnHidden(model_->KolonSirasi(ad), !*bulunan);
  KolonlariSigdir(GridSepet_);
}
