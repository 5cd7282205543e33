/*
 * Shows the selected product's prices in a group box: list price, six discount rates in two bands
 * of three, net cost, VAT-inclusive net cost and the protected stock note. SatirGoster fills the
 * price boxes from a search row, NotGoster the note, and IskontoBasliklari the captions over the
 * discount boxes.
 */
#include "catalogue/TUrunBilgiPaneli.h"

#include "catalogue/AramaSatiri.h"
#include "catalogue/StokNotuKutusu.h"
#include "core/Bicim.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace {

// Turkish locale with the shortest exact form, so a rate of 12.5 shows as "12,5".
QString sayi(double deger) {
  static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  return turkce.toString(deger, 'f', QLocale::FloatingPointShortest);
}

} // namespace

TUrunBilgiPaneli::TUrunBilgiPaneli(QWidget *parent) : QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), parent) {
  setObjectName(QStringLiteral("pnlIskonto"));
  auto *duzen = new QHBoxLayout(this);

  const auto etiketli = [this, duzen](const QString &baslik, QLineEdit *kutu) {
    auto *sutun = new QVBoxLayout;
    sutun->addWidget(new QLabel(baslik, this));
    sutun->addWidget(kutu);
    duzen->addLayout(sutun);
  };
  numListeFiat_ = kutu("numListeFiat");
  etiketli(QStringLiteral("Liste Fiyatı"), numListeFiat_);

  // Each band is a row of labels (pnlGenel1, pnlSatir1) over a row of boxes (pnlGenel2,
  // pnlSatir2), so that hiding both rows removes the whole band.
  static const char *const adlar[] = {"Genel1", "Genel2", "Genel3", "Satir1", "Satir2", "Satir3"};
  // Band 0 holds discounts 0 to 2 (Genel1 to Genel3), band 1 discounts 3 to 5 (Satir1 to Satir3),
  // which name the labels lblGenel1 to lblSatir3 and the boxes numGenel1 to numSatir3.
  for (int bant = 0; bant < 2; ++bant) {
    auto *sutun = new QVBoxLayout;
    auto *etiketler = new QWidget(this);
    auto *kutular = new QWidget(this);
    etiketler->setObjectName(bant == 0 ? QStringLiteral("pnlGenel1") : QStringLiteral("pnlSatir1"));
    kutular->setObjectName(bant == 0 ? QStringLiteral("pnlGenel2") : QStringLiteral("pnlSatir2"));
    auto *etiketSirasi = new QHBoxLayout(etiketler);
    auto *kutuSirasi = new QHBoxLayout(kutular);
    etiketSirasi->setContentsMargins(0, 0, 0, 0);
    kutuSirasi->setContentsMargins(0, 0, 0, 0);
    for (int i = bant * 3; i < bant * 3 + 3; ++i) {
      lblIskonto_[i] = new QLabel(etiketler);
      lblIskonto_[i]->setObjectName(QStringLiteral("lbl") + QLatin1String(adlar[i]));
      lblIskonto_[i]->setFixedWidth(50);
      lblIskonto_[i]->setAlignment(Qt::AlignCenter);
      etiketSirasi->addWidget(lblIskonto_[i]);
      numIskonto_[i] = kutu("");
      // Moving the box into the band's widget means hiding that widget hides the box too; its name
      // is set afterwards because kutu was given none.
      numIskonto_[i]->setParent(kutular);
      numIskonto_[i]->setObjectName(QStringLiteral("num") + QLatin1String(adlar[i]));
      numIskonto_[i]->setFixedWidth(50);
      kutuSirasi->addWidget(numIskonto_[i]);
    }
    sutun->addWidget(etiketler);
    sutun->addWidget(kutular);
    duzen->addLayout(sutun);
  }

  numNetMaliyet_ = kutu("numNetMaliyet");
  etiketli(QStringLiteral("Net Maliyet"), numNetMaliyet_);
  numKdvliNetMaliyet_ = kutu("numKdvliNetMaliyet");
  etiketli(QStringLiteral("Kdvli Net Maliyet"), numKdvliNetMaliyet_);

  memStokNot_ = new StokNotuKutusu(this);
  memStokNot_->setObjectName(QStringLiteral("memStokNot"));
  memStokNot_->setFixedHeight(52);
  // Stretch 1 gives the note all the width the fixed-size boxes leave.
  duzen->addWidget(memStokNot_, 1);
}

QLineEdit *TUrunBilgiPaneli::kutu(const char *ad) {
  auto *k = new QLineEdit(this);
  k->setObjectName(QLatin1String(ad));
  k->setReadOnly(true);
  k->setAlignment(Qt::AlignRight);
  k->setFixedWidth(90);
  return k;
}

void TUrunBilgiPaneli::SatirGoster(const AramaSatiri *satir) {
  // A null row shows a default AramaSatiri, blanking every box.
  const AramaSatiri bos; // no row: every box empty
  const AramaSatiri &s = satir ? *satir : bos;
  const auto tutar = [](const std::optional<double> &deger) { return deger ? Bicim::tutar(*deger) : QString(); };
  numListeFiat_->setText(tutar(s.listeFiat));
  // The row's discount rates fill the boxes by position; a missing rate empties its box.
  for (size_t i = 0; i < s.iskontolar.size(); ++i) {
    const std::optional<double> &oran = s.iskontolar.at(i);
    numIskonto_[i]->setText(oran ? sayi(*oran) : QString());
  }
  numNetMaliyet_->setText(tutar(s.netMaliyet));
  numKdvliNetMaliyet_->setText(tutar(s.kdvliNetMaliyet));
}

void TUrunBilgiPaneli::NotGoster(const QString &metin) { memStokNot_->setPlainText(metin); }

void TUrunBilgiPaneli::IskontoBasliklari(const QStringList &basliklar) {
  // At most six captions are used; with fewer, the remaining labels keep their text.
  for (int i = 0; i < 6 && i < basliklar.size(); ++i)
    lblIskonto_[i]->setText(basliklar.at(i));
}
