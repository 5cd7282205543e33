/*
 * The modal error window. It shows the user's message, the advice for the error's class and the
 * error fields, and offers four buttons. "Hata Gönder" mails the HTML report from RaporOlustur on
 * a worker thread, and "Kaydet" writes the same report to a file; either one closes the window
 * when it succeeds. "Çıkış" and "Devam" both close it, and Goster returns whether "Çıkış" was
 * chosen.
 */
#include "errors/TfrmHata.h"

#include "core/Dialogs.h"
#include "core/TurkceArayuz.h"
#include "errors/TMailSend.h"
#include "ui/PencereOrtala.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <thread>

namespace {
const QString Gri = QStringLiteral("#b4b3b4"); // 11842740 as the desktop's BGR colour value

// Runs the work on a thread of its own while the window keeps painting; the user cannot
// press anything meanwhile, and the work ends by itself within its time-out.
bool arkaPlanda(QWidget *sahip, const std::function<bool()> &is) {
  // An empty cancel text shows no cancel button. The range 0 to 0 makes the bar a busy indicator
  // with no percentage.
  QProgressDialog bekleme(QStringLiteral("Hata gönderiliyor, lütfen bekleyiniz..."), QString(), 0, 0, sahip);
  bekleme.setWindowTitle(QStringLiteral("Bekleyiniz"));
  bekleme.setWindowModality(Qt::WindowModal);
  bekleme.setMinimumDuration(0);
  bekleme.show();
  QEventLoop dongu;
  bool sonuc = false;
  std::thread isci([&] {
    sonuc = is();
    // The quit is queued, so it runs on the event loop's own thread. If is() finishes before exec
    // starts, the queued call still ends the loop once it runs.
    QMetaObject::invokeMethod(&dongu, &QEventLoop::quit, Qt::QueuedConnection);
  });
  // The loop keeps painting and timers going but drops clicks and keys while the worker runs.
  dongu.exec(QEventLoop::ExcludeUserInputEvents);
  // The worker is joined before sonuc is read, so the result is complete. The references the
  // lambda holds also stay valid until then.
  isci.join();
  return sonuc;
}
} // namespace

TfrmHata::TfrmHata(HataPenceresiBaglami baglam, const HataBilgisi &bilgi, QWidget *parent)
    : QDialog(parent), baglam_(std::move(baglam)), bilgi_(bilgi) {
  setObjectName(QStringLiteral("frmHata"));
  setWindowTitle(QStringLiteral("Hata"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setStyleSheet(QStringLiteral("TfrmHata { background: %1; }"
                               "QLabel[etiket=\"true\"] { color: maroon; font-weight: bold; }")
                    .arg(Gri));
  resize(560, 420);

  auto *duzen = new QVBoxLayout(this);
  // First what happened and what to do about it, in the user's words; the class names
  // are the maker's business and go into the report and the log only.
  const auto yazi = [&](const QString &ad, const QString &metin, bool kalin) {
    auto *lbl = new QLabel(metin, this);
    lbl->setObjectName(ad);
    lbl->setWordWrap(true);
    // Plain text format keeps markup in a message from being rendered as HTML in the label.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = lbl->font();
    f.setBold(kalin);
    lbl->setFont(f);
    duzen->addWidget(lbl);
  };
  // When the event brought no message of its own, the full description is shown instead.
  yazi(QStringLiteral("lblMesaj"), bilgi.mesaj.isEmpty() ? bilgi.aciklama : bilgi.mesaj, true);
  yazi(QStringLiteral("lblOneri"), HataOnerisi(bilgi.sinif), false);
  auto *form = new QFormLayout;
  const auto satir = [&](const QString &etiket, QWidget *alan) {
    auto *lbl = new QLabel(etiket, this);
    lbl->setProperty("etiket", true);
    form->addRow(lbl, alan);
  };
  satir(QStringLiteral("Oluşum Zamanı"), alan(QStringLiteral("edtZAMAN"), bilgi.zaman));
  satir(QStringLiteral("Başlık"), alan(QStringLiteral("edtBASLIK"), bilgi.baslik));
  satir(QStringLiteral("Program Versiyonu"), alan(QStringLiteral("edtVersiyon"), bilgi.versiyon));
  auto *memHata = new QPlainTextEdit(bilgi.aciklama, this);
  memHata->setObjectName(QStringLiteral("memHATA"));
  memHata->setReadOnly(true);
  memHata->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  satir(QStringLiteral("Hata açıklaması"), memHata);
  duzen->addLayout(form, 1);

  auto *alt = new QWidget(this);
  alt->setAutoFillBackground(true);
  alt->setStyleSheet(QStringLiteral("background: white;"));
  auto *dugmeler = new QHBoxLayout(alt);
  const auto dugme = [&](const QString &ad, const QString &yazi) {
    auto *d = new QPushButton(yazi, alt);
    d->setObjectName(ad);
    // No button takes Enter by being focused. Only "Devam", set as default below, answers Enter.
    d->setAutoDefault(false);
    dugmeler->addWidget(d);
    return d;
  };
  connect(dugme(QStringLiteral("btnGonder"), QStringLiteral("Hata Gönder")), &QPushButton::clicked, this,
          &TfrmHata::btnGonderClick);
  connect(dugme(QStringLiteral("btnKaydet"), QStringLiteral("Kaydet")), &QPushButton::clicked, this,
          &TfrmHata::btnKaydetClick);
  dugmeler->addStretch(1);
  // cikis_ is set before accept, because Goster reads it as soon as exec returns.
  connect(dugme(QStringLiteral("btnCikis"), QStringLiteral("Çıkış")), &QPushButton::clicked, this, [this] {
    cikis_ = true;
    accept();
  });
  QPushButton *devam = dugme(QStringLiteral("btnDevam"), QStringLiteral("Devam"));
  devam->setDefault(true);
  // "Devam" closes the window with cikis_ still false, so the program carries on.
  connect(devam, &QPushButton::clicked, this, &QDialog::accept);
  duzen->addWidget(alt);
}

QLineEdit *TfrmHata::alan(const QString &ad, const QString &deger) {
  auto *e = new QLineEdit(deger, this);
  e->setObjectName(ad);
  e->setReadOnly(true);
  return e;
}

void TfrmHata::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  // The window is centred after the base class has shown it.
  EkranOrtasinaAl(*this);
}

bool TfrmHata::Goster() {
  QApplication::beep();
  // The result code of exec is not used. Only cikis_ tells the caller how the window was left.
  exec();
  return cikis_;
}

void TfrmHata::btnKaydetClick() {
  QString dosyaYolu;
  // A set kayitYeriSor replaces the file dialog so that tests can choose the path.
  if (baglam_.kayitYeriSor) {
    dosyaYolu = baglam_.kayitYeriSor(this);
  } else {
    QFileDialog secim(this, QStringLiteral("Kaydet"), BelgeYolu());
    secim.setObjectName(QStringLiteral("dlgKaydet"));
    secim.setAcceptMode(QFileDialog::AcceptSave);
    secim.setDefaultSuffix(QStringLiteral("html"));
    secim.setNameFilter(QStringLiteral("HTML Dosyası (*.html)"));
    secim.selectFile(QStringLiteral("Hata.html"));
    if (secim.exec() == QDialog::Accepted && !secim.selectedFiles().isEmpty())
      dosyaYolu = secim.selectedFiles().constFirst();
  }
  // An empty path means the user cancelled; the window stays open.
  if (dosyaYolu.isEmpty())
    return;
  QFile dosya(dosyaYolu);
  // With a byte-order mark a browser reads the Turkish letters right although the
  // report's head names no character set.
  const QByteArray metin = "\xEF\xBB\xBF" + RaporOlustur(bilgi_, baglam_.sahip).join(QLatin1Char('\n')).toUtf8();
  // A failed open or a short write is reported, and the window stays open so the user can try
  // another path.
  if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) || dosya.write(metin) != metin.size()) {
    baglam_.dialogs.MesajGoster(QStringLiteral("Rapor kaydedilemedi: %1").arg(dosyaYolu), Dikkat);
    return;
  }
  // A saved report closes the window as "Devam" would.
  accept();
}

void TfrmHata::btnGonderClick() {
  const QStringList rapor = RaporOlustur(bilgi_, baglam_.sahip);
  // The sender is built here on the GUI thread, so the library's one-time setup in its constructor
  // never runs on the worker. The mailbox is both the login name and the From address.
  TMailSend posta(baglam_.eposta.baglanti, baglam_.sahip.firma + QStringLiteral(" - Virelo"), baglam_.epostaSifresi,
                  baglam_.eposta.kutu);
  const QString alici = baglam_.eposta.alici;
  // The lambda captures posta, alici and rapor by reference. All of them live until arkaPlanda has
  // joined its thread.
  const bool gitti = arkaPlanda(this, [&] { return posta.SendMesaj({alici}, QStringLiteral("Hata Kaydı"), rapor); });
  if (gitti) {
    baglam_.dialogs.MesajGoster(QStringLiteral("Hata başarıyla gönderildi"), Bilgi);
    accept();
  } else {
    // After a failed send the window stays open for another try, or for "Kaydet".
    baglam_.dialogs.MesajGoster(QStringLiteral("Hata gönderilemedi"), Dikkat);
  }
}
