#include "erp/SiparisAktarimi.h"

#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "erp/ErpOturumu.h"

namespace {

const QString TekrarAktarilamaz = QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..");

// The marking found the order no longer waiting: another workstation posted it first.
class TekrarAktarimHatasi : public ProgramHatasi {
public:
  TekrarAktarimHatasi() : ProgramHatasi(TekrarAktarilamaz) {}
};

} // namespace

SiparisAktarimi::SiparisAktarimi(Connection &db, Dialogs &dialogs, AktarimAyarlari ayarlar, KernelUretici kernelUretici)
    : db_(db), dialogs_(dialogs), ayarlar_(std::move(ayarlar)), kernelUretici_(std::move(kernelUretici)) {}

SiparisAktarimi::~SiparisAktarimi() { NetsisKapat(); }

bool SiparisAktarimi::NetsisAc(QString &belgeNo) {
  return baglan([&] {
    if (ayarlar_.seriOtomatik)
      belgeNo = NumaraGetir(ayarlar_.seriNo);
    KosulKontrol();
  });
}

bool SiparisAktarimi::baglan(const std::function<void()> &sonra) {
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
    sonra();
  } catch (const BaglantiKoptuHatasi &) {
    // The handler reconnects; the window is opened again by the user.
    NetsisKapat();
    throw;
  } catch (const std::exception &hata) {
    dialogs_.MesajGoster(QStringLiteral("Netsis Hata : ") + erpHataMetni(hata), Dikkat);
    NetsisKapat();
    return false;
  }
  return true;
}

QString SiparisAktarimi::NumaraGetir(const QString &seri) {
  try {
    if (!kernel_ || !sirket_)
      throw ErpHatasi(QStringLiteral("Netsis bağlantısı açık değil."));
    gosterilenNumara_ = kernel_->yeniBelge(*sirket_, MusteriSiparisi)->siradakiNumara(seri);
    gosterilenSeri_ = seri;
    return gosterilenNumara_;
  } catch (const BaglantiKoptuHatasi &) {
    throw;
  } catch (const std::exception &hata) {
    throw ErpHatasi(QStringLiteral("Numara Alınamadı. Hata mesaji: %1").arg(erpHataMetni(hata)));
  }
}

QString SiparisAktarimi::BelgeNoYazildi(const QString &metin) {
  if (metin.size() != 1)
    return metin;
  // After a failed attempt the ERP objects are released; the number comes through a new
  // connection, as the next attempt would.
  if (!sirket_ && !baglan([] {}))
    return metin;
  return NumaraGetir(metin);
}

void SiparisAktarimi::KosulKontrol() {
  if (!kernel_ || !sirket_)
    throw ErpHatasi(QStringLiteral("Netsis bağlantısı açık değil."));
  const auto sorgu = kernel_->sorgu(*sirket_);
  sorgu->ac(QStringLiteral("SELECT C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU =0"));
  kosuluygulamasiVarMi_ = sorgu->alanDegeri(QStringLiteral("C_YEDEK16")) == QLatin1String("E");
}

bool SiparisAktarimi::AktarimKontrol(int siparisNo) {
  const ResultSet durum =
      Statement(db_, QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :siparis_no"))
          .integer(QStringLiteral("siparis_no"), siparisNo)
          .open();
  return !durum.isEmpty() && durum.first().text(QStringLiteral("onaylanmis")) == QLatin1String("H");
}

SiparisAktarimi::Sonuc SiparisAktarimi::Aktar(const AktarimGirdisi &girdi) {
  aktarilanBelgeNo_.clear();
  try {
    return aktar(girdi);
  } catch (const VeritabaniMesgulHatasi &hata) {
    // The checks before the posting could not read: nothing was written, the window
    // stays for another attempt.
    NetsisKapat();
    dialogs_.MesajGoster(hata.mesaj(), Dikkat);
    return Sonuc::Durdu;
  } catch (...) {
    // Whatever goes to the error window, the ERP connection is not left open behind it.
    NetsisKapat();
    throw;
  }
}

SiparisAktarimi::Sonuc SiparisAktarimi::aktar(const AktarimGirdisi &girdi) {
  const std::optional<SiparisBasligi> baslik = SiparisSorgulari::baslik(db_, girdi.siparisNo);
  const QVector<SiparisSatiri> satirlar = SiparisSorgulari::satirlar(db_, girdi.siparisNo);
  if (ayarlar_.muhasebeOnay && baslik && baslik->muhasebeOnayBekliyor) {
    dialogs_.MesajGoster(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."), Dikkat);
    return Sonuc::Durdu;
  }
  if (satirlar.isEmpty()) {
    dialogs_.MesajGoster(QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"), Dikkat);
    return Sonuc::Durdu;
  }
  if (girdi.belgeNo.isEmpty())
    return Sonuc::BelgeNoBos;
  if (!baslik || baslik->cariKodu.isEmpty()) {
    dialogs_.MesajGoster(QStringLiteral("Sipariş Üst Bilgileri Bulunamadı"), Dikkat);
    return Sonuc::Durdu;
  }
  if (!dialogs_.OnayAl(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")))
    return Sonuc::PencereKapansin;
  if (!AktarimKontrol(girdi.siparisNo)) {
    dialogs_.MesajGoster(TekrarAktarilamaz, Dikkat);
    return Sonuc::PencereKapansin;
  }
  // The ERP objects are released after every attempt; a retry in the same window
  // opens them again.
  if (!sirket_ && !baglan([] {}))
    return Sonuc::Durdu;
  return kaydet(girdi, *baslik);
}

SiparisAktarimi::Sonuc SiparisAktarimi::kaydet(const AktarimGirdisi &girdi, const SiparisBasligi &b) {
  const bool kosullu = kosuluygulamasiVarMi_ && b.kosullu;
  const bool gosterilen = !gosterilenSeri_.isEmpty() && girdi.belgeNo == gosterilenNumara_;
  QString belgeNo = girdi.belgeNo;
  try {
    // The document is made inside the block, so a block run again after a conflict
    // starts from a fresh one.
    transactionIcinde(db_, [&] {
      std::unique_ptr<ErpDocument> belge = kernel_->yeniBelge(*sirket_, MusteriSiparisi);
      // The shown number is taken only now, with the document: an order that is never
      // posted, or whose posting fails, uses up no number.
      belgeNo = gosterilen ? belge->numaraAl(gosterilenSeri_) : girdi.belgeNo;
      // Marked first and only while still waiting: of two workstations posting the same
      // order, the second changes no row here and writes nothing to the ERP. The marking
      // holds the order's row, which every change to the order takes first, so the lines
      // read after it are the ones the order keeps: the document carries exactly them.
      isaretle(girdi, belgeNo);
      const QVector<SiparisSatiri> satirlar = SiparisSorgulari::satirlar(db_, girdi.siparisNo);
      if (satirlar.isEmpty())
        throw ProgramHatasi(QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"));
      belgeYaz(*belge, girdi, belgeNo, b, satirlar, kosullu);
      belge->kaydet();
    });
  } catch (const TekrarAktarimHatasi &) {
    NetsisKapat();
    dialogs_.MesajGoster(TekrarAktarilamaz, Dikkat);
    return Sonuc::PencereKapansin;
  } catch (const VeritabaniMesgulHatasi &hata) {
    NetsisKapat();
    dialogs_.MesajGoster(hata.mesaj(), Dikkat);
    return Sonuc::Durdu;
  } catch (const BaglantiKoptuHatasi &) {
    // The engine rolled the marking back with the lost session, the document with it; the
    // handler reconnects and the order still waits.
    NetsisKapat();
    throw;
  } catch (const std::exception &hata) {
    NetsisKapat();
    dialogs_.MesajGoster(QStringLiteral("Netsis Uyari Mesajı: %1").arg(erpHataMetni(hata)), Dikkat);
    return Sonuc::Durdu;
  }
  aktarilanBelgeNo_ = belgeNo;
  gosterilenNumara_.clear();
  gosterilenSeri_.clear();
  if (belgeNo != girdi.belgeNo)
    dialogs_.MesajGoster(QStringLiteral("%1 numarasını bu arada başka bir iş istasyonu kullandı; sipariş sıradaki "
                                        "boş numara olan %2 ile aktarıldı.")
                             .arg(girdi.belgeNo, belgeNo),
                         Bilgi);
  dialogs_.MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."), Bilgi);
  if (girdi.basim) {
    try {
      SiparisYazdir(belgeNo, b.cariKodu);
    } catch (const std::exception &hata) {
      NetsisKapat();
      dialogs_.MesajGoster(QStringLiteral("Sipariş Basılamadı. Hata mesaji: %1").arg(erpHataMetni(hata)), Dikkat);
      // The order is posted and the user told that it was not printed; a lost connection
      // still goes on to the handler, which reconnects.
      if (dynamic_cast<const BaglantiKoptuHatasi *>(&hata))
        throw;
      return Sonuc::Basilamadi;
    }
  }
  NetsisKapat();
  return Sonuc::Aktarildi;
}

void SiparisAktarimi::belgeYaz(ErpDocument &belge, const AktarimGirdisi &girdi, const QString &belgeNo,
                               const SiparisBasligi &b, const QVector<SiparisSatiri> &satirlar, bool kosullu) {
  belge.ilkAyar(0);
  ErpHeader &baslik = belge.baslik();
  baslik.setBelgeNo(belgeNo);
  baslik.setCariKodu(b.kayitCariKodu);
  baslik.setTarihler(girdi.tarih);
  if (kosullu) {
    belge.kosulOku();
    belge.kosulUygula();
  } else if (!girdi.odakliSatirAcil) {
    belge.setFiyatListesiKullan(true);
  }
  baslik.setPlasiyerKodu(b.kartPlasiyerKodu);
  baslik.setAciklama(QString::number(b.siparisNo));
  // The document carries the order's general discounts, so that its totals are those the
  // order was approved at.
  for (int i = 1; i <= 3; ++i)
    baslik.setGenelIskonto(i, b.genelIskontolar[size_t(i - 1)]);
  const QString ekler[] = {
      b.aliciIsim,
      b.aliciAdres,
      b.aliciIlceIl,
      b.aliciVergi,
      b.sevkFirma,
      b.odemeSekli,
      b.plasiyermi ? b.plasiyerKodu : b.kayitCariKodu,
      b.siparisNot.mid(0, 100),
      b.siparisNot.mid(100, 100),
      b.siparisNot.mid(200, 100),
      b.ekSiparisNo,
  };
  for (int i = 0; i < 11; ++i)
    baslik.setEkAciklama(i + 1, ekler[i]);

  for (int p = 0; p < satirlar.size(); ++p) {
    const SiparisSatiri &s = satirlar.at(p);
    ErpLine &kalem = belge.yeniKalem(s.stokKodu);
    kalem.setMiktar(s.tutar.miktar);
    if (kosullu) {
      kalem.setFiyatListesi(belge.kalem(p).fiyatListesi());
    } else if (s.acilSevk) {
      // Urgent lines are sent five percent dearer and outside any price list.
      kalem.setBrutFiyat(acilFiyat(s.tutar.fiyat).toDouble());
      kalem.setFiyatListesi(FiyatListesiDegeri{});
    } else {
      kalem.setFiyatListesi(belge.kalemListesinden(p).fiyatListesi());
      kalem.setBrutFiyat(s.tutar.fiyat);
    }
    kalem.setDepoKodu(ayarlar_.depoKodu);
    kalem.setKdvOrani(s.tutar.kdvOrani);
    for (int i = 1; i <= 6; ++i)
      kalem.setIskonto(i, s.tutar.iskonto[size_t(i - 1)]);
    kalem.setAciklama(s.satirNotu);
    if (kosullu)
      kalem.setKosul(belge.kalem(p).kosul());
  }
}

void SiparisAktarimi::isaretle(const AktarimGirdisi &girdi, const QString &belgeNo) {
  const int degisen =
      Statement(db_,
                QStringList{QStringLiteral("UPDATE "), QStringLiteral("  tb_siparis  "), QStringLiteral("SET "),
                            QStringLiteral("  siparis_yanit = :siparis_yanit,"),
                            QStringLiteral("  onaylanmis = :onaylanmis,"), QStringLiteral("  onay_tarih = GETDATE(),"),
                            QStringLiteral("  aktaran = :aktaran,"), QStringLiteral("  entegre = :entegre,"),
                            QStringLiteral("  entegre_no = :entegre_no"), QStringLiteral("WHERE "),
                            QStringLiteral("  siparis_no = :siparis_no"), QStringLiteral("  AND onaylanmis = 'H'")})
          .text(QStringLiteral("siparis_yanit"), girdi.cevap)
          .text(QStringLiteral("onaylanmis"), QStringLiteral("E"))
          .text(QStringLiteral("aktaran"), ayarlar_.kullaniciKodu)
          .text(QStringLiteral("entegre"), QStringLiteral("E"))
          .text(QStringLiteral("entegre_no"), belgeNo)
          .integer(QStringLiteral("siparis_no"), girdi.siparisNo)
          .execute();
  if (degisen == 0)
    throw TekrarAktarimHatasi();
}

void SiparisAktarimi::SiparisYazdir(const QString &belgeNo, const QString &cariKodu) {
  if (!kernel_ || !sirket_)
    throw ErpHatasi(QStringLiteral("Netsis bağlantısı açık değil."));
  kernel_->yazici(*sirket_)->yazdir(MusteriSiparisi, belgeNo, cariKodu);
}

void SiparisAktarimi::NetsisKapat() {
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
