/*
 * Reads a PDF's text through Poppler, one string per page, and checks that a value's words appear
 * in order within a text.
 */
#include "support/PdfMetni.h"

#include <poppler-qt6.h>

#include <QRegularExpression>

#include <memory>

QStringList pdfSayfaMetinleri(const QString &dosya) {
  const std::unique_ptr<Poppler::Document> belge = Poppler::Document::load(dosya);
  // A locked file is treated as an unreadable one: no pages.
  if (!belge || belge->isLocked())
    return {};
  QStringList sayfalar;
  for (int i = 0; i < belge->numPages(); ++i) {
    const std::unique_ptr<Poppler::Page> sayfa = belge->page(i);
    // A null rectangle asks for the whole page, in the order the text flows.
    sayfalar << (sayfa ? sayfa->text(QRectF()) : QString());
  }
  return sayfalar;
}

QString pdfMetni(const QString &dosya) { return pdfSayfaMetinleri(dosya).join(QLatin1Char('\n')); }

// Greedy in-order match: text "a x b" and value "a b" match a (i = 1), skip x, match b (i = 2), so
// true. An empty value is always true.
bool kelimelerSirayla(const QString &metin, const QString &deger) {
  const QStringList kelimeler = metin.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  const QStringList aranan = deger.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  qsizetype i = 0;
  for (const QString &k : kelimeler)
    if (i < aranan.size() && k == aranan.at(i))
      ++i;
  return i == aranan.size();
}
