/*
 * Tests sending an error report by mail through a real SMTP exchange with a helper server started
 * per test. SmtpSunucusu makes a self-signed certificate, runs a Python script with aiosmtpd in a
 * given mode, reads its port from the script's first output line, and later reads back the JSON
 * lines the script recorded for each login and message. The tests drive TfrmHata or TMailSend
 * against it and check the dialogs, the window state and those records. A port of 0 means the
 * server did not start.
 */
#include "errors/HataRaporu.h"
#include "errors/TMailSend.h"
#include "errors/TfrmHata.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Fixed mailbox, password and recipient; the server records are compared against them to prove
// what reached it.
const QString Python = QStringLiteral("/usr/bin/python3");
const QString Kutu = QStringLiteral("hata@example.com");
const QString Sifre = QStringLiteral("kutu-Sifresi");
const QString Alici = QStringLiteral("destek@example.com");

// The test's own SMTP server on a loopback port, with a self-signed certificate for
// 127.0.0.1 that the client is told to trust as its private authority.
class SmtpSunucusu {
public:
  // The certificate is made only when it is missing from the folder, so a second server in the
  // same folder reuses it. Any failure returns early and leaves port_ at 0.
  SmtpSunucusu(const QTemporaryDir &klasor, const QString &kip)
      : cikti_(klasor.filePath(kip + QStringLiteral(".json"))) {
    sertifika_ = klasor.filePath(QStringLiteral("sertifika.pem"));
    const QString anahtar = klasor.filePath(QStringLiteral("anahtar.pem"));
    if (!QFile::exists(sertifika_)) {
      QProcess openssl;
      openssl.setStandardOutputFile(QProcess::nullDevice());
      openssl.setStandardErrorFile(QProcess::nullDevice());
      openssl.start(QStringLiteral("openssl"),
                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"),
                     QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                     QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), anahtar,
                     QStringLiteral("-out"), sertifika_});
      // A failed or slow openssl leaves no certificate, and the early return keeps the port at 0.
      if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return;
    }
    // Only stderr is forwarded to the test output, so stdout carries just the port line the
    // constructor reads.
    surec_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // SMTP_BETIGI must be defined when this file is compiled. The script gets the mode, the record
    // file, the certificate and the key.
    surec_.start(Python, {QStringLiteral(SMTP_BETIGI), kip, cikti_, sertifika_, anahtar});
    // Waiting for the first readable output makes sure the port line has arrived before it is
    // parsed.
    if (!surec_.waitForStarted(5000) || !surec_.waitForReadyRead(10000))
      return;
    port_ = QString::fromLatin1(surec_.readLine()).trimmed().toInt();
  }
  // The destructor closes the script's input and waits up to 5 seconds, then kills the process.
  ~SmtpSunucusu() {
    surec_.closeWriteChannel();
    if (!surec_.waitForFinished(5000))
      surec_.kill();
  }

  int port() const { return port_; }
  // The certificate is passed as the trusted authority, which is what lets the client accept the
  // self-signed server.
  SmtpBaglantisi baglanti() const { return {QStringLiteral("127.0.0.1"), port_, sertifika_, 10}; }
  // What the server recorded, one object per login attempt or message.
  QList<QJsonObject> kayitlar() const {
    QList<QJsonObject> liste;
    QFile dosya(cikti_);
    if (dosya.open(QIODevice::ReadOnly))
      for (const QByteArray &satir : dosya.readAll().split('\n'))
        if (!satir.isEmpty())
          liste.append(QJsonDocument::fromJson(satir).object());
    return liste;
  }

private:
  QString cikti_;
  QString sertifika_;
  QProcess surec_;
  int port_ = 0;
};

// python3 exits with 0 only when the import succeeds.
bool aiosmtpdVar() { return QProcess::execute(Python, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")}) == 0; }

// The description spans two lines and holds Turkish letters, so the encoding of the body is
// tested.
HataBilgisi bilgi() {
  return {QStringLiteral("13.12.2026 09:30"), QStringLiteral("OTO TORVAK B2B"),
          QStringLiteral("VeritabaniHatasi"), QStringLiteral("QPushButton"),
          QStringLiteral("1.0.0.1"),          HataAciklamasi(QStringLiteral("Kayıt bulunamadı\nikinci satır şğüöçıİ"))};
}
} // namespace

class MailTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void initTestCase() {
    // QSKIP here skips every test in the class.
    if (!aiosmtpdVar())
      QSKIP("python3-aiosmtpd is not installed (scripts/setup.sh installs it)");
  }

  // "Hata Gönder" logs in over TLS and delivers the report in ISO-8859-9 under the
  // subject "Hata Kaydı", from the mailbox to the support address; the window closes.
  void raporGonderilir() {
    QTemporaryDir klasor;
    SmtpSunucusu sunucu(klasor, QStringLiteral("tls"));
    QVERIFY(sunucu.port() > 0);
    ScriptedDialogs dialogs;
    const HataRaporSahibi sahip{QStringLiteral("OTO TORVAK"), QStringLiteral("BAYI01"),
                                QStringLiteral("Yıldız Oto <Ltd>")};
    // The settings are dialogs, report owner, connection with mailbox and recipient, the mailbox
    // password, and an empty last entry.
    TfrmHata pencere({dialogs, sahip, {sunucu.baglanti(), Kutu, Alici}, Sifre, {}}, bilgi());
    pencere.show();
    pencere.btnGonderClick();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).first, QStringLiteral("Hata başarıyla gönderildi"));
    QCOMPARE(dialogs.messages.at(0).second, int(Bilgi));
    QVERIFY(!pencere.isVisible());

    const QList<QJsonObject> kayitlar = sunucu.kayitlar();
    // The first record is the login, the second the delivered message.
    QCOMPARE(kayitlar.size(), 2);
    QCOMPARE(kayitlar.at(0).value("auth").toString(), Kutu);
    QCOMPARE(kayitlar.at(0).value("password").toString(), Sifre);
    QVERIFY(kayitlar.at(0).value("tls").toBool());
    const QJsonObject &mesaj = kayitlar.at(1);
    QCOMPARE(mesaj.value("mail_from").toString(), Kutu);
    QCOMPARE(mesaj.value("rcpt").toVariant().toStringList(), QStringList{Alici});
    QCOMPARE(mesaj.value("from").toString(), QStringLiteral("OTO TORVAK - Virelo <hata@example.com>"));
    QCOMPARE(mesaj.value("to").toString(), QStringLiteral("<destek@example.com>"));
    QCOMPARE(mesaj.value("subject").toString(), QStringLiteral("Hata Kaydı"));
    QCOMPARE(mesaj.value("content_type").toString(), QStringLiteral("text/html"));
    QCOMPARE(mesaj.value("charset").toString(), QStringLiteral("iso-8859-9"));
    // The body arrives with CRLF line ends, so it is split on them before being compared with
    // RaporOlustur's lines.
    const QStringList govde = mesaj.value("body").toString().split(QStringLiteral("\r\n"));
    QCOMPARE(govde.join(u'\n'), RaporOlustur(bilgi(), sahip).join(u'\n'));
    // The angle brackets in the owner's name must arrive HTML-escaped.
    QVERIFY(govde.contains(QStringLiteral("<TD Style=\"Color: Navy;\"><b>BAYI01 - Yıldız Oto &lt;Ltd&gt;<b>")));
  }

  // A refused login: "Hata gönderilemedi", the window stays open for "Kaydet".
  void girisReddedilir() {
    QTemporaryDir klasor;
    SmtpSunucusu sunucu(klasor, QStringLiteral("red"));
    QVERIFY(sunucu.port() > 0);
    ScriptedDialogs dialogs;
    TfrmHata pencere({dialogs, {}, {sunucu.baglanti(), Kutu, Alici}, Sifre, {}}, bilgi());
    pencere.show();
    pencere.btnGonderClick();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages.at(0).first, QStringLiteral("Hata gönderilemedi"));
    QCOMPARE(dialogs.messages.at(0).second, int(Dikkat));
    QVERIFY(pencere.isVisible());
    const QList<QJsonObject> kayitlar = sunucu.kayitlar();
    // Only the refused login is recorded, so no message went out.
    QCOMPARE(kayitlar.size(), 1);
    QVERIFY(kayitlar.at(0).contains("auth"));
  }

  // Without STARTTLS nothing is sent and the password never crosses the plain connection;
  // neither does it go to a server whose certificate no trusted authority signed.
  void tlsOlmadanGonderilmez() {
    QTemporaryDir klasor;
    {
      // The inner block stops the plain server before the TLS one starts in the same folder.
      SmtpSunucusu duz(klasor, QStringLiteral("duz"));
      QVERIFY(duz.port() > 0);
      TMailSend posta(duz.baglanti(), QStringLiteral("OTO TORVAK - Virelo"), Sifre, Kutu);
      QVERIFY(!posta.SendMesaj({Alici}, QStringLiteral("Hata Kaydı"), {QStringLiteral("<html>")}));
      QVERIFY(duz.kayitlar().isEmpty());
    }
    SmtpSunucusu tls(klasor, QStringLiteral("tls"));
    QVERIFY(tls.port() > 0);
    SmtpBaglantisi guvenilmeyen = tls.baglanti();
    // An empty authority file trusts no one, so the self-signed certificate must be rejected.
    guvenilmeyen.sertifikaYetkilisi = klasor.filePath(QStringLiteral("bos.pem"));
    QFile bos(guvenilmeyen.sertifikaYetkilisi);
    QVERIFY(bos.open(QIODevice::WriteOnly));
    bos.close();
    TMailSend posta(guvenilmeyen, QStringLiteral("OTO TORVAK - Virelo"), Sifre, Kutu);
    QVERIFY(!posta.SendMesaj({Alici}, QStringLiteral("Hata Kaydı"), {QStringLiteral("<html>")}));
    // Not even a login is recorded, so the password never reached the untrusted server.
    QVERIFY(tls.kayitlar().isEmpty());
  }
};

QTEST_MAIN(MailTest)
#include "MailTest.moc"
