#include "session/SifreKasasi.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

const QString kServis = QStringLiteral("B2B Siparis");
// A store that has not answered by then is treated as missing: the login must not hang
// on a credential service that never replies.
constexpr int kZamanAsimiMs = 3000;

// Runs the job to its end within the time-out; true when it finished without error.
// The job deletes itself when it finishes, also one that answers only after the
// time-out; `sonuc` reads a successful job before that.
template <typename Sonuc> bool Calistir(QKeychain::Job *is, const QString &kullaniciKodu, Sonuc sonuc) {
  is->setAutoDelete(true);
  is->setInsecureFallback(false);
  is->setKey(kullaniciKodu);
  bool bitti = false;
  bool basarili = false;
  QEventLoop dongu;
  // The loop is the connection's context: a job finishing after the time-out no longer
  // reaches the locals of this call.
  QObject::connect(is, &QKeychain::Job::finished, &dongu, [&](QKeychain::Job *biten) {
    bitti = true;
    basarili = biten->error() == QKeychain::NoError;
    if (basarili)
      sonuc(biten);
    dongu.quit();
  });
  QTimer::singleShot(kZamanAsimiMs, &dongu, &QEventLoop::quit);
  is->start();
  if (!bitti)
    dongu.exec();
  return basarili;
}

} // namespace

bool SifreyiSakla(const QString &kullaniciKodu, const QString &sifre) {
  auto *is = new QKeychain::WritePasswordJob(kServis);
  is->setTextData(sifre);
  return Calistir(is, kullaniciKodu, [](QKeychain::Job *) {});
}

std::optional<QString> SifreyiOku(const QString &kullaniciKodu) {
  std::optional<QString> sifre;
  Calistir(new QKeychain::ReadPasswordJob(kServis), kullaniciKodu,
           [&](QKeychain::Job *biten) { sifre = static_cast<QKeychain::ReadPasswordJob *>(biten)->textData(); });
  return sifre;
}

void SifreyiSil(const QString &kullaniciKodu) {
  Calistir(new QKeychain::DeletePasswordJob(kServis), kullaniciKodu, [](QKeychain::Job *) {});
}
