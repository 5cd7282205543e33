#include "errors/GizliBilgi.h"

#include <QRegularExpression>
#include <algorithm>

namespace {
const QString Gizli = QStringLiteral("****");
constexpr qsizetype EnKisaSir = 4;
} // namespace

GizliBilgiSuzgeci::GizliBilgiSuzgeci(const QStringList &sirlar) {
  // A value of a few characters would mask ordinary words and numbers all over the message;
  // such a secret is left to the connection-text rule.
  for (const QString &sir : sirlar)
    if (sir.size() >= EnKisaSir)
      sirlar_.append(sir);
  // A longer secret that contains a shorter one goes first, so no part of it is left.
  std::sort(sirlar_.begin(), sirlar_.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QString GizliBilgiSuzgeci::temizle(const QString &metin) const {
  QString sonuc = metin;
  // A driver or a server may quote a secret in another letter case (an upper-cased
  // identifier, a lower-cased option).
  for (const QString &sir : sirlar_)
    sonuc.replace(sir, Gizli, Qt::CaseInsensitive);
  // Connection texts of the three engines' drivers: key=value pairs separated by ';' or
  // blanks, the value possibly quoted; in ODBC's braces a "}" of the value is doubled.
  static const QRegularExpression baglantiSifresi(
      QStringLiteral(R"((\b(?:password|pwd|passwd)\s*=\s*)('[^']*'|"[^"]*"|\{(?:[^}]|\}\})*\}|[^;\s]*))"),
      QRegularExpression::CaseInsensitiveOption);
  sonuc.replace(baglantiSifresi, QStringLiteral("\\1") + Gizli);
  return sonuc;
}
