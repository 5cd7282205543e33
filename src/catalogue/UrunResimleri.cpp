#include "catalogue/UrunResimleri.h"

#include "core/Hatalar.h"
#include "db/Statement.h"

#include <QBuffer>
#include <QImageReader>

QVector<UrunResmi> UrunResimleriOku(Connection &db, const QString &stokKodu) {
  const ResultSet sonuc =
      Statement(db, QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"))
          .text(QStringLiteral("KOD"), stokKodu)
          .open();
  QVector<UrunResmi> resimler;
  for (int i = 0; i < sonuc.size(); ++i) {
    const Row satir = sonuc.row(i);
    resimler.append({satir.text(QStringLiteral("UZANTI")), satir.value(QStringLiteral("BILGI")).toByteArray()});
  }
  return resimler;
}

QImage ResimCoz(const UrunResmi &resim) {
  static const QStringList turler{QStringLiteral("BMP"), QStringLiteral("JPG"), QStringLiteral("PNG")};
  if (!turler.contains(resim.uzanti))
    return {};
  QBuffer kaynak;
  kaynak.setData(resim.bilgi);
  QImageReader okuyucu(&kaynak, resim.uzanti.toLower().toLatin1());
  // The ending decides the kind, as for the ERP's own viewer: a file that is not what its
  // name says is a broken document, not a picture to guess at.
  okuyucu.setAutoDetectImageFormat(false);
  QImage goruntu = okuyucu.read();
  if (goruntu.isNull())
    throw ProgramHatasi(QStringLiteral("Resim okunamadı: dosya %1 biçiminde değil.").arg(resim.uzanti));
  return goruntu;
}
