#pragma once

#include "core/ResultSet.h"
#include "erp/SiparisSorgulari.h"
#include "rules/Para.h"

#include <QString>

#include <functional>
#include <optional>

class Connection;
class Dialogs;

// The customer's debit and credit in the ERP, and their difference without its
// sign.
struct Bakiye {
  double borc = 0;
  double alacak = 0;
  double bakiye = 0;
};

// The grade letter of a margin in percent.
QString puanHarfi(double marj);

// The operations of the order window "Sipariş Detay" on one order: its header,
// lines, totals, balance and margin grade, and what the office does with it
// short of posting.
class SiparisDetay {
public:
  SiparisDetay(Connection &db, Dialogs &dialogs, QString kullaniciKodu, qint64 siparisNo);

  // Reads the order; with lines also the balance and the grade. A failure is
  // shown as "Sipariş Açılamadı : ..." and gives false: the window closes
  // again.
  bool Ac();

  // The header as last read; throws for an order that has none (Ac has then failed).
  const SiparisBasligi &baslik() const;
  const QVector<SiparisSatiri> &satirlar() const { return satirlar_; }
  // The same lines as the statement gave them, for the grid's column table.
  const ResultSet &satirListesi() const { return satirListesi_; }
  const Bakiye &bakiye() const { return bakiye_; }
  // Empty while no grade can be given (no lines, or no net total to measure
  // against).
  const QString &puan() const { return puan_; }
  qint64 siparisNo() const { return siparisNo_; }
  // What the urgent lines will add to the grand total at posting; the stored totals
  // leave it out.
  Kurus acilFark() const;

  const Bakiye &GetBakiye();
  // Recomputes the header's totals from the lines and stores them.
  void ToplamlariHesapla();
  const QString &PuanHesapla();

  using YaslandirmaAc = std::function<void(const QString &cariKodu, double borc)>;
  // "Muhasebe Onay"; true when the approval was given and the window closes.
  bool MuhasebeOnayla(bool yaslandirma, const YaslandirmaAc &yaslandirmaAc);
  // The small button of "Finans": the debt-aging report, or the note that there
  // is no debt.
  void YaslandirmaGoster(const YaslandirmaAc &yaslandirmaAc);
  // "Siparişi Sil"; true when the order was deleted and the window closes.
  bool SiparisSil();
  // "Satir Sil" on a line.
  void SatirSil(qint64 incKeyNo);
  // "Güncelle" of the quantity dialog, in a transaction of its own; false after
  // a rollback, which has been reported.
  bool miktarGuncelle(qint64 incKeyNo, double miktar);
  // After the quantity dialog, whichever way it closed.
  void miktarDialoguKapandi();
  // Whether the order still waits for posting.
  bool AktarimKontrol();
  // The approval, the deletion and the line changes take effect only while the order
  // still waits; one that finds it posted or deleted meanwhile changes nothing, says so
  // and reads the order again. False from then on.
  bool Bekliyor() const { return bekliyor_; }

private:
  void degismisBildir();
  void baslikAc();
  void satirlariAc();
  QString kayitCariKodu() const;

  Connection &db_;
  Dialogs &dialogs_;
  QString kullaniciKodu_;
  qint64 siparisNo_;
  std::optional<SiparisBasligi> baslik_;
  ResultSet satirListesi_;
  QVector<SiparisSatiri> satirlar_;
  Bakiye bakiye_;
  QString puan_;
  bool bekliyor_ = true;
};
