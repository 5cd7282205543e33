#include "TfrmResim.h"

#include "PencereOrtala.h"
#include "UrunResimleri.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmResim::TfrmResim(Connection &db, QWidget *parent) : QDialog(parent, Qt::Tool), db_(db) {
  setObjectName(QStringLiteral("frmResim"));
  setWindowTitle(QStringLiteral("Stok Resim"));
  resize(715, 566);
  // The navy frame is also the handle the window is dragged by.
  setStyleSheet(QStringLiteral("TfrmResim { background: #000080; }"));
  auto *duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(6, 6, 6, 6);

  edtStokKodu_ = new QLineEdit(this);
  edtStokKodu_->setObjectName(QStringLiteral("edtStokKodu"));
  edtStokKodu_->hide();
  memIsim_ = new QPlainTextEdit(this);
  memIsim_->setObjectName(QStringLiteral("memIsim"));
  memIsim_->setReadOnly(true);
  memIsim_->setFixedHeight(56);
  duzen->addWidget(memIsim_);
  pgcResim_ = new QTabWidget(this);
  pgcResim_->setObjectName(QStringLiteral("pgcResim"));
  duzen->addWidget(pgcResim_, 1);

  auto *alt = new QHBoxLayout;
  alt->addStretch();
  auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
  btnTamam->setObjectName(QStringLiteral("btnTamam"));
  connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
  alt->addWidget(btnTamam);
  duzen->addLayout(alt);
}

void TfrmResim::Goster(Connection &db, const QString &stokKodu, const QString &stokAdi, QWidget *parent) {
  TfrmResim pencere(db, parent);
  pencere.sStok = stokKodu;
  pencere.sIsim = stokAdi;
  pencere.exec();
}

void TfrmResim::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  EkranOrtasinaAl(*this);
  FormShow();
}

void TfrmResim::FormShow() {
  edtStokKodu_->setText(sStok);
  memIsim_->setPlainText(sIsim);
  while (pgcResim_->count() > 0)
    delete pgcResim_->widget(0);

  const QVector<UrunResmi> resimler = UrunResimleriOku(db_, sStok);
  for (int n = 1; n <= resimler.size(); ++n) {
    auto *sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("Page%1").arg(n));
    auto *yerlesim = new QVBoxLayout(sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    auto *resim = new QLabel(sayfa);
    resim->setObjectName(QStringLiteral("imgResim"));
    resim->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resim->setContextMenuPolicy(Qt::NoContextMenu);
    resim->setPixmap(QPixmap::fromImage(ResimCoz(resimler.at(n - 1))));
    resim->installEventFilter(this);
    yerlesim->addWidget(resim);
    pgcResim_->addTab(sayfa, QStringLiteral("Resim %1").arg(n));
  }
  if (pgcResim_->count() > 0)
    pgcResim_->setCurrentIndex(0);
}

bool TfrmResim::eventFilter(QObject *nesne, QEvent *olay) {
  if (olay->type() == QEvent::MouseButtonRelease && nesne->objectName() == QLatin1String("imgResim")) {
    auto *resim = static_cast<QLabel *>(nesne);
    resim->setScaledContents(!resim->hasScaledContents());
    return true;
  }
  return QDialog::eventFilter(nesne, olay);
}

void TfrmResim::mousePressEvent(QMouseEvent *olay) {
  if (olay->button() == Qt::LeftButton)
    surukleme_ = olay->globalPosition().toPoint() - frameGeometry().topLeft();
  QDialog::mousePressEvent(olay);
}

void TfrmResim::mouseMoveEvent(QMouseEvent *olay) {
  if (olay->buttons() & Qt::LeftButton)
    move(olay->globalPosition().toPoint() - surukleme_);
  QDialog::mouseMoveEvent(olay);
}
