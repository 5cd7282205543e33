/*
 * Fetches the update-control file once the dialog is first shown and compares the server's version
 * with the installed one. It shows the release notes and a status line. It enables the download
 * button only when the two versions differ. The download opens the file's address in the user's
 * browser. If no browser opens, the address is written into the status line.
 */
#include "app/TfrmGuncelleme.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString Baslik = QStringLiteral("Program Güncelleme");
const QString KuruluEtiketi = QStringLiteral("Kullandığınız sürüm:");
const QString SunucuEtiketi = QStringLiteral("Sunucudaki sürüm:");
const QString Bilinmiyor = QStringLiteral("-");
const QString Aliniyor = QStringLiteral("Güncelleme bilgisi alınıyor...");
const QString Alinamadi = QStringLiteral("Güncelleme bilgisi alınamadı: %1");
const QString Guncel = QStringLiteral("Kullandığınız sürüm güncel; kurmanız gereken bir sürüm yok.");
const QString YeniSurum = QStringLiteral("Yeni sürüm %1 hazır.");
const QString IstenenSurum = QStringLiteral("Kullanmanız istenen sürüm %1.");
const QString KurulumAdimlari = QStringLiteral(" Kurulum dosyasını indirin, programı kapatın ve kurulumu çalıştırın. "
                                               "Kurulum bitince programı yeniden açın.");
const QString Yenilikler = QStringLiteral("Yenilikler");
const QString Indir = QStringLiteral("Kurulum Dosyasını İndir");
const QString Kapat = QStringLiteral("Kapat");
const QString TarayiciYok = QStringLiteral("Tarayıcı açılamadı. Kurulum dosyasını şu adresten indirin: %1");
} // namespace

TfrmGuncelleme::TfrmGuncelleme(const QString &kuruluVersiyon, const QString &adres, const QString &logKlasoru,
                               QWidget *parent)
    : QDialog(parent), kuruluVersiyon_(kuruluVersiyon), adres_(adres), logKlasoru_(logKlasoru) {
  setWindowTitle(Baslik);
  resize(460, 340);

  auto *surumler = new QFormLayout;
  // An empty installed version is shown as "-".
  surumler->addRow(KuruluEtiketi, new QLabel(kuruluVersiyon.isEmpty() ? Bilinmiyor : kuruluVersiyon, this));
  sunucuVersiyon_ = new QLabel(Bilinmiyor, this);
  sunucuVersiyon_->setObjectName(QStringLiteral("sunucuVersiyon"));
  surumler->addRow(SunucuEtiketi, sunucuVersiyon_);

  durum_ = new QLabel(Aliniyor, this);
  durum_->setObjectName(QStringLiteral("durum"));
  durum_->setWordWrap(true);
  // Lets the user select and copy the text, including the download address that indir writes here
  // when no browser opens.
  durum_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto *yenilikler = new QGroupBox(Yenilikler, this);
  notlar_ = new QPlainTextEdit(yenilikler);
  notlar_->setObjectName(QStringLiteral("notlar"));
  notlar_->setReadOnly(true);
  (new QVBoxLayout(yenilikler))->addWidget(notlar_);

  indir_ = new QPushButton(Indir, this);
  indir_->setObjectName(QStringLiteral("indir"));
  // Stays disabled until goster finds a version to install.
  indir_->setEnabled(false);
  connect(indir_, &QPushButton::clicked, this, &TfrmGuncelleme::indir);

  auto *kapat = new QPushButton(Kapat, this);
  kapat->setObjectName(QStringLiteral("kapat"));
  connect(kapat, &QPushButton::clicked, this, &QDialog::reject);

  auto *dugmeler = new QHBoxLayout;
  dugmeler->addWidget(indir_);
  dugmeler->addStretch();
  dugmeler->addWidget(kapat);

  auto *duzen = new QVBoxLayout(this);
  duzen->addLayout(surumler);
  duzen->addWidget(durum_);
  // The notes group takes all the extra height when the window grows.
  duzen->addWidget(yenilikler, 1);
  duzen->addLayout(dugmeler);
}

void TfrmGuncelleme::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // After the window has painted, so the user sees what he is waiting for.
  if (!kontrolEdildi_) {
    kontrolEdildi_ = true;
    // A zero timeout runs the check from the event loop, after the window has painted.
    QTimer::singleShot(0, this, &TfrmGuncelleme::kontrolEt);
  }
}

void TfrmGuncelleme::kontrolEt() {
  // Set here as well, so a direct call before the window is shown stops a second, automatic check.
  kontrolEdildi_ = true;
  goster(GuncellemeGetir(adres_, logKlasoru_));
}

void TfrmGuncelleme::goster(const GuncellemeBilgisi &bilgi) {
  // On failure only the status changes: the server version stays "-" and download stays disabled.
  if (!bilgi.ok) {
    durum_->setText(Alinamadi.arg(bilgi.hata));
    return;
  }
  sunucuVersiyon_->setText(bilgi.versiyon);
  notlar_->setPlainText(bilgi.aciklama);
  // A result of zero means up to date, and the button stays off. A positive result picks the
  // new-version message. Any other nonzero result picks the requested-version message. Both
  // nonzero cases add the install steps and enable the download.
  const int fark = VersiyonKarsilastir(bilgi.versiyon, kuruluVersiyon_);
  if (fark == 0) {
    durum_->setText(Guncel);
    return;
  }
  durum_->setText((fark > 0 ? YeniSurum : IstenenSurum).arg(bilgi.versiyon) + KurulumAdimlari);
  indirmeAdresi_ = bilgi.dosya;
  indir_->setEnabled(true);
  // Becomes the default button, so Enter starts the download.
  indir_->setDefault(true);
  indir_->setToolTip(bilgi.dosya);
}

void TfrmGuncelleme::indir() {
  // openUrl returns false when no handler opens the address.
  if (!QDesktopServices::openUrl(QUrl(indirmeAdresi_)))
    durum_->setText(TarayiciYok.arg(indirmeAdresi_));
}
