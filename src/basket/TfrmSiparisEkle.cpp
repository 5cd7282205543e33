/*
 * Lets the user add a part to the basket, or change a line already in it, in a dialog without a
 * title bar. Code, prices and stock state are taken from the TStok when the dialog is built. The
 * rest is filled on first show, after islem_.SepetKontrol. The cash discount and its price appear
 * only when islem_ allows them, and each is recomputed from the other when either loses focus.
 * Accepting goes through done, which asks islem_.Onayla and keeps the dialog open, with focus on
 * the faulty field, until the entry passes. Dragging the background moves the window; clicking the
 * thumbnail opens the picture viewer.
 */
#include "basket/TfrmSiparisEkle.h"

#include "basket/SepetBicimleri.h"
#include "basket/SepeteEkleme.h"
#include "catalogue/StokDurumu.h"
#include "catalogue/TStok.h"
#include "catalogue/TfrmResim.h"
#include "catalogue/UrunResimleri.h"
#include "core/Hatalar.h"
#include "ui/PencereOrtala.h"
#include "ui/SvgSimge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Thumbnail side in pixels: the placeholder icon is drawn at 54 and a real picture is fitted into
// 60 by 60, leaving room for the frame.
constexpr int ResimBoyu = 62;
const QString KirmiziKutu = QStringLiteral("background-color: red; color: white;");

// Display-only box: read-only and skipped by Tab, so keyboard focus moves only between the fields
// the user may change.
QLineEdit *saltOkunur(QWidget *ust, const char *ad) {
  auto *kutu = new QLineEdit(ust);
  kutu->setObjectName(QLatin1String(ad));
  kutu->setReadOnly(true);
  kutu->setFocusPolicy(Qt::NoFocus);
  return kutu;
}
} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, TStok &stok,
                                 QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), db_(db), stok_(stok),
      islem_(db, kullanici, dialogs, stok) {
  setObjectName(QStringLiteral("frmSiparisEkle"));
  setWindowTitle(QStringLiteral("Sipariş Ekle"));
  setFixedSize(470, 506);
  // Children inherit this locale, so the spin boxes show Turkish group separators and decimal
  // commas and read typed numbers the same way.
  setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));

  auto *dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  Panel2_ = new QFrame(this);
  Panel2_->setObjectName(QStringLiteral("Panel2"));
  Panel2_->setFrameShape(QFrame::Box);
  // The filter on the panel gives the drag-to-move behaviour that the missing title bar would
  // otherwise provide.
  Panel2_->installEventFilter(this);
  dis->addWidget(Panel2_);

  auto *duzen = new QGridLayout(Panel2_);
  duzen->setContentsMargins(16, 12, 16, 12);
  duzen->setVerticalSpacing(6);
  int satir = 0;

  lblSepet_ = new QLabel(QStringLiteral("Sepete Ürün Ekleme"), Panel2_);
  lblSepet_->setObjectName(QStringLiteral("lblSepet"));
  QFont baslikYazisi = lblSepet_->font();
  baslikYazisi.setPointSize(baslikYazisi.pointSize() + 4);
  baslikYazisi.setBold(true);
  lblSepet_->setFont(baslikYazisi);
  // Labels let mouse events through to Panel2 beneath them, so pressing on a caption also starts a
  // drag.
  lblSepet_->setAttribute(Qt::WA_TransparentForMouseEvents);
  duzen->addWidget(lblSepet_, satir++, 0, 1, 3);

  // Captions are made transparent to the mouse for the same reason, so the whole background, text
  // included, can be dragged.
  const auto etiket = [this](const QString &metin) {
    auto *e = new QLabel(metin, Panel2_);
    e->setAttribute(Qt::WA_TransparentForMouseEvents);
    return e;
  };
  const auto ekle = [&](QLabel *e, QWidget *kutu) {
    duzen->addWidget(e, satir, 0);
    duzen->addWidget(kutu, satir++, 1);
  };

  lblStokKodu_ = etiket(QStringLiteral("Stok Kodu  :"));
  lblStokKodu_->setObjectName(QStringLiteral("lblStokKodu"));
  edtStokKodu_ = saltOkunur(Panel2_, "edtStokKodu");
  ekle(lblStokKodu_, edtStokKodu_);

  edtStokAdi_ = new QPlainTextEdit(Panel2_);
  edtStokAdi_->setObjectName(QStringLiteral("edtStokAdi"));
  edtStokAdi_->setReadOnly(true);
  edtStokAdi_->setFocusPolicy(Qt::NoFocus);
  edtStokAdi_->setFixedHeight(48);
  ekle(etiket(QStringLiteral("Stok Adı  :")), edtStokAdi_);

  numListeFiat_ = saltOkunur(Panel2_, "numListeFiat");
  ekle(etiket(QStringLiteral("Liste Fiyatı  :")), numListeFiat_);
  numNetFiat_ = saltOkunur(Panel2_, "numNetFiat");
  ekle(etiket(QStringLiteral("Net Fiyatı  :")), numNetFiat_);
  numKDVliNetFiyat_ = saltOkunur(Panel2_, "numKDVliNetFiyat");
  ekle(etiket(QStringLiteral("KDV'li Net Fiyatı  :")), numKDVliNetFiyat_);
  for (QLineEdit *fiyat : {numListeFiat_, numNetFiat_, numKDVliNetFiyat_})
    fiyat->setAlignment(Qt::AlignRight);

  cmbDurum_ = new QComboBox(Panel2_);
  cmbDurum_->setObjectName(QStringLiteral("cmbDurum"));
  for (const StokDurumKodu &durum : StokDurumKodlari())
    cmbDurum_->addItem(SvgIkon(StokDurumSimgesi(durum.kod, true)), durum.aciklama, durum.kod);
  // Shown, not chosen: the state belongs to the part.
  cmbDurum_->setFocusPolicy(Qt::NoFocus);
  // Also makes clicks pass to the panel beneath, so the list cannot be opened and a press here
  // drags the window.
  cmbDurum_->setAttribute(Qt::WA_TransparentForMouseEvents);
  ekle(etiket(QStringLiteral("Stok Durumu  :")), cmbDurum_);

  numMinSiparis_ = saltOkunur(Panel2_, "numMinSiparis");
  numMinSiparis_->setAlignment(Qt::AlignRight);
  ekle(etiket(QStringLiteral("Min.Sip. Adedi  :")), numMinSiparis_);

  auto *acilNotu = etiket(QStringLiteral("- Acil farkı %5 fiyatın\nüzerine eklenecektir."));
  acilNotu->setObjectName(QStringLiteral("lblAcilNotu"));
  duzen->addWidget(acilNotu, satir, 1);
  pnlResim_ = new QLabel(Panel2_);
  pnlResim_->setObjectName(QStringLiteral("pnlResim"));
  pnlResim_->setFixedSize(ResimBoyu, ResimBoyu);
  pnlResim_->setCursor(Qt::PointingHandCursor);
  pnlResim_->setAlignment(Qt::AlignCenter);
  pnlResim_->setFrameShape(QFrame::Box);
  pnlResim_->installEventFilter(this);
  pnlResim_->hide();
  duzen->addWidget(pnlResim_, satir++, 2, Qt::AlignRight);

  numMiktar_ = new QSpinBox(Panel2_);
  numMiktar_->setObjectName(QStringLiteral("numMiktar"));
  // Zero is accepted by the box itself; it is islem_.Onayla that refuses it as MiktarSifir when
  // the user accepts.
  numMiktar_->setRange(0, 9999999);
  numMiktar_->setGroupSeparatorShown(true);
  numMiktar_->setAlignment(Qt::AlignRight);
  ekle(etiket(QStringLiteral("Miktar  :")), numMiktar_);

  edtNot_ = new QLineEdit(Panel2_);
  edtNot_->setObjectName(QStringLiteral("edtNot"));
  edtNot_->setMaxLength(35);
  ekle(etiket(QStringLiteral("Not  :")), edtNot_);

  lblCepIsk_ = etiket(QStringLiteral("Cep İskonto  :"));
  lblCepIsk_->setObjectName(QStringLiteral("lblCepIsk"));
  numCepIsk_ = new QDoubleSpinBox(Panel2_);
  numCepIsk_->setObjectName(QStringLiteral("numCepIsk"));
  numCepIsk_->setRange(0, 100);
  numCepIsk_->setDecimals(2);
  numCepIsk_->setAlignment(Qt::AlignRight);
  numFiyat_ = new QDoubleSpinBox(Panel2_);
  numFiyat_->setObjectName(QStringLiteral("numFiyat"));
  numFiyat_->setRange(0, 999999999);
  numFiyat_->setDecimals(2);
  numFiyat_->setGroupSeparatorShown(true);
  numFiyat_->setSuffix(QStringLiteral(" TL"));
  numFiyat_->setAlignment(Qt::AlignRight);
  duzen->addWidget(lblCepIsk_, satir, 0);
  duzen->addWidget(numCepIsk_, satir, 1);
  duzen->addWidget(numFiyat_, satir++, 2);
  // Hidden until FormShow learns from islem_ that a cash discount may be given.
  for (QWidget *w :
       {static_cast<QWidget *>(lblCepIsk_), static_cast<QWidget *>(numCepIsk_), static_cast<QWidget *>(numFiyat_)})
    w->hide();
  connect(numCepIsk_, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::numCepIskExit);
  connect(numFiyat_, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::numFiyatExit);

  chkAcil_ = new QCheckBox(QStringLiteral("Acil Sevk"), Panel2_);
  chkAcil_->setObjectName(QStringLiteral("chkAcil"));
  duzen->addWidget(chkAcil_, satir++, 1);

  auto *dugmeler = new QHBoxLayout;
  btnSepeteEkle_ = new QPushButton(QStringLiteral("Sepete Ekle"), Panel2_);
  btnSepeteEkle_->setObjectName(QStringLiteral("btnSepeteEkle"));
  btnSepeteEkle_->setDefault(true);
  btnIptal_ = new QPushButton(QStringLiteral("İptal"), Panel2_);
  btnIptal_->setObjectName(QStringLiteral("btnIptal"));
  dugmeler->addStretch();
  dugmeler->addWidget(btnSepeteEkle_);
  dugmeler->addWidget(btnIptal_);
  // An empty stretching row pushes the buttons to the bottom edge whatever height the rows above
  // take.
  duzen->setRowStretch(satir++, 1);
  duzen->addLayout(dugmeler, satir, 0, 1, 3);
  duzen->setColumnStretch(1, 1);
  connect(btnSepeteEkle_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnIptal_, &QPushButton::clicked, this, &QDialog::reject);

  edtStokKodu_->setText(stok_.StokKodu);
  numListeFiat_->setText(SepetBicim::tutarTL(stok_.ListeFiat));
  numNetFiat_->setText(SepetBicim::tutarTL(stok_.NetFiat));
  numKDVliNetFiyat_->setText(SepetBicim::tutarTL(stok_.KdvliNetFiyat));
  // findData gives -1 when the part's state code is not in the list, and the box then shows no
  // entry.
  cmbDurum_->setCurrentIndex(cmbDurum_->findData(stok_.StokDurum));
}

void TfrmSiparisEkle::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  if (gosterildi_)
    return;
  gosterildi_ = true;
  EkranOrtasinaAl(*this);
  FormShow();
}

void TfrmSiparisEkle::FormShow() {
  // Runs before any of the fields below are read from stok_, including Yeni and SiparisMiktar,
  // which decide between adding and updating.
  islem_.SepetKontrol();
  numCepIsk_->setValue(stok_.CepIsk);
  numFiyat_->setValue(CepIskontoluFiyat(stok_.NetFiat, stok_.CepIsk));
  edtStokAdi_->setPlainText(stok_.StokAdi);
  edtNot_->setText(stok_.SatirNot);
  numMinSiparis_->setText(SepetBicim::sayi(stok_.MinSiparis));
  numMiktar_->setValue(stok_.MinSiparis);
  chkAcil_->setChecked(stok_.AcilSevk);
  // A thumbnail is shown only when the part's Image value is exactly 1; otherwise the picture
  // label stays hidden.
  if (stok_.Image == 1)
    ResimKucukGoster();
  // Only the state code "5YOK" paints the box red; every other state keeps the default look.
  if (cmbDurum_->currentData().toString() == QLatin1String("5YOK"))
    cmbDurum_->setStyleSheet(QStringLiteral("QComboBox { %1 }").arg(KirmiziKutu));
  numMiktar_->setFocus();
  // A line already in the basket overrides the minimum quantity set above with its current
  // quantity, rounded to the nearest whole unit, so 2.6 shows as 3.
  if (!stok_.Yeni) {
    lblSepet_->setText(QStringLiteral("Siparişi Güncelle"));
    btnSepeteEkle_->setText(QStringLiteral("Sepeti Güncelle"));
    numMiktar_->setStyleSheet(QStringLiteral("QSpinBox, QSpinBox:focus { %1 }").arg(KirmiziKutu));
    numMiktar_->setValue(int(std::lround(stok_.SiparisMiktar)));
  }
  if (islem_.CepIskontoVerilebilir()) {
    lblCepIsk_->show();
    numCepIsk_->show();
    numFiyat_->show();
    // The discount limit of the part is appended to the code caption so the user sees it while
    // typing a discount.
    lblStokKodu_->setText(QStringLiteral("Stok Kodu  : (%1)").arg(stok_.IskontoKisit));
  }
  // Selecting the text lets the first keystroke replace the proposed quantity instead of adding to
  // it.
  numMiktar_->selectAll();
}

void TfrmSiparisEkle::ResimKucukGoster() {
  // The placeholder icon stays when the part has no picture, the first one cannot be decoded, or
  // reading fails; for example, a 300 by 150 picture is scaled to 60 by 30.
  QPixmap kucuk = SvgSimge(ResimSimgesi, ResimBoyu - 8);
  try {
    const QVector<UrunResmi> resimler = UrunResimleriOku(db_, stok_.StokKodu);
    if (!resimler.isEmpty())
      if (const QImage resim = ResimCoz(resimler.first()); !resim.isNull())
        kucuk = QPixmap::fromImage(
            resim.scaled(ResimBoyu - 2, ResimBoyu - 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  } catch (const ProgramHatasi &) {
    // A picture that cannot be read still offers the picture window, which says why.
  }
  pnlResim_->setPixmap(kucuk);
  pnlResim_->show();
}

// Recomputes the price from the discount just typed, so the two boxes never disagree after leaving
// the discount.
void TfrmSiparisEkle::numCepIskExit() { numFiyat_->setValue(CepIskontoluFiyat(stok_.NetFiat, numCepIsk_->value())); }

void TfrmSiparisEkle::numFiyatExit() {
  // A part without a net price keeps its discount, and the aid shows the price that gives.
  const std::optional<double> iskonto = FiyattanCepIskonto(stok_.NetFiat, numFiyat_->value());
  // With a discount the price can be turned into, the discount follows the price; otherwise the
  // price is recomputed from the unchanged discount.
  if (iskonto)
    numCepIsk_->setValue(*iskonto);
  else
    numCepIskExit();
}

void TfrmSiparisEkle::MiktaraOdaklan() {
  numMiktar_->setFocus();
  numMiktar_->selectAll();
}

bool TfrmSiparisEkle::FormCloseQuery() {
  const SiparisGirdisi girdi{double(numMiktar_->value()), numCepIsk_->value(), edtNot_->text(), chkAcil_->isChecked()};
  // Each refusal puts focus on the field at fault and returns false, which makes done keep the
  // dialog open; Onayla is expected to have told the user why.
  switch (islem_.Onayla(girdi)) {
  case SiparisKurali::Uygun:
    return true;
  case SiparisKurali::MiktarSifir:
  case SiparisKurali::MinimumKati:
    MiktaraOdaklan();
    return false;
  case SiparisKurali::IskontoLimiti:
    numCepIsk_->setFocus();
    return false;
  }
  // Reached only for a result the switch does not list, which is then refused as well.
  return false;
}

void TfrmSiparisEkle::done(int sonuc) {
  // The entry is checked only on accept; cancelling closes the dialog without any check.
  if (sonuc == QDialog::Accepted && !FormCloseQuery())
    return;
  QDialog::done(sonuc);
}

void TfrmSiparisEkle::imgResimClick() { TfrmResim::Goster(db_, stok_.StokKodu, stok_.StokAdi, this); }

bool TfrmSiparisEkle::eventFilter(QObject *nesne, QEvent *olay) {
  // A release on the thumbnail opens the picture window and is consumed, so the label does nothing
  // else with it.
  if (nesne == pnlResim_ && olay->type() == QEvent::MouseButtonRelease) {
    imgResimClick();
    return true;
  }
  const bool fareOlayi = olay->type() == QEvent::MouseButtonPress || olay->type() == QEvent::MouseMove;
  if (nesne == Panel2_ && fareOlayi) {
    // The dialog has no title bar: its background is where it is taken to move it.
    const auto *fare = static_cast<QMouseEvent *>(olay);
    if (olay->type() == QEvent::MouseButtonPress && fare->button() == Qt::LeftButton) {
      // Stores the grab point relative to the window frame: pressing at (500, 300) with the frame
      // at (400, 200) stores (100, 100).
      surukleme_ = fare->globalPosition().toPoint() - frameGeometry().topLeft();
      return true;
    }
    if (olay->type() == QEvent::MouseMove && (fare->buttons() & Qt::LeftButton)) {
      // Moving to (520, 310) puts the frame at (420, 210), so the window follows the cursor
      // without jumping; moves with the left button up are ignored.
      move(fare->globalPosition().toPoint() - surukleme_);
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}
