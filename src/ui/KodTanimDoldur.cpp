/*
 * Fills a picker by column position, whatever the columns are named.
 */
#include "ui/KodTanimDoldur.h"

#include "core/Hatalar.h"
#include "core/ResultSet.h"

#include <QComboBox>

void KodTanimDoldur(QComboBox &secici, const ResultSet &sorgu) {
  if (sorgu.columns().size() < 2)
    throw ProgramHatasi(QStringLiteral("Kod listesi için sorgunun kod ve tanım sütunları olmalıdır."));
  const QString kod = sorgu.columns().at(0);
  const QString tanim = sorgu.columns().at(1);
  // The old items go only after the column check, so a query that is refused leaves them in place.
  secici.clear();
  for (int i = 0; i < sorgu.size(); ++i) {
    const Row satir = sorgu.row(i);
    secici.addItem(satir.text(tanim), satir.text(kod));
  }
}
