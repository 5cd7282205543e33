#include "HataYakala.h"

#include "Dialogs.h"
#include "Saat.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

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

QString HataLogDosyasi(const QString &programYolu) {
  const QFileInfo bilgi(programYolu);
  return bilgi.absolutePath() + QLatin1Char('/') + bilgi.completeBaseName() + QStringLiteral(".log");
}

QString HataLogSatiri(const QDateTime &zaman, const QString &aktifPencere, const QString &mesaj) {
  return QLocale().toString(zaman, QLocale::ShortFormat) + QStringLiteral(" : ") + aktifPencere +
         QStringLiteral(" : ") + mesaj;
}

void HataYakalayici::HataYakala(const QString &aktifPencere, const QString &mesaj) {
  if (b_.beklemeyiKapat)
    b_.beklemeyiKapat();
  if (HataKontrol(mesaj)) {
    if (b_.baglantiKontrol() && b_.aramayiTekrarla)
      b_.aramayiTekrarla();
    return;
  }
  const QDateTime zaman = Saat::simdi();
  b_.dialogs.MesajGoster(QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n") + mesaj, Uyari);

  QFile log(b_.logDosyasi);
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
    b_.dialogs.MesajGoster(QStringLiteral("Hata kaydı yazılamadı: %1").arg(b_.logDosyasi), Uyari);
    return;
  }
  QTextStream(&log) << HataLogSatiri(zaman, aktifPencere, mesaj) << '\n';
}
