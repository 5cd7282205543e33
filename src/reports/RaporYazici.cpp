#include "reports/RaporYazici.h"

#include "core/Hatalar.h"
#include "core/TurkceArayuz.h"
#include "reports/RaporDizgisi.h"
#include "reports/RaporOlcusu.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>

namespace {

// The framed headings' grey, colour value 15000804 of the layouts (blue-green-red order).
const QColor BaslikGrisi(0xE4, 0xE4, 0xE4);

void sayfayiCiz(QPainter &p, const RaporSayfasi &sayfa, double mmBasina) {
  const auto cevir = [mmBasina](const QRectF &r) {
    return QRectF(r.x() * mmBasina, r.y() * mmBasina, r.width() * mmBasina, r.height() * mmBasina);
  };
  for (const RaporCizgisi &c : sayfa.cizgiler) {
    // A point is 1/72 inch, 25.4/72 mm.
    p.setPen(QPen(Qt::black, c.kalinlik * 25.4 / 72 * mmBasina));
    p.drawLine(QLineF(c.cizgi.p1() * mmBasina, c.cizgi.p2() * mmBasina));
  }
  for (const RaporOgesi &o : sayfa.ogeler) {
    const QRectF alan = cevir(o.alan);
    if (o.gri)
      p.fillRect(alan, BaslikGrisi);
    if (o.cerceve) {
      p.setPen(QPen(Qt::black, 0.2 * mmBasina));
      p.drawRect(alan);
    }
    if (!o.resim.isNull()) {
      // Fitted into its area with its proportions, placed as the item's alignment says.
      QSizeF boyut = QSizeF(o.resim.size()).scaled(alan.size(), Qt::KeepAspectRatio);
      const double x = (o.hiza & Qt::AlignLeft) ? alan.left() : alan.center().x() - boyut.width() / 2;
      p.drawImage(QRectF(QPointF(x, alan.center().y() - boyut.height() / 2), boyut), o.resim);
      continue;
    }
    p.setFont(RaporOlcusu::yazi(o.punto, o.kalin));
    p.setPen(Qt::black);
    // The layout has broken the value into lines that fit: drawn as they are, never cut.
    p.drawText(alan, o.hiza, o.satirlar.isEmpty() ? o.metin : o.satirlar.join(QLatin1Char('\n')));
  }
}

// The report's title as a file name: what a file system refuses becomes a dash.
QString dosyaAdi(const Rapor &rapor) {
  QString ad = rapor.baslik.trimmed();
  ad.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|]+)")), QStringLiteral("-"));
  return ad.isEmpty() ? QStringLiteral("Rapor") : ad;
}

// The preview's own "save as PDF": the file is offered in the documents folder under the
// report's name, and written the same way as a report written without a window.
void pdfKaydetEkle(QPrintPreviewDialog &onizleme, const Rapor &rapor) {
  auto *arac = onizleme.findChild<QToolBar *>();
  if (!arac)
    return;
  arac->addSeparator();
  QAction *kaydet = arac->addAction(QStringLiteral("PDF Olarak Kaydet"));
  kaydet->setObjectName(QStringLiteral("actPdfKaydet"));
  kaydet->setToolTip(QStringLiteral("Raporu PDF dosyası olarak kaydet"));
  QObject::connect(kaydet, &QAction::triggered, &onizleme, [&onizleme, &rapor] {
    QString dosya = QFileDialog::getSaveFileName(&onizleme, QStringLiteral("PDF Olarak Kaydet"),
                                                 BelgeYolu(dosyaAdi(rapor) + QStringLiteral(".pdf")),
                                                 QStringLiteral("PDF Dosyası (*.pdf)"));
    if (dosya.isEmpty())
      return;
    if (!dosya.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
      dosya += QStringLiteral(".pdf");
    RaporYazici::pdfYaz(rapor, dosya);
  });
}

} // namespace

int RaporYazici::ciz(const Rapor &rapor, QPrinter &yazici) {
  yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  yazici.setFullPage(true);
  const QList<RaporSayfasi> sayfalar = RaporDizgisi::diz(rapor);
  QPainter p;
  if (!p.begin(&yazici))
    throw ProgramHatasi(QStringLiteral("Yazıcı açılamadı: %1").arg(yazici.outputFileName()));
  const double mmBasina = yazici.resolution() / 25.4;
  for (qsizetype i = 0; i < sayfalar.size(); ++i) {
    if (i > 0)
      yazici.newPage();
    sayfayiCiz(p, sayfalar.at(i), mmBasina);
  }
  p.end();
  return int(sayfalar.size());
}

int RaporYazici::pdfYaz(const Rapor &rapor, const QString &dosya) {
  QPrinter yazici(QPrinter::HighResolution);
  yazici.setOutputFormat(QPrinter::PdfFormat);
  yazici.setOutputFileName(dosya);
  const int sayfa = ciz(rapor, yazici);
  if (QFileInfo(dosya).size() == 0)
    throw ProgramHatasi(QStringLiteral("PDF yazılamadı: %1").arg(dosya));
  return sayfa;
}

void RaporYazici::onizle(const Rapor &rapor, QWidget *ust) {
  QPrinter yazici(QPrinter::HighResolution);
  // The print dialog's "print to file" names the file after the document.
  yazici.setDocName(dosyaAdi(rapor));
  // A report asked for from a modal window (the aging report during an order's approval)
  // belongs to that window: closing the preview then gives it back the focus instead of
  // raising the main window over it.
  QWidget *modal = QApplication::activeModalWidget();
  QPrintPreviewDialog onizleme(&yazici, modal ? modal : ust);
  onizleme.setWindowTitle(rapor.baslik.isEmpty() ? QStringLiteral("Baskı Önizleme") : rapor.baslik);
  pdfKaydetEkle(onizleme, rapor);
  QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme,
                   [&rapor](QPrinter *p) { ciz(rapor, *p); });
  onizleme.exec();
}
