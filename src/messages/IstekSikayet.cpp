/*
 * Stores a free-text request or complaint in TB_ISTEKSIKAYET and offers a small dialog for writing
 * one. IstekSikayetKaydet checks the text, inserts the row and tells the user the result. The
 * dialog's Kaydet button passes the editor's text to that function and closes with accept only
 * when it returned true, so a refused text leaves the dialog open with nothing lost. On show the
 * dialog centres itself and focuses the editor, and an event filter swallows Return and Enter
 * inside the editor.
 */
#include "messages/IstekSikayet.h"

#include "core/Dialogs.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"
#include "ui/PencereOrtala.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

bool IstekSikayetKaydet(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, const QString &mesaj) {
  // Only a completely empty text is refused; a text of nothing but spaces or line breaks passes
  // and is stored.
  if (mesaj.isEmpty()) {
    dialogs.MesajGoster(QStringLiteral("Mesaj Boş geçilemez"), Dikkat);
    return false;
  }
  // KAYITID records the writer: the salesman code when the user is a plasiyer, otherwise the
  // customer code again, so both columns hold the same value for a customer. An exception from
  // execute skips the thank-you message and the return.
  Statement(db,
            QStringLiteral("INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)"))
      .text(QStringLiteral("CARIKOD"), kullanici.CariKodu)
      .text(QStringLiteral("KAYITID"), kullanici.plasiyer() ? kullanici.PlasiyerKodu : kullanici.CariKodu)
      .text(QStringLiteral("MESSAGE"), mesaj)
      .execute();
  // Said only once the row is written: a failed write has gone to the error handler.
  dialogs.MesajGoster(QStringLiteral("İstek ve şikayetiniz kaydedildi. Teşekkür ederiz."), Bilgi);
  return true;
}

TfrmIstekSikayet::TfrmIstekSikayet(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), db_(db), kullanici_(kullanici), dialogs_(dialogs) {
  setObjectName(QStringLiteral("frmIstekSikayet"));
  setWindowTitle(QStringLiteral("İstek Şikayet Bildirimi"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(480, 300);
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  auto *baslik = new QLabel(QStringLiteral("İstek ve şikayetlerinizi bu ekranla bize ulaştırabilirsiniz..."), this);
  baslik->setStyleSheet(QStringLiteral("QLabel { background: white; padding: 8px; font-weight: bold; }"));
  duzen->addWidget(baslik);
  memMesaj_ = new QPlainTextEdit(this);
  memMesaj_->setObjectName(QStringLiteral("memMesaj"));
  // The filter must be installed on the editor itself so that eventFilter sees its key presses
  // before the editor turns them into new lines.
  memMesaj_->installEventFilter(this);
  duzen->addWidget(memMesaj_, 1);

  auto *alt = new QWidget(this);
  alt->setStyleSheet(QStringLiteral("background: white;"));
  auto *dugmeler = new QHBoxLayout(alt);
  dugmeler->addStretch(1);
  auto *kaydet = new QPushButton(QStringLiteral("Kaydet"), alt);
  kaydet->setObjectName(QStringLiteral("btnKaydet"));
  // With autoDefault off, neither button becomes the default when it has focus.
  kaydet->setAutoDefault(false);
  connect(kaydet, &QPushButton::clicked, this, &TfrmIstekSikayet::btnKaydetClick);
  auto *iptal = new QPushButton(QStringLiteral("İptal"), alt);
  iptal->setObjectName(QStringLiteral("btnIptal"));
  iptal->setAutoDefault(false);
  connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
  dugmeler->addWidget(kaydet);
  dugmeler->addWidget(iptal);
  duzen->addWidget(alt);
}

void TfrmIstekSikayet::btnKaydetClick() {
  // The dialog closes only after a stored row; an empty text keeps it open so the user can go on
  // typing.
  if (IstekSikayetKaydet(db_, kullanici_, dialogs_, memMesaj_->toPlainText()))
    accept();
}

void TfrmIstekSikayet::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  // Centred on every show, after the base class has shown it, then the editor takes focus so
  // typing can start at once.
  EkranOrtasinaAl(*this);
  memMesaj_->setFocus();
}

bool TfrmIstekSikayet::eventFilter(QObject *nesne, QEvent *olay) {
  if (nesne == memMesaj_ && olay->type() == QEvent::KeyPress) {
    const int tus = static_cast<QKeyEvent *>(olay)->key();
    // The text stays one paragraph, and Enter does not press a button either.
    if (tus == Qt::Key_Return || tus == Qt::Key_Enter)
      return true;
  }
  // Events of other objects and all other keys take the normal path.
  return QDialog::eventFilter(nesne, olay);
}
