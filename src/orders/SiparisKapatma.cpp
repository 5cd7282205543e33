#include "orders/SiparisKapatma.h"

#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "orders/IrsaliyeSorgulari.h"
#include "orders/SiparisBakiyeIslemleri.h"

SiparisKapatma::SiparisKapatma(Connection &db, Dialogs &dialogs, ErpOturumAyarlari ayarlar,
                               ErpOturumu::KernelUretici kernelUretici)
    : db_(db), dialogs_(dialogs), oturum_(dialogs, std::move(ayarlar), std::move(kernelUretici)) {}

bool SiparisKapatma::SiparisNoKontrol(const QString &belgeNo) {
  return IrsaliyeSorgulari::siparisCarisi(db_, belgeNo).has_value();
}

bool SiparisKapatma::CariKontrol(const QString &cariKodu) {
  return IrsaliyeSorgulari::cariPlasiyeri(db_, cariKodu).has_value();
}

std::optional<ResultSet> SiparisKapatma::StoklariGetir(const QString &siparisNo, const QString &cariKodu,
                                                       bool bakiyeIslemlerinden) {
  return IrsaliyeSorgulari::satirlar(db_, IrsaliyeSorgulari::Pencere::Kapatma, siparisNo, cariKodu,
                                     bakiyeIslemlerinden);
}

SiparisKapatma::Sonuc SiparisKapatma::SiparisleriKapat(const KapatmaGirdisi &g) {
  if (g.listeAcik && g.listeSatirSayisi == 0)
    return Sonuc::SiparisNoOdak;
  if (g.secilenler.isEmpty()) {
    dialogs_.MesajGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), Dikkat);
    return Sonuc::Durdu;
  }
  if (!dialogs_.OnayAl(QStringLiteral("Siparişler Kapatılacak. Eminmisiniz")))
    return Sonuc::Durdu;
  try {
    const std::unique_ptr<ErpQuery> sorgu = oturum_.kernel().sorgu(oturum_.sirket());
    for (const AcikSiparisSatiri &satir : g.secilenler)
      satirKapat(*sorgu, satir, g.bakiyeIslemlerinden);
  } catch (const BaglantiKoptuHatasi &) {
    // The row under way was rolled back with the lost session; those before it stay
    // closed. The handler reconnects.
    throw;
  } catch (const std::exception &hata) {
    dialogs_.MesajGoster(QStringLiteral("Netsis Uyari Mesajı: %1").arg(erpHataMetni(hata)), Dikkat);
    return Sonuc::Hata;
  }
  dialogs_.MesajGoster(QStringLiteral("Siparişler Kapatıldı"), Bilgi);
  return Sonuc::Kapatildi;
}

// One row at a time, each in a transaction of its own: the order line, its stock
// movements and its request close together or not at all, while the rows closed before a
// failing one stay closed. The codes are bound, so a quote in a code is just a character.
void SiparisKapatma::satirKapat(ErpQuery &sorgu, const AcikSiparisSatiri &satir, bool bakiyeIslemlerinden) {
  const ErpDegerleri degerler{
      {QStringLiteral("fisno"), satir.siparisNo},
      {QStringLiteral("stok"), satir.stokKodu},
      {QStringLiteral("kn"), satir.siparisSatiri},
      {QStringLiteral("cari"), satir.cariKodu},
  };
  transactionIcinde(db_, [&] {
    sorgu.calistir(QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = :fisno AND STOK_KODU = :stok "
                                  "AND STRA_SIPKONT = :kn AND STHAR_ACIKLAMA = :cari AND STHAR_GCKOD = 'C'"),
                   degerler);
    sorgu.calistir(QStringLiteral("UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :fisno AND "
                                  "STOK_KODU = :stok AND STRA_SIPKONT = :kn AND STHAR_GCKOD = 'C'"),
                   degerler.mid(0, 3));
    if (bakiyeIslemlerinden)
      SiparisBakiyeIslemleri::kapat(db_, oturum_.ayarlar().plasiyerKodu, IrsaliyeSorgulari::talepNo(satir));
  });
}
