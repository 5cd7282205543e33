#include "HataYakala.h"

#include "Dialogs.h"
#include "Saat.h"

#include <QLocale>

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

void HataYakalayici::HataYakala(const QString &aktifPencere, const HataOlayi &olay) {
  if (b_.beklemeyiKapat)
    b_.beklemeyiKapat();
  if (HataKontrol(olay.mesaj)) {
    if (b_.baglantiKontrol() && b_.aramayiTekrarla)
      b_.aramayiTekrarla();
    return;
  }
  const QDateTime zaman = Saat::simdi();
  const QString mesaj = GizliBilgiSuzgeci(b_.sirlar ? b_.sirlar() : QStringList()).temizle(olay.mesaj);
  const HataBilgisi bilgi{QLocale().toString(zaman, QLocale::ShortFormat),
                          b_.baslik ? b_.baslik() : QString(),
                          olay.sinif,
                          olay.gonderen,
                          b_.versiyon,
                          HataAciklamasi(mesaj)};
  const bool cikis = b_.pencereGoster && b_.pencereGoster(bilgi);

  // The line is written after the window, so that "Çıkış" leaves one too.
  const QString satir = HataLogSatiri(zaman, aktifPencere, mesaj);
  if (HataLogYaz(satir, b_.logDosyasi, b_.yedekLogDosyasi).isEmpty())
    b_.dialogs.MesajGoster(QStringLiteral("Hata kaydı yazılamadı (%1):\n%2").arg(b_.yedekLogDosyasi, satir), Uyari);
  if (cikis && b_.programiBitir)
    b_.programiBitir();
}
