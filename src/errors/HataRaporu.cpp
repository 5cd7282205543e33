/*
 * Builds the error texts from plain strings: the header of the error window's description, advice
 * chosen by the error's class name, the technical suffix of a log line, and the report's HTML
 * lines. None of these functions keeps state, so each result depends only on its arguments.
 */
#include "errors/HataRaporu.h"

QString HataAciklamasi(const QString &mesaj) {
  // The message begins on a new line after the fixed header. HataYakalayici stores this whole text
  // as the description, so the report's description row carries the message as well.
  return QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n") + mesaj;
}

QString HataOnerisi(const QString &sinif) {
  // The class name must match exactly, letter case included. An empty or unknown class falls
  // through to the general advice at the end.
  if (sinif == QLatin1String("VeritabaniMesgulHatasi"))
    return QStringLiteral("Aynı kayıt şu anda başka bir istasyonda işleniyor. Birkaç saniye bekleyip işlemi "
                          "yeniden deneyiniz.");
  if (sinif == QLatin1String("BaglantiKoptuHatasi"))
    return QStringLiteral("Sunucu ile bağlantı kesildi. Ağ bağlantınızı kontrol edip işlemi yeniden deneyiniz.");
  if (sinif == QLatin1String("AyarHatasi"))
    return QStringLiteral("Programın ayarlarında bir sorun var. Sistem yöneticinize başvurunuz; "
                          "\"Hata Gönder\" ile hatayı bize de bildirebilirsiniz.");
  return QStringLiteral("İşlem tamamlanamadı. \"Devam\" ile çalışmaya devam edip işlemi yeniden deneyiniz; "
                        "hata tekrarlanırsa \"Hata Gönder\" ile bize bildiriniz.");
}

QString TeknikAlanlar(const QString &sinif, const QString &gonderen) {
  QStringList alanlar;
  if (!sinif.isEmpty())
    alanlar << QStringLiteral("Sınıf Adı: ") + sinif;
  if (!gonderen.isEmpty())
    alanlar << QStringLiteral("Hatayı Gönderen: ") + gonderen;
  // With sinif "AyarHatasi" and an empty sender this gives " [Sınıf Adı: AyarHatasi]". When both
  // are empty it gives an empty string, so the log line ends with the message.
  return alanlar.isEmpty() ? QString() : QStringLiteral(" [") + alanlar.join(QStringLiteral(", ")) + u']';
}

QStringList RaporOlustur(const HataBilgisi &b, const HataRaporSahibi &s) {
  const auto e = [](const QString &deger) { return deger.toHtmlEscaped(); };
  // The lines carry no separators; the caller joins them. The error window joins them with '\n'
  // before saving, and MailMetni joins them with CRLF. The message field itself is not a row of
  // its own and appears only inside the description.
  return {
      QStringLiteral("<html>"),
      QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
      QStringLiteral("<Body style=\"font-family: verdana;\">"),
      QStringLiteral("<Center>"),
      QStringLiteral("<H4>NUV Yazılım"),
      QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
      QStringLiteral("<HR Style=\"Color: Red;\">"),
      QStringLiteral("<Table Width=\"100%\">"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD Width='17%'><b>Program Türü"),
      QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + e(s.firma) + QStringLiteral(" Müşteri Virelo<b>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
      QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + e(s.cariKodu) + QStringLiteral(" - ") + e(s.cariAdi) +
          QStringLiteral("<b>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
      QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + e(b.versiyon) + QStringLiteral("<b>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Tarih"),
      QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + e(b.zaman),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Başlık<TD>"),
      e(b.baslik),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Sınf Adı<TD>"),
      e(b.sinif),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
      e(b.gonderen),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD><b>Hata açıklaması<TD>"),
      e(b.aciklama),
      QStringLiteral("</Table>"),
      QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
      QStringLiteral("</Center>"),
      QStringLiteral("</Body>"),
      QStringLiteral("</html>"),
  };
}
