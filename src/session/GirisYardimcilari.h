#pragma once

#include <QString>

// Small helpers of the login that other windows use as well.

// MD5 of the text's Windows-1254 bytes as 32 upper-case hexadecimal digits; the
// database keeps password digests in exactly this form.
QString SifreMD5(const QString &metin);

// The file version "a.b.c.d" of an executable; empty when the file carries none.
QString VersiyonAl(const QString &dosya);

// True when the address answers with HTTP 200 or 302 (a redirect counts as reachable,
// so redirects are not followed). Never throws; no answer within a few seconds is false.
bool UrlKontrol(const QString &adres);
