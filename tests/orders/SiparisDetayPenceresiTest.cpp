/*
 * Runs Qt Test cases on TFrmSiparisDetay as a real modal window, over a database seeded by
 * ErpUretici and orders written with SiparisFikstur. Each slot builds an Ortam, which holds the
 * database, the scripted dialogs, a temporary folder and two counters. Its SiparisDetayBaglami
 * carries a kernel factory that counts each kernel it opens and hands back a SayilanErp, which
 * counts each close. The steps run inside acikken, which registers them with modalCevapla before
 * exec blocks, so they act while the window is up. cleanup clears the fixed Saat clock after every
 * slot.
 */
#include "core/Saat.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "demo/ErpUretici.h"
#include "erp/SirketErp.h"
#include "orders/SiparisFikstur.h"
#include "orders/TFrmSiparisDetay.h"
#include "orders/TfrmSepetStokGuncel.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"
#include "ui/TListeModeli.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace SiparisFikstur;

namespace {

// The shipped ERP, counting how often the window's posting closes a kernel it opened.
class SayilanErp : public SirketErp {
public:
  // Stores a reference to a counter owned by Ortam, so that Ortam must outlive every kernel it
  // hands out.
  SayilanErp(Connection &db, const QString &klasor, int &kapatilan) : SirketErp(db, klasor), kapatilan_(kapatilan) {}
  // Counts each call and then delegates, so the base close behaviour still runs while the test can
  // compare closes with opens.
  void kapat() override {
    ++kapatilan_;
    SirketErp::kapat();
  }

private:
  int &kapatilan_;
};

// A fresh database with the ERP's user, and what the window is built from.
struct Ortam {
  // The window gets v.db(), while the fixtures write through v.sahip().
  TestVeritabani v;
  ScriptedDialogs dialogs;
  // Its path is the folder each SayilanErp is built on.
  QTemporaryDir belgeler;
  // Incremented by the factory in baglam and by SayilanErp::kapat; the tests expect them to be
  // equal once a window is done.
  int acilan = 0;
  int kapatilan = 0;

  // Seeds the ERP data through the owner connection before any window is built.
  Ortam() { ErpUretici::doldur(v.sahip()); }

  // Defaults for every window here: automatic series "W", which the first test expects to see as
  // W00000000000001.
  static AktarimAyarlari ayarlar() {
    AktarimAyarlari a;
    a.aktarimSirketi = QStringLiteral("DEMO");
    a.erpKullanici = QStringLiteral("NETSIS");
    a.erpSifre = QStringLiteral("erp123");
    a.depoKodu = 1;
    a.kullaniciKodu = QStringLiteral("MERKEZ");
    a.seriOtomatik = true;
    a.seriNo = QStringLiteral("W");
    return a;
  }

  // The factory lambda captures this, so a window built from this context must not outlive its
  // Ortam; each call opens one SayilanErp on v.db().
  SiparisDetayBaglami baglam(AktarimAyarlari a = ayarlar()) {
    return {v.db(),
            dialogs,
            std::move(a),
            false,
            [this]() -> std::unique_ptr<ErpKernel> {
              ++acilan;
              return std::make_unique<SayilanErp>(v.db(), belgeler.path(), kapatilan);
            },
            {}};
  }

  // Callers alias their column to D; the value comes from the first row of the result.
  QString metin(const QString &sql, qint64 no) {
    return Statement(v.db(), sql).integer(QStringLiteral("no"), no).open().first().text(QStringLiteral("D"));
  }
};

// Shows the window modally, takes the step while it is up, and closes it when the step
// left it open, so a failing check never leaves the test waiting on the window.
template <typename F> int acikken(TFrmSiparisDetay &pencere, F adim) {
  // Must be registered before exec, because exec blocks until the window closes; the callback gets
  // the shown window.
  modalCevapla<TFrmSiparisDetay>([adim](TFrmSiparisDetay *p) {
    adim();
    // A step that already accepted or rejected the window leaves it hidden, so reject is skipped
    // and exec returns that step's result.
    if (p->isVisible())
      p->reject();
  });
  return pencere.exec();
}

// Looks up a QLineEdit by object name, the numeric "num…" fields included; a missing widget yields
// "<name yok>" so a comparison fails readably instead of dereferencing null.
QString kutu(const QWidget &pencere, const char *ad) {
  const auto *k = pencere.findChild<QLineEdit *>(QLatin1String(ad));
  return k ? k->text() : QStringLiteral("<%1 yok>").arg(QLatin1String(ad));
}

} // namespace

class SiparisDetayPenceresiTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Qt Test calls this after every slot, so a clock fixed by one test never leaks into the next.
  void cleanup() { Saat::sabitle(std::nullopt); }

  void siparisGosterilir() {
    Ortam o;
    Saat::sabitle(QDateTime(QDate(2026, 5, 6), QTime(9, 30)));
    Siparis s;
    // A 10 % first general discount, applied after the line discounts.
    s.genel[0] = 10;
    Satir normal;
    normal.miktar = 2;
    normal.alis = 80;
    Satir dorduncuIskontolu;
    // isk[3] is the fourth of the six line discounts; the fixture folds it into a stored net of
    // 45.
    dorduncuIskontolu.brut = 50;
    dorduncuIskontolu.isk[3] = 10;
    dorduncuIskontolu.alis = 30;
    s.satirlar = {normal, dorduncuIskontolu};
    const qint64 no = yaz(o.v.sahip(), s);
    // Debit 100 and credit 300 give the expected Borc 100,00, Alacak 300,00 and Bakiye 200,00.
    hareket(o.v.sahip(), s.cari, 100, 300);
    // The stored totals are shown as they are, not recomputed on opening.
    Statement(o.v.sahip(), QStringLiteral("UPDATE tb_siparis SET brut_toplam = 1234.5, iskonto = 234.5, kdv = 200,"
                                          " genel_toplam = 1200, SEVKTIPI = 'A', siparis_not = 'kapıda teslim'"
                                          " WHERE siparis_no = :no"))
        .integer(QStringLiteral("no"), no)
        .execute();
    // The second line (45 after its discount, 40,50 after the order's 10 %, VAT 20 %) is
    // urgent: posting sends it 5 % dearer, 42,53 and 8,51 against 40,50 and 8,10: 2,44.
    Statement(o.v.sahip(), QStringLiteral("UPDATE tb_siparisdetay SET ACILSEVK = :acil WHERE inckeyno = :anahtar"))
        .boolean(QStringLiteral("acil"), true)
        .integer(QStringLiteral("anahtar"), satirAnahtarlari(o.v.db(), no).at(1))
        .execute();

    // Building the window does not show it; acikken shows it.
    TFrmSiparisDetay p(o.baglam(), no);
    QStringList gorulen;
    bool modalVeBuyuk = false, muhasebeGizli = false, finansGizli = false;
    QColor renkler[2];
    QDate tarih;
    QString cevap;
    const int sonuc = acikken(p, [&] {
      // Modal, maximized, and no larger than the screen's available area.
      modalVeBuyuk = QApplication::activeModalWidget() == &p && p.isMaximized() &&
                     p.size().boundedTo(p.screen()->availableGeometry().size()) == p.size();
      for (const char *ad : {"edtSipNo", "edtCariKodu", "edtCariIsim", "edtPlasiyer", "edtSevkTipi", "numBorc",
                             "numAlacak", "numBakiye", "edtPuan", "numBrutTutar", "numIskonto", "numAraToplam",
                             "numKDV", "numGenelToplam", "numAcilFark", "edtNetsisSipNo"})
        gorulen << kutu(p, ad);
      gorulen << p.findChild<QTextEdit *>(QStringLiteral("memNot"))->toPlainText();
      muhasebeGizli = !p.btnMuhasebeOnay()->isVisible();
      finansGizli = !p.btnRehber()->isVisible();
      // Column 0's background per row; only the ACILSEVK line is expected in the highlight colour.
      for (int i = 0; i < 2; ++i)
        renkler[i] = p.model()->index(i, 0).data(Qt::BackgroundRole).value<QColor>();
      tarih = p.dtNetsisTarih()->date();
      cevap = p.memCevap()->toPlainText();
    });
    // Rejected because acikken closed the window after the step.
    QCOMPARE(sonuc, int(QDialog::Rejected));
    QVERIFY(modalVeBuyuk);
    QCOMPARE(p.windowTitle(), QStringLiteral("Sipariş Detay"));
    // Margin: net 200 + 45 against purchases 160 + 30 is 22.4 %, grade "C".
    QCOMPARE(gorulen, (QStringList{QString::number(no), QStringLiteral("BAYI01"), QStringLiteral("Kuzey Oto"),
                                   QStringLiteral("Hayır"), QStringLiteral("ACİL SEVKİYAT"), QStringLiteral("100,00"),
                                   QStringLiteral("300,00"), QStringLiteral("200,00"), QStringLiteral("C"),
                                   QStringLiteral("1.234,50"), QStringLiteral("234,50"), QStringLiteral("1.000,00"),
                                   QStringLiteral("200,00"), QStringLiteral("1.200,00"), QStringLiteral("2,44"),
                                   QStringLiteral("W00000000000001"), QStringLiteral("kapıda teslim")}));
    QCOMPARE(p.model()->rowCount(), 2);
    QCOMPARE(p.model()->columnCount(), 16);
    QVERIFY(renkler[0] != QColor(255, 138, 138));
    QCOMPARE(renkler[1], QColor(255, 138, 138));
    QCOMPARE(tarih, QDate(2026, 5, 6));
    QVERIFY(cevap.isEmpty());
    // Without the accounting approval setting and without an aging report.
    QVERIFY(muhasebeGizli);
    QVERIFY(finansGizli);
    // Closing released the ERP objects at once, not only when the window goes.
    QCOMPARE(o.kapatilan, o.acilan);
    // Opening a complete order raises no message.
    QVERIFY(o.dialogs.messages.isEmpty());

    // A second window with accounting approval on and a no-op aging callback shows both buttons
    // that the first one hid.
    AktarimAyarlari muhasebeli = Ortam::ayarlar();
    muhasebeli.muhasebeOnay = true;
    SiparisDetayBaglami baglam = o.baglam(muhasebeli);
    baglam.yaslandirmaAc = [](const QString &, double) {};
    TFrmSiparisDetay q(baglam, no);
    bool gorunur = false;
    acikken(q, [&] { gorunur = q.btnMuhasebeOnay()->isVisible() && q.btnRehber()->isVisible(); });
    QVERIFY(gorunur);
  }

  // Each case must stop the window before it shows, report one message and leave the fields empty.
  void acilamayanPencereGosterilmez() {
    struct Durum {
      const char *ad;
      bool erpAcilir;
      bool siparisVar;
      QString mesaj;
    };
    const Durum durumlar[] = {
        {"ERP kernel fails", false, true, QStringLiteral("NetopenX ayarları bulunamıyor...Sınıf kayıtlı değil")},
        {"order missing", true, false, QStringLiteral("Sipariş Açılamadı : ")},
    };
    for (const Durum &d : durumlar) {
      Ortam o;
      // 4711 is never written to the fresh database.
      const qint64 no = d.siparisVar ? yaz(o.v.sahip(), Siparis{}) : 4711;
      SiparisDetayBaglami baglam = o.baglam();
      if (!d.erpAcilir)
        baglam.kernelUretici = []() -> std::unique_ptr<ErpKernel> {
          throw ErpHatasi(QStringLiteral("Sınıf kayıtlı değil"));
        };
      TFrmSiparisDetay p(baglam, no);
      bool gosterildi = false;
      // The step never runs, because the window ends with Rejected without ever appearing.
      QCOMPARE(acikken(p, [&] { gosterildi = true; }), int(QDialog::Rejected));
      QVERIFY2(!gosterildi, d.ad);
      QCOMPARE(o.dialogs.messages.size(), 1);
      QVERIFY2(o.dialogs.messages.first().first.startsWith(d.mesaj), qPrintable(o.dialogs.messages.first().first));
      QVERIFY2(kutu(p, "edtSipNo").isEmpty(), d.ad);
      // In the missing-order case, any kernel opened for loading must already be closed.
      QCOMPARE(o.kapatilan, o.acilan);
    }
  }

  // No number at first, then a series typed; a posting refused by the database keeps
  // the window open, and the next attempt in the same window posts the order.
  void pencereSiparisiAktarir() {
    Ortam o;
    Siparis s;
    // Already accounting-approved.
    s.muhasebeOnay = QStringLiteral("E");
    // Two lines, so the posted transfer is expected to have two TBLSIPATRA rows.
    s.satirlar = {Satir{}, Satir{}};
    const qint64 no = yaz(o.v.sahip(), s);
    // Makes the database refuse any update that sets siparis_yanit to 'hata'.
    o.v.hataEkle(QStringLiteral("BEFORE UPDATE OF siparis_yanit ON tb_siparis"),
                 QStringLiteral("NEW.siparis_yanit = 'hata'"));
    AktarimAyarlari elle = Ortam::ayarlar();
    elle.seriOtomatik = false;
    o.dialogs.answers = {true, true};

    TFrmSiparisDetay p(o.baglam(elle), no);
    bool bosNumaradaOdak = false, hatadaAcik = false;
    QString numara, hataDurumu;
    const int sonuc = acikken(p, [&] {
      // Focus starts elsewhere, so focus found on edtNetsisSipNo after the click proves the window
      // moved it there.
      p.memCevap()->setFocus();
      p.btnNetsiseAktar()->click();
      bosNumaradaOdak = p.focusWidget() == p.edtNetsisSipNo() && o.dialogs.questions.isEmpty();
      // Typing the series letter alone yields the full number Q00000000000001, zero-padded to 15
      // characters.
      QTest::keyClick(p.edtNetsisSipNo(), 'Q');
      numara = p.edtNetsisSipNo()->text();

      p.memCevap()->setPlainText(QStringLiteral("hata"));
      p.btnNetsiseAktar()->click();
      hatadaAcik = p.isVisible();
      // After the refused update the stored status is still H.
      hataDurumu = o.metin(QStringLiteral("SELECT onaylanmis AS D FROM tb_siparis WHERE siparis_no = :no"), no);

      p.memCevap()->setPlainText(QStringLiteral("tamam"));
      // This attempt succeeds and accepts the window, so exec returns Accepted.
      p.btnNetsiseAktar()->click();
    });
    QVERIFY(bosNumaradaOdak);
    QCOMPARE(numara, QStringLiteral("Q00000000000001"));
    QVERIFY(hatadaAcik);
    QCOMPARE(hataDurumu, QStringLiteral("H"));
    QCOMPARE(sonuc, int(QDialog::Accepted));
    // One warning from the refused attempt and one success message.
    QCOMPARE(o.dialogs.messages.size(), 2);
    QVERIFY(o.dialogs.messages.at(0).first.startsWith(QStringLiteral("Netsis Uyari Mesajı: ")));
    QCOMPARE(o.dialogs.messages.at(1).first, QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."));
    QCOMPARE(o.metin(QStringLiteral("SELECT onaylanmis || '|' || entegre_no || '|' || siparis_yanit || '|' || aktaran"
                                    " AS D FROM tb_siparis WHERE siparis_no = :no"),
                     no),
             QStringLiteral("E|Q00000000000001|tamam|MERKEZ"));
    // The transfer rows are found through entegre_no, one per order line.
    QCOMPARE(o.metin(QStringLiteral("SELECT COUNT(*) AS D FROM TBLSIPATRA"
                                    " WHERE FISNO = (SELECT entegre_no FROM tb_siparis WHERE siparis_no = :no)"),
                     no),
             QStringLiteral("2"));
    QCOMPARE(o.kapatilan, o.acilan);
  }

  // Both cases start from one line of quantity 2 at 100 with 20 % VAT: 5 gives 500 and 600, while
  // 2 gives 200 and 240.
  void miktarDiyaloguToplamlariGunceller() {
    struct Durum {
      const char *ad;
      bool guncelle;
      QString miktar, brut, genel;
    };
    // The stored totals start at zero: after the dialog they are recomputed whichever
    // button closed it.
    const Durum durumlar[] = {
        {"Güncelle", true, QStringLiteral("5"), QStringLiteral("500,00"), QStringLiteral("600,00")},
        {"İptal", false, QStringLiteral("2"), QStringLiteral("200,00"), QStringLiteral("240,00")},
    };
    for (const Durum &d : durumlar) {
      Ortam o;
      Siparis s;
      Satir satir;
      satir.miktar = 2;
      s.satirlar = {satir};
      const qint64 no = yaz(o.v.sahip(), s);
      // The dialog's fIncKeyNo must equal this key.
      const qint64 anahtar = satirAnahtarlari(o.v.db(), no).first();

      TFrmSiparisDetay p(o.baglam(), no);
      // Records the dialog's state while it is open, because it is gone once exec returns.
      struct {
        bool acildi = false;
        QString baslik, stokKodu, brutFiyat;
        qint64 incKeyNo = 0;
        int miktar = 0;
        bool guncelleVarsayilan = false;
      } diyalog;
      QString miktar, brut, genel;
      acikken(p, [&] {
        // Registered inside the step, before the double-click opens this nested modal dialog.
        modalCevapla<TfrmSepetStokGuncel>([&](TfrmSepetStokGuncel *g) {
          diyalog = {true,         g->windowTitle(),        kutu(*g, "edtStokKodu"),      kutu(*g, "numBrutFiyat"),
                     g->fIncKeyNo, g->numMiktar()->value(), g->btnGuncelle()->isDefault()};
          if (d.guncelle) {
            g->numMiktar()->setValue(5);
            g->btnGuncelle()->click();
          } else {
            g->btnIptal()->click();
          }
        });
        // A cell in column 1 of the first row.
        const QRect hucre = p.grid()->visualRect(p.model()->index(0, 1));
        // A double-click arrives after the press of its first click.
        QTest::mouseClick(p.grid()->viewport(), Qt::LeftButton, {}, hucre.center());
        QTest::mouseDClick(p.grid()->viewport(), Qt::LeftButton, {}, hucre.center());
        // KolonSirasi finds the quantity column by its name.
        miktar = p.model()->index(0, p.model()->KolonSirasi(QStringLiteral("grdMiktar"))).data().toString();
        brut = kutu(p, "numBrutTutar");
        genel = kutu(p, "numGenelToplam");
      });
      QVERIFY2(diyalog.acildi, d.ad);
      QCOMPARE(diyalog.baslik, QStringLiteral("Stok Güncelleme"));
      QCOMPARE(diyalog.stokKodu, QStringLiteral("P1"));
      QCOMPARE(diyalog.brutFiyat, QStringLiteral("100,00"));
      QCOMPARE(diyalog.incKeyNo, anahtar);
      QCOMPARE(diyalog.miktar, 2);
      QVERIFY(diyalog.guncelleVarsayilan);
      QCOMPARE(miktar, d.miktar);
      QCOMPARE(brut, d.brut);
      QCOMPARE(genel, d.genel);
      // Neither button raises a message.
      QVERIFY(o.dialogs.messages.isEmpty());
    }
  }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(SiparisDetayPenceresiTest)
#include "SiparisDetayPenceresiTest.moc"
