#pragma once

#include "erp/ErpArayuzleri.h"

#include <functional>

class Dialogs;

// What the delivery-note and line-closing windows take from the settings and the session.
struct ErpOturumAyarlari {
  QString aktarimSirketi; // ERP company
  QString erpKullanici;
  QString erpSifre;
  int subeKodu = 0;
  QString plasiyerKodu; // who closes the requests carried out
};

// The ERP kernel and company a window opens when it is shown and keeps until it closes.
class ErpOturumu {
public:
  using KernelUretici = std::function<std::unique_ptr<ErpKernel>()>;
  ErpOturumu(Dialogs &dialogs, ErpOturumAyarlari ayarlar, KernelUretici kernelUretici);
  ~ErpOturumu();
  ErpOturumu(const ErpOturumu &) = delete;
  ErpOturumu &operator=(const ErpOturumu &) = delete;

  // Shows the failure and returns false when the window must close.
  bool Ac();
  // Releases the company, closes the kernel and releases it; never fails.
  void Kapat();
  bool acik() const { return kernel_ && sirket_; }
  // Throws ErpHatasi when the session is not open.
  ErpKernel &kernel();
  ErpCompany &sirket();
  const ErpOturumAyarlari &ayarlar() const { return ayarlar_; }

private:
  Dialogs &dialogs_;
  ErpOturumAyarlari ayarlar_;
  KernelUretici kernelUretici_;
  std::unique_ptr<ErpKernel> kernel_;
  std::unique_ptr<ErpCompany> sirket_;
};

// The text of a failure as the user is shown it: the library's or the database's message.
QString erpHataMetni(const std::exception &hata);
