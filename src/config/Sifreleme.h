#pragma once

#include <QByteArray>
#include <QString>

// The settings cipher: the program's own text encoding, the key derivation and the
// two decipher routines of the settings file and the built-in values, with the
// encipher counterparts the provisioning tool uses. Every decipher call follows one
// chain: key := AnahtarUret(KodCoz(FProgramKey)); plain := AyarCoz/SabitCoz(value, key).

// Texts cross the cipher as bytes of the Turkish Windows code page (one byte a letter).
QByteArray AnsiBaytlar(const QString &metin);
QString AnsiMetin(const QByteArray &baytlar);
// Whether every character of the text has a byte of its own in that code page: the
// others all become the same "?" byte, so two passwords made of them would share a digest.
bool AnsiIleYazilir(const QString &metin);

// Base64-style encoding with the program's own 64-symbol alphabet and no padding.
// Each character of the text carries one byte (its Windows-1254 value).
QString Kodla(const QString &metin);
// Stops at the first character outside the alphabet; leftover bits are dropped.
QString KodCoz(const QString &metin);

// 16 upper-case hexadecimal digits derived from the decoded program key. The 128-bit
// mixing table comes with the build's values (32 hexadecimal digits).
QString AnahtarUret(const QString &cozulmusAnahtar, const QByteArray &karistirmaTablosu);

// AES-128-ECB (AyarCoz) and two-key Triple-DES-ECB (SabitCoz) of a standard Base64
// value. Throw AyarHatasi("Invalid file format") when the length is not whole blocks.
QString AyarCoz(const QString &sifreli, const QString &anahtar);
QString SabitCoz(const QString &sifreli, const QString &anahtar);
QString AyarKodla(const QString &duz, const QString &anahtar);
QString SabitKodla(const QString &duz, const QString &anahtar);
