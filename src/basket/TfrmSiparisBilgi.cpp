/*
 * Collects the payment method, tracking number and shipment type of an order in a small fixed-size
 * tool window. The shipment choices are read from the database on the first showing, not at
 * construction. done refuses an accept while the first shipment row is selected, and Bilgi then
 * hands back the three texts exactly as they are displayed.
 */
#include "basket/TfrmSiparisBilgi.h"

#include "core/Dialogs.h"
#include "ui/PencereOrtala.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Wraps one widget in a titled group box with its own vertical layout; the box is parented to ust,
// so the dialog owns and deletes it.
QGroupBox *grup(const QString &baslik, QWidget *icerik, QWidget *ust) {
  auto *g = new QGroupBox(baslik, ust);
  auto *d = new QVBoxLayout(g);
  d->addWidget(icerik);
  return g;
}
} // namespace

TfrmSiparisBilgi::TfrmSiparisBilgi(Connection &db, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Tool), db_(db), dialogs_(dialogs) {
  setObjectName(QStringLiteral("frmSiparisBilgi"));
  setWindowTitle(QStringLiteral("Sipariş Bilgi"));
  setFixedSize(332, 244);
  auto *duzen = new QVBoxLayout(this);

  cmbOdemeTipi_ = new QComboBox(this);
  cmbOdemeTipi_->setObjectName(QStringLiteral("cmbOdemeTipi"));
  // Each method pairs its displayed text with a code kept as item data; Bilgi reads currentText,
  // so the code is not part of what it returns.
  const std::pair<const char *, const char *> odemeler[] = {{"CARİ HESAP", "1"},
                                                            {"PEŞİN", "2"},
                                                            {"PTT", "3"},
                                                            {"BANKA", "4"}};
  for (const auto &[metin, deger] : odemeler)
    cmbOdemeTipi_->addItem(QString::fromUtf8(metin), QString::fromLatin1(deger));
  duzen->addWidget(grup(QStringLiteral("Ödeme Şekli"), cmbOdemeTipi_, this));

  edtSiparisNo_ = new QLineEdit(this);
  edtSiparisNo_->setObjectName(QStringLiteral("edtSiparisNo"));
  edtSiparisNo_->setMaxLength(20);
  duzen->addWidget(grup(QStringLiteral("Sipariş Takip No"), edtSiparisNo_, this));

  cmbSevkSekli_ = new QComboBox(this);
  cmbSevkSekli_->setObjectName(QStringLiteral("cmbSevkSekli"));
  duzen->addWidget(grup(QStringLiteral("Sevkiyat Şekli"), cmbSevkSekli_, this));

  btnTamam_ = new QPushButton(QStringLiteral("Tamam"), this);
  btnTamam_->setObjectName(QStringLiteral("btnTamam"));
  btnTamam_->setDefault(true);
  duzen->addWidget(btnTamam_, 0, Qt::AlignRight);
  connect(btnTamam_, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSiparisBilgi::showEvent(QShowEvent *olay) {
  QDialog::showEvent(olay);
  // Guarded so that hiding and showing the dialog again neither re-centres it nor reads and
  // appends the shipment rows a second time.
  if (gosterildi_)
    return;
  gosterildi_ = true;
  EkranOrtasinaAl(*this);
  FormShow();
}

void TfrmSiparisBilgi::FormShow() {
  const QVector<SevkTipi> tipler = SevkTipleri(db_);
  sevkListesiVar_ = !tipler.isEmpty();
  // With no shipment types, sevkListesiVar_ stays false and the box becomes editable, so done
  // accepts whatever was typed, an empty text included.
  if (!sevkListesiVar_) {
    cmbSevkSekli_->setEditable(true);
    return;
  }
  // The drop-down lists both columns; the box shows and returns the type itself.
  auto *model = new QStandardItemModel(0, 2, cmbSevkSekli_);
  model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama")});
  for (const SevkTipi &tip : tipler)
    model->appendRow({new QStandardItem(tip.kod), new QStandardItem(tip.aciklama)});
  // The table replaces the plain popup list so both code and description can be seen; model and
  // view are parented to the combo box, which owns them.
  auto *liste = new QTableView(cmbSevkSekli_);
  liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste->verticalHeader()->hide();
  liste->horizontalHeader()->setStretchLastSection(true);
  cmbSevkSekli_->setModel(model);
  cmbSevkSekli_->setView(liste);
  cmbSevkSekli_->setModelColumn(0);
  // Starts on the first row, which done treats as not yet chosen, so the user must pick a
  // different row before Tamam is taken.
  cmbSevkSekli_->setCurrentIndex(0);
}

void TfrmSiparisBilgi::done(int sonuc) {
  // Tamam and Enter (Tamam is the default button) arrive here through accept; returning without
  // QDialog::done keeps the dialog open after the warning. A reject such as Esc is never checked.
  if (sonuc == QDialog::Accepted && sevkListesiVar_ && cmbSevkSekli_->currentIndex() == 0) {
    dialogs_.MesajGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), Dikkat);
    return;
  }
  QDialog::done(sonuc);
}

SiparisBilgisi TfrmSiparisBilgi::Bilgi() const {
  return {cmbSevkSekli_->currentText(), cmbOdemeTipi_->currentText(), edtSiparisNo_->text()};
}
