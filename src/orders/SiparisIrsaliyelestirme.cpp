#include "orders/SiparisIrsaliyelestirme.h"

#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "core/Saat.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "orders/IrsaliyeSorgulari.h"
#include "orders/SiparisBakiyeIslemleri.h"

namespace {

// A line selected for delivery whose remaining quantity changed after it was listed:
// another delivery note or a closing got to it first.
class DegisenSatirHatasi : public ProgramHatasi {
public:
  explicit DegisenSatirHatasi(const AcikSiparisSatiri &satir)
      : ProgramHatasi(QStringLiteral("%1 numaralı siparişin %2. satırı (%3) siz seçtikten sonra değişti; "
                                     "irsaliye kaydedilmedi. Satırları yeniden getiriniz.")
                          .arg(satir.siparisNo)
                          .arg(satir.siparisSatiri)
                          .arg(satir.stokKodu)) {}
};

} // namespace

Kurus SiparisIrsaliyelestirme::SecilenlerinTutari(const QVector<AcikSiparisSatiri> &secilenler) {
  Kurus toplam;
  for (const AcikSiparisSatiri &satir : secilenler)
    if (const double miktar = satir.kesilecekMiktar; miktar > 0)
      toplam += satirTutari(satir.tutarSatiri(miktar), satir.genelIskontolar).net;
  return toplam;
}

SiparisIrsaliyelestirme::SiparisIrsaliyelestirme(Connection &db, Dialogs &dialogs, ErpOturumAyarlari ayarlar,
                                                 ErpOturumu::KernelUretici kernelUretici)
    : db_(db), dialogs_(dialogs), oturum_(dialogs, std::move(ayarlar), std::move(kernelUretici)) {}

std::optional<QString> SiparisIrsaliyelestirme::SiparisNoKontrol(const QString &belgeNo) {
  return IrsaliyeSorgulari::siparisCarisi(db_, belgeNo);
}

bool SiparisIrsaliyelestirme::CariKontrol(const QString &cariKodu) {
  const std::optional<QString> plasiyer = IrsaliyeSorgulari::cariPlasiyeri(db_, cariKodu);
  kontrolEdilenCari_ = plasiyer ? cariKodu : QString();
  plasiyerKodu_ = plasiyer.value_or(QString());
  return plasiyer.has_value();
}

std::optional<ResultSet> SiparisIrsaliyelestirme::StoklariGetir(const QString &siparisNo, const QString &cariKodu,
                                                                bool bakiyeIslemlerinden) {
  return IrsaliyeSorgulari::satirlar(db_, IrsaliyeSorgulari::Pencere::Irsaliye, siparisNo, cariKodu,
                                     bakiyeIslemlerinden);
}

QString SiparisIrsaliyelestirme::IrsaliyeNoYazildi(const QString &metin) {
  if (metin.size() != 1)
    return metin;
  try {
    gosterilenNumara_ = oturum_.kernel().yeniBelge(oturum_.sirket(), IrsaliyeBelgesi)->siradakiNumara(metin);
    gosterilenSeri_ = metin;
    return gosterilenNumara_;
  } catch (const BaglantiKoptuHatasi &) {
    throw;
  } catch (const std::exception &hata) {
    throw ErpHatasi(QStringLiteral("Fatura Kaydedilemedi. Hata mesaji: %1").arg(erpHataMetni(hata)));
  }
}

SiparisIrsaliyelestirme::Sonuc SiparisIrsaliyelestirme::IrsaliyeOlustur(const IrsaliyeGirdisi &g) {
  if (g.listeAcik && g.listeSatirSayisi == 0)
    return Sonuc::SiparisNoOdak;
  if (g.cariKodu.isEmpty())
    return Sonuc::CariKoduOdak;
  if (g.irsaliyeNo.isEmpty())
    return Sonuc::IrsaliyeNoOdak;
  if (g.secilenler.isEmpty()) {
    dialogs_.MesajGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), Dikkat);
    return Sonuc::Durdu;
  }
  QVector<AcikSiparisSatiri> teslimEdilecek;
  double toplam = 0;
  for (const AcikSiparisSatiri &satir : g.secilenler)
    if (satir.kesilecekMiktar > 0) {
      teslimEdilecek.append(satir);
      toplam += satir.kesilecekMiktar;
    }
  if (!(toplam > 0)) {
    dialogs_.MesajGoster(QStringLiteral("Teslim edilecek stok bulunamadı......"), Dikkat);
    return Sonuc::Durdu;
  }
  // A delivery note has one set of general discounts: lines of orders with different ones
  // would be delivered at a price neither order was given.
  for (const AcikSiparisSatiri &satir : teslimEdilecek)
    if (satir.genelIskontolar != teslimEdilecek.first().genelIskontolar) {
      dialogs_.MesajGoster(QStringLiteral("Genel iskontoları farklı siparişlerin satırları aynı irsaliyeye "
                                          "konamaz; her sipariş için ayrı irsaliye kesiniz."),
                           Dikkat);
      return Sonuc::Durdu;
    }
  if (!dialogs_.OnayAl(QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")))
    return Sonuc::Durdu;

  const bool gosterilen = !gosterilenSeri_.isEmpty() && g.irsaliyeNo == gosterilenNumara_;
  QString irsaliyeNo = g.irsaliyeNo;
  try {
    // The salesman of the delivery note is the customer card's, read again when the
    // customer box was filled without being checked (from an order number).
    if (kontrolEdilenCari_ != g.cariKodu)
      CariKontrol(g.cariKodu);
    transactionIcinde(db_, [&] {
      satirlariAyir(teslimEdilecek);
      // The shown number is taken only now, with the document: a failed save gives it back.
      std::unique_ptr<ErpDocument> belge = oturum_.kernel().yeniBelge(oturum_.sirket(), IrsaliyeBelgesi);
      irsaliyeNo = gosterilen ? belge->numaraAl(gosterilenSeri_) : g.irsaliyeNo;
      belgeYaz(*belge, g, irsaliyeNo, teslimEdilecek);
    });
  } catch (const DegisenSatirHatasi &hata) {
    dialogs_.MesajGoster(hata.mesaj(), Dikkat);
    return Sonuc::Kaydedilemedi;
  } catch (const BaglantiKoptuHatasi &) {
    // Nothing of the note stayed (the engine rolled it back); the handler reconnects.
    throw;
  } catch (const std::exception &hata) {
    dialogs_.MesajGoster(QStringLiteral("Netsis Uyari Mesajı: %1").arg(erpHataMetni(hata)), Dikkat);
    return Sonuc::Kaydedilemedi;
  }
  gosterilenNumara_.clear();
  gosterilenSeri_.clear();
  if (irsaliyeNo != g.irsaliyeNo)
    dialogs_.MesajGoster(QStringLiteral("%1 numarasını bu arada başka bir iş istasyonu kullandı; irsaliye sıradaki "
                                        "boş numara olan %2 ile kaydedildi.")
                             .arg(g.irsaliyeNo, irsaliyeNo),
                         Bilgi);
  dialogs_.MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."), Bilgi);
  if (g.basim) {
    try {
      oturum_.kernel().yazici(oturum_.sirket())->yazdir(IrsaliyeBelgesi, irsaliyeNo, g.cariKodu);
    } catch (const std::exception &hata) {
      dialogs_.MesajGoster(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(erpHataMetni(hata)), Dikkat);
      // Saved, and the user told it was not printed; a lost connection still goes on to
      // the handler, which reconnects.
      if (dynamic_cast<const BaglantiKoptuHatasi *>(&hata))
        throw;
      return Sonuc::Basilamadi;
    }
  }
  return Sonuc::Olusturuldu;
}

// Claims every line to be delivered while it still has the remaining quantity it was
// listed with. The claim holds the line until the transaction ends, so a second office
// user delivering the same line waits, then finds it changed and saves nothing.
void SiparisIrsaliyelestirme::satirlariAyir(const QVector<AcikSiparisSatiri> &satirlar) {
  for (const AcikSiparisSatiri &satir : satirlar) {
    const int ayrilan = Statement(db_, QStringList{QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT"),
                                                   QStringLiteral("WHERE INCKEYNO = :satir AND STHAR_HTUR = 'H'"),
                                                   QStringLiteral("  AND STHAR_GCMIK - FIRMA_DOVTUT = :kalan")})
                            .integer(QStringLiteral("satir"), satir.incKeyNo)
                            .real(QStringLiteral("kalan"), satir.kalanMiktar)
                            .execute();
    if (ayrilan == 0)
      throw DegisenSatirHatasi(satir);
  }
}

void SiparisIrsaliyelestirme::belgeYaz(ErpDocument &belge, const IrsaliyeGirdisi &g, const QString &irsaliyeNo,
                                       const QVector<AcikSiparisSatiri> &satirlar) {
  const QDateTime simdi = Saat::simdi();
  const QDateTime tarih(g.tarih, QTime(0, 0));
  belge.ilkAyar(0);
  ErpHeader &baslik = belge.baslik();
  baslik.setBelgeNo(irsaliyeNo);
  baslik.setCariKodu(g.cariKodu);
  baslik.setTarih(1, tarih);
  baslik.setTarih(2, tarih);
  baslik.setTarih(3, simdi);
  baslik.setTarih(4, simdi);
  baslik.setTarih(5, tarih);
  baslik.setOdemeTarihi(simdi);
  baslik.setOdemeGunu(0);
  baslik.setPlasiyerKodu(plasiyerKodu_);
  // The orders' general discounts, one set for all the lines (checked before).
  const GenelIskontolar &genel = satirlar.first().genelIskontolar;
  for (int i = 1; i <= 3; ++i)
    baslik.setGenelIskonto(i, genel[size_t(i - 1)]);
  belge.kosulOku();
  belge.kosulUygula();

  for (const AcikSiparisSatiri &s : satirlar) {
    ErpLine &kalem = belge.yeniKalem(s.stokKodu);
    kalem.setMiktar(s.kesilecekMiktar);
    kalem.setBrutFiyat(s.brutFiyat);
    kalem.setSiparis(s.siparisNo, s.siparisSatiri);
    // The line no longer waits for dispatch; an order description that is no order
    // number of this system has nothing waiting.
    bool sayi = false;
    const qint64 siparisNo = s.aciklama.toLongLong(&sayi);
    if (sayi)
      Statement(db_,
                QStringLiteral("delete from tb_siparis_temp where siparis_no=:siparis_no and stok_kodu=:stok_kodu"))
          .integer(QStringLiteral("siparis_no"), siparisNo)
          .text(QStringLiteral("stok_kodu"), s.stokKodu)
          .execute();
    for (int i = 1; i <= 6; ++i)
      kalem.setIskonto(i, s.iskonto[size_t(i - 1)]);
    kalem.setNetFiyat(s.netFiyat);
    kalem.setDepoKodu(s.depoKodu);
    if (g.bakiyeIslemlerinden)
      // A row fetched by order number has no request: the whole delivery note fails.
      SiparisBakiyeIslemleri::kapat(db_, oturum_.ayarlar().plasiyerKodu, IrsaliyeSorgulari::talepNo(s));
  }
  belge.kaydet();
}
