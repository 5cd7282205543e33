/*
 * Builds the orders page as a QTabWidget with four tabs: waiting orders, transferred orders, order
 * balances for a date range, and stock tracking. The two order lists are the same TSiparisListesi
 * with different onay values, and the transferred one gets extra columns. Each list shows orders
 * on top and, below, only the focused order's lines, through a QSortFilterProxyModel filtered on
 * siparis_no. Every tab reads itself when shown by the program, and each reading is skipped until
 * girisYapildi is set. The page passes its tabs' excelAktar and tekrarSiparis signals on as its
 * own.
 */
#include "orders/TfrmSiparisler.h"

#include "basket/TfrmStokTakibi.h"
#include "catalogue/StokDurumu.h"
#include "core/Bicim.h"
#include "orders/SiparisListeleri.h"
#include "orders/TfrmSiparisBakiyeIslem.h"
#include "session/TProgramUser.h"
#include "ui/SimgeDelegate.h"
#include "ui/TListeModeli.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The order note and the office's answer are free texts of several lines: a cell shows
// them on its one line, the hint shows them whole.
class NotluListeModeli : public TListeModeli {
public:
  NotluListeModeli(QVector<ListeKolonu> kolonlar, QStringList notAlanlari, QObject *parent)
      : TListeModeli(std::move(kolonlar), parent), notAlanlari_(std::move(notAlanlari)) {}

  // Only the display and hint roles of the note fields are rewritten. The display text is
  // simplified, so "Acil\n  gönder" shows as "Acil gönder", while the hint keeps the text whole.
  // An empty note gives no value for either role, so no empty hint appears.
  QVariant data(const QModelIndex &index, int role) const override {
    if (index.isValid() && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        notAlanlari_.contains(Kolonlar().at(index.column()).alan)) {
      const QString metin = TListeModeli::data(index, Qt::DisplayRole).toString();
      if (metin.isEmpty())
        return {};
      return role == Qt::DisplayRole ? metin.simplified() : metin;
    }
    return TListeModeli::data(index, role);
  }

private:
  QStringList notAlanlari_;
};

// These field names are used both as column keys and as row fields, so they are shared by the
// column lists and the readings.
const QString SiparisNo = QStringLiteral("siparis_no");
const QString StokAdi = QStringLiteral("stok_adi");
const QString NetTutar = QStringLiteral("NETTUTAR");

// The transferred list appends its five approval and answer columns after the five shared ones, so
// the shared columns keep their positions in both lists.
QVector<ListeKolonu> SiparisKolonlari(bool aktarildi) {
  using B = HucreBicimi;
  QVector<ListeKolonu> kolonlar{
      {SiparisNo, SiparisNo, QStringLiteral("Siparis No"), B::Metin, 80},
      {QStringLiteral("tarih"), QStringLiteral("tarih"), QStringLiteral("Tarih"), B::Tarih, 90},
      {QStringLiteral("genel_toplam"), QStringLiteral("genel_toplam"), QStringLiteral("Genel Toplam"), B::Tutar, 100},
      {SiparisListeleri::AcilFark, SiparisListeleri::AcilFark, QStringLiteral("Acil Farkı (%5)"), B::Tutar, 90},
      {QStringLiteral("siparis_not"), QStringLiteral("siparis_not"), QStringLiteral("Mesaj"), B::Metin, 250},
  };
  if (aktarildi)
    kolonlar += {
        {QStringLiteral("entegre_no"), QStringLiteral("entegre_no"), QStringLiteral("Entegre No"), B::Metin, 130},
        {QStringLiteral("onaylayan"), QStringLiteral("onaylayan"), QStringLiteral("Onaylayan"), B::Metin, 90},
        {QStringLiteral("AKTARAN"), QStringLiteral("AKTARAN"), QStringLiteral("Aktaran"), B::Metin, 90},
        {QStringLiteral("onay_tarih"), QStringLiteral("onay_tarih"), QStringLiteral("Aktarım Tarihi"), B::TarihSaat,
         130},
        {QStringLiteral("siparis_yanit"), QStringLiteral("siparis_yanit"), QStringLiteral("Yanıt"), B::Metin, 250},
    };
  return kolonlar;
}

// The transferred list adds the two user columns at the end.
QVector<ListeKolonu> SatirKolonlari(bool aktarildi) {
  using B = HucreBicimi;
  // siparis_no only ties a line to its order: the grid hides it.
  QVector<ListeKolonu> kolonlar{
      {SiparisNo, SiparisNo, QString(), B::Metin, 0},
      {QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {StokAdi, StokAdi, QStringLiteral("Stok Adı"), B::Metin, 240},
      {QStringLiteral("miktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), B::Sayi, 60},
      {QStringLiteral("net_fiat"), QStringLiteral("net_fiat"), QStringLiteral("Net Fiyat"), B::NetFiyat, 90},
      {QStringLiteral("nettutar"), QStringLiteral("nettutar"), QStringLiteral("Net Tutar"), B::Tutar, 100},
      {QStringLiteral("kdvnettutar"), QStringLiteral("kdvnettutar"), QStringLiteral("Kdv Dahil Net Tutar "), B::Tutar,
       120},
  };
  if (aktarildi)
    kolonlar += {
        {QStringLiteral("KAYIT_ID"), QStringLiteral("KAYIT_ID"), QStringLiteral("Kaydeden"), B::Metin, 90},
        {QStringLiteral("GONDEREN_ID"), QStringLiteral("GONDEREN_ID"), QStringLiteral("Gönderen"), B::Metin, 90},
    };
  return kolonlar;
}

// The stock state column uses the icon format and StokDurumHucresi; the constructor draws it
// through a SimgeDelegate.
QVector<ListeKolonu> BakiyeKolonlari() {
  using B = HucreBicimi;
  return {
      {QStringLiteral("FISNO"), QStringLiteral("FISNO"), QStringLiteral("Sipariş No"), B::Metin, 130},
      {QStringLiteral("sthar_tarih"), QStringLiteral("sthar_tarih"), QStringLiteral("Tarihi"), B::Tarih, 80},
      {QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("stok_Adi"), QStringLiteral("stok_Adi"), QStringLiteral("Stok Adı"), B::Metin, 220},
      {QStringLiteral("STOK_DURUM"), QStringLiteral("STOK_DURUM"), QStringLiteral("Stok Durumu"), B::Simge, 70,
       StokDurumHucresi},
      {QStringLiteral("STHAR_GCMIK"), QStringLiteral("STHAR_GCMIK"), QStringLiteral("Sipariş Miktarı"), B::Sayi, 80},
      {QStringLiteral("TESLIMMIK"), QStringLiteral("TESLIMMIK"), QStringLiteral("Gönderilen Miktar"), B::Sayi, 80},
      {QStringLiteral("KALANMIK"), QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), B::Sayi, 80},
      {QStringLiteral("NETFIYAT"), QStringLiteral("NETFIYAT"), QStringLiteral("Net Fiyat"), B::NetFiyat, 90},
      {NetTutar, NetTutar, QStringLiteral("Net Tutar"), B::Tutar, 100},
  };
}

} // namespace

// The onay value picks the object names, the title and the extra columns. Only Aktarildi counts as
// transferred; any other value builds the waiting list.
TSiparisListesi::TSiparisListesi(const SiparisSayfasiBaglami &baglam, const QString &onay, QWidget *parent)
    : QWidget(parent), baglam_(baglam), onay_(onay) {
  const bool aktarildi = onay == SiparisListeleri::Aktarildi;
  setObjectName(aktarildi ? QStringLiteral("tabOnaylanmis") : QStringLiteral("tabOnaylanmamis"));
  setWindowTitle(aktarildi ? QStringLiteral("Onaylanmış Siparişler") : QStringLiteral("Onaylanmamış Siparişler"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  auto *komutlar = new QHBoxLayout;
  btnTekrarSiparis_ = new QPushButton(QStringLiteral("Tekrar Sipariş Ver"), this);
  btnTekrarSiparis_->setObjectName(QStringLiteral("btnTekrarSiparis"));
  btnTekrarSiparis_->setToolTip(QStringLiteral("Seçili siparişin satırlarını bugünkü fiyatlarla sepete ekler"));
  komutlar->addWidget(btnTekrarSiparis_);
  komutlar->addStretch();
  duzen->addLayout(komutlar);
  auto *bolucu = new QSplitter(Qt::Vertical, this);
  duzen->addWidget(bolucu);
  connect(btnTekrarSiparis_, &QPushButton::clicked, this, &TSiparisListesi::btnTekrarSiparisClick);

  // The order note and the office's answer get the one-line display and the full hint.
  siparisler_ = new NotluListeModeli(SiparisKolonlari(aktarildi),
                                     {QStringLiteral("siparis_not"), QStringLiteral("siparis_yanit")}, this);
  grdSiparis_ =
      ListeGridi(siparisler_, aktarildi ? QStringLiteral("grdOnayliSiparis") : QStringLiteral("grdSiparis"), bolucu);
  bolucu->addWidget(grdSiparis_);

  auto *grpSatir = new QGroupBox(QStringLiteral("Stok Bilgileri"), bolucu);
  auto *satirDuzeni = new QVBoxLayout(grpSatir);
  satirlar_ = new TListeModeli(SatirKolonlari(aktarildi), this);
  seciliSatirlar_ = new QSortFilterProxyModel(this);
  seciliSatirlar_->setSourceModel(satirlar_);
  // The filter is matched on the siparis_no column. The lines are sorted by stock name, ascending,
  // in the user's locale.
  seciliSatirlar_->setFilterKeyColumn(satirlar_->KolonSirasi(SiparisNo));
  seciliSatirlar_->setSortLocaleAware(true);
  seciliSatirlar_->sort(satirlar_->KolonSirasi(StokAdi), Qt::AscendingOrder);
  grdSatir_ =
      ListeGridi(satirlar_, aktarildi ? QStringLiteral("grdOnayliSiparisDetay") : QStringLiteral("grdSiparisDetay"),
                 grpSatir);
  // The grid shows the focused order's lines only: a new model drops the widths it had.
  grdSatir_->setModel(seciliSatirlar_);
  // The widths are copied back by index. This works because the proxy only filters and sorts rows,
  // so its columns line up one-to-one with the source's.
  for (int i = 0; i < satirlar_->columnCount(); ++i)
    grdSatir_->setColumnWidth(i, satirlar_->Kolonlar().at(i).genislik);
  grdSatir_->setColumnHidden(satirlar_->KolonSirasi(SiparisNo), true);
  satirDuzeni->addWidget(grdSatir_);
  bolucu->addWidget(grpSatir);
  // The splitter gives orders and lines about a 3 to 2 share of the height.
  bolucu->setStretchFactor(0, 3);
  bolucu->setStretchFactor(1, 2);

  connect(grdSiparis_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &TSiparisListesi::SiparisSecildi);
  // With an empty order number, the anchored pattern matches only an empty siparis_no, so no lines
  // show until an order is focused.
  SiparisSecildi({});
}

void TSiparisListesi::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  // A window coming back from the task bar is no new look at the list.
  if (!olay->spontaneous())
    Oku();
}

// Nothing is read before login. The focused order's number is taken before the reading, because Ac
// replaces the rows it comes from.
void TSiparisListesi::Oku() {
  if (!baglam_.bayraklar.girisYapildi)
    return;
  const QModelIndex onceki = grdSiparis_->currentIndex();
  const QString oncekiNo = onceki.isValid() ? siparisler_->Satir(onceki.row()).text(SiparisNo) : QString();

  // The lines are opened before the orders, so the new lines are already in place when focus is
  // set below and the filter applies.
  SiparisListeleri::Siparisler okunan = SiparisListeleri::siparisleriOku(baglam_.db, baglam_.kullanici.CariKodu, onay_);
  // Without orders no lines were read; the lines of the last reading must not stay.
  if (okunan.satirlarOkundu)
    satirlar_->Ac(std::move(okunan.satirlar));
  else
    satirlar_->Kapat();
  siparisler_->Ac(std::move(okunan.siparisler));

  // With no orders, the filter is set back to match nothing.
  if (siparisler_->rowCount() == 0) {
    SiparisSecildi({});
    return;
  }
  // The order looked at before stays in focus while it is still listed.
  int satir = 0;
  // An order that is no longer listed leaves focus on the first row. For example, if the previous
  // order has gone, row 0 becomes current and its lines show.
  for (int i = 0; i < siparisler_->rowCount(); ++i)
    if (siparisler_->Satir(i).text(SiparisNo) == oncekiNo) {
      satir = i;
      break;
    }
  grdSiparis_->setCurrentIndex(siparisler_->index(satir, 0));
}

// The order number is sent as an integer. Nothing is sent before login, on an empty list, or
// without a current cell.
void TSiparisListesi::btnTekrarSiparisClick() {
  const QModelIndex hucre = grdSiparis_->currentIndex();
  if (!baglam_.bayraklar.girisYapildi || !siparisler_->SatirVar() || !hucre.isValid())
    return;
  emit tekrarSiparis(siparisler_->Satir(hucre.row()).integer(SiparisNo));
}

// The number is escaped and anchored, so the match is exact. Order "12" does not show the lines of
// "123", and characters such as "." are matched literally.
void TSiparisListesi::SiparisSecildi(const QModelIndex &hucre) {
  const QString no = hucre.isValid() ? siparisler_->Satir(hucre.row()).text(SiparisNo) : QString();
  seciliSatirlar_->setFilterRegularExpression(
      QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(no))));
}

TSiparisBakiyeleri::TSiparisBakiyeleri(const SiparisSayfasiBaglami &baglam, QWidget *parent)
    : QWidget(parent), baglam_(baglam) {
  setObjectName(QStringLiteral("tabSiparisBakiye"));
  setWindowTitle(QStringLiteral("Sipariş Bakiyeleri"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);

  auto *ust = new QHBoxLayout;
  // Makes a date box with a calendar popup in the day.month.year format, labelled through its
  // buddy, and adds both to the top row.
  const auto tarih = [this, ust](const QString &baslik, const char *ad) {
    auto *etiket = new QLabel(baslik, this);
    auto *kutu = new QDateEdit(this);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setCalendarPopup(true);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    etiket->setBuddy(kutu);
    ust->addWidget(etiket);
    ust->addWidget(kutu);
    return kutu;
  };
  dtIlkTarih_ = tarih(QStringLiteral("Başlangıç Tarihi"), "dtIlkTarih");
  dtSonTarih_ = tarih(QStringLiteral("Bitiş Tarihi"), "dtSonTarih");
  btnGetir_ = new QPushButton(QStringLiteral("Getir"), this);
  btnGetir_->setObjectName(QStringLiteral("btnGetir"));
  // Enter is caught in keyPressEvent, which runs the same fetch.
  btnGetir_->setDefault(true);
  ust->addWidget(btnGetir_);
  btnSiparisIslemleri_ = new QPushButton(QStringLiteral("Sipariş İşlemleri"), this);
  btnSiparisIslemleri_->setObjectName(QStringLiteral("btnSiparisIslemleri"));
  // The button stays hidden until showEvent finds the user is a salesman.
  btnSiparisIslemleri_->setVisible(false);
  ust->addWidget(btnSiparisIslemleri_);
  connect(btnSiparisIslemleri_, &QPushButton::clicked, this, &TSiparisBakiyeleri::btnSiparisIslemleriClick);
  ust->addStretch();
  duzen->addLayout(ust);
  connect(btnGetir_, &QPushButton::clicked, this, &TSiparisBakiyeleri::btnGetirClick);

  model_ = new TListeModeli(BakiyeKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdSiparisBakiye"), this);
  // The stock state column is drawn by SimgeDelegate, using the column's position in the model.
  grid_->setItemDelegateForColumn(model_->KolonSirasi(QStringLiteral("STOK_DURUM")), new SimgeDelegate(grid_));
  duzen->addWidget(grid_);

  auto *alt = new QHBoxLayout;
  alt->addStretch();
  alt->addWidget(new QLabel(QStringLiteral("Net Tutar"), this));
  lblNetTutarToplam_ = new QLabel(this);
  lblNetTutarToplam_->setObjectName(QStringLiteral("lblNetTutarToplam"));
  lblNetTutarToplam_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblNetTutarToplam_->setMinimumWidth(100);
  alt->addWidget(lblNetTutarToplam_);
  duzen->addLayout(alt);

  ppSiparisBakiye_ = new QMenu(this);
  ppSiparisBakiye_->setObjectName(QStringLiteral("ppSiparisBakiye"));
  connect(ppSiparisBakiye_->addAction(QStringLiteral("Excel'e Aktar")), &QAction::triggered, this,
          [this] { emit excelAktar(*model_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { ppSiparisBakiye_->popup(grid_->viewport()->mapToGlobal(yer)); });
}

// The boxes are not set in the constructor; until this runs, they keep the date a QDateEdit starts
// with.
void TSiparisBakiyeleri::TarihleriAyarla(const QDate &bugun) {
  dtIlkTarih_->setDate(SiparisListeleri::varsayilanIlkTarih(bugun));
  dtSonTarih_->setDate(SiparisListeleri::varsayilanSonTarih(bugun));
}

// The button's visibility is checked again on every show, so it follows the current user. A show
// by the program also fetches the list.
void TSiparisBakiyeleri::showEvent(QShowEvent *olay) {
  QWidget::showEvent(olay);
  btnSiparisIslemleri_->setVisible(baglam_.kullanici.plasiyer());
  if (!olay->spontaneous())
    btnGetirClick();
}

// Return and Enter fetch the list; every other key goes on to QWidget.
void TSiparisBakiyeleri::keyPressEvent(QKeyEvent *olay) {
  if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
    btnGetirClick();
    return;
  }
  QWidget::keyPressEvent(olay);
}

// Nothing is read before login. The footer sums NETTUTAR over the rows just read, so an empty
// result shows 0 in the amount format.
void TSiparisBakiyeleri::btnGetirClick() {
  if (!baglam_.bayraklar.girisYapildi)
    return;
  model_->Ac(SiparisListeleri::siparisBakiyeleriOku(baglam_.db, baglam_.kullanici.CariKodu, dtIlkTarih_->date(),
                                                    dtSonTarih_->date()));
  double toplam = 0;
  for (int i = 0; i < model_->rowCount(); ++i)
    toplam += model_->Satir(i).real(NetTutar);
  // The footer's "###,##0.00" writes what the program-wide amount format writes.
  lblNetTutarToplam_->setText(Bicim::tutar(toplam));
}

// With no rows nothing opens. The dialog gets the current result turned into balances by
// siparisBakiyeleri, runs modally, and the list is not read again afterwards.
void TSiparisBakiyeleri::btnSiparisIslemleriClick() {
  if (!model_->SatirVar())
    return;
  TfrmSiparisBakiyeIslem(baglam_.db, baglam_.dialogs, baglam_.kullanici.CariKodu,
                         SiparisListeleri::siparisBakiyeleri(model_->Sonuc()), this)
      .exec();
}

// All four tabs are built from the same context. The stock-tracking tab takes only the database,
// user, flags and dialogs from it.
TfrmSiparisler::TfrmSiparisler(SiparisSayfasiBaglami baglam, QWidget *parent) : QTabWidget(parent) {
  setObjectName(QStringLiteral("tabSiparis"));
  tabOnaylanmamis_ = new TSiparisListesi(baglam, SiparisListeleri::Beklemede, this);
  tabOnaylanmis_ = new TSiparisListesi(baglam, SiparisListeleri::Aktarildi, this);
  tabSiparisBakiye_ = new TSiparisBakiyeleri(baglam, this);
  tabStokTakibi_ = new TfrmStokTakibi(baglam.db, baglam.kullanici, baglam.bayraklar, baglam.dialogs, this);
  // Each tab reads itself when it is shown, by a change of tab or by the page coming into
  // view, so the page needs no reading of its own.
  for (QWidget *sekme :
       std::initializer_list<QWidget *>{tabOnaylanmamis_, tabOnaylanmis_, tabSiparisBakiye_, tabStokTakibi_})
    addTab(sekme, sekme->windowTitle());
  connect(tabSiparisBakiye_, &TSiparisBakiyeleri::excelAktar, this, &TfrmSiparisler::excelAktar);
  // Both order lists forward their repeat-order signal to the page's.
  for (TSiparisListesi *liste : {tabOnaylanmamis_, tabOnaylanmis_})
    connect(liste, &TSiparisListesi::tekrarSiparis, this, &TfrmSiparisler::tekrarSiparis);
}

// Only the balances tab has dates, so only it is given today's date.
void TfrmSiparisler::TarihleriAyarla(const QDate &bugun) { tabSiparisBakiye_->TarihleriAyarla(bugun); }
