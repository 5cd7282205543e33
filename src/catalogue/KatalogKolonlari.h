#pragma once

#include <QString>
#include <QVector>

// How a column of the result grid shows its field.
enum class KolonTuru {
  Metin,
  Sayi,
  Tutar,          // ",0.00;-,0.00"
  TutarTL,        // ",0.00 TL;-,0.00 TL"
  StokDurumu,     // icon of the stock state code
  Kampanya,       // star of the campaign kind
  Resim,          // camera when the part has pictures
  Muadil,         // disc when the part has equivalents
  Tamamlayici,    // disc when the part has complementary parts
  KampanyaFiyati, // the net cost of a campaign row
};

// A column of the result grid, in view order.
struct KatalogKolonu {
  QString ad;     // object name
  QString alan;   // field of the result row; empty when none is bound
  QString baslik; // initial caption
  int genislik;
  KolonTuru tur;
  QString anahtar;     // kl_ switch that shows it; empty when no switch does
  int stokNoktasi = 1; // stock points (StokDurum) the column needs
  QString ipucu = {};  // alternate caption of the header hint; empty: the caption
};

const QVector<KatalogKolonu> &KatalogKolonlari();
// Position of a column by object name; -1 when there is none.
int KatalogKolonSirasi(const QString &ad);
