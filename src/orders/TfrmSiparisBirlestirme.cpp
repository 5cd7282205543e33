/*
 * Builds the order-to-delivery-note window on top of TSiparisSatirPenceresi. The base gets the
 * delivery-note query kind, this file's columns and its hidden fields, and a footer is added for
 * the note number, the date, the print switch, the selected amount and the create button. The
 * base's hooks for fetching lines, checking an order number or a customer, and reacting to a new
 * selection are passed on to the SiparisIrsaliyelestirme member islem_, which holds the ERP
 * session. The create click packs the window's state into an IrsaliyeGirdisi, and the result
 * either moves focus to a field to correct or clears the window for the next note. Closing the
 * window closes the ERP connection first.
 */
#include "orders/TfrmSiparisBirlestirme.h"

#include "core/Saat.h"
#include "orders/SiparisBakiyeIslemleri.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Each field name is passed twice, as the column's name and as the field it reads. The header is
// read as UTF-8 because it holds Turkish letters, while the field name is read as Latin-1. The
// four fields in Gizli are the only ones given width 0.
QVector<ListeKolonu> Kolonlar() {
  using B = HucreBicimi;
  const auto k = [](const char *alan, const char *baslik, B bicim, int genislik) {
    const QString a = QString::fromLatin1(alan);
    return ListeKolonu{a, a, QString::fromUtf8(baslik), bicim, genislik};
  };
  return {
      k("STHAR_TARIH", "Belge Tarihi", B::Tarih, 80),
      k("FISNO", "Belge No", B::Metin, 120),
      k("STRA_SIPKONT", "KN", B::Tam, 40),
      k("STHAR_TESTAR", "Teslim Tarihi", B::Tarih, 80),
      k("STOK_KODU", "Stok Kodu", B::Metin, 110),
      k("STOK_ADI", "Stok Adı", B::Metin, 200),
      k("STHAR_GCMIK", "Miktar", B::Sayi, 60),
      k("TESLIMMIK", "Teslim Miktar", B::Sayi, 70),
      k("KALANMIK", "Kalan Miktar", B::Sayi, 70),
      k("BAKIYE", "Stok Bakiye", B::Sayi, 70),
      k("KESILECEKMIK", "Kesilecek Miktar", B::Sayi, 80),
      k("STHAR_BF", "Brüt Fiyat", B::Tutar, 80),
      k("INCKEYNO", "Sıra", B::Tam, 50),
      k("STHAR_CARIKOD", "Tes.Cari Kodu", B::Metin, 90),
      k("KOSULKODU", "Koşul Kodu", B::Metin, 70),
      k("ACIKLAMA", "Açıklama", B::Metin, 90),
      k("STHAR_SATISK1", "İsk 1", B::Sayi, 45),
      k("STHAR_SATISK2", "İsk 2", B::Sayi, 45),
      k("STRA_SATISK3", "İsk 3", B::Sayi, 45),
      k("STRA_SATISK4", "İsk 4", B::Sayi, 45),
      k("STRA_SATISK5", "İsk 5", B::Sayi, 45),
      k("STRA_SATISK6", "İsk 6", B::Sayi, 45),
      k("STHAR_NF", "Net Fiyat", B::Tutar, 0),
      k("DEPO_KODU", "Depo Kodu", B::Tam, 0),
      k("INC_KEY_NO", "", B::Tam, 0),
      k("NETTUTAR", "", B::Tutar, 0),
  };
}

// These fields are listed in Kolonlar but kept out of sight; the base receives this list together
// with the columns.
const QStringList Gizli{QStringLiteral("STHAR_NF"), QStringLiteral("DEPO_KODU"), QStringLiteral("INC_KEY_NO"),
                        QStringLiteral("NETTUTAR")};

} // namespace

// islem_ takes the settings and the kernel producer by move, so they live only there. Nothing here
// opens the ERP connection; the caller does that through NetsisAc before showing the window.
TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(Connection &db, Dialogs &dialogs, ErpOturumAyarlari ayarlar,
                                               ErpOturumu::KernelUretici kernelUretici, QWidget *parent)
    : TSiparisSatirPenceresi(db, IrsaliyeSorgulari::Pencere::Irsaliye, QStringLiteral("frmSiparisBirlestirme"),
                             Kolonlar(), Gizli, parent),
      islem_(db, dialogs, std::move(ayarlar), std::move(kernelUretici)) {
  setWindowTitle(QStringLiteral("Sipariş İrsaliyeleştirme"));

  auto *alt = new QHBoxLayout;
  alt->addWidget(new QLabel(QStringLiteral("İrsaliye No"), this));
  edtIrsaliyeNo_ = new QLineEdit(this);
  edtIrsaliyeNo_->setObjectName(QStringLiteral("edtIrsaliyeNo"));
  edtIrsaliyeNo_->setMaxLength(15);
  alt->addWidget(edtIrsaliyeNo_);
  alt->addWidget(new QLabel(QStringLiteral("Tarih"), this));
  // The date starts at today and is set back to today after every created note.
  dtTarih_ = new QDateEdit(Saat::bugun(), this);
  dtTarih_->setObjectName(QStringLiteral("dtTarih"));
  dtTarih_->setCalendarPopup(true);
  dtTarih_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  alt->addWidget(dtTarih_);
  chkBasim_ = new QCheckBox(QStringLiteral("Basım"), this);
  chkBasim_->setObjectName(QStringLiteral("chkBasim"));
  // Printing is on by default and is not reset after a note, so the user's choice carries over.
  chkBasim_->setChecked(true);
  alt->addWidget(chkBasim_);
  lblSecilenTutar_ = new QLabel(QStringLiteral("Seçilenlerin Tutarı :"), this);
  lblSecilenTutar_->setObjectName(QStringLiteral("lblSecilenTutar"));
  alt->addWidget(lblSecilenTutar_);
  alt->addStretch();
  btnIrsaliyeOlustur_ = new QPushButton(QStringLiteral("İrsaliye Oluştur"), this);
  btnIrsaliyeOlustur_->setObjectName(QStringLiteral("btnIrsaliyeOlustur"));
  alt->addWidget(btnIrsaliyeOlustur_);
  // The footer goes below whatever the base has already put into its layout.
  duzen()->addLayout(alt);

  // A single character is a series: it becomes the series' next number.
  connect(edtIrsaliyeNo_, &QLineEdit::textEdited, this,
          [this](const QString &metin) { edtIrsaliyeNo_->setText(islem_.IrsaliyeNoYazildi(metin)); });
  connect(btnIrsaliyeOlustur_, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::btnIrsaliyeOlusturClick);
}

// The order of steps matters. The customer text is set first so that the check and the fetch both
// see it. The check box is turned on before the fetch so that the lines come from the customer's
// requests. cariKontrol's result is not used, so the lines are fetched even when the check fails.
void TfrmSiparisBirlestirme::TalepIcinDoldur(const QString &cariKodu) {
  edtCariKodu()->setText(cariKodu);
  chkBakiyeIslem()->setChecked(true);
  cariKontrol(cariKodu);
  btnStoklariGetirClick();
}

// Override of the base's fetch hook; the three inputs reach islem_ unchanged and its result is
// returned as it is.
std::optional<ResultSet> TfrmSiparisBirlestirme::satirlariGetir(const QString &siparisNo, const QString &cariKodu,
                                                                bool bakiyeIslemlerinden) {
  return islem_.StoklariGetir(siparisNo, cariKodu, bakiyeIslemlerinden);
}

// A known order number fills the customer box with its customer. The return value tells the base
// whether the number was found.
bool TfrmSiparisBirlestirme::siparisNoKontrol(const QString &belgeNo) {
  const std::optional<QString> cari = islem_.SiparisNoKontrol(belgeNo);
  if (cari)
    edtCariKodu()->setText(*cari);
  return cari.has_value();
}

bool TfrmSiparisBirlestirme::cariKontrol(const QString &cariKodu) { return islem_.CariKontrol(cariKodu); }

void TfrmSiparisBirlestirme::secimDegisti() {
  // The quantities the note will deliver ("Kesilecek Miktar"), not what remains of the orders.
  lblSecilenTutar_->setText(
      SiparisBakiyeIslemleri::secilenTutarMetni(SiparisIrsaliyelestirme::SecilenlerinTutari(secilenler())));
}

// The list's open state and row count are sent along with the selection, so that islem_ itself
// judges whether there is anything to deliver.
void TfrmSiparisBirlestirme::btnIrsaliyeOlusturClick() {
  IrsaliyeGirdisi g;
  g.listeAcik = model()->Acik();
  g.listeSatirSayisi = model()->rowCount();
  g.cariKodu = edtCariKodu()->text();
  g.irsaliyeNo = edtIrsaliyeNo_->text();
  g.tarih = dtTarih_->date();
  g.basim = chkBasim_->isChecked();
  g.bakiyeIslemlerinden = chkBakiyeIslem()->isChecked();
  g.secilenler = secilenler();
  using Sonuc = SiparisIrsaliyelestirme::Sonuc;
  // The three focus results return without clearing anything, so the user can correct the named
  // field. For example, IrsaliyeNoOdak leaves every value as typed and puts the cursor in the
  // note-number box. Durdu leaves the window exactly as it is.
  switch (islem_.IrsaliyeOlustur(g)) {
  case Sonuc::SiparisNoOdak:
    edtSiparisNo()->setFocus();
    return;
  case Sonuc::CariKoduOdak:
    edtCariKodu()->setFocus();
    return;
  case Sonuc::IrsaliyeNoOdak:
    edtIrsaliyeNo_->setFocus();
    return;
  case Sonuc::Durdu:
    return;
  // A note that could not be saved or printed clears the window just like a successful one.
  case Sonuc::Olusturuldu:
  case Sonuc::Kaydedilemedi:
  case Sonuc::Basilamadi:
    break;
  }
  // Ready for the next delivery note.
  temizle();
  edtIrsaliyeNo_->clear();
  dtTarih_->setDate(Saat::bugun());
  // The label goes back to its bare caption, with no amount.
  lblSecilenTutar_->setText(QStringLiteral("Seçilenlerin Tutarı :"));
  edtCariKodu()->setFocus();
}

// The ERP connection is closed whether the window is accepted or rejected, and this happens before
// the base's own done runs.
void TfrmSiparisBirlestirme::done(int sonuc) {
  islem_.NetsisKapat();
  TSiparisSatirPenceresi::done(sonuc);
}
