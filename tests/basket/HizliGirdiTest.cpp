#include "basket/CsvTablosu.h"
#include "basket/HizliSiparisDosyasi.h"
#include "basket/HizliSiparisGirdisi.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <xlsxwriter.h>

// The quick order's readers: typed and pasted lines, .csv files in the encodings spreadsheet
// programs save them in, .xlsx workbooks of two different writers, and the inputs that must
// be refused with a reason instead of read.
class HizliGirdiTest : public QObject {
  Q_OBJECT

  // Code, quantity and the line's fault (a part of its message), one line each.
  static QStringList ozet(const HizliGirdi &girdi) {
    QStringList satirlar;
    for (const GirdiSatiri &s : girdi.satirlar)
      satirlar.append(QStringLiteral("%1:%2|%3|%4").arg(s.satirNo).arg(s.kod).arg(s.miktar).arg(s.hata));
    return satirlar;
  }

  static QString yaz(const QTemporaryDir &klasor, const QString &ad, const QByteArray &icerik) {
    const QString yol = klasor.filePath(ad);
    QFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(icerik) != icerik.size())
      qFatal("test dosyası yazılamadı");
    return yol;
  }

private slots:
  // One typed or pasted line each: the separators a dealer uses, quantities refused with
  // their reason, and codes holding what must stay data (quotes, "%", "_") or be dropped
  // (invisible characters).
  void satirlar_data() {
    QTest::addColumn<QString>("satir");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("miktar");
    QTest::addColumn<QString>("hata");
    QTest::newRow("boşlukla") << "KVB-000123 4" << "KVB-000123" << 4 << "";
    QTest::newRow("noktalı virgülle") << "KVB-000123;4" << "KVB-000123" << 4 << "";
    QTest::newRow("virgülle") << "KVB-000123, 4" << "KVB-000123" << 4 << "";
    QTest::newRow("sekmeyle") << "KVB-000123\t4" << "KVB-000123" << 4 << "";
    QTest::newRow("miktarsız") << "KVB-000123" << "KVB-000123" << 1 << "";
    QTest::newRow("boşluklu numara") << "4 513-208.771 12" << "4 513-208.771" << 12 << "";
    QTest::newRow("sondaki kelime miktar değil") << "FREN DISKI ON" << "FREN DISKI ON" << 1 << "";
    QTest::newRow("ondalık virgül boşlukla") << "KVB-1 1,5" << "KVB-1" << 0 << "tam sayı";
    QTest::newRow("ondalık virgül noktalı virgülle") << "KVB-1;1,5" << "KVB-1" << 0 << "\"1,5\" kabul edilmez";
    QTest::newRow("ondalık virgül virgülle") << "KVB-1,1,5" << "KVB-1" << 0 << "\"1,5\" kabul edilmez";
    QTest::newRow("binlik nokta") << "KVB-1;1.000" << "KVB-1" << 0 << "tam sayı";
    QTest::newRow("sıfır") << "KVB-1 0" << "KVB-1" << 0 << "sıfırdan büyük";
    QTest::newRow("eksi") << "KVB-1;-2" << "KVB-1" << 0 << "sıfırdan büyük";
    QTest::newRow("çok büyük") << "KVB-1;99999999999999999999" << "KVB-1" << 0 << "en fazla 999.999";
    QTest::newRow("sayı değil") << "KVB-1;iki" << "KVB-1" << 0 << "bir sayı değil";
    QTest::newRow("tırnaklı hücre") << "\"AB\"\"C;1\";3" << "AB\"C;1" << 3 << "";
    QTest::newRow("yüzde ve alt çizgi") << "%_'x;2" << "%_'x" << 2 << "";
    QTest::newRow("görünmez karakterler") << QStringLiteral("KV\u0001B-1\u200B\u00AD 3") << "KVB-1" << 3 << "";
    QTest::newRow("kodsuz") << ";5" << "" << 5 << "parça numarası yok";
    QTest::newRow("çok uzun kod") << QString(61, u'A') << QString(61, u'A') << 1 << "çok uzun";
  }
  void satirlar() {
    QFETCH(QString, satir);
    QFETCH(QString, kod);
    QFETCH(int, miktar);
    QFETCH(QString, hata);
    // A second line keeps a code-only line from standing alone as a one-column list.
    const HizliGirdi girdi = metindenOku(satir + QStringLiteral("\nDIGER 1"));
    QVERIFY2(girdi.hata.isEmpty(), qPrintable(girdi.hata));
    QCOMPARE(girdi.satirlar.size(), 2);
    const GirdiSatiri &s = girdi.satirlar.first();
    QCOMPARE(s.kod, kod);
    QCOMPARE(s.miktar, miktar);
    QVERIFY2(hata.isEmpty() ? s.hata.isEmpty() : s.hata.contains(hata), qPrintable(s.hata));
  }

  // The whole text: a byte-order mark, mixed line endings and blank lines; a header; the
  // part number and the quantity taken from the first two columns that hold anything.
  void metin() {
    const HizliGirdi karisik = metindenOku(QStringLiteral("\uFEFFA 1\r\nB 2\rC 3\n\n  \nD"));
    QCOMPARE(ozet(karisik), (QStringList{"1:A|1|", "2:B|2|", "3:C|3|", "6:D|1|"}));

    const HizliGirdi baslikli = metindenOku(QStringLiteral("Stok Kodu;Miktar\nALTI;6\nTEK;"));
    QCOMPARE(ozet(baslikli), (QStringList{"2:ALTI|6|", "3:TEK|1|"}));
    QCOMPARE(ozet(metindenOku(QStringLiteral("Parça No\nALTI"))), QStringList{"2:ALTI|1|"});

    // Copied from a sheet whose first column is empty and whose third is a note.
    const HizliGirdi sutunlu = metindenOku(QStringLiteral("\tALTI\t6\tacil\n\tTEK\t\t\n"));
    QCOMPARE(ozet(sutunlu), (QStringList{"1:ALTI|6|", "2:TEK|1|"}));
    QCOMPARE(sutunlu.satirlar.first().miktarYazisi, QStringLiteral("6"));
  }

  // Inputs refused whole, with the reason.
  void reddedilenMetinler_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("hata");
    QTest::newRow("boş") << "" << "Liste boş";
    QTest::newRow("yalnız boşluk") << " \r\n\t\n" << "Liste boş";
    QTest::newRow("yalnız başlık") << "Stok Kodu;Miktar\n" << "başlık satırından başka satır yok";
    QString cok;
    for (int i = 0; i <= EnFazlaHizliSatir; ++i)
      cok += QStringLiteral("K%1 1\n").arg(i);
    QTest::newRow("5.001 satır") << cok << "5.001 satır var";
  }
  void reddedilenMetinler() {
    QFETCH(QString, metin);
    QFETCH(QString, hata);
    const HizliGirdi girdi = metindenOku(metin);
    QVERIFY2(girdi.hata.contains(hata), qPrintable(girdi.hata));
    QVERIFY(girdi.satirlar.isEmpty());
  }

  // .csv files as spreadsheet programs save them: UTF-8 with its mark, the Turkish Windows
  // code page, UTF-16 "Unicode text" with tabs; quoted cells holding separators and line
  // breaks; comma-separated with decimal commas quoted.
  void csvDosyalari_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("UTF-8 işaretli") << QByteArray("\xEF\xBB\xBFStok Kodu;Miktar\r\n\xC5\x9E"
                                                  "AFT-01;2\r\n")
                                    << QStringList{QStringLiteral("2:ŞAFT-01|2|")};
    QTest::newRow("Windows-1254") << QByteArray("\xDE"
                                                "AFT-01;2\r\n\xDD\xE7 BAK;3\r\n")
                                  << QStringList{QStringLiteral("1:ŞAFT-01|2|"), QStringLiteral("2:İç BAK|3|")};
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray unicode = utf16(QStringLiteral("Kod\tAdet\nĞ-1\t4\n"));
    QTest::newRow("UTF-16 sekmeli") << unicode << QStringList{QStringLiteral("2:Ğ-1|4|")};
    QTest::newRow("tırnaklı çok satırlı")
        << QByteArray("\"A;1\";2\n\"B\nC\";3\nD;4\n") << QStringList{"1:A;1|2|", "2:BC|3|", "4:D|4|"};
    QTest::newRow("virgüllü, ondalık tırnakta ya da boşluktan sonra")
        << QByteArray("KOD,ADET\nX-1,2\nX-2,\"1,5\"\nX-3 2,5\n")
        << QStringList{"2:X-1|2|", QStringLiteral("3:X-2|0|Miktar tam sayı olmalı: \"1,5\" kabul edilmez."),
                       QStringLiteral("4:X-3|0|Miktar tam sayı olmalı: \"2,5\" kabul edilmez.")};
  }
  void csvDosyalari() {
    QFETCH(QByteArray, icerik);
    QFETCH(QStringList, beklenen);
    QTemporaryDir klasor;
    const HizliGirdi girdi = dosyadanOku(yaz(klasor, QStringLiteral("liste.csv"), icerik));
    QVERIFY2(girdi.hata.isEmpty(), qPrintable(girdi.hata));
    QCOMPARE(ozet(girdi), beklenen);
  }

  // A workbook written by the program's own spreadsheet library: shared strings, the list in
  // the second and fourth columns, a number as a code, a fraction as a quantity; the same
  // sheet in the library's low-memory mode, which writes its texts inline.
  void xlsxYazilani_data() {
    QTest::addColumn<bool>("azBellek");
    QTest::newRow("ortak metinler") << false;
    QTest::newRow("satır içi metinler") << true;
  }
  void xlsxYazilani() {
    QFETCH(bool, azBellek);
    QTemporaryDir klasor;
    const QByteArray yol = klasor.filePath(QStringLiteral("liste.xlsx")).toUtf8();
    lxw_workbook_options secenek{};
    secenek.constant_memory = azBellek ? LXW_TRUE : LXW_FALSE;
    lxw_workbook *kitap = workbook_new_opt(yol.constData(), &secenek);
    lxw_worksheet *sayfa = workbook_add_worksheet(kitap, "Liste");
    worksheet_write_string(sayfa, 0, 1, "Stok Kodu", nullptr);
    worksheet_write_string(sayfa, 0, 3, "Adet", nullptr);
    worksheet_write_string(sayfa, 1, 1, "ALTI", nullptr);
    worksheet_write_number(sayfa, 1, 3, 6, nullptr);
    worksheet_write_number(sayfa, 2, 1, 987654, nullptr);
    worksheet_write_number(sayfa, 2, 3, 1.5, nullptr);
    worksheet_write_string(sayfa, 4, 1, "T\xC3\x9CP", nullptr);
    worksheet_write_string(sayfa, 4, 8, "not", nullptr);
    QCOMPARE(workbook_close(kitap), LXW_NO_ERROR);

    const HizliGirdi girdi = dosyadanOku(QString::fromUtf8(yol));
    QVERIFY2(girdi.hata.isEmpty(), qPrintable(girdi.hata));
    QCOMPARE(ozet(girdi), (QStringList{"2:ALTI|6|",
                                       QStringLiteral("3:987654|0|Miktar tam sayı olmalı: \"1,5\" kabul "
                                                      "edilmez."),
                                       QStringLiteral("5:TÜP|1|")}));
  }

  // A workbook written by another program (kept in the tests' data): inline texts, an
  // absolute path to the sheet, a header, the first of two sheets only.
  void xlsxBaskaProgram() {
    const HizliGirdi girdi = dosyadanOku(QStringLiteral(HIZLI_VERI "/openpyxl_liste.xlsx"));
    QVERIFY2(girdi.hata.isEmpty(), qPrintable(girdi.hata));
    QCOMPARE(ozet(girdi),
             (QStringList{"2:KVB-000123|4|", "3:0 986 494 104|2|", "4:12345|1|",
                          QStringLiteral("5:ŞAFT-01|0|Miktar tam sayı olmalı: \"2,5\" kabul edilmez."), "7:SON|1|"}));
  }

  // Files that are no list, are damaged or too large: a reason, never a crash or a half list.
  void reddedilenDosyalar() {
    QTemporaryDir klasor;
    QFile ornek(QStringLiteral(HIZLI_VERI "/openpyxl_liste.xlsx"));
    QVERIFY(ornek.open(QIODevice::ReadOnly));
    const QByteArray xlsx = ornek.readAll();
    QByteArray bozuk = xlsx;
    // The sheet's compressed bytes changed (they follow its name in its local header): the
    // archive opens, the entry does not unpack or fails its checksum.
    const qsizetype sayfa = bozuk.indexOf("xl/worksheets/sheet1.xml") + 40;
    for (qsizetype i = sayfa; i < sayfa + 200; i += 7)
      bozuk[i] = char(bozuk[i] ^ 0x5A);
    const QList<QPair<QString, QByteArray>> dosyalar{
        {QStringLiteral("yarim.xlsx"), xlsx.left(xlsx.size() / 2)},
        {QStringLiteral("bozuk.xlsx"), bozuk},
        {QStringLiteral("metin.xlsx"), QByteArray("ALTI;6\n")},
        {QStringLiteral("resim.csv"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {QStringLiteral("ikili.txt"), QByteArray(2000, '\x01') + "ALTI 1"},
        {QStringLiteral("eski.xls"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(512, '\0')},
        {QStringLiteral("buyuk.csv"), QByteArray(EnBuyukHizliDosya + 1, 'A')},
    };
    const QStringList hatalar{QStringLiteral("bozuk"),
                              QStringLiteral("bozuk"),
                              QStringLiteral("bozuk"),
                              QStringLiteral("bir liste"),
                              QStringLiteral("bir liste"),
                              QStringLiteral("Eski Excel"),
                              QStringLiteral("çok büyük (11 MB)")};
    for (int i = 0; i < dosyalar.size(); ++i) {
      const HizliGirdi girdi = dosyadanOku(yaz(klasor, dosyalar.at(i).first, dosyalar.at(i).second));
      QVERIFY2(girdi.hata.contains(hatalar.at(i)), qPrintable(dosyalar.at(i).first + u' ' + girdi.hata));
      QVERIFY(girdi.satirlar.isEmpty());
    }
  }
};

QTEST_GUILESS_MAIN(HizliGirdiTest)
#include "HizliGirdiTest.moc"
