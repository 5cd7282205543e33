#pragma once

#include "YerlesikDegerler.h"

#include <QTemporaryDir>

// A whole installation in a temporary folder: the build's values enciphered with a test
// key chain, Ayarlar.ini with the workstation's mode and terminal number, and an
// embedded database built from schema/ and filled with the demo data.
class TestKurulumu {
public:
  explicit TestKurulumu(int girisSekli = 1, int terminalNo = 1);

  QString klasor() const { return dir_.path(); }
  QString veritabani() const { return veritabani_; }
  const YerlesikDegerler &yerlesik() const { return yerlesik_; }

private:
  QTemporaryDir dir_;
  QString veritabani_;
  YerlesikDegerler yerlesik_;
};
