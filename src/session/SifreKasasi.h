#pragma once

#include <QString>
#include <optional>

// The remembered login password, kept per user code in the operating system's
// credential store and never in a file. Where no store answers, nothing is remembered:
// saving reports false and reading gives nothing, without any message.

// What the login window says when "Şifremi Hatırla" cannot be honoured here.
inline const QString SifreHatirlanamazMesaji =
    QStringLiteral("Şifreniz bu bilgisayarda hatırlanamıyor: şifrelerin saklanacağı güvenli bir alan yok.\n"
                   "Her girişte şifrenizi yazmanız gerekecek.");

bool SifreyiSakla(const QString &kullaniciKodu, const QString &sifre);
std::optional<QString> SifreyiOku(const QString &kullaniciKodu);
void SifreyiSil(const QString &kullaniciKodu);
