/*
 * Keeps one ERP kernel and the company opened on it for as long as a window lives. Ac makes the
 * kernel through the given factory and then opens the company with the stored settings. Kapat
 * releases both, and the destructor calls it too. The accessors throw until both are held. A lost
 * connection passes on to the caller; any other failure is shown through Dialogs and makes Ac
 * return false.
 */
#include "erp/ErpOturumu.h"

#include "core/Dialogs.h"
#include "core/Hatalar.h"

QString erpHataMetni(const std::exception &hata) {
  // A program error carries its own text for the user; any other exception falls back to what().
  if (const auto *p = dynamic_cast<const ProgramHatasi *>(&hata))
    return p->mesaj();
  return QString::fromUtf8(hata.what());
}

ErpOturumu::ErpOturumu(Dialogs &dialogs, ErpOturumAyarlari ayarlar, KernelUretici kernelUretici)
    : dialogs_(dialogs), ayarlar_(std::move(ayarlar)), kernelUretici_(std::move(kernelUretici)) {}

ErpOturumu::~ErpOturumu() { Kapat(); }

bool ErpOturumu::Ac() {
  try {
    kernel_ = kernelUretici_();
  } catch (const BaglantiKoptuHatasi &) {
    throw;
  } catch (const std::exception &hata) {
    dialogs_.MesajGoster(QStringLiteral("NetopenX ayarları bulunamıyor...") + erpHataMetni(hata), Dikkat);
    return false;
  }
  try {
    sirket_ = kernel_->sirketAc(0, ayarlar_.aktarimSirketi, QStringLiteral("TEMELSET"), QString(),
                                ayarlar_.erpKullanici, ayarlar_.erpSifre, ayarlar_.subeKodu);
  } catch (const BaglantiKoptuHatasi &) {
    // The kernel already made is closed before the rethrow, so no half-open session stays behind.
    Kapat();
    throw;
  } catch (const std::exception &hata) {
    dialogs_.MesajGoster(QStringLiteral("Hata :") + erpHataMetni(hata), Dikkat);
    Kapat();
    return false;
  }
  return true;
}

void ErpOturumu::Kapat() {
  sirket_.reset();
  if (kernel_) {
    try {
      kernel_->kapat();
    } catch (...) {
      // Releasing never stops the window from closing.
    }
    kernel_.reset();
  }
}

ErpKernel &ErpOturumu::kernel() {
  if (!acik())
    throw ErpHatasi(QStringLiteral("Netsis bağlantısı açık değil."));
  return *kernel_;
}

ErpCompany &ErpOturumu::sirket() {
  if (!acik())
    throw ErpHatasi(QStringLiteral("Netsis bağlantısı açık değil."));
  return *sirket_;
}
