#include "SiparisDetay.h"

#include "AcilFark.h"
#include "Connection.h"
#include "Dialogs.h"
#include "Hatalar.h"
#include "SiparisSorgulari.h"
#include "Statement.h"

#include <cmath>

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
    baslikAc();
    satirlariAc();
    if (baslik_.isEmpty())
      throw ProgramHatasi(QStringLiteral("%1 numaralı sipariş bulunamadı").arg(siparisNo_));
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
  bekliyor_ = false;
  dialogs_.MesajGoster(SiparisSorgulari::DegismisSiparisMesaji, Dikkat);
  baslikAc();
  satirlariAc();
  if (!satirlar_.isEmpty())
    GetBakiye();
  PuanHesapla();
}

void SiparisDetay::baslikAc() { baslik_ = SiparisSorgulari::baslik(db_, siparisNo_); }

void SiparisDetay::satirlariAc() { satirlar_ = SiparisSorgulari::satirlar(db_, siparisNo_); }

QString SiparisDetay::baslikMetni(const QString &kolon) const {
  return baslik_.isEmpty() ? QString() : baslik_.first().text(kolon);
}

const Bakiye &SiparisDetay::GetBakiye() {
  const ResultSet sonuc = Statement(db_, QStringList{QStringLiteral("SELECT case when sum(borc)>0 then "
                                                                    "sum(borc) else 0 end TBORC "),
                                                     QStringLiteral(",case when sum(alacak)>0 then sum(alacak) "
                                                                    "else 0 end TALACAK "),
                                                     QStringLiteral(" from tblcahar where cari_kod=:cari_kod")})
                              .text(QStringLiteral("cari_kod"), baslikMetni(QStringLiteral("kayit_carikodu")))
                              .open();
  bakiye_ = {};
  if (!sonuc.isEmpty()) {
    bakiye_.borc = sonuc.first().real(QStringLiteral("TBORC"));
    bakiye_.alacak = sonuc.first().real(QStringLiteral("TALACAK"));
    bakiye_.bakiye = std::abs(bakiye_.borc - bakiye_.alacak);
  }
  return bakiye_;
}

void SiparisDetay::ToplamlariHesapla() {
  const Row b = baslik_.first();
  // The general discounts are one factor for the whole order; it goes in as a
  // bound number, so the decimal separator of the user's locale never reaches
  // the statement.
  const double genel = (1 - b.real(QStringLiteral("genel_isk1o")) / 100) *
                       (1 - b.real(QStringLiteral("genel_isk2o")) / 100) *
                       (1 - b.real(QStringLiteral("genel_isk3o")) / 100);
  const QString satir = QStringLiteral("(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/"
                                       "100)*(1-isk5/100)*(1-isk6/100)");
  const ResultSet sonuc =
      Statement(db_, QStringList{QStringLiteral("SELECT sum(brutfiyat*miktar) as Bruttutar,"),
                                 QStringLiteral("sum(miktar * brutfiyat * (1-(:genel1)*%1)) as iskonto,").arg(satir),
                                 QStringLiteral("sum(miktar * brutfiyat * "
                                                "(:genel2)*%1*(kdv_orani/100)) as kdv,")
                                     .arg(satir),
                                 QStringLiteral("sum(miktar * brutfiyat * (1-%1)) as satiriskonto").arg(satir),
                                 QStringLiteral(" from tb_siparisdetay"),
                                 QStringLiteral("WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no")})
          .real(QStringLiteral("genel1"), genel)
          .real(QStringLiteral("genel2"), genel)
          .text(QStringLiteral("cari_kodu"), b.text(QStringLiteral("cari_kodu")))
          .integer(QStringLiteral("siparis_no"), siparisNo_)
          .open();
  const Row t = sonuc.first();
  const double brut = t.real(QStringLiteral("Bruttutar"));
  const double iskonto = t.real(QStringLiteral("iskonto"));
  const double kdv = t.real(QStringLiteral("kdv"));
  const double net = brut - t.real(QStringLiteral("satiriskonto"));
  const double isk1t = b.real(QStringLiteral("genel_isk1o")) / 100 * net;
  const double isk2t = b.real(QStringLiteral("genel_isk2o")) / 100 * (net - isk1t);
  const double isk3t = b.real(QStringLiteral("genel_isk3o")) / 100 * (net - isk1t - isk2t);
  Statement(db_, QStringList{QStringLiteral("update tb_siparis set "
                                            "brut_toplam=:brut,kdv=:kdv,genel_toplam=:genel,"),
                             QStringLiteral(" iskonto=:iskonto,genel_isk1t=:isk1t,"
                                            "genel_isk2t=:isk2t,genel_isk3t=:isk3t"),
                             QStringLiteral("where siparis_no=:siparis_no")})
      .real(QStringLiteral("brut"), brut)
      .real(QStringLiteral("kdv"), kdv)
      .real(QStringLiteral("genel"), (brut - iskonto) + kdv)
      .real(QStringLiteral("iskonto"), iskonto)
      .real(QStringLiteral("isk1t"), isk1t)
      .real(QStringLiteral("isk2t"), isk2t)
      .real(QStringLiteral("isk3t"), isk3t)
      .integer(QStringLiteral("siparis_no"), siparisNo_)
      .execute();
  baslikAc();
}

const QString &SiparisDetay::PuanHesapla() {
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
  puan_ = puanHarfi((net - sonuc.first().real(QStringLiteral("alistoplam"))) * 100 / net);
  return puan_;
}

bool SiparisDetay::MuhasebeOnayla(bool yaslandirma, const YaslandirmaAc &yaslandirmaAc) {
  if (baslikMetni(QStringLiteral("muhasebe_onay")) != QLatin1String("H"))
    return false;
  if (yaslandirma)
    YaslandirmaGoster(yaslandirmaAc);
  if (!dialogs_.OnayAl(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa "
                                      "onaylanacak eminmisiniz...")))
    return false;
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
  const double borc = bakiye_.borc - bakiye_.alacak;
  if (borc > 0)
    yaslandirmaAc(baslikMetni(QStringLiteral("kayit_carikodu")), borc);
  else
    dialogs_.MesajGoster(QStringLiteral("Borcunuz bulunmamaktadır.."), Bilgi);
}

bool SiparisDetay::SiparisSil() {
  if (!dialogs_.OnayAl(QStringLiteral("Sipariş Silinecek Eminmisiniz")))
    return false;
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
      Statement(db_, QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno and siparis_no=:siparis_no"))
          .integer(QStringLiteral("inckeyno"), incKeyNo)
          .integer(QStringLiteral("siparis_no"), siparisNo_)
          .execute();
      satirlariAc();
      ToplamlariHesapla();
    });
    if (!silindi) {
      degismisBildir();
      return;
    }
  }
  PuanHesapla();
}

bool SiparisDetay::miktarGuncelle(qint64 incKeyNo, double miktar) {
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
    satirlariAc();
    if (SiparisSorgulari::bekliyorsaAl(db_, siparisNo_))
      ToplamlariHesapla();
    else
      baslikAc();
  });
  PuanHesapla();
}

bool SiparisDetay::AktarimKontrol() {
  return !Statement(db_, QStringLiteral("select siparis_no from tb_siparis where "
                                        "onaylanmis='H' and siparis_no=:siparis_no"))
              .integer(QStringLiteral("siparis_no"), siparisNo_)
              .open()
              .isEmpty();
}

double SiparisDetay::acilFark() const {
  QVector<AcilFarkSatiri> satirlar;
  for (int i = 0; i < satirlar_.size(); ++i) {
    const Row satir = satirlar_.row(i);
    satirlar.append({satir.boolean(QStringLiteral("ACILSEVK")), satir.real(QStringLiteral("nettoplam")),
                     satir.real(QStringLiteral("kdv_orani"))});
  }
  return AcilFarki(satirlar);
}
