/*
 * Builds the lookup statement from the search columns, the box texts and the collected
 * restriction, with the box parameters bound before the restriction values.
 */
#include "catalogue/RehberArama.h"

#include "ui/HarfCevir.h"

QString TRehberArama::SorguHazirla() const {
  return QStringLiteral("select ") + Kolonlar.join(u',') + QStringLiteral(" from ") + TableName;
}

Statement TRehberArama::Sorgu(const QStringList &kutuMetinleri) const {
  QStringList satirlar{SorguHazirla()};
  QVector<QPair<QString, QString>> degerler;
  // Boxes pair with columns by index, and anything past the shorter list is ignored. The parameter
  // name keeps the index, so a text only in box 2 binds ARA2.
  for (int i = 0; i < Kolonlar.size() && i < kutuMetinleri.size(); ++i) {
    if (kutuMetinleri.at(i).isEmpty())
      continue;
    const QString ad = QStringLiteral("ARA%1").arg(i);
    // Each condition begins with " and", so TableName must already end in a WHERE clause, as in
    // "VW_CARI where 1=1".
    satirlar.append(
        QStringLiteral(" and dbo.af_EngChange(%1,'') LIKE dbo.af_EngChange(:%2,'')").arg(Kolonlar.at(i), ad));
    degerler.append({ad, u'%' + TrHarfCevir(kutuMetinleri.at(i)) + u'%'});
  }
  if (!fKisit.isEmpty())
    satirlar.append(fKisit);
  if (!SortField.isEmpty())
    satirlar.append(QStringLiteral(" ORDER BY ") + SortField);

  Statement sorgu(db_, satirlar);
  for (const auto &[ad, desen] : degerler)
    sorgu.text(ad, desen);
  for (const auto &[ad, deger] : kisitDegerleri_)
    sorgu.text(ad, deger);
  return sorgu;
}
