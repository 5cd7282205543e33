/*
 * Builds the "Sipariş Onay" tab. It has a row of buttons, three switches that start on, and a grid
 * over SiparisOnayModeli whose first column, the lock reason, is hidden. Yenile reads the list
 * through SiparisOnay::ListeyiOku, using a Durum made from the switches and from where the page
 * sits in its tab widget. It keeps the focused order in focus across readings and emits bildirim
 * when the reading asks for a sound or a message. Opening, locking and the error menu all start
 * from odakliSatir, and each calls Yenile after a change so the list shows it.
 */
#include "orders/TfrmSiparisOnay.h"

#include "orders/TfrmHataAciklama.h"
#include "orders/TfrmSiparisKilit.h"
#include "session/TProgramUser.h"
#include "ui/SvgSimge.h"
#include "ui/TListeModeli.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The list's model: the codes of the shipment type and of the order state read as words,
// the lock as a picture with the lock reason as its hint.
class SiparisOnayModeli : public TListeModeli {
public:
  using TListeModeli::TListeModeli;

  // An invalid index or a model with no rows is left entirely to the base. Otherwise the column's
  // field decides which cells are rewritten, and every other case also falls back to the base.
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override {
    if (!index.isValid() || !SatirVar())
      return TListeModeli::data(index, role);
    const QString &alan = Kolonlar().at(index.column()).alan;
    const Row satir = Satir(index.row());
    if (alan == QLatin1String("kilitli")) {
      switch (role) {
      case Qt::DisplayRole:
        return {};
      case Qt::DecorationRole:
        // Only the value "E" draws the 16-pixel lock picture; any other value leaves the cell
        // empty.
        if (satir.text(alan) == QLatin1String("E"))
          return SvgSimge(QStringLiteral(":/orders/kilit.svg"), 16);
        return {};
      case Qt::ToolTipRole:
        return SiparisOnay::kilitIpucu(SiparisOnay::oku(satir));
      case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
      default:
        return TListeModeli::data(index, role);
      }
    }
    // Only the display text is replaced. Other roles, such as sorting or export through the base,
    // still see the raw code.
    if (role == Qt::DisplayRole && alan == QLatin1String("SEVKTIPI"))
      return sevkTipi(satir.text(alan));
    if (role == Qt::DisplayRole && alan == QLatin1String("ONAYLANMIS"))
      return islemDurumu(satir.text(alan));
    return TListeModeli::data(index, role);
  }

private:
  // An unknown code is shown as it stands, for example "X" stays "X".
  static QString sevkTipi(const QString &kod) {
    if (kod == QLatin1String("N"))
      return QStringLiteral("NORMAL SEVK");
    if (kod == QLatin1String("A"))
      return QStringLiteral("ACİL SEVK");
    return kod;
  }
  // For example, "H" shows as "Beklemede" and "E" as "Aktarildi". Other codes pass through
  // unchanged.
  static QString islemDurumu(const QString &kod) {
    if (kod == QLatin1String("H"))
      return QStringLiteral("Beklemede");
    if (kod == QLatin1String("E"))
      return QStringLiteral("Aktarildi");
    if (kod == QLatin1String("X"))
      return QStringLiteral("Hata Aktarılamadı");
    return kod;
  }
};

// Each entry holds the grid column's name, the field it reads, the header, the format and the
// width. The first entry, the lock reason, is hidden by the constructor.
QVector<ListeKolonu> SiparisOnayKolonlari() {
  using B = HucreBicimi;
  return {
      {QStringLiteral("grdSebep"), QStringLiteral("KILIT_SEBEP"), QStringLiteral("Sebep"), B::Metin, 120},
      {QStringLiteral("grdSiparisNo"), QStringLiteral("siparis_no"), QStringLiteral("Sipariş No"), B::Metin, 70},
      {QStringLiteral("grdTarih"), QStringLiteral("tarih"), QStringLiteral("Sipariş Tarihi"), B::Tarih, 90},
      {QStringLiteral("grdSevkTipi"), QStringLiteral("SEVKTIPI"), QStringLiteral("Sevk Tipi"), B::Metin, 100},
      {QStringLiteral("grdSevkFirma"), QStringLiteral("SEVKFIRMA"), QStringLiteral("Sevk Firma"), B::Metin, 120},
      {QStringLiteral("grdKilit"), QStringLiteral("kilitli"), QStringLiteral("Kilit"), B::Metin, 40},
      {QStringLiteral("grdCariKodu"), QStringLiteral("cari_kodu"), QStringLiteral("Cari Kodu"), B::Metin, 80},
      {QStringLiteral("grdMuhasebeOnay"), QStringLiteral("muhasebe_onay"), QStringLiteral("Muhasebe Onay"),
       B::EvetHayir, 100},
      {QStringLiteral("grdCariIsim"), QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), B::Metin, 240},
      {QStringLiteral("grdTutar"), QStringLiteral("genel_toplam"), QStringLiteral("Tutar"), B::Tutar, 100},
      {QStringLiteral("grdSiparisNot"), QStringLiteral("siparis_not"), QStringLiteral("Siparis Not"), B::Metin, 240},
      {QStringLiteral("grdIslemDurumu"), QStringLiteral("ONAYLANMIS"), QStringLiteral("İşlem Durumu"), B::Metin, 140},
  };
}

// Makes a check box that starts checked, with the given object name.
QCheckBox *acikAnahtar(const QString &baslik, const QString &ad, QWidget *ebeveyn) {
  auto *kutu = new QCheckBox(baslik, ebeveyn);
  kutu->setObjectName(ad);
  kutu->setChecked(true);
  return kutu;
}

QPushButton *dugme(const QString &baslik, const QString &ad, QWidget *ebeveyn) {
  auto *d = new QPushButton(baslik, ebeveyn);
  d->setObjectName(ad);
  return d;
}

} // namespace

TfrmSiparisOnay::TfrmSiparisOnay(SiparisOnaySayfasiBaglami baglam, QWidget *parent)
    : QWidget(parent), baglam_(std::move(baglam)) {
  setObjectName(QStringLiteral("tabSiparisOnay"));
  setWindowTitle(QStringLiteral("Sipariş Onay"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(4, 4, 4, 4);

  auto *ust = new QHBoxLayout;
  QPushButton *btnYenile = dugme(QStringLiteral("Yenile"), QStringLiteral("btnYenile"), this);
  QPushButton *btnSiparisAc = dugme(QStringLiteral("Sipariş Aç"), QStringLiteral("btnSiparisAc"), this);
  QPushButton *btnKilitle = dugme(QStringLiteral("Kilitle / Aç"), QStringLiteral("btnKilitle"), this);
  chkSes_ = acikAnahtar(QStringLiteral("Ses"), QStringLiteral("chkSes"), this);
  chkMesaj_ = acikAnahtar(QStringLiteral("Mesaj"), QStringLiteral("chkMesaj"), this);
  chkKilitliler_ = acikAnahtar(QStringLiteral("Kilitliler Gelmesin"), QStringLiteral("chkKilitliler"), this);
  for (QWidget *w :
       std::initializer_list<QWidget *>{btnYenile, btnSiparisAc, btnKilitle, chkSes_, chkMesaj_, chkKilitliler_})
    ust->addWidget(w);
  ust->addStretch(1);
  duzen->addLayout(ust);

  model_ = new SiparisOnayModeli(SiparisOnayKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdSiparisOnay"), this);
  // Hides column 0, the "Sebep" column, so the reason shows only through the lock cell's hint.
  grid_->setColumnHidden(0, true);
  duzen->addWidget(grid_, 1);

  connect(btnYenile, &QPushButton::clicked, this, &TfrmSiparisOnay::Yenile);
  // The list shows at once what the switch now asks for, not at the next minutely reading.
  connect(chkKilitliler_, &QCheckBox::toggled, this, &TfrmSiparisOnay::Yenile);
  connect(btnSiparisAc, &QPushButton::clicked, this, &TfrmSiparisOnay::btnSiparisAcClick);
  connect(btnKilitle, &QPushButton::clicked, this, &TfrmSiparisOnay::btnKilitleClick);
  // A double-click does the same as "Sipariş Aç", on the current row.
  connect(grid_, &QTableView::doubleClicked, this, &TfrmSiparisOnay::btnSiparisAcClick);

  auto *menu = new QMenu(this);
  QAction *hataGoster = menu->addAction(QStringLiteral("Hata  Göster"));
  hataGoster->setObjectName(QStringLiteral("mnHataGoster"));
  connect(hataGoster, &QAction::triggered, this, &TfrmSiparisOnay::HataGoster);
  // The context menu holds only "Hata  Göster" and opens at the clicked point, mapped from the
  // viewport to the screen.
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint &yer) { menu->popup(grid_->viewport()->mapToGlobal(yer)); });
}

void TfrmSiparisOnay::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  // A window coming back from the task bar is no new look at the list.
  if (!olay->spontaneous())
    Yenile();
}

// The three switches are copied as they are. The walk goes up the parent widgets to the nearest
// QTabWidget. If none is found, both page flags keep Durum's own defaults. The page counts as
// looked at when that tab widget is visible and this page is its current tab.
SiparisOnay::Durum TfrmSiparisOnay::durum() const {
  SiparisOnay::Durum d;
  d.ses = chkSes_->isChecked();
  d.mesaj = chkMesaj_->isChecked();
  d.kilitlilerGelmesin = chkKilitliler_->isChecked();
  // The page is a tab of the sales-support page, which is one of the main window's pages.
  QWidget *ata = parentWidget();
  while (ata && !qobject_cast<QTabWidget *>(ata))
    ata = ata->parentWidget();
  if (auto *sayfa = qobject_cast<QTabWidget *>(ata)) {
    d.satisDestekSayfasinda = sayfa->isVisible();
    d.siparisOnaySekmesinde = sayfa->currentWidget() == this;
  }
  d.programAktif = baglam_.programAktif();
  return d;
}

// When the reading gives no list, the grid and the focus stay as they were and no alert is sent.
void TfrmSiparisOnay::Yenile() {
  const SiparisOnay::Okuma okuma = SiparisOnay::ListeyiOku(baglam_.db, durum());
  if (!okuma.liste)
    return;
  // The minutely reading must not take the user off the order he is on, even when
  // orders before it have gone meanwhile.
  const std::optional<BekleyenSiparis> onceki = grid_->currentIndex().isValid() ? odakliSatir() : std::nullopt;
  // A missing current cell has column -1; qMax turns that into 0, so the restored focus starts at
  // the first column.
  const int kolon = qMax(0, grid_->currentIndex().column());
  model_->Ac(*okuma.liste);
  // The previous order is found by its order number, not by its row. If it has gone, no row is
  // chosen here.
  if (onceki)
    for (int i = 0; i < model_->rowCount(); ++i)
      if (SiparisOnay::oku(model_->Satir(i)).siparisNo == onceki->siparisNo) {
        grid_->setCurrentIndex(model_->index(i, kolon));
        break;
      }
  // The alert is sent only when the reading asks for a sound or a message.
  if (okuma.bildirim.sesCal || okuma.bildirim.mesajGoster)
    emit bildirim(okuma.bildirim);
}

// When the grid has no current cell, the first row is used, so the buttons still act on a row
// while rows exist.
std::optional<BekleyenSiparis> TfrmSiparisOnay::odakliSatir() const {
  if (!model_->SatirVar())
    return std::nullopt;
  const QModelIndex odak = grid_->currentIndex();
  return SiparisOnay::oku(model_->Satir(odak.isValid() ? odak.row() : 0));
}

// siparisAcilabilir may stop the opening and uses dialogs for any message. The order window opens
// through the context's callback, and the list is read again once that returns.
void TfrmSiparisOnay::btnSiparisAcClick() {
  const std::optional<BekleyenSiparis> satir = odakliSatir();
  if (!satir)
    return;
  if (!SiparisOnay::siparisAcilabilir(*satir, baglam_.dialogs))
    return;
  baglam_.siparisAc(satir->siparisNo);
  Yenile();
}

// The dialog gets the row's lock state, order number, password and reason, plus the user code. The
// list is read again only when the dialog is accepted, which means the order changed.
void TfrmSiparisOnay::btnKilitleClick() {
  const std::optional<BekleyenSiparis> satir = odakliSatir();
  if (!satir)
    return;
  TfrmSiparisKilit kilit(baglam_.db, baglam_.dialogs,
                         SiparisKilit::Kilit{satir->kilitli, satir->siparisNo, satir->kilitSifre, satir->kilitAciklama},
                         baglam_.kullanici.KullaniciKodu, this);
  if (kilit.exec() == QDialog::Accepted)
    Yenile();
}

// The error dialog opens only for a row that hataGosterilebilir allows. Accepting it asks
// SiparisOnay::tekrarDene to retry the order; cancelling changes nothing.
void TfrmSiparisOnay::HataGoster() {
  const std::optional<BekleyenSiparis> satir = odakliSatir();
  if (!satir || !SiparisOnay::hataGosterilebilir(*satir))
    return;
  TfrmHataAciklama hata(satir->hataAciklamasi, this);
  if (hata.exec() != QDialog::Accepted)
    return;
  SiparisOnay::tekrarDene(baglam_.db, satir->siparisNo);
  // The order is shown waiting again at once.
  Yenile();
}
