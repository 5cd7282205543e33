/*
 * Tests the HTML error report made by RaporOlustur and the TfrmHata window that shows and saves
 * it. RaporOlustur turns a HataBilgisi and three strings (program name, customer code, customer
 * name) into a list of HTML lines, checked here line by line and for escaping. TfrmHata takes a
 * brace list whose first member is the dialogs, whose second holds the same three strings and
 * whose last is a callback choosing the save file; Goster returns whether Çıkış was pressed and
 * btnKaydetClick saves the report. File dialog tests install the Turkish interface first.
 */
#include "errors/HataRaporu.h"
#include "core/TurkceArayuz.h"
#include "errors/TfrmHata.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Fills time, title, class name, sender and version with fixed values and takes only the
// description from the caller, so every report differs only where a test wants it to.
HataBilgisi bilgi(const QString &aciklama) {
  return {QStringLiteral("13.12.2026 09:30"), QStringLiteral("OTO TORVAK B2B"), QStringLiteral("VeritabaniHatasi"),
          QStringLiteral("QPushButton"),      QStringLiteral("1.0.0.1"),        aciklama};
}
} // namespace

class HataRaporuTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The whole report of an ordinary error, line by line.
  void satirlarSirasiyla() {
    const QStringList rapor =
        RaporOlustur(bilgi(QStringLiteral("açıklama")),
                     {QStringLiteral("Torvak"), QStringLiteral("BAYI01"), QStringLiteral("Yıldız Oto")});
    // The exact expected lines, markup and trailing space included; any change to the report's
    // markup must be repeated here.
    const QStringList beklenen{
        "<html>",
        "<Title>Hata Bildirim Raporu</Title>",
        "<Body style=\"font-family: verdana;\">",
        "<Center>",
        "<H4>NUV Yazılım",
        "<br>Hata Bildirim Raporu<br><H4>",
        "<HR Style=\"Color: Red;\">",
        "<Table Width=\"100%\">",
        "<TR>",
        "<TD Width='17%'><b>Program Türü",
        "<TD Style=\"Color: Navy;\"><b>Torvak Müşteri Virelo<b>",
        "<TR>",
        "<TR>",
        "<TD Width='17%'><b>Hata Alan Müşteri<b>",
        "<TD Style=\"Color: Navy;\"><b>BAYI01 - Yıldız Oto<b>",
        "<TR>",
        "<TR>",
        "<TD Width='17%'><b>Program Versiyonu",
        "<TD Style=\"Color: Navy;\"><b>1.0.0.1<b>",
        "<TR>",
        "<TD><b>Tarih",
        "<TD Style=\"Color: Navy;\"><B>13.12.2026 09:30",
        "<TR>",
        "<TD><b>Başlık<TD>",
        "OTO TORVAK B2B",
        "<TR>",
        "<TD><b>Sınf Adı<TD>",
        "VeritabaniHatasi",
        "<TR>",
        "<TD><b>Hatayı oluşturan<TD>",
        "QPushButton",
        "<TR>",
        "<TD><b>Hata açıklaması<TD>",
        "açıklama",
        "</Table>",
        "<BR><HR Style=\"Color: navy;\"> ",
        "</Center>",
        "</Body>",
        "</html>",
    };
    QCOMPARE(rapor, beklenen);
  }

  // Before a customer is loaded line 15 holds only the separator; a description of several
  // lines is one item; markup in any value stays text.
  void ozelDegerler() {
    // HataAciklamasi puts a heading above the text; the report must then turn & into &amp; and < >
    // into &lt; &gt; inside it.
    const QString aciklama = HataAciklamasi(QStringLiteral("<script>alert(1)</script> & devamı"));
    const QStringList rapor = RaporOlustur(bilgi(aciklama), {QStringLiteral("A&B <Oto>"), QString(), QString()});
    // Still 39 lines: the description with line breaks is one item, not several.
    QCOMPARE(rapor.size(), 39);
    QCOMPARE(rapor.at(10), QStringLiteral("<TD Style=\"Color: Navy;\"><b>A&amp;B &lt;Oto&gt; Müşteri Virelo<b>"));
    // With customer code and name empty only the " - " separator remains between the tags.
    QCOMPARE(rapor.at(14), QStringLiteral("<TD Style=\"Color: Navy;\"><b> - <b>"));
    QCOMPARE(rapor.at(33), QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n"
                                          "&lt;script&gt;alert(1)&lt;/script&gt; &amp; devamı"));
    QVERIFY(!rapor.join(QLatin1Char('\n')).contains(QStringLiteral("<script>")));
  }

  // The window shows the message and what to do, with the time, title and version; the
  // class and the sender stay out of it (they are in the report). "Devam" and "Çıkış" close
  // it, only "Çıkış" asks to leave.
  void pencereAlanlariVeDugmeler_data() {
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<bool>("cikis");
    QTest::newRow("Devam") << "btnDevam" << false;
    QTest::newRow("Çıkış") << "btnCikis" << true;
  }
  void pencereAlanlariVeDugmeler() {
    QFETCH(QString, dugme);
    QFETCH(bool, cikis);
    ScriptedDialogs dialogs;
    HataBilgisi b = bilgi(HataAciklamasi(QStringLiteral("bir\niki")));
    // mesaj is set apart from the description, so the window's message label and its text box are
    // checked against different values.
    b.mesaj = QStringLiteral("bir\niki");
    TfrmHata pencere({dialogs, {}, {}, {}, {}}, b);
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Hata"));
    QVERIFY(pencere.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const auto alan = [&](const char *ad) { return pencere.findChild<QLineEdit *>(QLatin1String(ad))->text(); };
    QCOMPARE(alan("edtZAMAN"), QStringLiteral("13.12.2026 09:30"));
    QCOMPARE(alan("edtBASLIK"), QStringLiteral("OTO TORVAK B2B"));
    const auto yazi = [&](const char *ad) { return pencere.findChild<QLabel *>(QLatin1String(ad))->text(); };
    QCOMPARE(yazi("lblMesaj"), QStringLiteral("bir\niki"));
    QCOMPARE(yazi("lblOneri"), HataOnerisi(QStringLiteral("VeritabaniHatasi")));
    // Every line edit and label is searched, so the class name and the sender may appear nowhere
    // in the window.
    for (const QWidget *w : pencere.findChildren<QWidget *>()) {
      const QLineEdit *e = qobject_cast<const QLineEdit *>(w);
      const QLabel *l = qobject_cast<const QLabel *>(w);
      const QString metin = e ? e->text() : l ? l->text() : QString();
      QVERIFY2(!metin.contains(QStringLiteral("VeritabaniHatasi")) && !metin.contains(QStringLiteral("QPushButton")) &&
                   !metin.contains(QStringLiteral("Sınıf Adı")),
               qPrintable(metin));
    }
    QCOMPARE(alan("edtVersiyon"), QStringLiteral("1.0.0.1"));
    QCOMPARE(pencere.findChild<QPlainTextEdit *>(QStringLiteral("memHATA"))->toPlainText(),
             QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nbir\niki"));
    // The click is queued with a zero timer so it runs inside Goster's own event loop, after the
    // window is shown; Goster then returns true only for btnCikis.
    QTimer::singleShot(0, &pencere, [&] { pencere.findChild<QPushButton *>(dugme)->click(); });
    QCOMPARE(pencere.Goster(), cikis);
  }

  // Without a choice made for it, "Kaydet" asks in Qt's own save dialog: in Turkish, in the
  // documents folder, under the name "Hata.html"; cancelling keeps the window open.
  void kaydetDialogu() {
    // The Turkish interface is installed first so that Qt's save dialog labels its buttons Kaydet
    // and İptal.
    QVERIFY(TurkceArayuzKur(*QCoreApplication::instance()));
    ScriptedDialogs dialogs;
    TfrmHata pencere({dialogs, {}, {}, {}, {}}, bilgi(QStringLiteral("x")));
    pencere.show();
    QString klasor, dosya, dugme, iptal;
    // The callback reads the dialog's folder, file name and button texts, then rejects it, which
    // stands for the user cancelling.
    modalCevapla<QFileDialog>([&](QFileDialog *d) {
      klasor = d->directory().absolutePath();
      dosya = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
      const auto *kutu = d->findChild<QDialogButtonBox *>();
      // The & mnemonic markers are removed before the texts are compared.
      dugme = kutu->button(QDialogButtonBox::Save)->text().remove(u'&');
      iptal = kutu->button(QDialogButtonBox::Cancel)->text().remove(u'&');
      d->reject();
    });
    pencere.btnKaydetClick();
    QCOMPARE(klasor, QDir(BelgeYolu()).absolutePath());
    QCOMPARE(dosya, QStringLiteral("Hata.html"));
    QCOMPARE(dugme, QStringLiteral("Kaydet"));
    QCOMPARE(iptal, QStringLiteral("İptal"));
    QVERIFY(pencere.isVisible());
  }

  // "Kaydet" writes the report to the chosen file and closes the window; a cancelled
  // choice keeps it open.
  void kaydet() {
    QTemporaryDir klasor;
    ScriptedDialogs dialogs;
    QString secim;
    // The last member returns secim; empty at first, so the first click behaves like a cancelled
    // choice and the window stays open.
    TfrmHata pencere({dialogs,
                      {QStringLiteral("Torvak"), QStringLiteral("BAYI01"), QStringLiteral("Yıldız")},
                      {},
                      {},
                      [&](QWidget *) { return secim; }},
                     bilgi(QStringLiteral("x < y")));
    pencere.show();
    pencere.btnKaydetClick();
    QVERIFY(pencere.isVisible());

    secim = klasor.filePath(QStringLiteral("Hata.html"));
    pencere.btnKaydetClick();
    QVERIFY(!pencere.isVisible());
    QFile dosya(secim);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QByteArray icerik = dosya.readAll();
    // The file starts with the UTF-8 byte order mark; after those three bytes, splitting on
    // newlines must give exactly RaporOlustur's lines, so they are joined with newline and end
    // without one.
    QVERIFY(icerik.startsWith("\xEF\xBB\xBF"));
    const QStringList satirlar = QString::fromUtf8(icerik.mid(3)).split(u'\n');
    QCOMPARE(satirlar, RaporOlustur(bilgi(QStringLiteral("x < y")),
                                    {QStringLiteral("Torvak"), QStringLiteral("BAYI01"), QStringLiteral("Yıldız")}));
    // The description's < is written escaped in the saved file too.
    QCOMPARE(satirlar.at(33), QStringLiteral("x &lt; y"));
  }
};

QTEST_MAIN(HataRaporuTest)
#include "HataRaporuTest.moc"
