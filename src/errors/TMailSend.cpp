/*
 * Turns a subject and HTML body lines into an ISO-8859-9 mail with a Base64 body and sends it over
 * SMTP with libcurl. MailMetni builds the whole message up front, and SendMesaj hands it to the
 * library through the oku callback. The TMailSend constructor sets up the library once per process
 * and keeps one easy handle. Each send resets that handle and sets every option again.
 */
#include "errors/TMailSend.h"

#include <QDateTime>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace {

// ISO-8859-9 is Latin-1 with six Turkish letters in place of six Icelandic ones.
int iso88599(char16_t c) {
  // Maps each Turkish letter to the byte ISO-8859-9 gives it. For example, 'ş' becomes 0xFE.
  switch (c) {
  case u'Ğ':
    return 0xD0;
  case u'İ':
    return 0xDD;
  case u'Ş':
    return 0xDE;
  case u'ğ':
    return 0xF0;
  case u'ı':
    return 0xFD;
  case u'ş':
    return 0xFE;
  // These Latin-1 code points are the bytes the Turkish letters took over. They have no byte of
  // their own here and become a reference or a '?'.
  case 0xD0:
  case 0xDD:
  case 0xDE:
  case 0xF0:
  case 0xFD:
  case 0xFE:
    return -1;
  default:
    // Any other character below 0x100 keeps its Latin-1 byte. Everything above that has no byte,
    // so -1 is returned.
    return c < 0x100 ? int(c) : -1;
  }
}

// Works one UTF-16 unit at a time. In HTML mode, '€' (U+20AC) becomes "&#8364;". In header mode it
// becomes "?".
QByteArray kodla(const QString &metin, bool html) {
  QByteArray sonuc;
  sonuc.reserve(metin.size());
  for (const QChar ch : metin) {
    const int b = iso88599(ch.unicode());
    if (b >= 0)
      sonuc.append(char(b));
    else if (html)
      sonuc.append("&#" + QByteArray::number(ch.unicode()) + ';');
    else
      sonuc.append('?');
  }
  return sonuc;
}

// A header text outside plain ASCII as an encoded word.
QByteArray basliktaMetin(const QString &metin) {
  QByteArray baytlar = kodla(metin, false);
  // char is signed here, so every byte at or above 0x80 is negative and fails the first test. Only
  // text that is all printable ASCII stays as it is.
  if (std::all_of(baytlar.cbegin(), baytlar.cend(), [](char b) { return b >= 0x20 && b < 0x7F; }))
    return baytlar;
  // "Virelo" is returned unchanged. "Hata Kaydı" holds 'ı' (byte 0xFD), so it goes out as a
  // B-encoded word naming the code page.
  return "=?iso-8859-9?B?" + baytlar.toBase64() + "?=";
}

QByteArray satirlaraBol(const QByteArray &base64) {
  QByteArray sonuc;
  // Splits the Base64 into lines of 76 characters, each ending in CRLF. The last line may be
  // shorter, and empty input gives an empty body.
  for (qsizetype i = 0; i < base64.size(); i += 76)
    sonuc += base64.mid(i, 76) + "\r\n";
  return sonuc;
}

struct Okuyucu {
  QByteArray veri;
  qsizetype konum = 0;
};

// libcurl calls this until it returns 0. Returning 0 ends the upload once konum reaches the end of
// veri.
size_t oku(char *hedef, size_t boyut, size_t adet, void *kullanici) {
  auto *o = static_cast<Okuyucu *>(kullanici);
  const qsizetype kalan = o->veri.size() - o->konum;
  const qsizetype n = std::min<qsizetype>(kalan, qsizetype(boyut * adet));
  std::memcpy(hedef, o->veri.constData() + o->konum, size_t(n));
  o->konum += n;
  return size_t(n);
}

} // namespace

QByteArray MailMetni(const QString &gonderenAdi, const QString &gonderen, const QStringList &alicilar,
                     const QString &konu, const QStringList &govde) {
  QByteArray m;
  m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
  m += "From: " + basliktaMetin(gonderenAdi) + " <" + gonderen.toLatin1() + ">\r\n";
  QByteArrayList kime;
  for (const QString &alici : alicilar)
    kime.append('<' + alici.toLatin1() + '>');
  m += "To: " + kime.join(", ") + "\r\n";
  m += "Subject: " + basliktaMetin(konu) + "\r\n";
  // The part after '@' of the sender's address becomes the Message-ID's domain. An address without
  // '@' leaves the domain empty.
  const QByteArray alanAdi = gonderen.section(QLatin1Char('@'), 1).toLatin1();
  m += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + alanAdi + ">\r\n";
  m += "MIME-Version: 1.0\r\n";
  m += "Content-Type: text/html; charset=iso-8859-9\r\n";
  m += "Content-Transfer-Encoding: base64\r\n\r\n";
  // The body lines are joined with CRLF, encoded with character references for missing letters,
  // then Base64-encoded and split into lines.
  m += satirlaraBol(kodla(govde.join(QStringLiteral("\r\n")), true).toBase64());
  return m;
}

struct TMailSend::Curl {
  CURL *el = nullptr;
  ~Curl() {
    if (el)
      curl_easy_cleanup(el);
  }
};

TMailSend::TMailSend(SmtpBaglantisi baglanti, QString gonderenAdi, QString sifre, QString kullanici)
    : baglanti_(std::move(baglanti)), gonderenAdi_(std::move(gonderenAdi)), sifre_(std::move(sifre)),
      kullanici_(std::move(kullanici)), curl_(std::make_unique<Curl>()) {
  // The library's global start is not thread-safe: it happens here, on the caller's
  // thread, before any sending that may run on another.
  static std::once_flag basladi;
  std::call_once(basladi, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // curl_easy_init can return null. SendMesaj then reports the failure without contacting the
  // server.
  curl_->el = curl_easy_init();
}

TMailSend::~TMailSend() = default;

bool TMailSend::SendMesaj(const QStringList &alicilar, const QString &konu, const QStringList &govde) {
  CURL *el = curl_->el;
  if (!el) {
    sonHata_ = QStringLiteral("SMTP istemcisi başlatılamadı");
    return false;
  }
  // Clears the options of an earlier send, so nothing from a previous message carries over.
  curl_easy_reset(el);
  // The message is built once before the transfer. okuyucu stays on this stack frame until
  // curl_easy_perform returns, which covers every call of oku.
  Okuyucu okuyucu{MailMetni(gonderenAdi_, kullanici_, alicilar, konu, govde)};
  char hataMetni[CURL_ERROR_SIZE] = {};
  const QByteArray adres = QStringLiteral("smtp://%1:%2").arg(baglanti_.sunucu).arg(baglanti_.port).toUtf8();
  const QByteArray kullanici = kullanici_.toUtf8();
  const QByteArray sifre = sifre_.toUtf8();
  // The envelope sender is the login name in angle brackets, the same address MailMetni puts in
  // From.
  const QByteArray gonderen = '<' + kullanici_.toUtf8() + '>';
  const QByteArray yetkili = baglanti_.sertifikaYetkilisi.toLocal8Bit();
  curl_slist *liste = nullptr;
  for (const QString &alici : alicilar)
    liste = curl_slist_append(liste, ('<' + alici.toUtf8() + '>').constData());

  curl_easy_setopt(el, CURLOPT_ERRORBUFFER, hataMetni);
  curl_easy_setopt(el, CURLOPT_URL, adres.constData());
  // CURLUSESSL_ALL makes the transfer fail when the server cannot switch to TLS. The password is
  // therefore never sent in the clear.
  curl_easy_setopt(el, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  curl_easy_setopt(el, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(el, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!yetkili.isEmpty())
    curl_easy_setopt(el, CURLOPT_CAINFO, yetkili.constData());
  curl_easy_setopt(el, CURLOPT_USERNAME, kullanici.constData());
  curl_easy_setopt(el, CURLOPT_PASSWORD, sifre.constData());
  curl_easy_setopt(el, CURLOPT_MAIL_FROM, gonderen.constData());
  // The library keeps only a pointer to this list. It is freed after curl_easy_perform, not
  // before.
  curl_easy_setopt(el, CURLOPT_MAIL_RCPT, liste);
  curl_easy_setopt(el, CURLOPT_READFUNCTION, oku);
  curl_easy_setopt(el, CURLOPT_READDATA, &okuyucu);
  curl_easy_setopt(el, CURLOPT_UPLOAD, 1L);
  // With the default of 15 seconds, connecting gets 5 seconds and the whole send gets 15. A value
  // of 2 would give 0 for connecting, so std::max raises it to 1.
  curl_easy_setopt(el, CURLOPT_CONNECTTIMEOUT, long(std::max(1, baglanti_.zamanAsimiSn / 3)));
  curl_easy_setopt(el, CURLOPT_TIMEOUT, long(std::max(1, baglanti_.zamanAsimiSn)));
  // Time-outs must not rely on signals, since the send may run on a worker thread.
  curl_easy_setopt(el, CURLOPT_NOSIGNAL, 1L);

  const CURLcode sonuc = curl_easy_perform(el);
  curl_slist_free_all(liste);
  // The library's own detailed text comes first. When it wrote nothing, the generic text for the
  // result code is used.
  sonHata_ = sonuc == CURLE_OK ? QString() : QString::fromUtf8(hataMetni[0] ? hataMetni : curl_easy_strerror(sonuc));
  return sonuc == CURLE_OK;
}
