#include "basket/SepetOrtami.h"
#include "basket/THizliSiparisModeli.h"
#include "basket/TfrmHizliSiparis.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The quick order's window: what stays after "Sepete Ekle", what is copied out, and the
// input it refuses with a message instead of a preview.
class HizliPencereTest : public QObject {
  Q_OBJECT

private slots:
  void reddedilenlerKalir() {
    SepetOrtami o;
    const TProgramUser musteri = SepetOrtami::musteri();
    TfrmHizliSiparis pencere(o.db(), musteri, o.ayar, o.dialogs);
    QSignalSpy eklendi(&pencere, &TfrmHizliSiparis::sepeteEklendi);
    pencere.edtListe()->setPlainText(QStringLiteral("ALTI 6\nSIFIR 1\nZZZ-1;2"));
    pencere.btnOnizleClick();
    QCOMPARE(pencere.model()->rowCount(), 3);
    QVERIFY(pencere.lblToplam()->text().startsWith(QStringLiteral("Eklenecek: 1 satır")));

    pencere.btnKopyalaClick();
    const QStringList kopya = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(kopya.size(), 2);
    QVERIFY(kopya.at(0).startsWith(QStringLiteral("SIFIR\t1\tFiyatı yok: Fiyatı Sıfır")));
    QVERIFY(kopya.at(1).startsWith(QStringLiteral("ZZZ-1\t2\tBulunamadı: ")));

    pencere.btnSepeteEkle()->click();
    QCOMPARE(eklendi.size(), 1);
    QCOMPARE(eklendi.first().first().toInt(), 1);
    QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet")), 1);
    // The lines that did not go in stay, in the preview and in the text, to be fixed.
    QCOMPARE(pencere.model()->rowCount(), 2);
    QCOMPARE(pencere.edtListe()->toPlainText(), QStringLiteral("SIFIR\t1\nZZZ-1\t2"));
    QVERIFY(pencere.result() != QDialog::Accepted);
    QVERIFY(!pencere.btnSepeteEkle()->isEnabled());
  }

  void reddedilenGirdiler() {
    SepetOrtami o;
    const TProgramUser musteri = SepetOrtami::musteri();
    TfrmHizliSiparis pencere(o.db(), musteri, o.ayar, o.dialogs);
    pencere.edtListe()->setPlainText(QStringLiteral("ALTI 6"));
    pencere.btnOnizleClick();
    QCOMPARE(pencere.model()->rowCount(), 1);

    pencere.edtListe()->setPlainText(QStringLiteral("  \n\t\n"));
    pencere.btnOnizleClick();
    QTemporaryDir klasor;
    QFile bozuk(klasor.filePath(QStringLiteral("liste.xlsx")));
    QVERIFY(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("PK\x03\x04 yarım kalmış bir arşiv");
    bozuk.close();
    pencere.DosyaAc(bozuk.fileName());
    QCOMPARE(o.dialogs.messages.size(), 2);
    QVERIFY(o.dialogs.messages.at(0).first.startsWith(QStringLiteral("Liste boş.")));
    QVERIFY(o.dialogs.messages.at(1).first.contains(QStringLiteral("bozuk")));
    // A refused input leaves the last preview as it was.
    QCOMPARE(pencere.model()->rowCount(), 1);
  }
};

QTEST_MAIN(HizliPencereTest)
#include "HizliPencereTest.moc"
