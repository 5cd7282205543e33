/*
 * Drives the TfrmSiparisOnay list inside a two-tab QTabWidget, the way the main window hosts it.
 * Ortam passes the list a context holding the database, the user, the scripted dialogs, a callback
 * that records which orders get opened, and a callback that reports whether the program is active.
 * The tests switch tabs, toggle checkboxes, focus rows through the model and call the button
 * slots. They then check what the list shows, which signals it sends and what ends up in the
 * database. Modal dialogs are answered by `modalCevapla` handlers or by a zero-delay timer.
 */
#include "db/Statement.h"
#include "orders/SiparisFikstur.h"
#include "orders/SiparisKilit.h"
#include "orders/TfrmHataAciklama.h"
#include "orders/TfrmSiparisKilit.h"
#include "orders/TfrmSiparisOnay.h"
#include "session/TProgramUser.h"
#include "support/ModalCevap.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"
#include "ui/TListeModeli.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace SiparisFikstur;

// Registering the type lets the QSignalSpy arguments be turned back into a Bildirim with
// value<>().
Q_DECLARE_METATYPE(SiparisOnay::Bildirim)

namespace {

// The list on a sales-support page of two tabs, as the main window hosts it.
struct Ortam {
  // Members are built in declaration order, so `t`, `dialogs` and `kullanici` exist before the
  // list uses them here. They are destroyed after `sayfa`, which deletes the list it owns.
  Ortam() {
    kullanici.KullaniciKodu = QStringLiteral("MERKEZ");
    kullanici.KullaniciTipi = 2;
    sayfa.setObjectName(QStringLiteral("tabSatisDestek"));
    // Both lambdas capture `this`, so an Ortam must stay where it was constructed.
    liste = new TfrmSiparisOnay(SiparisOnaySayfasiBaglami{t.db(), kullanici, dialogs,
                                                          [this](qint64 no) { acilanlar.append(no); },
                                                          [this] { return aktif; }},
                                &sayfa);
    sayfa.addTab(liste, QStringLiteral("Sipariş Onay"));
    // The second tab is there so that tests can move off the list and back.
    sayfa.addTab(new QWidget, QStringLiteral("Diğer"));
    // The page is shown so that tab changes happen on a visible widget.
    sayfa.show();
  }
  // Focuses the row of an order.
  void odakla(qint64 no) {
    // Scans the model's rows for the order number and makes that row current at column 1. QFAIL
    // ends only this helper: the test is marked failed but keeps running.
    TListeModeli *m = liste->model();
    for (int i = 0; i < m->rowCount(); ++i)
      if (m->Satir(i).integer(QStringLiteral("siparis_no")) == no) {
        liste->grid()->setCurrentIndex(m->index(i, 1));
        return;
      }
    QFAIL("order not listed");
  }
  // Reads one header column of the order straight from the database, as text.
  QString durum(qint64 no, const QString &kolon) { return baslik(t.db(), no, kolon).toString(); }

  TestVeritabani t;
  ScriptedDialogs dialogs;
  TProgramUser kullanici;
  // This is what the context's activity callback returns. Clearing it plays the program being in
  // the background.
  bool aktif = true;
  // Holds the order numbers the list passed to its open callback, in call order.
  QList<qint64> acilanlar;
  QTabWidget sayfa;
  TfrmSiparisOnay *liste;
};

} // namespace

class SiparisOnaySayfasiTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void kilitliSiparisAcilmaz() {
    Ortam o;
    const qint64 acik = yaz(o.t.sahip(), Siparis{});
    Siparis kilitli;
    kilitli.kilitli = QStringLiteral("E");
    const qint64 kilitliNo = yaz(o.t.sahip(), kilitli);
    kilitli.kilitli = QString();
    const qint64 bosNo = yaz(o.t.sahip(), kilitli);

    // By default only the unlocked order is listed. Both the "E" order and the empty-state order
    // are left out.
    o.liste->Yenile();
    QCOMPARE(o.liste->model()->rowCount(), 1);
    // The switch reads the list at once, either way.
    auto *kilitliler = o.liste->findChild<QCheckBox *>(QStringLiteral("chkKilitliler"));
    // Each click re-reads at once: 1 row becomes 3, then 1 again. The third click leaves the
    // locked orders listed so the loop below can focus them.
    kilitliler->click();
    QCOMPARE(o.liste->model()->rowCount(), 3);
    kilitliler->click();
    QCOMPARE(o.liste->model()->rowCount(), 1);
    kilitliler->click();

    // Both the "E" order and the empty-state order are refused with the same warning, and the open
    // callback is never reached.
    for (qint64 no : {kilitliNo, bosNo}) {
      o.odakla(no);
      o.liste->btnSiparisAcClick();
      QCOMPARE(o.dialogs.messages.last(),
               qMakePair(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), int(Dikkat)));
    }
    QVERIFY(o.acilanlar.isEmpty());
    o.odakla(acik);
    o.liste->btnSiparisAcClick();
    QCOMPARE(o.acilanlar, QList<qint64>{acik});

    // The lock picture only for a locked order; its hint is the reason.
    const int kilitKolonu = o.liste->model()->KolonSirasi(QStringLiteral("grdKilit"));
    // A locked row gets a pixmap in its lock cell and a non-empty tooltip. An open row gets no
    // decoration at all.
    o.odakla(kilitliNo);
    const QModelIndex hucre = o.liste->grid()->currentIndex().siblingAtColumn(kilitKolonu);
    QVERIFY(!hucre.data(Qt::DecorationRole).value<QPixmap>().isNull());
    QVERIFY(!hucre.data(Qt::ToolTipRole).toString().isEmpty());
    o.odakla(acik);
    QVERIFY(o.liste->grid()->currentIndex().siblingAtColumn(kilitKolonu).data(Qt::DecorationRole).isNull());
  }

  void muhasebeOnayiIsaretOlarakGorunur() {
    Ortam o;
    Siparis onayli;
    onayli.muhasebeOnay = QStringLiteral("E");
    // Only muhasebeOnay "E" shows the check mark. The default "H" shows an empty string.
    const qint64 onayliNo = yaz(o.t.sahip(), onayli);
    const qint64 bekleyenNo = yaz(o.t.sahip(), Siparis{});
    o.liste->Yenile();
    const int kolon = o.liste->model()->KolonSirasi(QStringLiteral("grdMuhasebeOnay"));
    const auto hucre = [&o, kolon] { return o.liste->grid()->currentIndex().siblingAtColumn(kolon).data().toString(); };
    o.odakla(onayliNo);
    QCOMPARE(hucre(), QStringLiteral("✔"));
    o.odakla(bekleyenNo);
    QCOMPARE(hucre(), QString());
  }

  // Turning to the list reads it; a reading keeps the user on his order even when an
  // order before it has gone meanwhile.
  void okumaVeOdak() {
    Ortam o;
    // The list has not been read yet, and the orders below are written after it was built.
    QCOMPARE(o.liste->model()->rowCount(), 0);
    const qint64 ilk = yaz(o.t.sahip(), Siparis{});
    const qint64 ikinci = yaz(o.t.sahip(), Siparis{});
    // Moving away and back to the list's tab is what triggers the reading that finds both orders.
    o.sayfa.setCurrentIndex(1);
    o.sayfa.setCurrentIndex(0);
    QCOMPARE(o.liste->model()->rowCount(), 2);

    o.odakla(ikinci);
    // Marking the earlier order "E" drops it from the waiting list, so the focused order's row
    // index changes.
    Statement(o.t.sahip(), QStringLiteral("update tb_siparis set onaylanmis='E' where siparis_no=:no"))
        .integer(QStringLiteral("no"), ilk)
        .execute();
    // After the reading, the current row still holds `ikinci`, found by its order number rather
    // than by its old row.
    o.liste->Yenile();
    QCOMPARE(o.liste->model()->Satir(o.liste->grid()->currentIndex().row()).integer(QStringLiteral("siparis_no")),
             ikinci);
  }

  void bildirimListeGorulmuyorkenGelir() {
    Ortam o;
    yaz(o.t.sahip(), Siparis{});
    yaz(o.t.sahip(), Siparis{});
    QSignalSpy bildirimler(o.liste, &TfrmSiparisOnay::bildirim);

    struct Durum {
      bool sekmede;
      bool aktif;
      bool bildirir;
    };
    // Each case says whether the list's tab is current, whether the program is active, and whether
    // one signal is expected. Only the case where the list can be seen stays silent.
    for (const Durum d : {Durum{true, true, false}, Durum{false, true, true}, Durum{true, false, true}}) {
      o.sayfa.setCurrentIndex(d.sekmede ? 0 : 1);
      o.aktif = d.aktif;
      // The spy is cleared every round, so the count covers only this round's Yenile.
      bildirimler.clear();
      o.liste->Yenile();
      QCOMPARE(bildirimler.size(), d.bildirir ? 1 : 0);
    }
    // The only signal left comes from the last case, on the tab but inactive. adet counts both
    // waiting orders, and the text starts with the customer code and a space.
    const auto b = bildirimler.first().first().value<SiparisOnay::Bildirim>();
    QCOMPARE(b.adet, 2);
    QVERIFY(b.metin.startsWith(QStringLiteral("BAYI01 ")));
    QVERIFY(b.sesCal && b.mesajGoster);

    // The switches say what the alert does.
    o.liste->findChild<QCheckBox *>(QStringLiteral("chkSes"))->setChecked(false);
    // The loop left the program inactive, so an alert still comes. With chkSes unchecked it has a
    // message but no sound.
    bildirimler.clear();
    o.liste->Yenile();
    const auto sessiz = bildirimler.first().first().value<SiparisOnay::Bildirim>();
    QVERIFY(!sessiz.sesCal && sessiz.mesajGoster);
  }

  void kilitDiyaloguListeyiYeniler() {
    Ortam o;
    const qint64 no = yaz(o.t.sahip(), Siparis{});
    // Unchecked, the list keeps locked orders, so after locking the order is still row 0, as
    // checked below.
    o.liste->findChild<QCheckBox *>(QStringLiteral("chkKilitliler"))->setChecked(false);
    o.liste->Yenile();

    // The handler answers the lock dialog that btnKilitleClick opens. The title says "lock"
    // because the order is open.
    modalCevapla<TfrmSiparisKilit>([](TfrmSiparisKilit *d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Sipariş Kilitle"));
      d->edtSifre()->setText(QStringLiteral("Gizli1"));
      // The reason is kept in a column of 150 characters.
      d->memAciklama()->setPlainText(QString(200, u'x'));
      QCOMPARE(d->memAciklama()->toPlainText().size(), 150);
      d->memAciklama()->setPlainText(QStringLiteral("Fiyat teyidi"));
      d->accept();
    });
    o.liste->btnKilitleClick();
    QCOMPARE(o.durum(no, QStringLiteral("kilitli")), QStringLiteral("E"));
    // The list row shows "E" right after the dialog, so the button re-reads the list.
    QCOMPARE(o.liste->model()->Satir(0).text(QStringLiteral("kilitli")), QStringLiteral("E"));

    // A wrong letter case keeps the dialog open; the right password opens the lock.
    bool acikKaldi = false;
    // Unlocking fills the reason box with the stored reason. After the wrong password the dialog
    // stays visible with focus back in the password box, and the second accept unlocks.
    modalCevapla<TfrmSiparisKilit>([&acikKaldi](TfrmSiparisKilit *d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("Sipariş Kilit Aç"));
      QCOMPARE(d->memAciklama()->toPlainText(), QStringLiteral("Fiyat teyidi"));
      d->edtSifre()->setText(QStringLiteral("gizli1"));
      d->accept();
      acikKaldi = d->isVisible() && d->focusWidget() == d->edtSifre();
      d->edtSifre()->setText(QStringLiteral("Gizli1"));
      d->accept();
    });
    o.liste->btnKilitleClick();
    QVERIFY(acikKaldi);
    // The warning for the wrong password went through the same scripted dialogs.
    QVERIFY(o.dialogs.messages.contains(qMakePair(QStringLiteral("Girdiğiniz şifre hatalı"), int(Dikkat))));
    QCOMPARE(o.durum(no, QStringLiteral("kilitli")), QStringLiteral("H"));
    QCOMPARE(o.liste->model()->Satir(0).text(QStringLiteral("kilitli")), QStringLiteral("H"));
  }

  void hataGosterVeTekrarDene() {
    Ortam o;
    // `bekleyen` stays "H". `hataliNo` gets state "X" and an error text in HATAACK.
    const qint64 bekleyen = yaz(o.t.sahip(), Siparis{});
    Siparis hatali;
    hatali.onaylanmis = QStringLiteral("X");
    const qint64 hataliNo = yaz(o.t.sahip(), hatali);
    Statement(o.t.sahip(), QStringLiteral("update tb_siparis set HATAACK='Stok kartı yok' where siparis_no=:no"))
        .integer(QStringLiteral("no"), hataliNo)
        .execute();
    o.liste->Yenile();

    // Not a failed transfer: no dialog comes up.
    o.odakla(bekleyen);
    bool diyalogAcildi = false;
    // If HataGoster opened a modal dialog, this timer would fire inside that dialog's event loop
    // and reject it. processEvents lets the timer run in any case.
    QTimer::singleShot(0, [&diyalogAcildi] {
      if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        diyalogAcildi = true;
        d->reject();
      }
    });
    o.liste->HataGoster();
    QCoreApplication::processEvents();
    QVERIFY(!diyalogAcildi);

    o.odakla(hataliNo);
    QString gosterilen;
    // Rejecting the error dialog leaves the order in state "X".
    modalCevapla<TfrmHataAciklama>([&gosterilen](TfrmHataAciklama *d) {
      gosterilen = d->findChild<QPlainTextEdit *>(QStringLiteral("memHata"))->toPlainText();
      d->reject();
    });
    o.liste->HataGoster();
    QCOMPARE(gosterilen, QStringLiteral("Stok kartı yok"));
    QCOMPARE(o.durum(hataliNo, QStringLiteral("onaylanmis")), QStringLiteral("X"));

    // Accepting the error dialog retries the order, which sets its state back to "H".
    modalCevapla<TfrmHataAciklama>([](TfrmHataAciklama *d) { d->accept(); });
    o.liste->HataGoster();
    QCOMPARE(o.durum(hataliNo, QStringLiteral("onaylanmis")), QStringLiteral("H"));
    // The list shows the order waiting again without a "Yenile".
    o.odakla(hataliNo);
    // The focused row already reads "H", so HataGoster updated the list itself.
    QCOMPARE(o.liste->model()->Satir(o.liste->grid()->currentIndex().row()).text(QStringLiteral("onaylanmis")),
             QStringLiteral("H"));
  }
};

// Widgets need a QApplication, so this uses the full test main.
QTEST_MAIN(SiparisOnaySayfasiTest)
#include "SiparisOnaySayfasiTest.moc"
