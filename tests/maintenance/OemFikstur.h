#pragma once

#include "db/Connection.h"

#include <QTemporaryDir>
#include <memory>

class TestVeritabani;

// A small OEM catalogue beside a test's company database, on the same engine: its own
// embedded file, or its own database on the test server read by the workstation role.
//
//   FORD     3X7 615 301 AA   FREN BALATASI ÖN     250.00
//   FORD     8812-208.265     FREN BALATASI ÖN     260.00
//   RENAULT  77 01 208 265    DEBRİYAJ SETİ       1200.00
//   RENAULT  82 00 615 301    AMORTİSÖR ÖN         900.00
class OemFikstur {
public:
  // bos: the catalogue's tables without rows, for a generator to fill.
  explicit OemFikstur(TestVeritabani &sirket, bool bos = false);
  ~OemFikstur();
  OemFikstur(const OemFikstur &) = delete;
  OemFikstur &operator=(const OemFikstur &) = delete;

  // The workstation's connection settings to the catalogue, and the owner's (the same on
  // the embedded engine).
  ConnectionSettings ayarlar() const { return ayar_; }
  ConnectionSettings sahipAyarlari() const { return sahip_.database.isEmpty() ? ayar_ : sahip_; }

private:
  QTemporaryDir dir_;
  ConnectionSettings ayar_;
  ConnectionSettings sahip_;
};
