/*
 * Builds the salesman balance tab: a refresh button, a read-only list of order lines and a footer
 * of four column sums. btnYenileClick reads the rows for the user's salesman code through
 * SiparisListeleri and loads them into the model. It then recomputes each footer label from the
 * loaded rows, so the sums match the last refresh. The footer labels are kept in toplamlar_ and
 * found by field name through lblToplam. The context menu offers only export, which emits
 * excelAktar with the model for the owner to handle.
 */
#include "orders/TfrmPlsSiparisBakiye.h"

#include "core/Bicim.h"
#include "orders/SiparisListeleri.h"
#include "session/TProgramUser.h"
#include "ui/TListeModeli.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {
// A quantity sum in the general number format of the quantity cells; the rounding keeps
// the binary remainders of adding fractions out of sight.
QString miktarToplami(double toplam) {
  // Built once; with the Turkish locale, a comma separates the decimals and dots separate the
  // thousands groups.
  static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  // Rounds to three decimals, then prints the shortest form. For example, 0.1 + 0.2 gives
  // 0.30000000000000004; times 1000 that is 300.00000000000006, which rounds to 300, divided back
  // to 0.3, and prints as "0,3". 1234.5 prints as "1.234,5".
  return turkce.toString(std::round(toplam * 1000) / 1000, 'f', QLocale::FloatingPointShortest);
}

// The footer loop and btnYenileClick look these field names up, so a renamed field must change in
// all three places.
QVector<ListeKolonu> PlsBakiyeKolonlari() {
  using B = HucreBicimi;
  return {
      {QStringLiteral("PLASIYER_KODU"), QStringLiteral("PLASIYER_KODU"), QStringLiteral("Plasiyer Kodu"), B::Metin, 80},
      {QStringLiteral("cari_isim"), QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), B::Metin, 200},
      {QStringLiteral("IL"), QStringLiteral("IL"), QStringLiteral("İl"), B::Metin, 90},
      {QStringLiteral("ILCE"), QStringLiteral("ILCE"), QStringLiteral("İlçe"), B::Metin, 90},
      {QStringLiteral("fisno"), QStringLiteral("fisno"), QStringLiteral("Siparis No"), B::Metin, 130},
      {QStringLiteral("tarih"), QStringLiteral("tarih"), QStringLiteral("Tarih"), B::Tarih, 80},
      {QStringLiteral("STOK_KODU"), QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), B::Metin, 110},
      {QStringLiteral("stok_adi"), QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), B::Metin, 200},
      {QStringLiteral("MARKA"), QStringLiteral("MARKA"), QStringLiteral("Marka"), B::Metin, 90},
      {QStringLiteral("STOK_BAKIYE"), QStringLiteral("STOK_BAKIYE"), QStringLiteral("Stok Bakiye"), B::Sayi, 70},
      {QStringLiteral("miktar"), QStringLiteral("miktar"), QStringLiteral("Sipariş Miktarı"), B::Sayi, 80},
      {QStringLiteral("TESLIMMIK"), QStringLiteral("TESLIMMIK"), QStringLiteral("Sevk Edilen"), B::Sayi, 80},
      {QStringLiteral("KALANMIK"), QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), B::Sayi, 80},
      {QStringLiteral("kalantutar"), QStringLiteral("kalantutar"), QStringLiteral("Kalan Tutar"), B::Tutar, 100},
  };
}
} // namespace

TfrmPlsSiparisBakiye::TfrmPlsSiparisBakiye(PlsSiparisBakiyeBaglami baglam, QWidget *parent)
    : QWidget(parent), baglam_(baglam) {
  setObjectName(QStringLiteral("tabPlsSiparisBakiye"));
  setWindowTitle(QStringLiteral("Müşteri Sipariş Bakiyeleri"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  auto *ust = new QHBoxLayout;
  btnYenile_ = new QPushButton(QStringLiteral("Yenile"), this);
  btnYenile_->setObjectName(QStringLiteral("btnPlsSiparisBakiyeYenile"));
  ust->addWidget(btnYenile_);
  ust->addStretch();
  duzen->addLayout(ust);
  connect(btnYenile_, &QPushButton::clicked, this, &TfrmPlsSiparisBakiye::btnYenileClick);

  model_ = new TListeModeli(PlsBakiyeKolonlari(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdPlsSiparisBakiye"), this);
  duzen->addWidget(grid_);

  // The footer sums under the grid, each named by its column's caption. Each sum sits in
  // a box of its own after its caption and a colon, with room before the next caption, so
  // that no caption reads as part of the number beside it.
  auto *alt = new QHBoxLayout;
  alt->addStretch();
  // Each entry is a summed field, the object name of its label, and whether the sum is printed as
  // money; only kalantutar is.
  for (const auto &[alan, ad, tutar] :
       {std::tuple{"miktar", "lblMiktarToplam", false}, std::tuple{"TESLIMMIK", "lblTeslimToplam", false},
        std::tuple{"KALANMIK", "lblKalanToplam", false}, std::tuple{"kalantutar", "lblKalanTutarToplam", true}}) {
    const QString alanAdi = QLatin1String(alan);
    alt->addSpacing(16);
    // The caption comes from the column list, so each field here must be in PlsBakiyeKolonlari or
    // at() fails.
    alt->addWidget(new QLabel(model_->Kolonlar().at(model_->KolonSirasi(alanAdi)).baslik + u':', this));
    auto *etiket = new QLabel(this);
    etiket->setObjectName(QLatin1String(ad));
    etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiket->setFrameShape(QFrame::StyledPanel);
    etiket->setFrameShadow(QFrame::Sunken);
    etiket->setMargin(2);
    etiket->setMinimumWidth(80);
    alt->addWidget(etiket);
    // toplamlar_ keeps the footer order: miktar, TESLIMMIK, KALANMIK, kalantutar.
    toplamlar_.append({alanAdi, tutar, etiket});
  }
  duzen->addLayout(alt);

  ppPlsSiparisBakiye_ = new QMenu(this);
  ppPlsSiparisBakiye_->setObjectName(QStringLiteral("ppPlsSiparisBakiye"));
  connect(ppPlsSiparisBakiye_->addAction(QStringLiteral("Excel'e Aktar")), &QAction::triggered, this,
          [this] { emit excelAktar(*model_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &yer) { ppPlsSiparisBakiye_->popup(grid_->viewport()->mapToGlobal(yer)); });
}

QLabel *TfrmPlsSiparisBakiye::lblToplam(const QString &alan) const {
  // Linear search over the four footer entries; a field without a footer sum gets nullptr.
  for (const Toplam &t : toplamlar_)
    if (t.alan == alan)
      return t.etiket;
  return nullptr;
}

void TfrmPlsSiparisBakiye::btnYenileClick() {
  // Before login the button does nothing, and the grid and footer keep what they showed.
  if (!baglam_.bayraklar.girisYapildi)
    return;
  model_->Ac(SiparisListeleri::plasiyerSiparisBakiyeleriOku(baglam_.db, baglam_.kullanici.CariPlasiyerKodu));
  // Each footer sum adds its column over every loaded row. For example, miktar values 2 and 3.5
  // give 5.5, shown as "5,5"; kalantutar goes through Bicim::tutar instead.
  for (const Toplam &t : toplamlar_) {
    double toplam = 0;
    for (int i = 0; i < model_->rowCount(); ++i)
      toplam += model_->Satir(i).real(t.alan);
    t.etiket->setText(t.tutar ? Bicim::tutar(toplam) : miktarToplami(toplam));
  }
}
