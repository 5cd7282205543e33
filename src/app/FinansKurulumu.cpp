/*
 * Builds the finance page and its additions inside the main window. FinansSayfasiniKur must run
 * before FinansEkleriniKur, which takes the BA/BS and bank models from finansSayfasi_ and calls
 * its bank reading. FinansEkleriniKur creates btnSanalPos_, which FinansDugmeleriniAyarla then
 * shows or hides from the SanalPos setting. SanalPosAc switches to the finance page's virtual-POS
 * tab, and only after login.
 */
#include "app/TfrmListeMain.h"

#include "app/TIslemlerSayfasi.h"
#include "finance/TFrmVade.h"
#include "finance/TfrmBABS.h"
#include "finance/TfrmBolgeYaslandirma.h"
#include "finance/TfrmFinans.h"
#include "reports/RaporYazici.h"
#include "ui/TListeModeli.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

void TfrmListeMain::FinansSayfasiniKur() {
  // Besides the company database, user, settings, session flags and dialogs, the page gets a
  // callback returning the customer-name label's text and one that previews a report; the last
  // member is left empty.
  finansSayfasi_ = new TfrmFinans(FinansSayfasiBaglami{veri_->dbSirket,
                                                       kullanici_,
                                                       *ayarlar_,
                                                       bayraklar_,
                                                       *dialogs_,
                                                       [this] { return lblMusteriAdi_->text(); },
                                                       [this](const Rapor &rapor) { RaporYazici::onizle(rapor, this); },
                                                       {}},
                                  sayfalar_);
  finansSayfasi_->setBekleme(preloader_);
  sayfalar_->addWidget(finansSayfasi_);
  // btnFinans_ is the page button's toolbar action, which SanalPosAc uses to check the button.
  btnFinans_ = sayfaDugmesi(QStringLiteral("Finans"), finansSayfasi_);
  connect(finansSayfasi_, &TfrmFinans::excelAktar, this, &TfrmListeMain::exceleAktar);
}

// What the finance work adds elsewhere: the salesmen's region aging, the sales-support
// BA/BS list and bank accounts, and the toolbar's POS and due-date buttons.
void TfrmListeMain::FinansEkleriniKur() {
  // The callbacks and the last member are left empty for the lists added here.
  const FinansSayfasiBaglami baglam{veri_->dbSirket, kullanici_, *ayarlar_, bayraklar_, *dialogs_, {}, {}, {}};
  // The region aging is added only when a tab widget named tabPlasiyer exists.
  if (auto *plasiyer = sayfalar_->findChild<QTabWidget *>(QStringLiteral("tabPlasiyer"))) {
    auto *bolge = new TfrmBolgeYaslandirma(baglam, plasiyer);
    plasiyer->addTab(bolge, bolge->windowTitle());
    connect(bolge, &TfrmBolgeYaslandirma::excelAktar, this, &TfrmListeMain::exceleAktar);
  }
  auto *babs = new TfrmBABS(veri_->dbSirket, finansSayfasi_->babsModeli(), satisDestekSayfasi_);
  satisDestekSayfasi_->addTab(babs, babs->windowTitle());
  connect(babs, &TfrmBABS::excelAktar, this, &TfrmListeMain::exceleAktar);
  // The bank accounts stand under the buttons of "İşlemler" and are read whenever it
  // comes up.
  IslemlerSekmesi()->altaEkle(QStringLiteral("Banka Hesapları"),
                              ListeGridi(finansSayfasi_->bankaModeli(), QStringLiteral("grdIslemlerBanka"), nullptr));
  // The bank accounts are read only after login, and only when the tab named tabIslemler becomes
  // current.
  connect(satisDestekSayfasi_, &QTabWidget::currentChanged, this, [this](int sira) {
    const QWidget *sekme = satisDestekSayfasi_->widget(sira);
    if (bayraklar_.girisYapildi && sekme && sekme->objectName() == QLatin1String("tabIslemler"))
      finansSayfasi_->BankaBilgileriGetir();
  });

  btnSanalPos_ = new QToolButton(tbAraclar_);
  btnSanalPos_->setObjectName(QStringLiteral("btnSanalPos"));
  btnSanalPos_->setText(QStringLiteral("Sanal Pos"));
  btnSanalPos_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  btnSanalPos_->setAutoRaise(true);
  connect(btnSanalPos_, &QToolButton::clicked, this, &TfrmListeMain::SanalPosAc);
  // The button starts hidden; FinansDugmeleriniAyarla shows it when the SanalPos setting is on.
  tbAraclar_->addWidget(btnSanalPos_)->setVisible(false);

  auto *vade = new QToolButton(tbAraclar_);
  vade->setObjectName(QStringLiteral("btnOrtalamaVade"));
  vade->setToolTip(QStringLiteral("Ortalama Vade Hesabı"));
  vade->setIcon(QIcon(QStringLiteral(":/app/arac_vade.svg")));
  vade->setAutoRaise(true);
  // The due-date dialog is modal and lives only while exec runs.
  connect(vade, &QToolButton::clicked, this, [this] { TFrmVade(this).exec(); });
  tbAraclar_->addWidget(vade);
}

void TfrmListeMain::FinansDugmeleriniAyarla() {
  // A widget on a toolbar is shown and hidden through its action.
  for (QAction *a : tbAraclar_->actions())
    if (tbAraclar_->widgetForAction(a) == btnSanalPos_)
      a->setVisible(ayarlar_->SanalPos);
}

void TfrmListeMain::SanalPosAc() {
  if (!bayraklar_.girisYapildi)
    return;
  // Checking the finance button keeps the toolbar in step with the page that is switched to next.
  qobject_cast<QToolButton *>(tbSayfalar_->widgetForAction(btnFinans_))->setChecked(true);
  sayfalar_->setCurrentWidget(finansSayfasi_);
  finansSayfasi_->setCurrentWidget(finansSayfasi_->tabSanalPos());
}
