/*
 * Reads the error-report mail settings from the [Eposta] section of the workstation's settings
 * file, falling back to the build's values from TProperties.
 */
#include "errors/EpostaAyarlari.h"

#include "config/Ayarlar.h"
#include "config/TProperties.h"

EpostaAyarlari EpostaAyarlariOku(const TProperties &p) {
  const QString bolum = QStringLiteral("Eposta");
  // An empty entry counts as missing, so the build's value is used instead.
  const auto oku = [&](const char *anahtar, const QString &varsayilan) {
    const QString deger = IniOku(p.AyarKlasoru(), AyarDosyasi, bolum, QLatin1String(anahtar), QString());
    return deger.isEmpty() ? varsayilan : deger;
  };
  EpostaAyarlari a;
  a.baglanti.sunucu = oku("Sunucu", p.EpostaSunucusu());
  bool sayi = false;
  const int port = oku("Port", QString()).toInt(&sayi);
  // Port is taken only when it parses as an integer from 1 to 65535. A value such as "0" or "smtp"
  // leaves the default in place.
  if (sayi && port > 0 && port < 65536)
    a.baglanti.port = port;
  a.baglanti.sertifikaYetkilisi = oku("SertifikaYetkilisi", QString());
  a.kutu = oku("Kutu", p.EpostaKutusu());
  a.alici = oku("Alici", p.EpostaAlici());
  return a;
}
