/*
 * Shows whether the service port and the SQL port of a host answer. The constructor calls
 * PortlariDene, which runs PortKontrol on both ports. Both results are in before any widget is
 * built, so the dialog does no checking after it appears. Each port gets a row whose green and red
 * pictures share one grid cell, and only the one matching the result is visible. The service port
 * is fixed here, and the SQL port comes from the caller.
 */
#include "session/TfrmTransfer.h"

#include "db/PortKontrol.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const kBaslik = "Port Kontrol";
const char *const kServisEtiketi = "NUV Port";
const char *const kSqlEtiketi = "SQL Port";
const char *const kTamam = "Tamam";
const char *const kAcikResim = ":/session/port_acik.svg";
const char *const kKapaliResim = ":/session/port_kapali.svg";
constexpr int kServisPortu = 10255;
constexpr int kResimBoyu = 24;

// The icon is rendered at 24 pixels. The object name is taken from the caller, so each picture can
// be found by name.
QLabel *Resim(const char *dosya, const char *ad, bool gorunur, QWidget *sahip) {
  auto *resim = new QLabel(sahip);
  resim->setObjectName(QLatin1String(ad));
  resim->setPixmap(QIcon(QLatin1String(dosya)).pixmap(kResimBoyu));
  resim->setVisible(gorunur);
  return resim;
}

// One row: the port's caption and the green or red picture, only one of them shown.
void SatirEkle(QGridLayout *izgara, int satir, const char *etiket, const char *acikAdi, const char *kapaliAdi,
               bool acik, QWidget *sahip) {
  // Both pictures go into column 1 of the same row; the visibility flags below keep only one of
  // them on screen.
  izgara->addWidget(new QLabel(QString::fromUtf8(etiket), sahip), satir, 0);
  izgara->addWidget(Resim(kAcikResim, acikAdi, acik, sahip), satir, 1);
  izgara->addWidget(Resim(kKapaliResim, kapaliAdi, !acik, sahip), satir, 1);
}

} // namespace

// The service port is checked first, then the SQL port. Each result is the bool that PortKontrol
// returns.
PortDurumu PortlariDene(const QString &host, int servisPortu, int sqlPortu) {
  return {PortKontrol(host, servisPortu), PortKontrol(host, sqlPortu)};
}

TfrmTransfer::TfrmTransfer(const QString &host, int sqlPortu, QWidget *parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(kBaslik));
  // The checks run in the constructor, so opening the window waits until both ports have answered
  // or failed.
  const PortDurumu durum = PortlariDene(host, kServisPortu, sqlPortu);

  auto *izgara = new QGridLayout;
  SatirEkle(izgara, 0, kServisEtiketi, "imgNUVON", "imgNUVOFF", durum.servis, this);
  SatirEkle(izgara, 1, kSqlEtiketi, "imgSQLON", "imgSQLOFF", durum.sql, this);

  auto *tamam = new QPushButton(QString::fromUtf8(kTamam), this);
  tamam->setDefault(true);
  connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
  auto *dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(tamam);

  auto *duzen = new QVBoxLayout(this);
  duzen->addLayout(izgara);
  duzen->addLayout(dugmeler);
  // The window takes the size of its content and cannot be resized.
  duzen->setSizeConstraint(QLayout::SetFixedSize);
}
