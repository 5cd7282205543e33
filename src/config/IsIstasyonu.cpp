/*
 * Reads and writes the workstation's [Terminal] values in Ayarlar.ini through IniOku and IniYaz.
 * Oku accepts only a GirisSekli of 0 or 1 and a TerminalNo of at least 1.
 */
#include "config/IsIstasyonu.h"

#include "config/Ayarlar.h"

namespace {

const QString kTerminal = QStringLiteral("Terminal");
const QString kGirisSekli = QStringLiteral("GirisSekli");
const QString kTerminalNo = QStringLiteral("TerminalNo");

// A missing key, a read error (empty text) or non-numeric text fails toInt and gives nullopt.
std::optional<int> Sayi(const QString &ayarKlasoru, const QString &anahtar) {
  bool tamam = false;
  const int deger = IniOku(ayarKlasoru, AyarDosyasi, kTerminal, anahtar, QString()).toInt(&tamam);
  return tamam ? std::optional<int>(deger) : std::nullopt;
}

} // namespace

std::optional<IsIstasyonu> IsIstasyonu::Oku(const QString &ayarKlasoru) {
  const auto girisSekli = Sayi(ayarKlasoru, kGirisSekli);
  const auto terminalNo = Sayi(ayarKlasoru, kTerminalNo);
  if (!girisSekli || (*girisSekli != 0 && *girisSekli != 1) || !terminalNo || *terminalNo < 1)
    return std::nullopt;
  return IsIstasyonu{*girisSekli, *terminalNo};
}

// && stops after a failed first write, so TerminalNo is written only when GirisSekli was.
bool IsIstasyonu::Yaz(const QString &ayarKlasoru) const {
  return IniYaz(ayarKlasoru, AyarDosyasi, kTerminal, kGirisSekli, QString::number(GirisSekli)) &&
         IniYaz(ayarKlasoru, AyarDosyasi, kTerminal, kTerminalNo, QString::number(TerminalNo));
}
