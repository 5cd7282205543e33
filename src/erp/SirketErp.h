#pragma once

#include "erp/ErpArayuzleri.h"

class Connection;

// The ERP library as shipped with the program: it works on the company database the
// program itself is connected to, so the ERP's rows commit or roll back with the
// program's own transaction. Printed documents go as PDF files into pdfKlasoru.
class SirketErp : public ErpKernel {
public:
  SirketErp(Connection &db, QString pdfKlasoru);
  std::unique_ptr<ErpCompany> sirketAc(int surum, const QString &sirket, const QString &temelSet, const QString &bos,
                                       const QString &kullanici, const QString &sifre, int subeKodu) override;
  std::unique_ptr<ErpDocument> yeniBelge(ErpCompany &sirket, int belgeTuru) override;
  std::unique_ptr<ErpQuery> sorgu(ErpCompany &sirket) override;
  std::unique_ptr<ErpPrinter> yazici(ErpCompany &sirket) override;
  void kapat() override { kapali_ = true; }

private:
  class Sirket;
  Sirket &acikSirket(ErpCompany &sirket);

  Connection &db_;
  QString pdfKlasoru_;
  bool kapali_ = false;
};
