#include "basket/SiparisGonderme.h"

#include "basket/SepetSatiri.h"
#include "basket/VadeKontrol.h"
#include "config/TProperties.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"

#include <exception>

QVector<SevkTipi> SevkTipleri(Connection &db) {
  const ResultSet sonuc = Statement(db, QStringLiteral("EXEC ap_SevkTipleri")).open();
  QVector<SevkTipi> tipler;
  for (int i = 0; i < sonuc.size(); ++i) {
    const Row satir = sonuc.row(i);
    tipler.append({satir.text(QStringLiteral("SEVKTIPI")), satir.text(QStringLiteral("ACIK"))});
  }
  return tipler;
}

bool TSiparisGonderme::HemenSiparis(const GonderilecekSepet &sepet) {
  if (ayarlar_.FaturaKilit && kullanici_.Durumu == QLatin1String("B")) {
    dialogs_.MesajGoster(ayarlar_.FaturaMesaj, Dikkat);
    return false;
  }
  if (ayarlar_.TumKilit && kullanici_.Durumu == QLatin1String("C")) {
    dialogs_.MesajGoster(ayarlar_.TumMesaj, Dikkat);
    return false;
  }
  if (sepet.genelToplam == 0) {
    dialogs_.MesajGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), Dikkat);
    return false;
  }
  if (!sepet.satirVar)
    return false;

  VadeKontrol(db_, ayarlar_, kullanici_.CariKodu, dialogs_);
  const std::optional<SiparisBilgisi> bilgi = SiparisBilgiAl();
  if (!bilgi)
    return false;
  CariBilgisi cari;
  if (kullanici_.CariKodu == PerakendeMusteri) {
    const std::optional<CariBilgisi> alinan = CariBilgiAl();
    if (!alinan)
      return false;
    cari = *alinan;
  }

  qint64 siparisNo = 0;
  try {
    siparisNo =
        Statement(db_,
                  QStringList{QStringLiteral("EXEC ap_SiparisKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,"
                                             ":TUMU,:SIPARISNOT,"),
                              QStringLiteral(":ODEMESEKLI,:SEVKFIRMA,:EKSIPNO,:CARIISIM,:ADRES,:ILCEIL,:VERGIDANO,"
                                             ":GONDERENID")})
            .text(QStringLiteral("CARIKOD"), kullanici_.CariKodu)
            .text(QStringLiteral("PLASIYERMI"), kullanici_.Plasiyermi)
            .text(QStringLiteral("PLASIYERKODU"), kullanici_.PlasiyerKodu)
            .integer(QStringLiteral("TERMINALNO"), kullanici_.TerninalNo)
            .boolean(QStringLiteral("TUMU"), sepet.tumu)
            .text(QStringLiteral("SIPARISNOT"), sepet.siparisNot)
            .text(QStringLiteral("ODEMESEKLI"), bilgi->odemeSekli)
            .text(QStringLiteral("SEVKFIRMA"), bilgi->sevkFirma)
            .text(QStringLiteral("EKSIPNO"), bilgi->ekSipNo)
            .text(QStringLiteral("CARIISIM"), cari.isim)
            .text(QStringLiteral("ADRES"), cari.adres)
            .text(QStringLiteral("ILCEIL"), cari.ilceIl)
            .text(QStringLiteral("VERGIDANO"), cari.vergiDairesi)
            .text(QStringLiteral("GONDERENID"), YaziciKodu(kullanici_))
            .open()
            .first()
            .integer(QStringLiteral("SIPARISNO"));
  } catch (const BaglantiKoptuHatasi &) {
    // Whether the order went through is not known here: the handler reconnects and the
    // basket read again shows it. The order is never sent twice behind the user's back.
    throw;
  } catch (const std::exception &) {
    // The procedure is one transaction: a failed order leaves neither an order nor a
    // changed basket behind, so the user may simply send again.
    dialogs_.MesajGoster(QStringLiteral("Sipariş Kaydedilemedi"), Dikkat);
    return false;
  }
  // Another workstation of the customer sent the same lines a moment earlier: they are
  // already an order, and none was created here.
  if (siparisNo == 0) {
    dialogs_.MesajGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), Dikkat);
    return false;
  }
  dialogs_.MesajGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi"), Bilgi);
  return true;
}
