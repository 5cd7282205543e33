/*
 * Checks which catalogue addresses are shown and how. GosterilecekAdres accepts web addresses and
 * pages shipped under kataloglar/, and MasaustuAdresi gives the desktop browser a local copy of a
 * shipped page. TfrmKataloglar lists the tb_katalog rows and opens the double-clicked one. The
 * desktop opener is replaced by a lambda, so no real browser starts. tarayiciAcilamaz also
 * captures Qt's log output to check what is said when a launch fails.
 */
#include "db/Statement.h"
#include "maintenance/Kataloglar.h"
#include "maintenance/TfrmKataloglar.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"
#include "ui/MasaustuAdresi.h"
#include "ui/TListeModeli.h"
#include "ui/TWebSayfasi.h"

#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

namespace {
// Messages caught while yakala is the installed Qt message handler; cleared before each capture.
QStringList yakalananlar;
void yakala(QtMsgType, const QMessageLogContext &, const QString &mesaj) { yakalananlar << mesaj; }
} // namespace

class KatalogTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The shipped pages' copies go to a cache folder of the test's own.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void adres_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("gosterilen");
    QTest::newRow("https") << "https://katalog.example.com/fren?dil=tr" << "https://katalog.example.com/fren?dil=tr";
    QTest::newRow("http, boşluklu") << "  http://example.com/a " << "http://example.com/a";
    QTest::newRow("programın sayfası") << "kataloglar/fren.html" << "qrc:/kataloglar/fren.html";
    QTest::newRow("olmayan sayfa") << "kataloglar/yok.html" << "";
    QTest::newRow("klasör dışına çıkan") << "kataloglar/../kataloglar/fren.html" << "";
    QTest::newRow("dosya") << "file:///etc/passwd" << "";
    QTest::newRow("betik") << "javascript:alert(1)" << "";
    QTest::newRow("kaynak yolu") << "qrc:/kataloglar/fren.html" << "";
    QTest::newRow("sunucusuz") << "https:///fren" << "";
    QTest::newRow("boş") << "" << "";
  }
  void adres() {
    QFETCH(QString, adres);
    QFETCH(QString, gosterilen);
    const std::optional<QUrl> url = GosterilecekAdres(adres);
    // A refused address yields no URL, so it is compared as an empty string.
    QCOMPARE(url ? url->toString() : QString(), gosterilen);
  }

  // The desktop's browser gets a copy of a shipped page; a web address goes as it is.
  void masaustuAdresi() {
    // The copy is a local file whose content comes from the shipped page, checked here by a word
    // it contains.
    const QUrl kopya = MasaustuAdresi(QUrl(QStringLiteral("qrc:/kataloglar/filtre.html")));
    QVERIFY(kopya.isLocalFile());
    QFile dosya(kopya.toLocalFile());
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QVERIFY(dosya.readAll().contains("Filtre"));
    const QUrl web(QStringLiteral("https://example.com/x"));
    QCOMPARE(MasaustuAdresi(web), web);
  }

  // The list in the distributor's order; a double-click shows a good address and refuses
  // any other with a message.
  void katalogListesi() {
    TestVeritabani v;
    // Rows go in out of order, so the list must sort by sira: Fren (1), Filtre (2), the local file
    // (3).
    Statement(v.sahip(), QStringLiteral("INSERT INTO tb_katalog (katalogisim, katalogadres, sira) VALUES "
                                        "('Filtre', 'kataloglar/filtre.html', 2), ('Fren', 'kataloglar/fren.html', 1), "
                                        "('Yerel dosya', 'file:///tmp/x.html', 3)"))
        .execute();
    const ResultSet liste = KatalogListesi(v.db());
    QCOMPARE(liste.size(), 3);
    QCOMPARE(liste.row(0).text(QStringLiteral("katalogisim")), QStringLiteral("Fren"));
    QCOMPARE(liste.row(1).text(QStringLiteral("katalogadres")), QStringLiteral("kataloglar/filtre.html"));

    ScriptedDialogs d;
    TfrmKataloglar sayfa(v.db(), d);
    QList<QUrl> acilan;
    // Records each URL handed to the desktop instead of launching a browser; returning true
    // reports success.
    sayfa.Sayfa().setMasaustuAcici([&](const QUrl &url) {
      acilan.append(url);
      return true;
    });
    sayfa.Yenile();
    QCOMPARE(sayfa.Liste().rowCount(), 3);
    // After sorting, row 1 is Filtre. The page shows its qrc address, and the desktop opener is
    // called only when there is no embedded browser.
    sayfa.KatalogAc(1);
    QCOMPARE(sayfa.Sayfa().Adres(), QUrl(QStringLiteral("qrc:/kataloglar/filtre.html")));
    QCOMPARE(acilan.size(), TWebSayfasi::GomuluTarayiciVar() ? 0 : 1);
    // Row 2 holds a file: address, which is refused: the page keeps showing Filtre and exactly one
    // warning message appears.
    sayfa.KatalogAc(2);
    QCOMPARE(sayfa.Sayfa().Adres(), QUrl(QStringLiteral("qrc:/kataloglar/filtre.html")));
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages.first().second, int(Dikkat));
  }

  // A browser that cannot be started: the page says so instead of "açıldı", the user is
  // told with the address without its query, and what is logged meanwhile (Qt names the
  // whole address it could not hand over) carries no key of the query.
  void tarayiciAcilamaz() {
    TestVeritabani v;
    // The address carries query values that must not reach any message or log line.
    Statement(v.sahip(), QStringLiteral("INSERT INTO tb_katalog (katalogisim, katalogadres, sira) VALUES "
                                        "('Fren', 'https://katalog.example.com/fren?uid=C1&mkey=GIZLI-1', 1)"))
        .execute();
    ScriptedDialogs d;
    TfrmKataloglar sayfa(v.db(), d);
    // Logs warnings in the form of Qt's own on a failed launch, which name the whole address, then
    // reports failure.
    sayfa.Sayfa().setMasaustuAcici([](const QUrl &url) {
      qWarning("Unable to detect a web browser to launch '%s'", url.toEncoded().constData());
      qWarning("Launch failed (%s)", qPrintable(url.toString()));
      return false;
    });
    sayfa.Yenile();
    yakalananlar.clear();
    // Installed just before KatalogAc and restored right after, so only what is logged during the
    // open is captured.
    const QtMessageHandler onceki = qInstallMessageHandler(yakala);
    sayfa.KatalogAc(0);
    qInstallMessageHandler(onceki);
    // With an embedded browser the desktop opener is never involved, so the failure path cannot be
    // checked.
    if (TWebSayfasi::GomuluTarayiciVar())
      QSKIP("This build shows pages itself.");
    const QString yazi = sayfa.Sayfa().findChild<QLabel *>()->text();
    QVERIFY2(yazi.startsWith(QStringLiteral("Sayfa tarayıcınızda açılamadı:\nhttps://katalog.example.com/fren\n")),
             qPrintable(yazi));
    QCOMPARE(d.messages.size(), 1);
    QCOMPARE(d.messages.first(),
             qMakePair(QStringLiteral("Katalog sayfası tarayıcınızda açılamadı: https://katalog.example.com/fren"),
                       int(Dikkat)));
    // The opener's two warnings plus one more line are logged; the last one names the address
    // without its query.
    QCOMPARE(yakalananlar.size(), 3);
    QVERIFY(yakalananlar.last().contains(QStringLiteral("https://katalog.example.com/fren")));
    for (const QString &satir : std::as_const(yakalananlar))
      QVERIFY2(!satir.contains(QStringLiteral("GIZLI")) && !satir.contains(QStringLiteral("mkey")), qPrintable(satir));

    // Where the browser opens, the page says so.
    sayfa.Sayfa().setMasaustuAcici([](const QUrl &) { return true; });
    // A successful open replaces the failure text on the label, and no further message is shown.
    sayfa.KatalogAc(0);
    QVERIFY(sayfa.Sayfa().findChild<QLabel *>()->text().startsWith(QStringLiteral("Sayfa tarayıcınızda açıldı:")));
    QCOMPARE(d.messages.size(), 1);
  }
};

QTEST_MAIN(KatalogTest)
#include "KatalogTest.moc"
