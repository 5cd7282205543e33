#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// Where the mail goes out: the mail server's name and port, and the certificate authority
// that signed its certificate where it is a private one (empty: the system's authorities).
struct SmtpBaglantisi {
  QString sunucu;
  int port = 587;
  QString sertifikaYetkilisi;
  // Seconds for the whole conversation, so that an unreachable server ends in a message
  // instead of a window that waits for minutes.
  int zamanAsimiSn = 15;
};

// A small SMTP sender for one HTML message. The conversation always switches to TLS
// (STARTTLS, the server's certificate verified) before the login: the mailbox password
// never crosses a plain connection, and a server that offers no TLS gets no mail.
class TMailSend {
public:
  TMailSend(SmtpBaglantisi baglanti, QString gonderenAdi, QString sifre, QString kullanici);
  ~TMailSend();
  TMailSend(const TMailSend &) = delete;
  TMailSend &operator=(const TMailSend &) = delete;

  // Sends the body lines as an HTML message in ISO-8859-9 from the user name's address.
  // True when the server took it; any failure gives false (the reason in sonHata).
  bool SendMesaj(const QStringList &alicilar, const QString &konu, const QStringList &govde);
  QString sonHata() const { return sonHata_; }

private:
  struct Curl;
  SmtpBaglantisi baglanti_;
  QString gonderenAdi_;
  QString sifre_;
  QString kullanici_;
  QString sonHata_;
  std::unique_ptr<Curl> curl_;
};

// The message as it goes over the wire: headers and a Base64 body in ISO-8859-9. A
// character the code page lacks becomes an HTML character reference in the body and a
// question mark in the headers.
QByteArray MailMetni(const QString &gonderenAdi, const QString &gonderen, const QStringList &alicilar,
                     const QString &konu, const QStringList &govde);
