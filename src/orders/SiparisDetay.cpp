/*
 * Keeps one order's header, lines, customer balance and margin grade, read through
 * SiparisSorgulari and direct statements and cached in members that later calls rely on. Ac fills
 * the cache. Approval, deletion, line deletion and quantity changes each take effect only while
 * the order still waits, checked either by onaylanmis='H' in the update or by bekliyorsaAl inside
 * a transaction. When such a change finds the order posted or deleted, bekliyor_ is cleared and,
 * in most paths, the order is read again. ToplamlariHesapla stores totals recomputed from the
 * lines and then rereads the header, so baslik_ matches what was stored.
 */
#include "orders/SiparisDetay.h"

#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "erp/SiparisSorgulari.h"
#include "rules/AcilFark.h"

#include <cmath>

namespace {
// Only builds the error; each caller throws it.
ProgramHatasi bulunamadi(qint64 siparisNo) {
  return ProgramHatasi(QStringLiteral("%1 numaralı sipariş bulunamadı").arg(siparisNo));
}
} // namespace

// Each bound is inclusive at the top: 0 or less gives H, up to 5 gives G, and so on, with anything
// above 30 giving A. For example, 12.5 falls in (10,15] and gives E.
QString puanHarfi(double marj) {
  if (marj <= 0)
    return QStringLiteral("H");
  if (marj <= 5)
    return QStringLiteral("G");
  if (marj <= 10)
    return QStringLiteral("F");
  if (marj <= 15)
    return QStringLiteral("E");
  if (marj <= 20)
    return QStringLiteral("D");
  if (marj <= 25)
    return QStringLiteral("C");
  if (marj <= 30)
    return QStringLiteral("B");
  return QStringLiteral("A");
}

SiparisDetay::SiparisDetay(Connection &db, Dialogs &dialogs, QString kullaniciKodu, qint64 siparisNo)
    : db_(db), dialogs_(dialogs), kullaniciKodu_(std::move(kullaniciKodu)), siparisNo_(siparisNo) {}

bool SiparisDetay::Ac() {
  try {
    // The lines are read before the header is checked, so a missing order still runs both queries.
    baslikAc();
    satirlariAc();
    if (!baslik_)
      throw bulunamadi(siparisNo_);
    if (!satirlar_.isEmpty()) {
      GetBakiye();
      PuanHesapla();
    }
    return true;
  } catch (const BaglantiKoptuHatasi &) {
    throw;
  } catch (const std::exception &e) {
    dialogs_.MesajGoster(QStringLiteral("Sipariş Açılamadı : ") + QString::fromUtf8(e.what()), Dikkat);
    return false;
  }
}

// A change found the order posted or deleted since the window read it: the user is told,
// and the window shows the order as it is now.
void SiparisDetay::degismisBildir() {
  // bekliyor_ is cleared first, so Bekliyor() is already false while the message is on screen.
  bekliyor_ = false;
  dialogs_.MesajGoster(SiparisSorgulari::DegismisSiparisMesaji, Dikkat);
  baslikAc();
  satirlariAc();
  if (!satirlar_.isEmpty())
    GetBakiye();
  // The grade is recomputed even when the reread order has no lines.
  PuanHesapla();
}

void SiparisDetay::baslikAc() { baslik_ = SiparisSorgulari::baslik(db_, siparisNo_); }

void SiparisDetay::satirlariAc() {
  satirListesi_ = SiparisSorgulari::satirListesi(db_, siparisNo_);
  satirlar_ = SiparisSorgulari::satirlariOku(satirListesi_);
}

const SiparisBasligi &SiparisDetay::baslik() const {
  if (!baslik_)
    throw bulunamadi(siparisNo_);
  return *baslik_;
}

QString SiparisDetay::kayitCariKodu() const { return baslik_ ? baslik_->kayitCariKodu : QString(); }

const Bakiye &SiparisDetay::GetBakiye() {
  // The sums cover all of the customer's movements, not only this order. A negative sum is clamped
  // to 0.
  const ResultSet sonuc = Statement(db_, QStringList{QStringLiteral("SELECT case when sum(borc)>0 then "
                                                                    "sum(borc) else 0 end TBORC "),
                                                     QStringLiteral(",case when sum(alacak)>0 then sum(alacak) "
                                                                    "else 0 end TALACAK "),
                                                     QStringLiteral(" from tblcahar where cari_kod=:cari_kod")})
                              .text(QStringLiteral("cari_kod"), kayitCariKodu())
                              .open();
  // The balance is reset first, so an empty result leaves all three values at zero.
  bakiye_ = {};
  if (!sonuc.isEmpty()) {
    bakiye_.borc = sonuc.first().real(QStringLiteral("TBORC"));
    bakiye_.alacak = sonuc.first().real(QStringLiteral("TALACAK"));
    // The sign is dropped: a debit of 1500 and a credit of 2000 give 500. YaslandirmaGoster uses
    // the signed difference instead.
    bakiye_.bakiye = std::abs(bakiye_.borc - bakiye_.alacak);
  }
  return bakiye_;
}

void SiparisDetay::ToplamlariHesapla() {
  // Throws when no header has been read.
  const SiparisBasligi &b = baslik();
  // Every line of the order, also one whose part has left the catalogue and so the grid.
  const ResultSet satirlar =
      Statement(db_, QStringList{QStringLiteral("SELECT miktar,brutfiyat,kdv_orani,isk1,isk2,isk3,isk4,isk5,isk6"),
                                 QStringLiteral(" from tb_siparisdetay"),
                                 QStringLiteral("WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no")})
          .text(QStringLiteral("cari_kodu"), b.cariKodu)
          .integer(QStringLiteral("siparis_no"), siparisNo_)
          .open();
  const QVector<TutarSatiri> tutarlar = hepsiniOku(satirlar, SiparisSorgulari::tutarSatiri);
  // The money rule: the general discounts in a chain on the net after the line discounts,
  // the VAT of each line on what is left, every amount rounded once.
  const BelgeToplami t = belgeToplami(tutarlar, b.genelIskontolar);
  // The totals are written, then the header is reread so baslik_ carries the stored values.
  Statement(db_, QStringList{QStringLiteral("update tb_siparis set "
                                            "brut_toplam=:brut,kdv=:kdv,genel_toplam=:genel,"),
                             QStringLiteral(" iskonto=:iskonto,genel_isk1t=:isk1t,"
                                            "genel_isk2t=:isk2t,genel_isk3t=:isk3t"),
                             QStringLiteral("where siparis_no=:siparis_no")})
      .real(QStringLiteral("brut"), t.brut.tl())
      .real(QStringLiteral("kdv"), t.kdv.tl())
      .real(QStringLiteral("genel"), t.genelToplam().tl())
      .real(QStringLiteral("iskonto"), t.iskonto().tl())
      .real(QStringLiteral("isk1t"), t.genelIskontolar[0].tl())
      .real(QStringLiteral("isk2t"), t.genelIskontolar[1].tl())
      .real(QStringLiteral("isk3t"), t.genelIskontolar[2].tl())
      .integer(QStringLiteral("siparis_no"), siparisNo_)
      .execute();
  baslikAc();
}

const QString &SiparisDetay::PuanHesapla() {
  // The inner join with tb_stoksabit drops any line whose stock code is missing there. The margin
  // is measured against alis_fiat1.
  const ResultSet sonuc =
      Statement(db_, QStringList{QStringLiteral("select sum(netfiyat*miktar) "
                                                "nettoplam,sum(alis_fiat1*miktar) as "
                                                "alistoplam from tb_siparisdetay,tb_stoksabit "
                                                "where siparis_no=:siparis_no "),
                                 QStringLiteral("   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu")})
          .integer(QStringLiteral("siparis_no"), siparisNo_)
          .open();
  puan_.clear();
  if (sonuc.isEmpty())
    return puan_;
  const double net = sonuc.first().real(QStringLiteral("nettoplam"));
  // Without a net total there is no margin to grade: no grade is better than
  // the "H" of a loss the order does not make.
  if (net <= 0)
    return puan_;
  // A net total of 1000 and a purchase total of 880 give (1000-880)*100/1000 = 12, which is grade
  // E.
  puan_ = puanHarfi((net - sonuc.first().real(QStringLiteral("alistoplam"))) * 100 / net);
  return puan_;
}

bool SiparisDetay::MuhasebeOnayla(bool yaslandirma, const YaslandirmaAc &yaslandirmaAc) {
  // Returns false without asking anything when the header says no accounting approval is awaited.
  if (!baslik_ || !baslik_->muhasebeOnayBekliyor)
    return false;
  // The aging report uses the balance cached by the last GetBakiye.
  if (yaslandirma)
    YaslandirmaGoster(yaslandirmaAc);
  if (!dialogs_.OnayAl(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa "
                                      "onaylanacak eminmisiniz...")))
    return false;
  // Zero rows updated means the order is no longer 'H'; the window then shows it as it is now.
  if (Statement(db_, QStringLiteral("update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan "
                                    "where siparis_no=:siparis_no and onaylanmis='H'"))
          .text(QStringLiteral("onaylayan"), kullaniciKodu_)
          .integer(QStringLiteral("siparis_no"), siparisNo_)
          .execute() == 0) {
    degismisBildir();
    return false;
  }
  return true;
}

void SiparisDetay::YaslandirmaGoster(const YaslandirmaAc &yaslandirmaAc) {
  // A difference of zero or below shows the "no debt" note instead of the report.
  const double borc = bakiye_.borc - bakiye_.alacak;
  if (borc > 0)
    yaslandirmaAc(kayitCariKodu(), borc);
  else
    dialogs_.MesajGoster(QStringLiteral("Borcunuz bulunmamaktadır.."), Bilgi);
}

bool SiparisDetay::SiparisSil() {
  if (!dialogs_.OnayAl(QStringLiteral("Sipariş Silinecek Eminmisiniz")))
    return false;
  // Deletion marks the order 'S' and records who deleted it and when; no row is removed.
  if (Statement(db_, QStringLiteral("update tb_siparis set onaylanmis='S',ONAYLAYAN "
                                    "=:ONAYLAYAN,ONAY_TARIH =GETDATE() "
                                    "where siparis_no=:siparis_no and onaylanmis='H'"))
          .text(QStringLiteral("ONAYLAYAN"), kullaniciKodu_)
          .integer(QStringLiteral("siparis_no"), siparisNo_)
          .execute() == 0) {
    degismisBildir();
    return false;
  }
  return true;
}

void SiparisDetay::SatirSil(qint64 incKeyNo) {
  if (dialogs_.OnayAl(QStringLiteral("Satır silinecek eminmisiniz..."))) {
    bool silindi = false;
    // The line, the totals and the check that the order still waits are one change.
    transactionIcinde(db_, [&] {
      silindi = SiparisSorgulari::bekliyorsaAl(db_, siparisNo_);
      if (!silindi)
        return;
      // The line is matched by both its key and the order number, so a key from another order
      // deletes nothing.
      Statement(db_, QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno and siparis_no=:siparis_no"))
          .integer(QStringLiteral("inckeyno"), incKeyNo)
          .integer(QStringLiteral("siparis_no"), siparisNo_)
          .execute();
      satirlariAc();
      ToplamlariHesapla();
    });
    // The change is reported only after the transaction has ended.
    if (!silindi) {
      degismisBildir();
      return;
    }
  }
  // Reached both when the user declines and after a deletion, but not when the order was found
  // changed.
  PuanHesapla();
}

bool SiparisDetay::miktarGuncelle(qint64 incKeyNo, double miktar) {
  // Starts true, so only a wait check that actually ran can turn it false.
  bool bekliyor = true;
  try {
    transactionIcinde(db_, [&] {
      bekliyor = SiparisSorgulari::bekliyorsaAl(db_, siparisNo_);
      if (!bekliyor)
        return;
      Statement(db_, QStringList{QStringLiteral("update  tb_siparisdetay set"), QStringLiteral("     miktar=:miktar"),
                                 QStringLiteral("where "),
                                 QStringLiteral("    inckeyno =:inckeyno and siparis_no=:siparis_no")})
          .real(QStringLiteral("miktar"), miktar)
          .integer(QStringLiteral("inckeyno"), incKeyNo)
          .integer(QStringLiteral("siparis_no"), siparisNo_)
          .execute();
    });
  } catch (const BaglantiKoptuHatasi &) {
    throw;
  } catch (const std::exception &) {
    dialogs_.MesajGoster(QStringLiteral("İşlem Tamamlanamadı.."), Dikkat);
    return false;
  }
  // Unlike degismisBildir, this does not reread the order; miktarDialoguKapandi does that once the
  // dialog closes.
  if (!bekliyor) {
    bekliyor_ = false;
    dialogs_.MesajGoster(SiparisSorgulari::DegismisSiparisMesaji, Dikkat);
  }
  return bekliyor;
}

void SiparisDetay::miktarDialoguKapandi() {
  // The totals are stored only while the order still waits: a posted order keeps those
  // it was posted with.
  transactionIcinde(db_, [&] {
    // The lines are reread whether or not the order still waits, and the header is refreshed in
    // both branches.
    satirlariAc();
    if (SiparisSorgulari::bekliyorsaAl(db_, siparisNo_))
      ToplamlariHesapla();
    else
      baslikAc();
  });
  PuanHesapla();
}

bool SiparisDetay::AktarimKontrol() {
  // Only reports the state; bekliyor_ is left as it is.
  return !Statement(db_, QStringLiteral("select siparis_no from tb_siparis where "
                                        "onaylanmis='H' and siparis_no=:siparis_no"))
              .integer(QStringLiteral("siparis_no"), siparisNo_)
              .open()
              .isEmpty();
}

Kurus SiparisDetay::acilFark() const {
  QVector<AcilFarkSatiri> satirlar;
  // Built from the cached lines. Without a header, no general discounts are applied.
  for (const SiparisSatiri &satir : satirlar_)
    satirlar.append({satir.acilSevk, satir.tutar});
  return AcilFarki(satirlar, baslik_ ? baslik_->genelIskontolar : GenelIskontolar{});
}
