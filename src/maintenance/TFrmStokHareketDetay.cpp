/*
 * Builds a read-only form for one movement row. Each value goes into a QLineEdit whose object name
 * is its caption, which lets Deger find a value by caption. Amounts pass through Bicim::tutar, the
 * VAT rate is rounded to a whole number, and the waybill date is shown as day.month.year.
 */
#include "maintenance/TFrmStokHareketDetay.h"

#include "core/Bicim.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TFrmStokHareketDetay::TFrmStokHareketDetay(const Row &h, QWidget *parent) : QDialog(parent, Qt::Tool) {
  setObjectName(QStringLiteral("FrmStokHareketDetay"));
  setWindowTitle(QStringLiteral("Stok Hareket Detay"));
  auto *form = new QFormLayout(this);
  // Captions double as object names, so each must be unique for Deger; "Sat. İsk.1 " keeps its
  // trailing space and must be looked up with it.
  const auto kutu = [&](const QString &baslik, const QString &deger) {
    auto *k = new QLineEdit(deger, this);
    k->setReadOnly(true);
    k->setObjectName(baslik);
    form->addRow(baslik, k);
  };
  const auto tutar = [&](const char *alan) { return Bicim::tutar(h.real(QLatin1String(alan))); };
  kutu(QStringLiteral("Net Fiyat"), tutar("STHAR_NF"));
  kutu(QStringLiteral("Brüt Fiyat"), tutar("STHAR_BF"));
  // The rate is rounded to the nearest whole number: 17.6 shows as "18".
  kutu(QStringLiteral("KDV Oranı"), QString::number(qRound64(h.real(QStringLiteral("STHAR_KDV")))));
  kutu(QStringLiteral("Plasiyer Kodu"), h.text(QStringLiteral("PLASIYER_KODU")));
  kutu(QStringLiteral("Har.Açıklama"), h.text(QStringLiteral("STHAR_ACIKLAMA")));
  kutu(QStringLiteral("Har.Tipi"), h.text(QStringLiteral("STHAR_HTUR")));
  kutu(QStringLiteral("Fiş No"), h.text(QStringLiteral("FISNO")));
  kutu(QStringLiteral("İrsaliye No"), h.text(QStringLiteral("IRSALIYE_NO")));
  // A null or unreadable date gives an invalid QDate, which shows as an empty box.
  kutu(QStringLiteral("İrsaliye Tarihi"),
       h.value(QStringLiteral("IRSALIYE_TARIH")).toDate().toString(QStringLiteral("dd.MM.yyyy")));
  // The first sales discount is shown multiplied by 100000, as the movement lists the
  // office knows show it.
  kutu(QStringLiteral("Sat. İsk.1 "), Bicim::tutar(h.real(QStringLiteral("STHAR_SATISK")) * 100000));
  kutu(QStringLiteral("Sat. İsk.2"), tutar("STHAR_SATISK2"));
  kutu(QStringLiteral("Sat. İsk.3"), tutar("STRA_SATISK3"));
  kutu(QStringLiteral("Sat. İsk.4"), tutar("STRA_SATISK4"));
  kutu(QStringLiteral("Sat. İsk.5"), tutar("STRA_SATISK5"));
  kutu(QStringLiteral("Sat. İsk.6"), tutar("STRA_SATISK6"));
  kutu(QStringLiteral("Mal Fazlası İsk."), tutar("STHAR_MALFISK"));
  // Payment days are shown as a plain integer without amount formatting.
  kutu(QStringLiteral("Ödeme Günü"), QString::number(h.integer(QStringLiteral("STHAR_ODEGUN"))));
}

QString TFrmStokHareketDetay::Deger(const QString &baslik) const {
  // findChild searches every descendant by object name; an unknown caption gives an empty string.
  const auto *kutu = findChild<QLineEdit *>(baslik);
  return kutu ? kutu->text() : QString();
}
