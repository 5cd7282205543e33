/*
 * Lays out the main window for the modules: two fixed tool bars, a stack of pages switched by
 * checkable buttons, three tabbed section pages shown by the user's kind, and a shared İşlemler
 * tab. A "sira" property on toolbar actions and tabs keeps both ordered by place number, whatever
 * the order of registration. Refresh callbacks are kept per page or tab, and hooks per event, run
 * in registration order when olay is called.
 */
#include "app/SayfaYerlesimi.h"

#include "app/TIslemlerSayfasi.h"
#include "app/UygulamaBaglami.h"
#include "session/TProgramUser.h"
#include "ui/AracSatiri.h"

#include <QMainWindow>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const SiraOzelligi = "sira";

// The action or tab a new one with this place goes before: the first of a later place.
QAction *sonrakiEylem(const QToolBar &cubuk, int sira) {
  // Returns the first action whose place is strictly greater, so equal places keep registration
  // order. With places 10, 20, 50, a new 40 goes before 50; null appends at the end. Actions
  // without the property read as 0.
  for (QAction *a : cubuk.actions())
    if (a->property(SiraOzelligi).toInt() > sira)
      return a;
  return nullptr;
}

QAction *yerlestir(QToolBar &cubuk, QWidget *dugme, int sira) {
  QAction *eylem = cubuk.insertWidget(sonrakiEylem(cubuk, sira), dugme);
  eylem->setProperty(SiraOzelligi, sira);
  return eylem;
}

QToolBar *aracCubugu(QMainWindow &pencere, const QString &baslik, const QString &ad) {
  QToolBar *cubuk = pencere.addToolBar(baslik);
  cubuk->setObjectName(ad);
  cubuk->setMovable(false);
  return cubuk;
}
} // namespace

SayfaYerlesimi::SayfaYerlesimi(QMainWindow &pencere, QVBoxLayout &merkez, UygulamaBaglami &baglam)
    : QObject(&pencere), pencere_(pencere), merkez_(merkez), baglam_(baglam) {
  // Both bars are made before AracSatiriniSigdir is given them. The stack goes into the central
  // layout with stretch 1 so it takes the spare height, and the sections need it to exist.
  tbSayfalar_ = aracCubugu(pencere_, QStringLiteral("Sayfalar"), QStringLiteral("tbSayfalar"));
  tbAraclar_ = aracCubugu(pencere_, QStringLiteral("Araçlar"), QStringLiteral("tbAraclar"));
  AracSatiriniSigdir(pencere_, *tbSayfalar_, *tbAraclar_);
  // The pages have no visible tabs: the page bar's buttons switch them. Each page's own
  // tabs belong to the module that fills it.
  sayfalar_ = new QStackedWidget(merkez_.parentWidget());
  sayfalar_->setObjectName(QStringLiteral("pgcAna"));
  merkez_.addWidget(sayfalar_, 1);
  bolumleriKur();
}

// The tabbed pages the modules fill: "Stok" and "Plasiyer" for salesmen, "Satış Destek"
// for the office.
void SayfaYerlesimi::bolumleriKur() {
  struct Tanim {
    Bolum bolum;
    const char *ad;
    QString baslik;
    int sira;
  };
  for (const Tanim &t : {Tanim{Bolum::Stok, "tabStok", QStringLiteral("Stok"), 50},
                         Tanim{Bolum::Plasiyer, "tabPlasiyer", QStringLiteral("Plasiyer"), 60},
                         Tanim{Bolum::SatisDestek, "tabSatisDestek", QStringLiteral("Satış Destek"), 70}}) {
    auto *sekmeli = new QTabWidget(sayfalar_);
    sekmeli->setObjectName(QLatin1String(t.ad));
    bolumler_.insert(t.bolum, sekmeli);
    // Which of these a user sees follows his kind, once the server settings are read.
    QAction *dugme = sayfaEkle({t.baslik, sekmeli, t.sira, {}, {}});
    // Hidden until AyarlarOkundu; then SatisDestek follows merkezKullanicisi and the other two
    // follow plasiyer.
    dugme->setVisible(false);
    const Bolum bolum = t.bolum;
    olayaBaglan(Olay::AyarlarOkundu, [this, dugme, bolum] {
      const TProgramUser &k = baglam_.kullanici();
      dugme->setVisible(bolum == Bolum::SatisDestek ? k.merkezKullanicisi() : k.plasiyer());
    });
  }
}

ProgramNesneleri &SayfaYerlesimi::nesneler() { return baglam_.nesneler(); }

QWidget *SayfaYerlesimi::pencere() { return &pencere_; }

QAction *SayfaYerlesimi::sayfaEkle(const SayfaTanimi &tanim) {
  // Every page joins the stack; only one with a title gets a button, otherwise nullptr is
  // returned.
  sayfalar_->addWidget(tanim.sayfa);
  if (tanim.yenile)
    yenileyiciler_.insert(tanim.sayfa, tanim.yenile);
  if (tanim.baslik.isEmpty())
    return nullptr;
  auto *dugme = new QToolButton(tbSayfalar_);
  dugme->setText(tanim.baslik);
  dugme->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Checkable and auto-exclusive, so checking one page button unchecks the others on the bar.
  dugme->setCheckable(true);
  dugme->setAutoExclusive(true);
  QWidget *sayfa = tanim.sayfa;
  connect(dugme, &QToolButton::clicked, this,
          [this, sayfa, acilinca = tanim.acilinca, gosterilecek = tanim.gosterilecek] {
            // Before login a click does nothing. When gosterilecek is set, it chooses the widget
            // to show instead of the page.
            if (!baglam_.bayraklar().girisYapildi)
              return;
            sayfalar_->setCurrentWidget(gosterilecek ? gosterilecek() : sayfa);
            if (acilinca)
              acilinca();
          });
  dugmeler_.insert(sayfa, dugme);
  // A widget on a toolbar is shown and hidden through its action.
  return yerlestir(*tbSayfalar_, dugme, tanim.sira);
}

QWidget *SayfaYerlesimi::sayfaEylemiEkle(QAction *eylem, int sira) {
  eylem->setProperty(SiraOzelligi, sira);
  // Takes a ready action at its place and returns the widget the bar made for it.
  tbSayfalar_->insertAction(sonrakiEylem(*tbSayfalar_, sira), eylem);
  return tbSayfalar_->widgetForAction(eylem);
}

QAction *SayfaYerlesimi::aracEkle(QToolButton *dugme, int sira) { return yerlestir(*tbAraclar_, dugme, sira); }

QTabWidget *SayfaYerlesimi::bolum(Bolum bolum) { return bolumler_.value(bolum); }

void SayfaYerlesimi::sekmeEkle(Bolum bolum, int sira, QWidget *sekme, const QString &baslik,
                               const std::function<void()> &yenile) {
  // bolum must be one of the three sections made in bolumleriKur.
  QTabWidget *sekmeli = bolumler_.value(bolum);
  // Registering a tab again moves it rather than doubling it.
  if (const int eski = sekmeli->indexOf(sekme); eski >= 0)
    sekmeli->removeTab(eski);
  int yer = 0;
  // The tab goes after every tab of the same or lower place: with places 10, 30, 30, a new 30
  // lands at index 3.
  while (yer < sekmeli->count() && sekmeli->widget(yer)->property(SiraOzelligi).toInt() <= sira)
    ++yer;
  sekme->setProperty(SiraOzelligi, sira);
  sekmeli->insertTab(yer, sekme, baslik);
  // The first tab is the one a tabbed page opens with, whichever was registered first.
  sekmeli->setCurrentIndex(0);
  if (yenile)
    yenileyiciler_.insert(sekme, yenile);
}

// "İşlemler" on the sales-support page holds the office's windows of several modules:
// whichever comes first makes it.
TIslemlerSayfasi *SayfaYerlesimi::islemlerSekmesi() {
  QTabWidget *destek = bolumler_.value(Bolum::SatisDestek);
  // Looked up by type and the object name tabIslemler under the sales-support page; when absent,
  // it is made at place 30.
  if (auto *islemler = destek->findChild<TIslemlerSayfasi *>(QStringLiteral("tabIslemler")))
    return islemler;
  auto *islemler = new TIslemlerSayfasi(destek);
  sekmeEkle(Bolum::SatisDestek, 30, islemler, QStringLiteral("İşlemler"), {});
  return islemler;
}

QPushButton *SayfaYerlesimi::islemEkle(const QString &grup, const QString &baslik, const QString &aciklama,
                                       const QString &ad) {
  return islemlerSekmesi()->islemEkle(grup, baslik, aciklama, ad);
}

void SayfaYerlesimi::islemlerAltinaEkle(const QString &baslik, QWidget *icerik) {
  islemlerSekmesi()->altaEkle(baslik, icerik);
}

void SayfaYerlesimi::sayfayaGit(QWidget *sayfa) {
  QWidget *ana = sayfa;
  // A page that is a tab of a section selects that tab, and then the section itself is shown.
  for (QTabWidget *sekmeli : std::as_const(bolumler_))
    if (sekmeli->indexOf(sayfa) >= 0) {
      sekmeli->setCurrentWidget(sayfa);
      ana = sekmeli;
    }
  // setChecked does not emit clicked, so the page's acilinca callback is not run here.
  if (auto *dugme = qobject_cast<QToolButton *>(dugmeler_.value(ana)))
    dugme->setChecked(true);
  sayfalar_->setCurrentWidget(ana);
}

QWidget *SayfaYerlesimi::gorunenSayfa() { return sayfalar_->currentWidget(); }

void SayfaYerlesimi::gorunenSayfayiYenile() {
  QWidget *sayfa = sayfalar_->currentWidget();
  // For a section, the refresher looked up is its current tab's; a page without one is left as it
  // is.
  for (QTabWidget *sekmeli : std::as_const(bolumler_))
    if (sayfa == sekmeli)
      sayfa = sekmeli->currentWidget();
  if (const auto yenile = yenileyiciler_.value(sayfa))
    yenile();
}

QTimer *SayfaYerlesimi::zamanlayici(const QString &ad, int aralik) { return baglam_.zamanlayici(ad, aralik); }

void SayfaYerlesimi::olayaBaglan(Olay olay, std::function<void()> islem) { olaylar_[olay].push_back(std::move(islem)); }

void SayfaYerlesimi::olay(Olay olay) {
  // An event that no module hooked does nothing.
  for (const auto &islem : olaylar_.value(olay))
    islem();
}

// The message clears itself after 10000 ms, ten seconds.
void SayfaYerlesimi::durumMesaji(const QString &metin) { pencere_.statusBar()->showMessage(metin, 10000); }

void SayfaYerlesimi::durumAlaniEkle(QWidget *alan) { pencere_.statusBar()->addPermanentWidget(alan); }

void SayfaYerlesimi::kisayolEkle(QAction *eylem) { pencere_.addAction(eylem); }

// Strips go below the stack, each after those added before.
void SayfaYerlesimi::altaEkle(QWidget *serit) { merkez_.addWidget(serit); }
