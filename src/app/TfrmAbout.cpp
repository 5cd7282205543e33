/*
 * Shows a fixed-size dialog holding one SVG picture and an OK button that accepts it.
 */
#include "app/TfrmAbout.h"

#include "app/SvgResim.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Baslik = QStringLiteral("NUV Yazılım");
const QString Tamam = QStringLiteral("Tamam");
} // namespace

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent) {
  setWindowTitle(Baslik);

  auto *resim = new QLabel(this);
  // Drawn at the screen's pixel ratio so the 360×160 picture stays sharp; if the resource does not
  // load, SvgResim returns a null pixmap and the label stays empty.
  resim->setPixmap(SvgResim(QStringLiteral(":/app/hakkinda.svg"), QSize(360, 160), devicePixelRatioF()));

  auto *tamam = new QPushButton(Tamam, this);
  tamam->setDefault(true);
  connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

  auto *duzen = new QVBoxLayout(this);
  duzen->addWidget(resim);
  duzen->addWidget(tamam, 0, Qt::AlignRight);
  setFixedSize(sizeHint());
}
