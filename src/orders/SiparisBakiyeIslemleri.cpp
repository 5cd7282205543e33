#include "SiparisBakiyeIslemleri.h"

#include "Dialogs.h"
#include "Statement.h"

#include <QLocale>
#include <QTime>

namespace SiparisBakiyeIslemleri {

QString secilenTutarMetni(Kurus tutar) {
  // "0.00": two decimals with the workstation's separator and no grouping.
  QLocale yerel(QLocale::Turkish, QLocale::Turkey);
  yerel.setNumberOptions(QLocale::OmitGroupSeparator);
  return QStringLiteral("Seçilenlerin Tutarı : ") + yerel.toString(tutar.tl(), 'f', 2);
}

QString secilenlerinTutari(const QVector<Talep> &talepler) {
  Kurus toplam;
  for (const Talep &t : talepler)
    if (t.islem == Sevk)
      toplam += Kurus::dbden(t.netTutar);
  return secilenTutarMetni(toplam);
}

bool Kaydet(Connection &db, Dialogs &dialogs, const QString &cariKodu, const QDate &bugun,
            const QVector<Talep> &talepler) {
  if (std::none_of(talepler.begin(), talepler.end(), [](const Talep &t) { return !t.islem.isEmpty(); })) {
    dialogs.MesajGoster(QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."), Dikkat);
    return false;
  }
  if (!dialogs.OnayAl(QStringLiteral("Sipariş Bakiye İşlemleri yadedilecek eminmisiniz?.")))
    return false;
  for (const Talep &t : talepler) {
    if (t.islem.isEmpty())
      continue;
    Statement(db,
              QStringList{QStringLiteral("INSERT INTO tb_siparisbakiyeislem"), QStringLiteral("           (cari_kod"),
                          QStringLiteral("           ,islem_tarih"), QStringLiteral("           ,stok_kodu"),
                          QStringLiteral("           ,siparis_no"), QStringLiteral("           ,kalan_miktar"),
                          QStringLiteral("           ,islem"), QStringLiteral("           ,durum)"),
                          QStringLiteral("     VALUES"), QStringLiteral("           (:cari_kod"),
                          QStringLiteral("           ,:islem_tarih"), QStringLiteral("           ,:stok_kodu"),
                          QStringLiteral("           ,:siparis_no"), QStringLiteral("           ,:kalan_miktar"),
                          QStringLiteral("           ,:islem"), QStringLiteral("           ,:durum)")})
        .text(QStringLiteral("cari_kod"), cariKodu)
        .dateTime(QStringLiteral("islem_tarih"), QDateTime(bugun, QTime(0, 0)))
        .text(QStringLiteral("stok_kodu"), t.stokKodu)
        .text(QStringLiteral("siparis_no"), t.siparisNo)
        .real(QStringLiteral("kalan_miktar"), t.kalanMiktar)
        .text(QStringLiteral("islem"), t.islem)
        .text(QStringLiteral("durum"), QStringLiteral("A"))
        .execute();
  }
  return true;
}

ResultSet acikTalepler(Connection &db) {
  return Statement(db, QStringLiteral("EXEC ap_SiparisBakiyeIslemleri")).open();
}

void kapat(Connection &db, const QString &kapatanKullanici, qint64 incKeyNo) {
  Statement(db, QStringList{QStringLiteral("UPDATE tb_siparisbakiyeislem"), QStringLiteral("   SET durum ='K'"),
                            QStringLiteral("      ,kapatan_kullanici = :kapatan_kullanici"),
                            QStringLiteral("      ,kapatma_tarihi    = GETDATE()"),
                            QStringLiteral(" WHERE inc_key_no=:inc_key_no")})
      .text(QStringLiteral("kapatan_kullanici"), kapatanKullanici)
      .integer(QStringLiteral("inc_key_no"), incKeyNo)
      .execute();
}

bool IslemleriKapat(Connection &db, Dialogs &dialogs, const QString &kapatanKullanici, const ResultSet &liste) {
  if (liste.isEmpty() || !dialogs.OnayAl(QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..")))
    return false;
  for (int i = 0; i < liste.size(); ++i)
    kapat(db, kapatanKullanici, liste.row(i).integer(QStringLiteral("inc_key_no")));
  dialogs.MesajGoster(QStringLiteral("İşlemler tamamlandı.."), Bilgi);
  return true;
}

Yapilacak yapilacak(const QString &islem) {
  if (islem == Sevk)
    return Yapilacak::Irsaliye;
  if (islem == Iptal)
    return Yapilacak::Kapatma;
  return Yapilacak::Hicbiri;
}

} // namespace SiparisBakiyeIslemleri
