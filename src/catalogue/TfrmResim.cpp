#include "catalogue/TfrmResim.h"

#include "catalogue/UrunResimleri.h"
#include "ui/PencereOrtala.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The design size; on a larger screen the window takes three quarters of it, so that the
// picture is seen large.
constexpr QSize EnAzBoyut(715, 566);

// One picture in its tab: fitted to the tab, proportions kept, as large as the tab allows;
// a click shows it at its natural size, scrolled where it is larger than the tab, and the
// next click fits it again.
class ResimGorunumu : public QScrollArea {
public:
  ResimGorunumu(const QImage &resim, QWidget *parent) : QScrollArea(parent), resim_(QPixmap::fromImage(resim)) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    etiket_ = new QLabel(this);
    etiket_->setObjectName(QStringLiteral("imgResim"));
    etiket_->setAlignment(Qt::AlignCenter);
    etiket_->setContextMenuPolicy(Qt::NoContextMenu);
    etiket_->installEventFilter(this);
    setWidget(etiket_);
    yerlestir();
  }

protected:
  void resizeEvent(QResizeEvent *olay) override {
    QScrollArea::resizeEvent(olay);
    if (sigdir_)
      yerlestir();
  }
  bool eventFilter(QObject *nesne, QEvent *olay) override {
    if (nesne == etiket_ && olay->type() == QEvent::MouseButtonRelease) {
      sigdir_ = !sigdir_;
      yerlestir();
      return true;
    }
    return QScrollArea::eventFilter(nesne, olay);
  }

private:
  void yerlestir() {
    setWidgetResizable(sigdir_);
    // A fitted picture never needs scrolling; scroll bars coming and going would change
    // the room it is fitted to.
    const Qt::ScrollBarPolicy kaydirma = sigdir_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(kaydirma);
    setVerticalScrollBarPolicy(kaydirma);
    if (resim_.isNull())
      return;
    if (sigdir_) {
      etiket_->setPixmap(resim_.scaled(viewport()->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
      etiket_->setPixmap(resim_);
      etiket_->adjustSize();
    }
  }

  QPixmap resim_;
  QLabel *etiket_;
  bool sigdir_ = true;
};
} // namespace

TfrmResim::TfrmResim(Connection &db, QWidget *parent) : QDialog(parent, Qt::Tool), db_(db) {
  setObjectName(QStringLiteral("frmResim"));
  setWindowTitle(QStringLiteral("Stok Resim"));
  resize(EnAzBoyut);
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
  if (const QScreen *ekran = screen())
    resize(EnAzBoyut.expandedTo(ekran->availableGeometry().size() * 3 / 4));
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
    yerlesim->addWidget(new ResimGorunumu(ResimCoz(resimler.at(n - 1)), sayfa));
    pgcResim_->addTab(sayfa, QStringLiteral("Resim %1").arg(n));
  }
  if (pgcResim_->count() > 0)
    pgcResim_->setCurrentIndex(0);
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
