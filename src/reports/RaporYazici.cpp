#include "RaporYazici.h"

#include "Hatalar.h"
#include "RaporDizgisi.h"
#include "RaporOlcusu.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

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
  QPrintPreviewDialog onizleme(&yazici, ust);
  onizleme.setWindowTitle(rapor.baslik.isEmpty() ? QStringLiteral("Baskı Önizleme") : rapor.baslik);
  QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme,
                   [&rapor](QPrinter *p) { ciz(rapor, *p); });
  onizleme.exec();
}
