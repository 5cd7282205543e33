#pragma once

#include <QString>

// The ERP's records by the names its automation library knows them (SIPATRA, STHAR ...),
// turned into the company database's tables (TBLSIPATRA, TBLSTHAR ...). Quoted text is
// left as it is; every other name passes unchanged.
namespace ErpKayitAdlari {
QString tablolara(const QString &sorgu);
} // namespace ErpKayitAdlari
