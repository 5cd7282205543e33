/*
 * Shows the region aging list for the logged-in user's CariPlasiyerKodu, with a filter row, a
 * navigator, per-bucket totals and a bar chart. Yenile loads the list through FinansListeleri. The
 * totals and the chart are then recomputed from the rows the filter leaves visible, and again on
 * every filter change. ToplamAlanlari fixes the order of the total labels, the indexes of
 * toplamlar_ and the bars.
 */
#include "finance/TfrmBolgeYaslandirma.h"

#include "core/Bicim.h"
#include "finance/FinansKolonlari.h"
#include "finance/FinansListeleri.h"
#include "session/TProgramUser.h"
#include "ui/AnalizGrafigi.h"
#include "ui/GridFiltresi.h"
#include "ui/GridGezgini.h"
#include "ui/TListeModeli.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Every name must be a column of FinansKolonlari::bolgeYaslandirma, because the constructor and
// toplamlariYaz look each one up with KolonSirasi.
const QStringList ToplamAlanlari{QStringLiteral("BAKIYE"), QStringLiteral("S1"), QStringLiteral("S2"),
                                 QStringLiteral("S3"),     QStringLiteral("S4"), QStringLiteral("S5"),
                                 QStringLiteral("S6")};
}

TfrmBolgeYaslandirma::TfrmBolgeYaslandirma(FinansSayfasiBaglami baglam, QWidget *parent)
    : QWidget(parent), baglam_(std::move(baglam)) {
  setObjectName(QStringLiteral("tabBolgeYaslandirma"));
  setWindowTitle(QStringLiteral("Bölge Yaşlandırma Listesi"));
  auto *duzen = new QVBoxLayout(this);
  auto *btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
  btnYenile->setObjectName(QStringLiteral("btnBolgeYaslandirmaYenile"));
  connect(btnYenile, &QPushButton::clicked, this, &TfrmBolgeYaslandirma::btnYenileClick);
  auto *ust = new QHBoxLayout;
  ust->addWidget(btnYenile);
  ust->addStretch();
  duzen->addLayout(ust);
  model_ = new TListeModeli(FinansKolonlari::bolgeYaslandirma(), this);
  grid_ = ListeGridi(model_, QStringLiteral("grdBolgeYaslandirma"), this);
  filtre_ = new GridFiltresi(grid_, this);
  // Totals follow the filter: each filter change recomputes them over the remaining rows.
  connect(filtre_, &GridFiltresi::suzuldu, this, &TfrmBolgeYaslandirma::toplamlariYaz);
  duzen->addWidget(filtre_);
  grfVadeDilimleri_ = new QChartView(this);
  grfVadeDilimleri_->setObjectName(QStringLiteral("grfVadeDilimleri"));
  grfVadeDilimleri_->setRenderHint(QPainter::Antialiasing);
  grfVadeDilimleri_->setMinimumWidth(320);
  auto *orta = new QHBoxLayout;
  // Grid and chart share the width three to two.
  orta->addWidget(grid_, 3);
  orta->addWidget(grfVadeDilimleri_, 2);
  duzen->addLayout(orta, 1);
  gezgin_ = new GridGezgini(grid_, filtre_, this);
  duzen->addWidget(gezgin_);

  auto *alt = new QGridLayout;
  for (int i = 0; i < ToplamAlanlari.size(); ++i) {
    const QString &alan = ToplamAlanlari.at(i);
    // Row 0 takes the column's own header as the caption and row 1 the total; toplamlar_ keeps
    // ToplamAlanlari's order, which lblToplam relies on.
    alt->addWidget(new QLabel(model_->Kolonlar().at(model_->KolonSirasi(alan)).baslik, this), 0, i);
    auto *etiket = new QLabel(this);
    etiket->setObjectName(QStringLiteral("lblToplam") + alan);
    etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    alt->addWidget(etiket, 1, i);
    toplamlar_ << etiket;
  }
  duzen->addLayout(alt);

  auto *menu = new QMenu(this);
  connect(menu->addAction(QStringLiteral("Excel'e Aktar")), &QAction::triggered, this,
          [this] { emit excelAktar(*model_); });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint &yer) { menu->popup(grid_->viewport()->mapToGlobal(yer)); });
}

QLabel *TfrmBolgeYaslandirma::lblToplam(const QString &alan) const {
  const qsizetype i = ToplamAlanlari.indexOf(alan);
  // A field outside ToplamAlanlari gives nullptr.
  return i < 0 ? nullptr : toplamlar_.at(i);
}

void TfrmBolgeYaslandirma::btnYenileClick() {
  // Before the session is logged in, Yenile does nothing and the list keeps its rows.
  if (!baglam_.bayraklar.girisYapildi)
    return;
  model_->Ac(FinansListeleri::bolgeYaslandirma(baglam_.db, baglam_.kullanici.CariPlasiyerKodu));
  // Recomputed right away rather than waiting for a filter signal.
  toplamlariYaz();
}

void TfrmBolgeYaslandirma::toplamlariYaz() {
  const QList<int> satirlar = filtre_->gorunenSatirlar();
  // The chart shows the buckets only: the balance is their sum.
  QVector<QPair<QString, double>> dilimler;
  for (int i = 0; i < ToplamAlanlari.size(); ++i) {
    const QString &alan = ToplamAlanlari.at(i);
    double toplam = 0;
    for (const int r : satirlar)
      toplam += model_->Satir(r).real(alan);
    toplamlar_.at(i)->setText(Bicim::tutar(toplam));
    if (alan != QStringLiteral("BAKIYE"))
      dilimler.append({model_->Kolonlar().at(model_->KolonSirasi(alan)).baslik, toplam});
  }
  AnalizGrafigi::CubukCiz(grfVadeDilimleri_, QStringLiteral("Vade Dilimleri"), dilimler);
}
