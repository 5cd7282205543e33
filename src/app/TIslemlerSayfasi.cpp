#include "app/TIslemlerSayfasi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Wide enough for the longest caption, so the buttons of a group line up; the
// explanations get room for a short sentence on one or two lines.
constexpr int DugmeGenisligi = 220;
constexpr int AciklamaGenisligi = 260;
} // namespace

TIslemlerSayfasi::TIslemlerSayfasi(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tabIslemler"));
  duzen_ = new QVBoxLayout(this);
  gruplar_ = new QHBoxLayout;
  gruplar_->addStretch();
  duzen_->addLayout(gruplar_);
  // Keeps the groups at the top while the page has nothing below them.
  bosluk_ = new QWidget(this);
  duzen_->addWidget(bosluk_, 1);
}

QGroupBox *TIslemlerSayfasi::grup(const QString &baslik) {
  for (QGroupBox *kutu : findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
    if (kutu->title() == baslik)
      return kutu;
  auto *kutu = new QGroupBox(baslik, this);
  auto *izgara = new QGridLayout(kutu);
  izgara->setColumnStretch(1, 1);
  // Before the stretch that keeps the groups to the left.
  gruplar_->insertWidget(gruplar_->count() - 1, kutu, 0, Qt::AlignTop);
  return kutu;
}

QPushButton *TIslemlerSayfasi::islemEkle(const QString &grupBasligi, const QString &baslik, const QString &aciklama,
                                         const QString &ad) {
  QGroupBox *kutu = grup(grupBasligi);
  auto *izgara = static_cast<QGridLayout *>(kutu->layout());
  const int satir = izgara->rowCount() - (izgara->count() == 0 ? 1 : 0);
  auto *dugme = new QPushButton(baslik, kutu);
  dugme->setObjectName(ad);
  dugme->setMinimumWidth(DugmeGenisligi);
  auto *etiket = new QLabel(aciklama, kutu);
  etiket->setWordWrap(true);
  etiket->setMinimumWidth(AciklamaGenisligi);
  etiket->setBuddy(dugme);
  izgara->addWidget(dugme, satir, 0);
  izgara->addWidget(etiket, satir, 1);
  return dugme;
}

void TIslemlerSayfasi::altaEkle(const QString &baslik, QWidget *icerik) {
  auto *kutu = new QGroupBox(baslik, this);
  auto *icDuzen = new QVBoxLayout(kutu);
  icerik->setParent(kutu);
  icDuzen->addWidget(icerik);
  delete bosluk_;
  bosluk_ = nullptr;
  duzen_->addWidget(kutu, 1);
}
