#include "errors/HataYakala.h"

#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "core/Saat.h"

#include <QLocale>
#include <QObject>
#include <typeinfo>
#ifdef __GNUG__
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#endif

namespace {
// The compiler's name of the error's class, demangled where the compiler mangles it.
QString sinifAdi(const std::exception &hata) {
  const char *ad = typeid(hata).name();
#ifdef __GNUG__
  int durum = 0;
  const std::unique_ptr<char, void (*)(void *)> acik(abi::__cxa_demangle(ad, nullptr, nullptr, &durum), std::free);
  if (durum == 0 && acik)
    return QString::fromLatin1(acik.get());
#endif
  return QString::fromLatin1(ad);
}
} // namespace

HataOlayi HataOlayiOlustur(const std::exception &hata, const QObject *alici) {
  const QString gonderen = alici ? QString::fromLatin1(alici->metaObject()->className()) : QString();
  if (const auto *kopma = dynamic_cast<const BaglantiKoptuHatasi *>(&hata))
    return {kopma->sinifAdi(), gonderen, kopma->mesaj(), true, kopma->vazgecildi()};
  if (const auto *kendi = dynamic_cast<const ProgramHatasi *>(&hata))
    return {kendi->sinifAdi(), gonderen, kendi->mesaj()};
  return {sinifAdi(hata), gonderen, QString::fromLocal8Bit(hata.what())};
}

bool HataKontrol(const QString &mesaj) {
  static const QString imzalar[] = {
      QStringLiteral("[DBNETLIB][Connection"),
      QStringLiteral("Bağlantı başarısız oldu"),
      QStringLiteral("Socket Error # 10053"),
      QStringLiteral("Socket Error # 10054"),
      // The PostgreSQL server's and its client library's words for a connection that went.
      QStringLiteral("server closed the connection unexpectedly"),
      QStringLiteral("terminating connection due to administrator command"),
      QStringLiteral("no connection to the server"),
      QStringLiteral("could not connect to server"),
      QStringLiteral("SSL connection has been closed unexpectedly"),
  };
  for (const QString &imza : imzalar)
    if (mesaj.contains(imza, Qt::CaseSensitive))
      return true;
  return false;
}

// Not a fault of the program: the user hears why and logs in again. Whatever the refused
// statement was about to write was rolled back with it.
void HataYakalayici::oturumSonaErdi(const QString &mesaj) {
  b_.dialogs.MesajGoster(mesaj, Dikkat);
  if (b_.yenidenGiris)
    b_.yenidenGiris();
}

void HataYakalayici::HataYakala(const QString &aktifPencere, const HataOlayi &olay) {
  if (b_.beklemeyiKapat)
    b_.beklemeyiKapat();
  if (olay.baglantiKoptu || HataKontrol(olay.mesaj)) {
    if (olay.vazgecildi && b_.baglantiBitti) {
      b_.baglantiBitti(olay.mesaj);
      return;
    }
    // The connection may come back to a server that no longer knows the session.
    try {
      if (b_.baglantiKontrol() && b_.aramayiTekrarla)
        b_.aramayiTekrarla();
    } catch (const OturumSonaErdiHatasi &hata) {
      oturumSonaErdi(hata.mesaj());
    }
    return;
  }
  if (olay.sinif == QLatin1String("OturumSonaErdiHatasi")) {
    oturumSonaErdi(olay.mesaj);
    return;
  }
  const QDateTime zaman = Saat::simdi();
  const QString mesaj = GizliBilgiSuzgeci(b_.sirlar ? b_.sirlar() : QStringList()).temizle(olay.mesaj);
  const HataBilgisi bilgi{QLocale().toString(zaman, QLocale::ShortFormat),
                          b_.baslik ? b_.baslik() : QString(),
                          olay.sinif,
                          olay.gonderen,
                          b_.versiyon,
                          HataAciklamasi(mesaj),
                          mesaj};
  const bool cikis = b_.pencereGoster && b_.pencereGoster(bilgi);

  // The line is written after the window, so that "Çıkış" leaves one too.
  const QString satir = HataLogSatiri(zaman, aktifPencere, mesaj + TeknikAlanlar(olay.sinif, olay.gonderen));
  if (HataLogYaz(satir, b_.logDosyasi, b_.yedekLogDosyasi).isEmpty())
    b_.dialogs.MesajGoster(QStringLiteral("Hata kaydı yazılamadı (%1):\n%2").arg(b_.yedekLogDosyasi, satir), Uyari);
  if (cikis && b_.programiBitir)
    b_.programiBitir();
}
