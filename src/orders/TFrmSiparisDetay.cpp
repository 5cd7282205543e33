/*
 * Builds and runs the order detail dialog. The constructor assembles the group boxes, the grid and
 * the buttons inside a scroll area. exec runs FormShow, which opens the ERP connection through
 * aktarim_, reads the order through detay_ and fills the widgets with VerileriGoster. The commands
 * delegate to detay_ or aktarim_; a success closes the window, and most other outcomes call
 * Yenile, which shows the data again and enables the commands only while the order still waits.
 * Every close goes through done, which closes the ERP connection.
 */
#include "orders/TFrmSiparisDetay.h"

#include "core/Bicim.h"
#include "core/Saat.h"
#include "orders/TfrmSepetStokGuncel.h"
#include "ui/MetinSiniri.h"
#include "ui/TListeModeli.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int EnUzunMetin = 280;    // the reply is stored in a column of this width
constexpr int BelgeNoUzunlugu = 15; // the ERP's document numbers

// A line carrying a fourth discount is one the office has to look at twice.
const QColor DorduncuIskontoRengi(255, 138, 138);

// Colours every cell of a line whose isk4 is above zero and passes every other role, and the rows
// without a fourth discount, to the base model.
class SiparisDetayModeli : public TListeModeli {
public:
  using TListeModeli::TListeModeli;

  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override {
    // SatirVar() is tested before Satir(), so an empty list never reads a row.
    if (role == Qt::BackgroundRole && index.isValid() && SatirVar() &&
        Satir(index.row()).real(QStringLiteral("isk4")) > 0)
      return DorduncuIskontoRengi;
    return TListeModeli::data(index, role);
  }
};

// Each entry pairs a grid column name with the field it shows, its header text, its cell format
// and its width.
QVector<ListeKolonu> SiparisDetayKolonlari() {
  using B = HucreBicimi;
  return {
      {QStringLiteral("grdStokKodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("grdStokAdi"), QStringLiteral("stok_adi"), QStringLiteral("Ürün Adı"), B::Metin, 220},
      {QStringLiteral("grdNot"), QStringLiteral("sp_not"), QStringLiteral("Not"), B::Metin, 120},
      {QStringLiteral("grdMarka"), QStringLiteral("marka"), QStringLiteral("Marka"), B::Metin, 90},
      {QStringLiteral("grdBrutFiyat"), QStringLiteral("brutfiyat"), QStringLiteral("Brüt Fiyatı"), B::Tutar, 80},
      {QStringLiteral("grdMiktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), B::Tam, 55},
      {QStringLiteral("grdGenelIsk1"), QStringLiteral("genel_isk1"), QStringLiteral("Genel 1 %"), B::Tutar, 55},
      {QStringLiteral("grdGenelIsk2"), QStringLiteral("genel_isk2"), QStringLiteral("Genel 2 %"), B::Tutar, 55},
      {QStringLiteral("grdGenelIsk3"), QStringLiteral("genel_isk3"), QStringLiteral("Genel 3 %"), B::Tutar, 55},
      {QStringLiteral("grdIsk1"), QStringLiteral("isk1"), QStringLiteral("İsk1 %"), B::Tutar, 50},
      {QStringLiteral("grdIsk2"), QStringLiteral("isk2"), QStringLiteral("İsk2 %"), B::Tutar, 50},
      {QStringLiteral("grdIsk3"), QStringLiteral("isk3"), QStringLiteral("İsk3 %"), B::Tutar, 50},
      {QStringLiteral("grdIsk4"), QStringLiteral("isk4"), QStringLiteral("İsk4 %"), B::Tutar, 50},
      {QStringLiteral("grdNetFiyat"), QStringLiteral("netfiyat"), QStringLiteral("Net Fiyat"), B::NetFiyat, 80},
      {QStringLiteral("grdNetToplam"), QStringLiteral("nettoplam"), QStringLiteral("Net Toplam"), B::Tutar, 90},
      {QStringLiteral("grdStokBakiye"), QStringLiteral("stok_bakiye"), QStringLiteral("Stok Bakiye"), B::Tam, 70},
  };
}

// Only "N" and "A" have a text; any other code, an empty one included, leaves the box empty.
QString sevkiyatTipi(const QString &kod) {
  if (kod == QLatin1String("N"))
    return QStringLiteral("NORMAL SEVKİYAT");
  if (kod == QLatin1String("A"))
    return QStringLiteral("ACİL SEVKİYAT");
  return QString();
}

// The boxes only show values; sayi right-aligns the ones holding amounts.
QLineEdit *saltOkunur(const char *ad, QWidget *ebeveyn, bool sayi = false) {
  auto *kutu = new QLineEdit(ebeveyn);
  kutu->setObjectName(QLatin1String(ad));
  kutu->setReadOnly(true);
  if (sayi)
    kutu->setAlignment(Qt::AlignRight);
  return kutu;
}

QPushButton *dugme(const QString &baslik, const char *ad, QWidget *ebeveyn) {
  auto *d = new QPushButton(baslik, ebeveyn);
  d->setObjectName(QLatin1String(ad));
  // Enter in the document number box must never approve, delete or post the order.
  d->setAutoDefault(false);
  return d;
}

} // namespace

// detay_ and aktarim_ read baglam_'s members after it has been moved in. This works only because
// baglam_ is declared before them in the class; reordering those members would hand them a
// moved-from object.
TFrmSiparisDetay::TFrmSiparisDetay(SiparisDetayBaglami baglam, qint64 siparisNo, QWidget *parent)
    : QDialog(parent, Qt::Window), baglam_(std::move(baglam)),
      detay_(baglam_.db, baglam_.dialogs, baglam_.aktarim.kullaniciKodu, siparisNo),
      aktarim_(baglam_.db, baglam_.dialogs, baglam_.aktarim, baglam_.kernelUretici) {
  setObjectName(QStringLiteral("FrmSiparisDetay"));
  setWindowTitle(QStringLiteral("Sipariş Detay"));
  // The main window's colour reaches the window through its parent.
  setAttribute(Qt::WA_WindowPropagation);
  setModal(true);
  // The date edit and the other locale-aware widgets use Turkish names and formats whatever the
  // system locale is.
  setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));

  // On a small screen the window scrolls instead of growing past the screen's edges.
  auto *kaydirma = new QScrollArea(this);
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  auto *icerik = new QWidget(kaydirma);
  auto *duzen = new QVBoxLayout(icerik);
  auto *ust = new QHBoxLayout;
  // Stretch factor 1 gives the order information all of the spare width; the Finans box keeps its
  // own size.
  ust->addWidget(SiparisBilgileriKur(), 1);
  ust->addWidget(FinansKur());
  duzen->addLayout(ust);
  // GridiKur creates grid_, so it has to run before grid_ is added to the layout.
  GridiKur();
  duzen->addWidget(grid_, 1);
  auto *alt = new QHBoxLayout;
  alt->addWidget(AltToplamlarKur());
  alt->addWidget(CevapKur(), 1);
  alt->addWidget(NetsisBilgiKur());
  // The buttons come as a layout, not a widget, so they are added with addLayout.
  alt->addLayout(DugmeleriKur());
  duzen->addLayout(alt);
  kaydirma->setWidget(icerik);
  auto *pencereDuzeni = new QVBoxLayout(this);
  pencereDuzeni->setContentsMargins(0, 0, 0, 0);
  pencereDuzeni->addWidget(kaydirma);
}

// The posting member releases the ERP objects when it goes.
TFrmSiparisDetay::~TFrmSiparisDetay() = default;

QGroupBox *TFrmSiparisDetay::SiparisBilgileriKur() {
  auto *grup = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
  grup->setObjectName(QStringLiteral("grpSiparisBilgileri"));
  auto *izgara = new QGridLayout(grup);
  edtSipNo_ = saltOkunur("edtSipNo", grup);
  edtCariKodu_ = saltOkunur("edtCariKodu", grup);
  edtCariIsim_ = saltOkunur("edtCariIsim", grup);
  edtTarih_ = saltOkunur("edtTarih", grup);
  edtPlasiyer_ = saltOkunur("edtPlasiyer", grup);
  edtPlasiyerKodu_ = saltOkunur("edtPlasiyerKodu", grup);
  edtSevkTipi_ = saltOkunur("edtSevkTipi", grup);
  edtSevkFirma_ = saltOkunur("edtSevkFirma", grup);
  // Two label-box pairs a row, the short values on the left, the note beside them.
  const QPair<QString, QLineEdit *> kutular[] = {
      {QStringLiteral("Sipariş No"), edtSipNo_},       {QStringLiteral("Tarih"), edtTarih_},
      {QStringLiteral("Cari Kodu"), edtCariKodu_},     {QStringLiteral("Cari İsim"), edtCariIsim_},
      {QStringLiteral("Plasiyer"), edtPlasiyer_},      {QStringLiteral("Plasiyer Kodu"), edtPlasiyerKodu_},
      {QStringLiteral("Sevkiyat Tipi"), edtSevkTipi_}, {QStringLiteral("Sevk Firma"), edtSevkFirma_},
  };
  for (int i = 0; i < int(std::size(kutular)); ++i) {
    izgara->addWidget(new QLabel(kutular[i].first, grup), i / 2, (i % 2) * 2);
    izgara->addWidget(kutular[i].second, i / 2, (i % 2) * 2 + 1);
    // Only the left-hand boxes get the 140 minimum.
    if (i % 2 == 0)
      kutular[i].second->setMinimumWidth(140);
  }
  edtCariIsim_->setMinimumWidth(260);
  memNot_ = new QTextEdit(grup);
  memNot_->setObjectName(QStringLiteral("memNot"));
  memNot_->setReadOnly(true);
  memNot_->setTabChangesFocus(true);
  izgara->addWidget(new QLabel(QStringLiteral("Not:"), grup), 0, 4, Qt::AlignTop);
  // The note spans rows 0 to 3 of column 5, the full height of the four rows of pairs.
  izgara->addWidget(memNot_, 0, 5, 4, 1);
  // The extra width is shared 1:2:3 between the two box columns and the note.
  izgara->setColumnStretch(1, 1);
  izgara->setColumnStretch(3, 2);
  izgara->setColumnStretch(5, 3);
  return grup;
}

QGroupBox *TFrmSiparisDetay::FinansKur() {
  auto *grup = new QGroupBox(QStringLiteral("Finans"), this);
  grup->setObjectName(QStringLiteral("grpFinans"));
  auto *form = new QFormLayout(grup);
  numBorc_ = saltOkunur("numBorc", grup, true);
  numAlacak_ = saltOkunur("numAlacak", grup, true);
  numBakiye_ = saltOkunur("numBakiye", grup, true);
  edtPuan_ = saltOkunur("edtPuan", grup);
  edtPuan_->setAlignment(Qt::AlignCenter);
  QFont kalin = edtPuan_->font();
  kalin.setBold(true);
  edtPuan_->setFont(kalin);

  btnRehber_ = new QToolButton(grup);
  btnRehber_->setObjectName(QStringLiteral("btnRehber"));
  btnRehber_->setText(QStringLiteral("..."));
  btnRehber_->setToolTip(QStringLiteral("Borç Yaşlandırma Listesi"));
  // The button shows only when an aging report callable was given.
  btnRehber_->setVisible(bool(baglam_.yaslandirmaAc));
  connect(btnRehber_, &QToolButton::clicked, this, &TFrmSiparisDetay::btnRehberClick);
  auto *bakiye = new QHBoxLayout;
  bakiye->addWidget(numBakiye_, 1);
  bakiye->addWidget(btnRehber_);

  form->addRow(QStringLiteral("Borç"), numBorc_);
  form->addRow(QStringLiteral("Alacak"), numAlacak_);
  form->addRow(QStringLiteral("Bakiye"), bakiye);
  form->addRow(QStringLiteral("PUAN"), edtPuan_);
  return grup;
}

void TFrmSiparisDetay::GridiKur() {
  model_ = new SiparisDetayModeli(SiparisDetayKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdSiparisDetay"), this);
  // A double-click on any cell opens the quantity dialog for the focused line.
  connect(grid_, &QTableView::doubleClicked, this, &TFrmSiparisDetay::cxGrid1DBTableView1DblClick);

  auto *menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("ppSiparisDetay"));
  mnSatirSil_ = menu->addAction(QStringLiteral("Satir Sil"));
  mnSatirSil_->setObjectName(QStringLiteral("mnSatirSil"));
  connect(mnSatirSil_, &QAction::triggered, this, &TFrmSiparisDetay::mnSatirSilClick);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint &yer) { menu->popup(grid_->viewport()->mapToGlobal(yer)); });
}

QGroupBox *TFrmSiparisDetay::AltToplamlarKur() {
  auto *grup = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
  grup->setObjectName(QStringLiteral("grpAltToplamlar"));
  auto *form = new QFormLayout(grup);
  numBrutTutar_ = saltOkunur("numBrutTutar", grup, true);
  numIskonto_ = saltOkunur("numIskonto", grup, true);
  numAraToplam_ = saltOkunur("numAraToplam", grup, true);
  numKDV_ = saltOkunur("numKDV", grup, true);
  numGenelToplam_ = saltOkunur("numGenelToplam", grup, true);
  numAcilFark_ = saltOkunur("numAcilFark", grup, true);
  numAcilFark_->setToolTip(QStringLiteral("Acil sevk satırlarının fiyatına sipariş aktarılırken eklenecek tutar "
                                          "(KDV dahil); Genel Toplam'a dahil değildir."));
  form->addRow(QStringLiteral("Brüt Tutar"), numBrutTutar_);
  form->addRow(QStringLiteral("İskonto"), numIskonto_);
  form->addRow(QStringLiteral("Ara Toplam"), numAraToplam_);
  form->addRow(QStringLiteral("KDV"), numKDV_);
  form->addRow(QStringLiteral("Genel Toplam"), numGenelToplam_);
  form->addRow(QStringLiteral("Acil Farkı (%5)"), numAcilFark_);
  return grup;
}

QGroupBox *TFrmSiparisDetay::CevapKur() {
  auto *grup = new QGroupBox(QStringLiteral("Cevap"), this);
  grup->setObjectName(QStringLiteral("grpCevap"));
  auto *duzen = new QVBoxLayout(grup);
  memCevap_ = new QTextEdit(grup);
  memCevap_->setObjectName(QStringLiteral("memCevap"));
  memCevap_->setTabChangesFocus(true);
  // Holds the reply to the EnUzunMetin limit of the column it is stored in.
  MetinSiniriKoy(memCevap_->document(), EnUzunMetin);
  duzen->addWidget(memCevap_);
  return grup;
}

QGroupBox *TFrmSiparisDetay::NetsisBilgiKur() {
  auto *grup = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
  grup->setObjectName(QStringLiteral("grpNetsisBilgi"));
  auto *form = new QFormLayout(grup);
  edtNetsisSipNo_ = new QLineEdit(grup);
  edtNetsisSipNo_->setObjectName(QStringLiteral("edtNetsisSipNo"));
  edtNetsisSipNo_->setMaxLength(BelgeNoUzunlugu);
  // The filter routes this box's key releases to edtNetsisSipNoKeyUp.
  edtNetsisSipNo_->installEventFilter(this);
  dtNetsisTarih_ = new QDateEdit(grup);
  dtNetsisTarih_->setObjectName(QStringLiteral("dtNetsisTarih"));
  dtNetsisTarih_->setCalendarPopup(true);
  dtNetsisTarih_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  chkBasim_ = new QCheckBox(QStringLiteral("Basım"), grup);
  chkBasim_->setObjectName(QStringLiteral("chkBasim"));
  form->addRow(QStringLiteral("Sipariş No"), edtNetsisSipNo_);
  form->addRow(QStringLiteral("Tarih"), dtNetsisTarih_);
  form->addRow(chkBasim_);
  return grup;
}

QLayout *TFrmSiparisDetay::DugmeleriKur() {
  btnMuhasebeOnay_ = dugme(QStringLiteral("Muhasebe Onay"), "btnMuhasebeOnay", this);
  btnSiparisSil_ = dugme(QStringLiteral("Siparişi Sil"), "btnSiparisSil", this);
  btnNetsiseAktar_ = dugme(QStringLiteral("Netsis'e Aktar"), "btnNetsiseAktar", this);
  btnTekrarSiparis_ = dugme(QStringLiteral("Tekrar Sipariş Ver"), "btnTekrarSiparis", this);
  btnTekrarSiparis_->setVisible(bool(baglam_.tekrarSiparis));
  // The callback gets the order number and the customer code as the box shows it.
  connect(btnTekrarSiparis_, &QPushButton::clicked, this,
          [this] { baglam_.tekrarSiparis(detay_.siparisNo(), edtCariKodu_->text()); });
  connect(btnMuhasebeOnay_, &QPushButton::clicked, this, &TFrmSiparisDetay::actMuhasebeOnayExecute);
  connect(btnSiparisSil_, &QPushButton::clicked, this, &TFrmSiparisDetay::actSiparisSilExecute);
  connect(btnNetsiseAktar_, &QPushButton::clicked, this, &TFrmSiparisDetay::actTicariExecute);
  auto *duzen = new QVBoxLayout;
  duzen->addWidget(btnMuhasebeOnay_);
  duzen->addWidget(btnSiparisSil_);
  duzen->addWidget(btnTekrarSiparis_);
  // The stretch pushes "Netsis'e Aktar" to the bottom, apart from the other commands.
  duzen->addStretch();
  duzen->addWidget(btnNetsiseAktar_);
  return duzen;
}

int TFrmSiparisDetay::exec() {
  // Nothing is shown before the ERP and the order could be opened: a window that
  // closes again at once would only flicker.
  if (!FormShow()) {
    // Going through done releases the ERP objects even when NetsisAc succeeded and only the order
    // reading failed.
    done(QDialog::Rejected);
    return QDialog::Rejected;
  }
  // Where the desktop does not maximise windows, the window still takes the whole screen.
  if (const QScreen *ekran = screen())
    setGeometry(ekran->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
  grid_->setFocus();
  return QDialog::exec();
}

bool TFrmSiparisDetay::FormShow() {
  // The MuhasebeOnay setting alone decides whether the approval button is shown.
  btnMuhasebeOnay_->setVisible(baglam_.aktarim.muhasebeOnay);
  QString belgeNo;
  // The ERP connection comes first; when it fails, the order is never read. NetsisAc fills belgeNo
  // with the number the box starts with.
  if (!aktarim_.NetsisAc(belgeNo))
    return false;
  edtNetsisSipNo_->setText(belgeNo);
  // The posting date starts at today, as Saat gives it.
  dtNetsisTarih_->setDate(Saat::bugun());
  if (!detay_.Ac())
    return false;
  VerileriGoster();
  return true;
}

// accept, reject, Escape and the failed FormShow all pass through here, so the ERP connection is
// closed on every path.
void TFrmSiparisDetay::done(int sonuc) {
  aktarim_.NetsisKapat();
  QDialog::done(sonuc);
}

void TFrmSiparisDetay::VerileriGoster() {
  // Built once and then reused on every refresh.
  static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  const SiparisBasligi &b = detay_.baslik();
  edtSipNo_->setText(QString::number(b.siparisNo));
  edtCariKodu_->setText(b.cariKodu);
  edtCariIsim_->setText(b.cariIsim);
  edtTarih_->setText(turkce.toString(b.tarih.date(), QLocale::ShortFormat));
  // Whether a salesman entered the order, as a word rather than its flag letter.
  edtPlasiyer_->setText(b.plasiyermi ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
  edtPlasiyerKodu_->setText(b.plasiyerKodu);
  memNot_->setPlainText(b.siparisNot);
  edtSevkTipi_->setText(sevkiyatTipi(b.sevkTipi));
  edtSevkFirma_->setText(b.sevkFirma);

  const Bakiye &bakiye = detay_.bakiye();
  numBorc_->setText(Bicim::tutar(bakiye.borc));
  numAlacak_->setText(Bicim::tutar(bakiye.alacak));
  numBakiye_->setText(Bicim::tutar(bakiye.bakiye));
  edtPuan_->setText(detay_.puan());

  numBrutTutar_->setText(Bicim::tutar(b.brutToplam));
  numIskonto_->setText(Bicim::tutar(b.iskonto));
  numAraToplam_->setText(Bicim::tutar(b.araToplam));
  numKDV_->setText(Bicim::tutar(b.kdv));
  numGenelToplam_->setText(Bicim::tutar(b.genelToplam));
  numAcilFark_->setText(Bicim::tutar(detay_.acilFark().tl()));

  // The user stays on the line being worked on, or the one that took its place.
  const QModelIndex odak = grid_->currentIndex();
  model_->Ac(detay_.satirListesi());
  if (model_->rowCount() > 0)
    grid_->setCurrentIndex(model_->index(qBound(0, odak.row(), model_->rowCount() - 1), qMax(0, odak.column())));
}

// The line as the grid shows it, which may be older than the operation's last reading.
std::optional<SiparisSatiri> TFrmSiparisDetay::odakliSatir() const {
  // Every command that uses the focused line does nothing on an empty grid.
  if (!model_->SatirVar())
    return std::nullopt;
  const QModelIndex odak = grid_->currentIndex();
  // Without a current index, the first line is used.
  return SiparisSorgulari::satirOku(model_->Satir(odak.isValid() ? odak.row() : 0));
}

bool TFrmSiparisDetay::eventFilter(QObject *nesne, QEvent *olay) {
  // The event is always passed on to the base class, so typing still reaches the box.
  if (nesne == edtNetsisSipNo_ && olay->type() == QEvent::KeyRelease)
    edtNetsisSipNoKeyUp();
  return QDialog::eventFilter(nesne, olay);
}

void TFrmSiparisDetay::edtNetsisSipNoKeyUp() {
  const QString metin = edtNetsisSipNo_->text();
  // BelgeNoYazildi gives back the number as it should read; the text is set only when it differs,
  // so a key that changes nothing leaves the cursor where it was.
  const QString numara = aktarim_.BelgeNoYazildi(metin);
  if (numara != metin)
    edtNetsisSipNo_->setText(numara);
}

void TFrmSiparisDetay::actTicariExecute() {
  const std::optional<SiparisSatiri> odak = odakliSatir();
  // The order number is narrowed to int here. odakliSatirAcil is false when no line is focused.
  const AktarimGirdisi girdi{
      .siparisNo = int(detay_.siparisNo()),
      .belgeNo = edtNetsisSipNo_->text(),
      .tarih = dtNetsisTarih_->date(),
      .basim = chkBasim_->isChecked(),
      .cevap = memCevap_->toPlainText(),
      .odakliSatirAcil = odak && odak->acilSevk,
  };
  // A failed attempt leaves the window open with what the user typed: the posting opens
  // the ERP connection again by itself when the next attempt comes.
  switch (aktarim_.Aktar(girdi)) {
  case SiparisAktarimi::Sonuc::Aktarildi:
    accept();
    break;
  case SiparisAktarimi::Sonuc::PencereKapansin:
    reject();
    break;
  // An empty document number sends the user back to its box.
  case SiparisAktarimi::Sonuc::BelgeNoBos:
    edtNetsisSipNo_->setFocus();
    break;
  // On these outcomes the window stays as it is, with nothing refreshed.
  case SiparisAktarimi::Sonuc::Durdu:
  case SiparisAktarimi::Sonuc::Basilamadi:
    break;
  }
}

void TFrmSiparisDetay::actMuhasebeOnayExecute() {
  // Without a report to open, the approval goes on without the aging step.
  const bool yaslandirma = baglam_.yaslandirma && baglam_.yaslandirmaAc;
  // A success closes the window; otherwise Yenile shows the order as it is now.
  if (detay_.MuhasebeOnayla(yaslandirma, baglam_.yaslandirmaAc))
    accept();
  else
    Yenile();
}

void TFrmSiparisDetay::actSiparisSilExecute() {
  if (detay_.SiparisSil())
    accept();
  else
    Yenile();
}

void TFrmSiparisDetay::mnSatirSilClick() {
  const std::optional<SiparisSatiri> odak = odakliSatir();
  // Nothing happens without a focused line or once the order no longer waits.
  if (!odak || !detay_.Bekliyor())
    return;
  // The line is deleted by its incKeyNo, not by its position in the grid.
  detay_.SatirSil(odak->incKeyNo);
  Yenile();
}

void TFrmSiparisDetay::cxGrid1DBTableView1DblClick() {
  const std::optional<SiparisSatiri> odak = odakliSatir();
  if (!odak || !detay_.Bekliyor())
    return;
  // The dialog gets the focused line and a callback that writes each new quantity through
  // detay_.miktarGuncelle.
  TfrmSepetStokGuncel pencere(
      *odak, [this](qint64 incKeyNo, double miktar) { return detay_.miktarGuncelle(incKeyNo, miktar); }, this);
  pencere.exec();
  // Runs however the dialog was closed, before the window is refreshed.
  detay_.miktarDialoguKapandi();
  Yenile();
}

// What the window shows after a command that kept it open; an order found posted or
// deleted meanwhile is shown as it is now, with nothing left to change on it.
void TFrmSiparisDetay::Yenile() {
  VerileriGoster();
  const bool bekliyor = detay_.Bekliyor();
  // The Bekliyor state alone decides the enabled state of these commands.
  btnMuhasebeOnay_->setEnabled(bekliyor);
  btnSiparisSil_->setEnabled(bekliyor);
  btnNetsiseAktar_->setEnabled(bekliyor);
  mnSatirSil_->setEnabled(bekliyor);
}

void TFrmSiparisDetay::btnRehberClick() {
  // The report callable is checked again, since the handler can be called without the button.
  if (baglam_.yaslandirmaAc)
    detay_.YaslandirmaGoster(baglam_.yaslandirmaAc);
}
