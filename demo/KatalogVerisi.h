#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The words the demo catalogue is made of: fictional supplier brands, real vehicle makes
// and models, product groups with their part names, and the shapes of the numbers the
// makers print on their parts.
namespace KatalogVerisi {

struct Tedarikci {
  QString marka;
  QString onek;          // the beginning of the distributor's stock codes of the brand
  QString ureticiDeseni; // the brand's part numbers: 9 a digit, A a letter, the rest as is
  int dovizId;           // 0 for a brand bought in TL
  double fiyatKatsayisi;
};

struct AltGrup {
  QString kod;
  QString isim;
  QStringList adlar; // the part names of the sub-group
  QString birim;
  int enAzFiyat, enCokFiyat;
  int kutu; // the minimum order quantity
  bool aracaOzel;
};

struct AnaGrup {
  QString kod;
  QString isim;
  QList<AltGrup> altGruplar;
  // Whether the parts of one vehicle in this group make a job's kit (complementary parts).
  bool setOlur;
};

struct AracMarkasi {
  QString marka;
  QStringList modeller;
  QString oemDeseni;
};

struct Doviz {
  int id;
  QString aciklama;
  double kur;
};

const QList<Tedarikci> &tedarikciler();
const QList<AnaGrup> &gruplar();
const QList<AracMarkasi> &araclar();
const QList<Doviz> &dovizler();
const QStringList &stokNotlari();

struct RobotKelimesi {
  QString dogru, yanlislar;
};
const QList<RobotKelimesi> &robotKelimeleri();

} // namespace KatalogVerisi
