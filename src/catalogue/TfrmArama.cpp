/*
 * Builds the search page and drives it: the criteria panel's requests go through actBul_ to Ara,
 * which hands the criteria to arama_ and loads the first result window into the paged model behind
 * the grid. The focused row feeds the product panel, and the grid's keys, double-clicks and
 * context menu turn rows into outgoing signals. sonKriterler_ keeps the shown result's criteria
 * for refreshes and later pages, and kesilenArama_ keeps a search that a lost connection cut off.
 * Menu entries are shown or hidden from who is connected to their signals and from the user's
 * kind.
 */
#include "catalogue/TfrmArama.h"

#include "catalogue/KatalogKolonlari.h"
#include "catalogue/KriterListeleri.h"
#include "catalogue/TKriterPaneli.h"
#include "catalogue/TUrunBilgiPaneli.h"
#include "catalogue/TfrmKolonAyar.h"
#include "catalogue/TfrmResim.h"
#include "catalogue/TfrmTamamlayiciUrun.h"
#include "catalogue/TfrmTedarikci.h"
#include "config/TProperties.h"
#include "core/Hatalar.h"
#include "session/TProgramUser.h"
#include "ui/BosSonucYazisi.h"
#include "ui/OkunurGrid.h"
#include "ui/SimgeDelegate.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

int Kolon(const char *ad) { return KatalogKolonSirasi(QLatin1String(ad)); }

} // namespace

// arama_ is built from baglam_'s members; this works because baglam_ is declared, and so
// initialised, before arama_.
TfrmArama::TfrmArama(AramaSayfasiBaglami baglam, QWidget *parent)
    : QWidget(parent), baglam_(std::move(baglam)),
      arama_(baglam_.db, baglam_.kullanici, baglam_.dialogs, baglam_.arama) {
  setObjectName(QStringLiteral("tabArama"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(2);

  pnlSearchNew_ = new TKriterPaneli(baglam_.db, baglam_.kullanici, this);
  duzen->addWidget(pnlSearchNew_);
  model_ = new TAramaModeli(this);
  grdArama_ = new QTableView(this);
  duzen->addWidget(grdArama_, 1);
  pnlIskonto_ = new TUrunBilgiPaneli(this);
  // Hidden until F12 or setIskontoPaneliGorunur shows it.
  pnlIskonto_->hide();
  duzen->addWidget(pnlIskonto_);

  // Makes an action owned by the page; a shortcut is set only when one is given, and the handler
  // runs in the receiver's context.
  const auto komut = [this](const QString &baslik, const QString &kisayol, QObject *alici, auto islem) {
    auto *a = new QAction(baslik, this);
    if (!kisayol.isEmpty())
      a->setShortcut(QKeySequence(kisayol));
    connect(a, &QAction::triggered, alici, islem);
    return a;
  };
  // Bul has no shortcut and is not added to the page; the panel's button and its bulIstendi reach
  // it instead.
  actBul_ = komut(QStringLiteral("Bul"), {}, this, [this] { Bul(); });
  actTemizle_ = komut(QStringLiteral("Temizle"), QStringLiteral("F3"), this, [this] { Temizle(); });
  ackHizliArama_ = komut(QStringLiteral("Hızlı Arama"), QStringLiteral("Ctrl+F"), this, [this] { HizliArama(); });
  // Toggles the panel: shown when hidden and hidden when shown.
  ackIskonto_ = komut(QStringLiteral("İskonto Ekranı"), QStringLiteral("F12"), this,
                      [this] { pnlIskonto_->setVisible(pnlIskonto_->isHidden()); });
  // Stays off until KullaniciyaGoreAyarla turns it on for a plasiyer user.
  ackIskonto_->setEnabled(false);
  addActions({actTemizle_, ackHizliArama_, ackIskonto_});
  // The button follows the action's enabled state, so Ara disabling the action greys the button
  // for the whole search.
  connect(actBul_, &QAction::enabledChanged, pnlSearchNew_->btnBul(), &QPushButton::setEnabled);
  // Every search start goes through the single actBul_ action, as do the equivalent, complementary
  // and banner searches below.
  connect(pnlSearchNew_, &TKriterPaneli::bulIstendi, actBul_, &QAction::trigger);
  connect(pnlSearchNew_->btnTemizle(), &QPushButton::clicked, actTemizle_, &QAction::trigger);
  connect(pnlSearchNew_, &TKriterPaneli::tedarikciListesiIstendi, this, &TfrmArama::lblTedarikciClick);

  // The grid comes first: MenuyuKur attaches the copy action to grdArama_ and hooks its
  // context-menu request.
  GridiKur();
  MenuyuKur();
}

TfrmArama::~TfrmArama() = default;

void TfrmArama::GridiKur() {
  grdArama_->setObjectName(QStringLiteral("grdArama"));
  grdArama_->setModel(model_);
  grdArama_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdArama_->setSelectionMode(QAbstractItemView::SingleSelection);
  grdArama_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdArama_->setSortingEnabled(false);
  grdArama_->setWordWrap(true);
  grdArama_->verticalHeader()->hide();
  grdArama_->setFont(QFont(QStringLiteral("Tahoma"), 9));
  QHeaderView *baslik = grdArama_->horizontalHeader();
  baslik->setSectionsMovable(false);
  baslik->setFixedHeight(35);
  baslik->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));

  auto *simgeCizici = new SimgeDelegate(grdArama_);
  const auto &kolonlar = KatalogKolonlari();
  // Widths follow the catalogue column list by position; all icon-type columns share one delegate,
  // which the grid owns.
  for (int i = 0; i < kolonlar.size(); ++i) {
    grdArama_->setColumnWidth(i, kolonlar.at(i).genislik);
    switch (kolonlar.at(i).tur) {
    case KolonTuru::StokDurumu:
    case KolonTuru::Kampanya:
    case KolonTuru::Resim:
    case KolonTuru::Muadil:
    case KolonTuru::Tamamlayici:
      grdArama_->setItemDelegateForColumn(i, simgeCizici);
      break;
    default:
      break;
    }
  }
  // Shown only by the settings that apply after login.
  for (const char *ad : {"grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2", "grdAramaViewKDV"})
    grdArama_->setColumnHidden(Kolon(ad), true);
  // The empty-result text needs an open model with no rows, so an untouched page with no search
  // yet shows nothing.
  OkunurGrid(grdArama_);
  BosSonucYazisi(grdArama_, QStringLiteral("Aradığınız kriterlere uygun ürün bulunamadı."),
                 [this] { return model_->Acik() && model_->rowCount() == 0; });
  setGridRenkleri(model_->Renkler());

  // The filter handles Enter and the find button's default state.
  grdArama_->installEventFilter(this);
  connect(grdArama_, &QTableView::doubleClicked, this, &TfrmArama::HucreCiftTiklandi);
  // Each change of the focused row refills the product panel.
  connect(grdArama_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmArama::SatirDegisti);
}

void TfrmArama::MenuyuKur() {
  pmArama_ = new QMenu(this);
  pmArama_->setObjectName(QStringLiteral("pmArama"));
  // An entry with a shortcut is also added to the page, so its key works while the menu is closed.
  const auto girdi = [this](const QString &baslik, const QString &kisayol, auto islem) {
    auto *a = pmArama_->addAction(baslik);
    connect(a, &QAction::triggered, this, islem);
    if (!kisayol.isEmpty()) {
      a->setShortcut(QKeySequence(kisayol));
      addAction(a);
    }
    return a;
  };
  // Turns a signal pointer into a handler that emits it with the focused stock code, and does
  // nothing when no row is focused.
  const auto satirIcin = [this](void (TfrmArama::*sinyal)(const QString &)) {
    return [this, sinyal] {
      if (const QString kod = SeciliStokKodu(); !kod.isEmpty())
        emit(this->*sinyal)(kod);
    };
  };
  mnTakipListesi_ = girdi(QStringLiteral("Takip Listesine Ekle"), {}, satirIcin(&TfrmArama::takipListesineEkle));
  girdi(QStringLiteral("Alan Ayarları"), {}, [this] { AlanAyarlari(); });
  ackResim_ = girdi(QStringLiteral("Resim Göster"), QStringLiteral("Ctrl+R"), [this] { ResimGoster(); });
  mnMuadil_ = girdi(QStringLiteral("Muadillerini Göster"), QStringLiteral("Ctrl+D"), [this] { MuadilleriniGoster(); });
  // Never offered in the menu: the complementary column's double-click is the way in.
  mnTamamlayici_ = girdi(QStringLiteral("Tamamlayıcı Ürünleri Göster"), {}, [this] { TamamlayicilariGoster(); });
  mnExcel_ = girdi(QStringLiteral("Excel'e Aktar"), {}, [this] {
    // The model is prepared with HepsiniGetir before the receiver gets it.
    model_->HepsiniGetir();
    emit excelAktar(*model_);
  });
  mnCariStokHareket_ = girdi(QStringLiteral("Cari Bazda Stok Hareket"), QStringLiteral("Ctrl+W"),
                             satirIcin(&TfrmArama::cariBazdaStokHareket));
  mnStokHareket_ = girdi(QStringLiteral("Stok Hareket"), QStringLiteral("Ctrl+Q"), satirIcin(&TfrmArama::stokHareket));
  mnStokKoduKopyala_ = girdi(QStringLiteral("Stok Kodu Kopyala"), {}, [this] { StokKoduKopyala(); });
  // The copy key belongs to the grid only, so the text boxes keep their own copy.
  mnStokKoduKopyala_->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
  mnStokKoduKopyala_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  grdArama_->addAction(mnStokKoduKopyala_);
  mnTeklifEkle_ = girdi(QStringLiteral("Teklif Ekle"), {}, satirIcin(&TfrmArama::teklifEkle));

  grdArama_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grdArama_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { pmArama_->popup(grdArama_->viewport()->mapToGlobal(yer)); });
  // First visibility pass; later passes come from connectNotify, disconnectNotify and
  // KullaniciyaGoreAyarla.
  KomutlariGuncelle();
}

void TfrmArama::KomutlariGuncelle() {
  // mnTeklifEkle_ is the last entry MenuyuKur creates, so when it is set, all entries exist;
  // earlier calls do nothing.
  if (!mnTeklifEkle_)
    return;
  const auto bagli = [this](auto sinyal) { return isSignalConnected(QMetaMethod::fromSignal(sinyal)); };
  const bool plasiyer = baglam_.kullanici.plasiyer();
  mnTakipListesi_->setVisible(bagli(&TfrmArama::takipListesineEkle));
  mnTamamlayici_->setVisible(false);
  // Excel export needs both an office user and a receiver.
  mnExcel_->setVisible(baglam_.kullanici.merkezKullanicisi() && bagli(&TfrmArama::excelAktar));
  mnCariStokHareket_->setVisible(bagli(&TfrmArama::cariBazdaStokHareket));
  // All of a part's movements are the office's to see.
  mnStokHareket_->setVisible(baglam_.kullanici.merkezKullanicisi() && bagli(&TfrmArama::stokHareket));
  // Quotes are offered only to plasiyer users whose quote signal has a receiver.
  mnTeklifEkle_->setVisible(plasiyer && bagli(&TfrmArama::teklifEkle));
}

void TfrmArama::connectNotify(const QMetaMethod &sinyal) {
  QWidget::connectNotify(sinyal);
  // A new connection can be checked at once, unlike a disconnection.
  KomutlariGuncelle();
}

void TfrmArama::disconnectNotify(const QMetaMethod &sinyal) {
  QWidget::disconnectNotify(sinyal);
  // A receiver going away disconnects while Qt holds the connection lock, which
  // isSignalConnected needs as well: the commands are brought up to date afterwards.
  QMetaObject::invokeMethod(this, &TfrmArama::KomutlariGuncelle, Qt::QueuedConnection);
}

void TfrmArama::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  // Every time the page is shown, the focus goes to the quick search box.
  pnlSearchNew_->edtHizliArama()->setFocus();
}

bool TfrmArama::eventFilter(QObject *nesne, QEvent *olay) {
  if (nesne == grdArama_) {
    switch (olay->type()) {
    case QEvent::KeyPress: {
      const int tus = static_cast<QKeyEvent *>(olay)->key();
      if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
        if (const QString kod = SeciliStokKodu(); !kod.isEmpty())
          emit sepeteEkle(kod, QStringLiteral("liste"));
        // Enter is consumed even when no row is focused, so the grid never handles it itself.
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      // Find stops being the default button while the grid has the focus and becomes it again when
      // the focus leaves.
      pnlSearchNew_->btnBul()->setDefault(false);
      break;
    case QEvent::FocusOut:
      pnlSearchNew_->btnBul()->setDefault(true);
      break;
    default:
      break;
    }
  }
  return QWidget::eventFilter(nesne, olay);
}

void TfrmArama::Bul() { Ara(pnlSearchNew_->Kriterler()); }

void TfrmArama::Ara(const AramaKriterleri &kriterler) {
  // Disabled for the whole search, so that a second click cannot start a second one.
  actBul_->setEnabled(false);
  // The guard turns the action back on at every exit, thrown exceptions included.
  const auto geriAc = qScopeGuard([this] { actBul_->setEnabled(true); });
  if (!isVisible()) {
    emit aramaSayfasiIstendi();
    pnlSearchNew_->edtHizliArama()->setFocus();
  }
  // Kept while the search runs: one cut off by a lost connection is repeated with these
  // criteria, whatever the panel holds by then.
  kesilenArama_ = kriterler;
  try {
    arama_.Bul(
        kriterler, [this] { SonucuKapat(); },
        [this, &kriterler](const ResultSet &sonuc) {
          sonKriterler_ = kriterler;
          SonucuGoster(sonuc, kriterler);
        });
  } catch (const BaglantiKoptuHatasi &) {
    throw;
  } catch (...) {
    kesilenArama_.reset();
    throw;
  }
  kesilenArama_.reset();
}

void TfrmArama::KesilenAramayiTekrarla() {
  if (!kesilenArama_) {
    SonucuYenile();
    return;
  }
  // The criteria are copied out before the reset, because Ara takes a reference and itself
  // reassigns and resets kesilenArama_.
  const AramaKriterleri kriterler = *kesilenArama_;
  kesilenArama_.reset();
  Ara(kriterler);
}

void TfrmArama::SonucuYenile() {
  // Nothing happens without an open result and its criteria; SonucuKapat clears both.
  if (!model_->Acik() || !sonKriterler_)
    return;
  const int satir = grdArama_->currentIndex().row();
  // The rows the user had fetched come again, so that he stays where he was.
  SonucuGoster(
      arama_.ListeSorgusu(*sonKriterler_, 0, std::max(model_->rowCount(), int(TKatalogArama::SayfaBoyu))).open(),
      *sonKriterler_);
  // Row 0 is already current from SonucuGoster; no focus (-1) and rows past the new count are left
  // alone.
  if (satir > 0 && satir < model_->rowCount())
    grdArama_->setCurrentIndex(model_->index(satir, IlkGorunenKolon()));
}

void TfrmArama::MusteriDegisti() {
  // When vrtkontrol accepts the panel's criteria, the search runs again; otherwise the result is
  // emptied.
  if (vrtkontrol(pnlSearchNew_->Kriterler()))
    Bul();
  else
    SonucuKapat();
}

void TfrmArama::SonucuKapat() {
  pnlIskonto_->NotGoster(QString());
  pnlIskonto_->SatirGoster(nullptr);
  // Forgetting the criteria makes later SonucuYenile calls do nothing.
  sonKriterler_.reset();
  model_->Kapat();
}

void TfrmArama::SonucuGoster(const ResultSet &sonuc, const AramaKriterleri &kriterler) {
  // The fetch callback holds its own copy of the criteria, so later windows match the first even
  // after the panel changes.
  model_->Ac(
      sonuc, TKatalogArama::ToplamSatir(sonuc),
      [this, kriterler](int ilk, int adet) { return arama_.ListeSorgusu(kriterler, ilk, adet).open(); },
      TKatalogArama::SayfaBoyu);
  if (sonuc.size() > 0)
    grdArama_->setCurrentIndex(model_->index(0, IlkGorunenKolon()));
  // Focus moves only while the page is visible: to the grid when rows came back, otherwise to the
  // quick search box.
  if (!isVisible())
    return;
  if (sonuc.size() > 0)
    grdArama_->setFocus();
  else
    pnlSearchNew_->edtHizliArama()->setFocus();
}

void TfrmArama::SatirDegisti() {
  const std::optional<AramaSatiri> satir = SeciliSatir();
  pnlIskonto_->SatirGoster(satir ? &*satir : nullptr);
  // The stock note is asked from arama_ on every row change; without a row the panel is emptied.
  pnlIskonto_->NotGoster(satir ? arama_.StokNotu(satir->stokKodu) : QString());
}

void TfrmArama::Temizle() {
  pnlSearchNew_->Temizle();
  SonucuKapat();
  emit aramaSayfasiIstendi();
  pnlSearchNew_->edtHizliArama()->setFocus();
}

void TfrmArama::HizliArama() {
  emit aramaSayfasiIstendi();
  pnlSearchNew_->edtHizliArama()->setFocus();
}

void TfrmArama::MuadilAramasi(const QString &muadilKodu) {
  // Temizle first, so the hidden criterion is the only one; the guard empties it after the search,
  // even when the search throws.
  Temizle();
  pnlSearchNew_->setMuadil(muadilKodu);
  const auto bosalt = qScopeGuard([this] { pnlSearchNew_->setMuadil(QString()); });
  actBul_->trigger();
}

void TfrmArama::TamamlayiciAramasi(const QString &kodListesi) {
  Temizle();
  pnlSearchNew_->setTamamlayici(kodListesi);
  const auto bosalt = qScopeGuard([this] { pnlSearchNew_->setTamamlayici(QString()); });
  actBul_->trigger();
}

void TfrmArama::BannerAramasi(const QString &aramaText, const QString &marka) {
  // Unlike the two searches above, the panel is not emptied first, so any other criteria in it
  // take part too.
  pnlSearchNew_->edtHizliArama()->setText(aramaText);
  pnlSearchNew_->setTedarikci(marka);
  const auto bosalt = qScopeGuard([this] {
    pnlSearchNew_->edtHizliArama()->clear();
    pnlSearchNew_->setTedarikci(QString());
  });
  actBul_->trigger();
}

// Index 0 of the constructor's vertical layout puts the banner above the criteria panel.
void TfrmArama::setUstBanner(QWidget *banner) { static_cast<QVBoxLayout *>(layout())->insertWidget(0, banner); }

int TfrmArama::IlkGorunenKolon() const {
  const QHeaderView *baslik = grdArama_->horizontalHeader();
  // Walks the header in visual order and returns the first shown column, or 0 when every column is
  // hidden.
  for (int sira = 0; sira < baslik->count(); ++sira)
    if (const int kolon = baslik->logicalIndex(sira); !baslik->isSectionHidden(kolon))
      return kolon;
  return 0;
}

bool TfrmArama::SatirVar() const { return model_->Acik() && model_->rowCount() > 0; }

std::optional<AramaSatiri> TfrmArama::SeciliSatir() const {
  const QModelIndex hucre = grdArama_->currentIndex();
  if (!SatirVar() || !hucre.isValid())
    return std::nullopt;
  // Empty when there is no open result with rows or no focused cell.
  return model_->Satir(hucre.row());
}

QString TfrmArama::SeciliStokKodu() const {
  const std::optional<AramaSatiri> satir = SeciliSatir();
  return satir ? satir->stokKodu : QString();
}

void TfrmArama::HucreCiftTiklandi(const QModelIndex &hucre) {
  if (!hucre.isValid() || !model_->Acik())
    return;
  const AramaSatiri satir = model_->Satir(hucre.row());
  // The column is chosen by its catalogue name. An icon column acts only when the row has that
  // item and otherwise does nothing; all other columns add the part to the basket.
  const QString kolon = KatalogKolonlari().at(hucre.column()).ad;
  if (kolon == QLatin1String("grdAramaViewResim")) {
    if (satir.resimVar)
      TfrmResim::Goster(baglam_.db, satir.stokKodu, satir.stokAdi, this);
  } else if (kolon == QLatin1String("grdAramaViewmuadil")) {
    if (satir.muadilVar)
      MuadilAramasi(satir.muadilKod);
  } else if (kolon == QLatin1String("grdAramaViewtamamlayici")) {
    if (satir.tamamlayiciVar)
      TamamlayiciPenceresi(satir.stokKodu);
  } else {
    emit sepeteEkle(satir.stokKodu, QStringLiteral("liste"));
  }
}

void TfrmArama::ResimGoster() {
  const std::optional<AramaSatiri> satir = SeciliSatir();
  if (satir && satir->resimVar)
    TfrmResim::Goster(baglam_.db, satir->stokKodu, satir->stokAdi, this);
}

void TfrmArama::MuadilleriniGoster() {
  const std::optional<AramaSatiri> satir = SeciliSatir();
  if (satir && satir->muadilVar)
    MuadilAramasi(satir->muadilKod);
}

void TfrmArama::TamamlayicilariGoster() {
  const std::optional<AramaSatiri> satir = SeciliSatir();
  if (satir && satir->tamamlayiciVar)
    TamamlayiciPenceresi(satir->stokKodu);
}

void TfrmArama::TamamlayiciPenceresi(const QString &stokKodu) {
  // Modal; a code list chosen in the window runs as a complementary search on this page.
  TfrmTamamlayiciUrun pencere(baglam_.db, stokKodu, [this](const QString &liste) { TamamlayiciAramasi(liste); }, this);
  pencere.exec();
}

void TfrmArama::StokKoduKopyala() {
  if (const std::optional<AramaSatiri> satir = SeciliSatir())
    QGuiApplication::clipboard()->setText(satir->stokKodu);
}

void TfrmArama::lblTedarikciClick() {
  TfrmTedarikci pencere(KriterListeleri::TumTedarikciler(baglam_.db), this);
  if (pencere.exec() == QDialog::Accepted)
    pnlSearchNew_->setTedarikci(pencere.Secilen());
  // A brand already in the box is searched even when the view was cancelled.
  if (!pnlSearchNew_->Tedarikci().isEmpty())
    actBul_->trigger();
}

void TfrmArama::AlanAyarlari() {
  // Prices follow the multiplier of the settings, so a shown result is read again with them.
  TfrmKolonAyar pencere(
      baglam_.db, baglam_.kullanici, baglam_.ayarlar,
      [this] {
        // The column settings are applied before the refresh, so the reread rows land in the new
        // layout.
        GetGridValues();
        SonucuYenile();
      },
      this);
  pencere.exec();
}

void TfrmArama::BasliklariAyarla() {
  const TProperties &p = baglam_.ayarlar;
  model_->setBaslik(Kolon("grdAramaViewStokDurumu"), p.StokDurumCaption);
  model_->setBaslik(Kolon("grdAramaViewStokDurumu1"), p.StokDurumCaption1);
  model_->setBaslik(Kolon("grdAramaViewStokDurumu2"), p.StokDurumCaption2);
  // The six captions go, in order, to columns grdAramaViewIsk1 to grdAramaViewIsk6 and to the
  // panel's six labels.
  const QStringList iskontolar{p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6};
  for (int i = 0; i < iskontolar.size(); ++i)
    model_->setBaslik(KatalogKolonSirasi(QStringLiteral("grdAramaViewIsk%1").arg(i + 1)), iskontolar.at(i));
  pnlIskonto_->IskontoBasliklari(iskontolar);
}

void TfrmArama::setGridRenkleri(const GridRenkleri &renkler) {
  model_->setRenkler(renkler);
  QPalette palet = grdArama_->palette();
  // Both colour groups are set, so the selection keeps its colours when the grid loses the focus.
  for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive}) {
    palet.setColor(grup, QPalette::Highlight, renkler.secili);
    palet.setColor(grup, QPalette::HighlightedText, renkler.seciliYazi);
  }
  grdArama_->setPalette(palet);
}

void TfrmArama::KriterleriYukle() {
  pnlSearchNew_->actTedarikciLoad();
  pnlSearchNew_->actMarkaLoad();
  pnlSearchNew_->actAnaKategoriLoad();
}

void TfrmArama::GetGridValues() {
  const TKolonAyarlari ayarlar = GridDegerleriOku(baglam_.db, baglam_.kullanici);
  model_->setBaslik(Kolon("grdAramaViewSizinFiat"), ayarlar.kl_baslik);
  // Only columns named in the visibility map change; the others keep their state.
  const QHash<QString, bool> gorunur = KolonGorunurlukleri(ayarlar, baglam_.ayarlar.StokDurum);
  const auto &kolonlar = KatalogKolonlari();
  for (int i = 0; i < kolonlar.size(); ++i)
    if (const auto bulunan = gorunur.constFind(kolonlar.at(i).ad); bulunan != gorunur.cend())
      grdArama_->setColumnHidden(i, !*bulunan);
  // Panel controls whose object names match column keys follow the same switches.
  for (QWidget *denetim : pnlIskonto_->findChildren<QWidget *>())
    if (const auto bulunan = gorunur.constFind(denetim->objectName()); bulunan != gorunur.cend())
      denetim->setVisible(*bulunan);
  KolonlariSigdir(grdArama_);
  emit kolonAyarlariUygulandi(ayarlar);
}

void TfrmArama::KullaniciyaGoreAyarla() {
  const bool plasiyer = baglam_.kullanici.plasiyer();
  // The VAT column and the F12 panel are for plasiyer users only.
  grdArama_->setColumnHidden(Kolon("grdAramaViewKDV"), !plasiyer);
  KolonlariSigdir(grdArama_);
  ackIskonto_->setEnabled(plasiyer);
  KomutlariGuncelle();
}

void TfrmArama::setIskontoPaneliGorunur(bool gorunur) { pnlIskonto_->setVisible(gorunur); }

QByteArray TfrmArama::GridDurumu() const { return grdArama_->horizontalHeader()->saveState(); }

void TfrmArama::GridDurumuYukle(const QByteArray &durum) {
  // Which columns show is the column settings' business, not the stored preferences'.
  QVector<bool> gizli;
  // restoreState would also bring back the stored hidden flags, so the current flags are saved
  // first and put back afterwards.
  for (int i = 0; i < model_->columnCount(); ++i)
    gizli.append(grdArama_->isColumnHidden(i));
  grdArama_->horizontalHeader()->restoreState(durum);
  for (int i = 0; i < gizli.size(); ++i)
    grdArama_->setColumnHidden(i, gizli.at(i));
}
