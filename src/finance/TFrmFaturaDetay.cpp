/*
 * Shows one ERP invoice read-only in a tool dialog with two tabs and hands its printed form to a
 * callback. The constructor loads the FaturaDetay first, then builds the header-and-lines tab and
 * the totals tab from it. Every value sits in a read-only QLineEdit made by kutuEkle and named so
 * that kutu can find it again by object name. "Basım Yap" turns the loaded invoice and the
 * customer name into a Rapor and passes it to raporGoster_.
 */
#include "finance/TFrmFaturaDetay.h"

#include "core/Bicim.h"
#include "ui/TListeModeli.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The invoice-line columns; the helper passes the field name as both of the first two members and
// decodes the UTF-8 header, as FinansKolonlari does.
QVector<ListeKolonu> satirKolonlari() {
  using B = HucreBicimi;
  const auto k = [](const char *alan, const char *baslik, HucreBicimi bicim, int genislik) {
    return ListeKolonu{QLatin1String(alan), QLatin1String(alan), QString::fromUtf8(baslik), bicim, genislik};
  };
  return {k("STOK_KODU", "Stok Kodu", B::Metin, 120), k("STOK_ADI", "Stok Adı", B::Metin, 220),
          k("STHAR_GCMIK", "Miktar", B::Sayi, 60),    k("STHAR_BF", "Brüt Fiyat", B::Tutar, 90),
          k("STHAR_NF", "Net Fiyat", B::Tutar, 90),   k("ISK1", "1.İsk.", B::Sayi, 50),
          k("STHAR_SATISK2", "2.İsk.", B::Sayi, 50),  k("STRA_SATISK3", "3.İsk.", B::Sayi, 50),
          k("STRA_SATISK4", "İsk 4", B::Sayi, 50),    k("STRA_SATISK5", "İsk 5", B::Sayi, 50),
          k("STRA_SATISK6", "İsk 6", B::Sayi, 50)};
}

// An invalid date yields empty text, so its box stays blank.
QString tarih(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
} // namespace

TFrmFaturaDetay::TFrmFaturaDetay(Connection &db, const QString &faturaNo, const QString &cariKodu,
                                 const QString &cariIsim, std::function<void(const Rapor &)> raporGoster,
                                 QWidget *parent)
    : QDialog(parent), fatura_(db), cariIsim_(cariIsim), raporGoster_(std::move(raporGoster)) {
  setObjectName(QStringLiteral("FrmFaturaDetay"));
  setWindowTitle(QStringLiteral("Fatura Detay"));
  setWindowFlag(Qt::Tool);
  // The invoice must be loaded before the tabs are built, because both tabs read its header and
  // lines.
  fatura_.Ac(faturaNo, cariKodu);

  auto *duzen = new QVBoxLayout(this);
  auto *sayfalar = new QTabWidget(this);
  // ustBilgiler also creates grid_, which the focus call at the end of the constructor needs, so
  // the tabs must be built before that call.
  sayfalar->addTab(ustBilgiler(), QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));
  sayfalar->addTab(toplamBilgileri(), QStringLiteral("Toplam Bilgileri"));
  duzen->addWidget(sayfalar);
  auto *dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  auto *btnBasim = new QPushButton(QStringLiteral("Basım Yap"), this);
  btnBasim->setObjectName(QStringLiteral("btnBasimYap"));
  auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
  btnTamam->setObjectName(QStringLiteral("btnTamam"));
  dugmeler->addWidget(btnBasim);
  dugmeler->addWidget(btnTamam);
  duzen->addLayout(dugmeler);
  connect(btnBasim, &QPushButton::clicked, this, &TFrmFaturaDetay::btnBasimYapClick);
  // Tamam only closes the dialog; nothing on it is editable.
  connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
  resize(980, 600);
  grid_->setFocus();
}

// Each box is parented to the dialog, read-only and named; the name is the only way kutu finds it
// again, so names must stay unique across both tabs.
QLineEdit *TFrmFaturaDetay::kutuEkle(const QString &ad, const QString &deger) {
  auto *kutu = new QLineEdit(deger, this);
  kutu->setObjectName(ad);
  kutu->setReadOnly(true);
  return kutu;
}

// Searches the dialog's children by object name; an unknown name gives nullptr.
QLineEdit *TFrmFaturaDetay::kutu(const QString &ad) const { return findChild<QLineEdit *>(ad); }

QWidget *TFrmFaturaDetay::ustBilgiler() {
  auto *sayfa = new QWidget(this);
  auto *duzen = new QVBoxLayout(sayfa);
  auto *ust = new QHBoxLayout;
  auto *sabit = new QFormLayout;
  const FaturaDetay &f = fatura_;
  const FaturaBasligi &b = f.baslik();
  sabit->addRow(QStringLiteral("Numara"), kutuEkle(QStringLiteral("edtNumara"), b.fatirsNo));
  sabit->addRow(QStringLiteral("Tarih"), kutuEkle(QStringLiteral("edtTarih"), tarih(b.tarih)));
  sabit->addRow(QStringLiteral("Cari Kod"), kutuEkle(QStringLiteral("edtCariKod"), b.cariKodu));
  sabit->addRow(QStringLiteral("Cari İsim"), kutuEkle(QStringLiteral("edtCariIsim"), cariIsim_));
  sabit->addRow(QStringLiteral("Özel Kod1"), kutuEkle(QStringLiteral("edtKod1"), b.kod1));
  sabit->addRow(QStringLiteral("Özel Kod2"), kutuEkle(QStringLiteral("edtKod2"), b.kod2));
  sabit->addRow(QStringLiteral("Açıklama"), kutuEkle(QStringLiteral("edtAciklama"), b.aciklama));
  sabit->addRow(QStringLiteral("Koşul Kodu"), kutuEkle(QStringLiteral("edtKosulKodu"), b.kosulKodu));
  sabit->addRow(QStringLiteral("Tipi"), kutuEkle(QStringLiteral("edtTipi"), FaturaDetay::tipAdi(b.tipi)));
  chkKdvDahil_ = new QCheckBox(QStringLiteral("KDV Dahil"), this);
  chkKdvDahil_->setObjectName(QStringLiteral("chkKdvDahil"));
  // The check box only mirrors the header's KDV flag; being disabled, it cannot be changed by the
  // user.
  chkKdvDahil_->setChecked(b.kdvDahil);
  chkKdvDahil_->setEnabled(false);
  sabit->addRow(QString(), chkKdvDahil_);
  ust->addLayout(sabit);
  auto *ek = new QFormLayout;
  ek->addRow(QStringLiteral("Koli Adedi"), kutuEkle(QStringLiteral("edtKoliAdedi"), f.koliAdedi()));
  ek->addRow(QStringLiteral("Kargo"), kutuEkle(QStringLiteral("edtKargo"), f.kargo()));
  ust->addLayout(ek);
  duzen->addLayout(ust);

  // The model is built with the line columns and then filled with the invoice lines; grid_ is kept
  // for the constructor's focus call.
  model_ = new TListeModeli(satirKolonlari(), this);
  model_->Ac(f.satirlar());
  grid_ = ListeGridi(model_, QStringLiteral("grdFaturaSatir"), sayfa);
  duzen->addWidget(grid_, 1);

  auto *ozet = new QHBoxLayout;
  ozet->addStretch();
  const auto ozetKutusu = [&](const QString &baslik, const QString &ad, const QString &deger) {
    ozet->addWidget(new QLabel(baslik, sayfa));
    ozet->addWidget(kutuEkle(ad, deger));
  };
  // The quantity of the lines added up, not the count of lines the header keeps.
  ozetKutusu(QStringLiteral("Top.Mik."), QStringLiteral("edtTopMik"), Bicim::miktar(f.toplamMiktar()));
  ozetKutusu(QStringLiteral("Toplam Tutar"), QStringLiteral("edtToplamTutar"), Bicim::tutar(b.brutTutar));
  // Named edtGenelToplamOzet so it stays apart from the totals tab's edtGenelToplam, which shows
  // the same value.
  ozetKutusu(QStringLiteral("Genel Toplam"), QStringLiteral("edtGenelToplamOzet"), Bicim::tutar(b.genelToplam));
  duzen->addLayout(ozet);
  return sayfa;
}

QWidget *TFrmFaturaDetay::toplamBilgileri() {
  auto *sayfa = new QWidget(this);
  auto *duzen = new QHBoxLayout(sayfa);
  const FaturaBasligi &b = fatura_.baslik();
  const auto tutar = [this](const QString &ad, double deger) { return kutuEkle(ad, Bicim::tutar(deger)); };
  auto *iskonto = new QFormLayout;
  iskonto->addRow(QStringLiteral("Brüt Toplam"), tutar(QStringLiteral("edtBrutToplam"), b.brutTutar));
  iskonto->addRow(QStringLiteral("Satır İskonto"), tutar(QStringLiteral("edtSatirIskonto"), b.satirIskonto));
  // Three general discounts, each a rate box edtGenIsk<n>O and an amount box edtGenIsk<n>T; at(i)
  // requires both header arrays to hold at least three entries.
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    auto *satir = new QHBoxLayout;
    satir->addWidget(
        kutuEkle(QStringLiteral("edtGenIsk%1O").arg(n), QString::number(b.genelIskontoOranlari.at(i), 'g', 15)));
    satir->addWidget(tutar(QStringLiteral("edtGenIsk%1T").arg(n), b.genelIskontoTutarlari.at(i)));
    iskonto->addRow(QStringLiteral("Genel İskonto %1").arg(n), satir);
  }
  iskonto->addRow(QStringLiteral("Alt Maliyet 1"), tutar(QStringLiteral("edtAltMaliyet1"), b.altMaliyet1));
  iskonto->addRow(QStringLiteral("Alt Maliyet 2"), tutar(QStringLiteral("edtAltMaliyet2"), b.altMaliyet2));
  // Without an invoice the box stays empty rather than showing a term of 0 days.
  iskonto->addRow(QStringLiteral("Vade Gün"),
                  kutuEkle(QStringLiteral("edtVadeGun"), fatura_.bulundu() ? QString::number(b.odemeGunu) : QString()));
  // The due date relies on tarih to leave an invalid date blank.
  iskonto->addRow(QStringLiteral("Vade Tarih"), kutuEkle(QStringLiteral("edtVadeTarih"), tarih(b.odemeTarihi)));
  auto *kdv = new QFormLayout;
  kdv->addRow(QStringLiteral("Ara Toplam"), tutar(QStringLiteral("edtAraToplam"), b.araToplam));
  kdv->addRow(QStringLiteral("Toplam KDV"), tutar(QStringLiteral("edtToplamKdv"), b.kdv));
  kdv->addRow(QStringLiteral("Genel Toplam"), tutar(QStringLiteral("edtGenelToplam"), b.genelToplam));
  duzen->addLayout(iskonto);
  duzen->addLayout(kdv);
  return sayfa;
}

// Builds the report from the loaded invoice on each click; raporGoster_ must hold a target, since
// calling an empty std::function throws std::bad_function_call.
void TFrmFaturaDetay::btnBasimYapClick() { raporGoster_(fatura_.rapor(cariIsim_)); }
