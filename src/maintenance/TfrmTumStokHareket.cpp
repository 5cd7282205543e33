/*
 * Builds the office movement dialog: the part's code and name read-only, the shared year box, a
 * nine-column grid coloured by HareketModeli, and a totals label. Yenile reloads the grid for the
 * chosen year and part through hareketler_.TumHareketler. It then sums the in, out and balance
 * fields of the loaded rows into the label, and Toplamlar returns that label's text. After the
 * constructor's first call, only a change of year runs Yenile.
 */
#include "maintenance/TfrmTumStokHareket.h"

#include "core/Bicim.h"
#include "ui/TListeModeli.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Entries into stock on one colour, every other movement on another.
class HareketModeli : public TListeModeli {
public:
  using TListeModeli::TListeModeli;
  // Only the background role is overridden; every other role comes from TListeModeli.
  QVariant data(const QModelIndex &index, int role) const override {
    // A row whose STHAR_GCKOD is exactly "G" is light red; any other code, empty included, is
    // light green.
    if (role == Qt::BackgroundRole && index.isValid())
      return Satir(index.row()).text(QStringLiteral("STHAR_GCKOD")) == QLatin1String("G") ? QColor(255, 191, 191)
                                                                                          : QColor(193, 255, 193);
    return TListeModeli::data(index, role);
  }
};

QLineEdit *saltOkunur(const QString &metin, QWidget *ebeveyn) {
  auto *kutu = new QLineEdit(metin, ebeveyn);
  kutu->setReadOnly(true);
  return kutu;
}

} // namespace

TfrmTumStokHareket::TfrmTumStokHareket(StokHareketBaglami baglam, QWidget *parent)
    : QDialog(parent), baglam_(std::move(baglam)), hareketler_(baglam_.db) {
  setObjectName(QStringLiteral("frmTumStokHareket"));
  setWindowTitle(QStringLiteral("Stok Hareket"));
  resize(980, 520);
  auto *duzen = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Stok Kodu"), saltOkunur(baglam_.stokKodu, this));
  form->addRow(QStringLiteral("Stok Adı"), saltOkunur(baglam_.stokAdi, this));
  cmbYil_ = YilKutusu(hareketler_.Yillar(), this);
  form->addRow(QStringLiteral("Yıl"), cmbYil_);
  duzen->addLayout(form);

  // The model is a HareketModeli held through a TListeModeli pointer; the colouring works through
  // the virtual data override.
  model_ = new HareketModeli(
      {{QStringLiteral("colTarih"), QStringLiteral("STHAR_TARIH"), QStringLiteral("Tarih"), HucreBicimi::Tarih, 90},
       {QStringLiteral("colFisNo"), QStringLiteral("FISNO"), QStringLiteral("Fiş No"), HucreBicimi::Metin, 110},
       {QStringLiteral("colTipi"), QStringLiteral("STHAR_HTUR"), QStringLiteral("Tipi"), HucreBicimi::Metin, 40},
       {QStringLiteral("colFiyat"), QStringLiteral("STHAR_NF"), QStringLiteral("Fiyat"), HucreBicimi::Fiyat, 100},
       {QStringLiteral("colKdvli"), QStringLiteral("KDVLI"), QStringLiteral("Kdv'li Fiyat"), HucreBicimi::Tutar, 100},
       {QStringLiteral("colGiris"), QStringLiteral("CLC_GIRIS_MIK"), QStringLiteral("Giriş Miktarı"), HucreBicimi::Tam,
        90},
       {QStringLiteral("colCikis"), QStringLiteral("CLC_CIKIS_MIK"), QStringLiteral("Çıkış Miktarı"), HucreBicimi::Tam,
        90},
       {QStringLiteral("colDepo"), QStringLiteral("DEPO_KODU"), QStringLiteral("Depo Kodu"), HucreBicimi::Tam, 70},
       {QStringLiteral("colAciklama"), QStringLiteral("STHAR_ACIKLAMA"), QStringLiteral("Açıklama"), HucreBicimi::Metin,
        220}},
      this);
  grdHareket_ = ListeGridi(model_, QStringLiteral("grdHareket"), this);
  duzen->addWidget(grdHareket_, 1);
  lblToplam_ = new QLabel(this);
  lblToplam_->setObjectName(QStringLiteral("lblToplam"));
  duzen->addWidget(lblToplam_);
  auto *dugmeler = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Tamam"));
  duzen->addWidget(dugmeler);

  connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(cmbYil_, &QComboBox::currentIndexChanged, this, &TfrmTumStokHareket::Yenile);
  Yenile();
}

void TfrmTumStokHareket::Yenile() {
  model_->Kapat();
  // With no year the model stays closed, the loop below sees no rows and all three totals come out
  // as zero.
  if (cmbYil_->currentIndex() >= 0)
    model_->Ac(hareketler_.TumHareketler(cmbYil_->currentData().toString(), baglam_.stokKodu));
  // Each total is summed as a real over every loaded row. BAKIYE has no grid column but is added
  // up the same way. For two rows with in 10 and 0 and out 0 and 4, the label shows 10 in and 4
  // out.
  double giris = 0, cikis = 0, bakiye = 0;
  for (int i = 0; i < model_->rowCount(); ++i) {
    const Row r = model_->Satir(i);
    giris += r.real(QStringLiteral("CLC_GIRIS_MIK"));
    cikis += r.real(QStringLiteral("CLC_CIKIS_MIK"));
    bakiye += r.real(QStringLiteral("BAKIYE"));
  }
  // Each sum goes through Bicim::miktar before it is put in the label.
  lblToplam_->setText(QStringLiteral("Giriş Miktarı: %1    Çıkış Miktarı: %2    Bakiye: %3")
                          .arg(Bicim::miktar(giris), Bicim::miktar(cikis), Bicim::miktar(bakiye)));
}

// Returns the label's text, so it reflects the rows of the last Yenile.
QString TfrmTumStokHareket::Toplamlar() const { return lblToplam_->text(); }
