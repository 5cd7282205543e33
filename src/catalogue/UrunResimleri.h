#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

class Connection;

// A picture document of a part as the ERP stores it: the upper-cased last three
// characters of its file name and the file's bytes.
struct UrunResmi {
  QString uzanti;
  QByteArray bilgi;
};

// Every picture of a part, in the document table's order.
QVector<UrunResmi> UrunResimleriOku(Connection &db, const QString &stokKodu);

// The picture of a document: BMP, JPG and PNG files are read, any other ending gives an
// empty picture. Bytes that are not a picture of their ending raise ProgramHatasi.
QImage ResimCoz(const UrunResmi &resim);
