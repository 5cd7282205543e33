/*
 * Checks writing a grid model to an xlsx file and the save dialog around it. The written file is
 * opened as a zip archive with the unzip tool. Its shared strings and first sheet are read back
 * into a map from cell reference to value, which is compared with the model's headers, rows and
 * nested child rows. The dialog test answers the file dialog from code, then counts the files in
 * the shared temporary folder and the messages shown.
 */
#include "app/GridExceleAktar.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// A grid with a group: the group row's children must follow it in the file.
void modelDoldur(QStandardItemModel &model) {
  // The child row under the group and the third row's semicolon, quotes, angle bracket and
  // ampersand check nesting and character escaping. The empty date under the group writes no cell.
  model.setHorizontalHeaderLabels({QStringLiteral("Stok Kodu"), QStringLiteral("Miktar"), QStringLiteral("Tarih")});
  auto hucre = [](const QVariant &deger) {
    auto *oge = new QStandardItem;
    oge->setData(deger, Qt::DisplayRole);
    return oge;
  };
  QList<QStandardItem *> grup{hucre(QStringLiteral("Fren Balatası")), hucre(12.5), hucre(QDate(2024, 3, 15))};
  grup.first()->appendRow({hucre(QStringLiteral("FB-001 Ön")), hucre(4), hucre(QVariant())});
  model.appendRow(grup);
  model.appendRow({hucre(QStringLiteral("Yağ Filtresi; \"özel\" <A&B>")), hucre(-3), hucre(QStringLiteral("—"))});
}

// Prints one part of the archive to standard output and waits for the tool; a missing part or tool
// leaves the output empty.
QByteArray zipIcinden(const QString &dosya, const QString &parca) {
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), dosya, parca});
  unzip.waitForFinished();
  return unzip.readAllStandardOutput();
}

// Cell reference → value as the spreadsheet holds it: strings resolved, numbers raw.
QMap<QString, QString> hucreler(const QString &dosya) {
  QStringList metinler;
  // Shared strings are collected in file order, so a cell's numeric index into them finds its
  // text.
  QXmlStreamReader ortak(zipIcinden(dosya, QStringLiteral("xl/sharedStrings.xml")));
  while (!ortak.atEnd())
    if (ortak.readNext() == QXmlStreamReader::StartElement && ortak.name() == u"t")
      metinler << ortak.readElementText();

  QMap<QString, QString> sonuc;
  QXmlStreamReader sayfa(zipIcinden(dosya, QStringLiteral("xl/worksheets/sheet1.xml")));
  QString ref;
  bool metinMi = false;
  while (!sayfa.atEnd()) {
    if (sayfa.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (sayfa.name() == u"c") {
      // Each c element sets the reference and type for the v element that follows it; a cell with
      // no v adds nothing to the map.
      ref = sayfa.attributes().value(QStringLiteral("r")).toString();
      metinMi = sayfa.attributes().value(QStringLiteral("t")) == u"s";
    } else if (sayfa.name() == u"v") {
      const QString deger = sayfa.readElementText();
      // Numbers are prefixed with "#" so that a number and a text with the same digits cannot
      // compare equal.
      sonuc[ref] = metinMi ? metinler.value(deger.toInt()) : QStringLiteral("#") + deger;
    }
  }
  return sonuc;
}
} // namespace

class ExcelTest : public QObject {
  Q_OBJECT

  QTemporaryDir klasor_;

private slots:
  void initTestCase() {
    QVERIFY(klasor_.isValid());
    // The built-in dialog can be driven by the test on every desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  }

  void dosyaYazilir() {
    QStandardItemModel model;
    modelDoldur(model);
    const QString dosya = klasor_.filePath(QStringLiteral("liste.xlsx"));
    QVERIFY(ExcelDosyasiYaz(model, dosya));
    QFile yazilan(dosya);
    QVERIFY(yazilan.open(QIODevice::ReadOnly));
    QVERIFY(yazilan.size() > 0);
    // An xlsx file is a zip archive, and its first two bytes are "PK".
    QCOMPARE(yazilan.read(2), QByteArray("PK"));

    // The content check needs the unzip tool; without it the test is skipped after the byte check.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
      QSKIP("unzip yok: dosyanın içeriği denetlenemiyor");
    // Row 3 holds the child of the group in row 2. The date is written as a raw number (the
    // spreadsheet's day serial), the dash text in C4 stays a string, and the empty child date has
    // no cell.
    const QMap<QString, QString> beklenen{
        {QStringLiteral("A1"), QStringLiteral("Stok Kodu")},
        {QStringLiteral("B1"), QStringLiteral("Miktar")},
        {QStringLiteral("C1"), QStringLiteral("Tarih")},
        {QStringLiteral("A2"), QStringLiteral("Fren Balatası")},
        {QStringLiteral("B2"), QStringLiteral("#12.5")},
        {QStringLiteral("C2"), QStringLiteral("#45366")},
        {QStringLiteral("A3"), QStringLiteral("FB-001 Ön")},
        {QStringLiteral("B3"), QStringLiteral("#4")},
        {QStringLiteral("A4"), QStringLiteral("Yağ Filtresi; \"özel\" <A&B>")},
        {QStringLiteral("B4"), QStringLiteral("#-3")},
        {QStringLiteral("C4"), QStringLiteral("—")},
    };
    QCOMPARE(hucreler(dosya), beklenen);
  }

  void yazilamayanDosya() {
    QStandardItemModel model;
    modelDoldur(model);
    // Writing under a folder that does not exist returns false.
    QVERIFY(!ExcelDosyasiYaz(model, klasor_.filePath(QStringLiteral("olmayan/klasor/liste.xlsx"))));
  }

  void kaydetmePenceresi_data() {
    QTest::addColumn<QString>("secilen");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("hataGosterilir");
    QTest::newRow("uzantı eklenir") << "rapor" << "rapor.xlsx" << false;
    // The existing extension is recognised regardless of case, so no second one is added.
    QTest::newRow("uzantı varsa eklenmez") << "rapor2.XLSX" << "rapor2.XLSX" << false;
    QTest::newRow("vazgeçme") << QString() << QString() << false;
    QTest::newRow("yazılamayan klasör") << "yok/rapor" << QString() << true;
  }
  void kaydetmePenceresi() {
    QFETCH(QString, secilen);
    QFETCH(QString, yazilan);
    QFETCH(bool, hataGosterilir);
    QStandardItemModel model;
    modelDoldur(model);
    ScriptedDialogs dialogs;
    // The folder is shared by all test functions and rows, so files are counted before and after
    // rather than in absolute numbers.
    const QStringList oncekiler = QDir(klasor_.path()).entryList(QDir::Files);

    QString suzgec;
    // Answers the save dialog when it opens: records its name filters, rejects it for an empty
    // choice, and otherwise selects the file in the temporary folder and accepts.
    modalCevapla<QFileDialog>([&](QFileDialog *pencere) {
      suzgec = pencere->nameFilters().join(u'|');
      if (secilen.isEmpty()) {
        pencere->reject();
        return;
      }
      pencere->setDirectory(klasor_.path());
      pencere->selectFile(klasor_.filePath(secilen));
      QMetaObject::invokeMethod(pencere, "accept");
    });
    GridExceleAktar(nullptr, model, dialogs);

    QVERIFY(suzgec.contains(QStringLiteral("(*.xlsx)")));
    const QStringList yeniler = QDir(klasor_.path()).entryList(QDir::Files);
    QCOMPARE(yeniler.size() - oncekiler.size(), yazilan.isEmpty() ? 0 : 1);
    if (!yazilan.isEmpty())
      QVERIFY(QFile::exists(klasor_.filePath(yazilan)));
    QCOMPARE(dialogs.messages.size(), hataGosterilir ? 1 : 0);
    if (hataGosterilir) {
      // A failed write shows one Dikkat message naming the failure; cancelling shows none.
      QCOMPARE(dialogs.messages.first().second, int(Dikkat));
      QVERIFY(dialogs.messages.first().first.contains(QStringLiteral("Excel dosyası yazılamadı")));
    }
  }
};

QTEST_MAIN(ExcelTest)
#include "ExcelTest.moc"
