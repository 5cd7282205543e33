#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Small product pictures for the demo catalogue, drawn instead of photographed: a shape
// standing for the product group in the brand's colour, as the bytes of a picture file.
namespace KatalogResim {

enum class Tur { Jpg, Png, Bmp };
// How many different shapes ciz draws; shapes beyond repeat them.
constexpr int SekilSayisi = 6;

QString uzanti(Tur tur); // "jpg", "png", "bmp"
QByteArray ciz(int sekil, const QColor &renk, Tur tur);

} // namespace KatalogResim
