/*
 * Handles requests on open order lines, stored in tb_siparisbakiyeislem. On the salesman's side,
 * Kaydet rejects an empty choice, looks for an open request (durum 'A') on each chosen line, asks
 * for confirmation, then checks again and inserts everything inside one transaction. On the
 * office's side, acikTalepler lists the open requests through a stored procedure, and talepOku
 * turns each row into a BakiyeTalebi. IslemleriKapat marks each listed request 'K', and yapilacak
 * maps a request's kind to the window a double-click opens.
 */
#include "orders/SiparisBakiyeIslemleri.h"

#include "core/Bicim.h"
#include "core/Dialogs.h"
#include "db/Connection.h"
#include "db/Statement.h"

#include <QTime>

namespace SiparisBakiyeIslemleri {

QString secilenTutarMetni(Kurus tutar) {
  // Written like every other amount on screen, thousands grouped: "10.539,78".
  return QStringLiteral("Seçilenlerin Tutarı : ") + Bicim::tutar(tutar.tl());
}

// Only SEVK rows count. Each net amount is converted to kuruş before it is added, so the sum is
// exact: rows of 100.25 SEVK and 50 IPTAL give 100.25.
QString secilenlerinTutari(const QVector<Talep> &talepler) {
  Kurus toplam;
  for (const Talep &t : talepler)
    if (t.islem == Sevk)
      toplam += Kurus::dbden(t.netTutar);
  return secilenTutarMetni(toplam);
}

namespace {
// Any kind other than IPTAL is worded "Sevk Et".
QString islemAdi(const QString &islem) {
  return islem == Iptal ? QStringLiteral("İptal Et") : QStringLiteral("Sevk Et");
}

// The request is dated at midnight of the given day and filed with durum 'A', the state acikTalep
// looks for.
void talepYaz(Connection &db, const QString &cariKodu, const QDate &bugun, const Talep &t) {
  Statement(db, QStringList{QStringLiteral("INSERT INTO tb_siparisbakiyeislem"), QStringLiteral("           (cari_kod"),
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
} // namespace

// A line is matched on customer, order number and stock code together. Requests already closed
// ('K') are ignored.
std::optional<QString> acikTalep(Connection &db, const QString &cariKodu, const QString &siparisNo,
                                 const QString &stokKodu) {
  const ResultSet sonuc =
      Statement(db, QStringList{QStringLiteral("SELECT islem FROM tb_siparisbakiyeislem"),
                                QStringLiteral(" WHERE cari_kod = :cari_kod"),
                                QStringLiteral("   AND siparis_no = :siparis_no"),
                                QStringLiteral("   AND stok_kodu = :stok_kodu"), QStringLiteral("   AND durum = 'A'")})
          .text(QStringLiteral("cari_kod"), cariKodu)
          .text(QStringLiteral("siparis_no"), siparisNo)
          .text(QStringLiteral("stok_kodu"), stokKodu)
          .open();
  if (sonuc.isEmpty())
    return std::nullopt;
  // If several open requests match, only the first row's kind is reported.
  return sonuc.first().text(QStringLiteral("islem"));
}

QStringList acikTalepliSatirlar(Connection &db, const QString &cariKodu, const QVector<Talep> &talepler) {
  QStringList satirlar;
  for (const Talep &t : talepler) {
    // Rows without a chosen operation are skipped, so an unchosen line never blocks saving.
    if (t.islem.isEmpty())
      continue;
    // One query is run for each chosen row.
    if (const std::optional<QString> acik = acikTalep(db, cariKodu, t.siparisNo, t.stokKodu))
      satirlar.append(
          QStringLiteral("Sipariş %1, stok %2: açık \"%3\" talebi var").arg(t.siparisNo, t.stokKodu, islemAdi(*acik)));
  }
  return satirlar;
}

bool Kaydet(Connection &db, Dialogs &dialogs, const QString &cariKodu, const QDate &bugun,
            const QVector<Talep> &talepler) {
  // When every row's operation is empty, the user is warned and nothing is queried.
  if (std::none_of(talepler.begin(), talepler.end(), [](const Talep &t) { return !t.islem.isEmpty(); })) {
    dialogs.MesajGoster(QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."), Dikkat);
    return false;
  }
  // A line already asked to be dispatched cannot also be asked to be cancelled, nor the
  // other way round; a second request of the same kind would list the line twice in the
  // delivery note. The office closes the open request first.
  const auto reddet = [&dialogs](const QStringList &satirlar) {
    dialogs.MesajGoster(QStringLiteral("Aşağıdaki sipariş satırlarında kapatılmamış bir talep olduğu için talepler "
                                       "kaydedilmedi:\n") +
                            satirlar.join(QLatin1Char('\n')) +
                            QStringLiteral("\nAçık talep kapatıldıktan sonra yeni talep verilebilir."),
                        Dikkat);
  };
  // This first check comes before the confirmation, so the user is not asked about a save that
  // would be refused.
  if (const QStringList satirlar = acikTalepliSatirlar(db, cariKodu, talepler); !satirlar.isEmpty()) {
    reddet(satirlar);
    return false;
  }
  if (!dialogs.OnayAl(QStringLiteral("Sipariş Bakiye İşlemleri yadedilecek eminmisiniz?.")))
    return false;
  // All or nothing, and checked again where no other workstation can file in between:
  // the question above may have stood open for a while.
  QStringList cakisan;
  // cakisan is captured by reference, so the result found inside the transaction decides the
  // outcome outside it; when conflicts are found, the lambda returns without writing anything.
  transactionIcinde(db, [&] {
    cakisan = acikTalepliSatirlar(db, cariKodu, talepler);
    if (!cakisan.isEmpty())
      return;
    // Only rows with a chosen operation are written, each as one new open request.
    for (const Talep &t : talepler)
      if (!t.islem.isEmpty())
        talepYaz(db, cariKodu, bugun, t);
  });
  // The refusal is shown only after the transaction has ended.
  if (!cakisan.isEmpty()) {
    reddet(cakisan);
    return false;
  }
  return true;
}

ResultSet acikTalepler(Connection &db) {
  return Statement(db, QStringLiteral("EXEC ap_SiparisBakiyeIslemleri")).open();
}

// Reads inc_key_no, cari_kod and islem from the procedure's rows; any other columns are left to
// the list's display.
BakiyeTalebi talepOku(const Row &satir) {
  return {satir.integer(QStringLiteral("inc_key_no")), satir.text(QStringLiteral("cari_kod")),
          satir.text(QStringLiteral("islem"))};
}

QVector<BakiyeTalebi> talepleriOku(const ResultSet &liste) { return hepsiniOku(liste, talepOku); }

void kapat(Connection &db, const QString &kapatanKullanici, qint64 incKeyNo) {
  // The closing time comes from the server's GETDATE, not the workstation's clock.
  Statement(db, QStringList{QStringLiteral("UPDATE tb_siparisbakiyeislem"), QStringLiteral("   SET durum ='K'"),
                            QStringLiteral("      ,kapatan_kullanici = :kapatan_kullanici"),
                            QStringLiteral("      ,kapatma_tarihi    = GETDATE()"),
                            QStringLiteral(" WHERE inc_key_no=:inc_key_no")})
      .text(QStringLiteral("kapatan_kullanici"), kapatanKullanici)
      .integer(QStringLiteral("inc_key_no"), incKeyNo)
      .execute();
}

bool IslemleriKapat(Connection &db, Dialogs &dialogs, const QString &kapatanKullanici,
                    const QVector<BakiyeTalebi> &liste) {
  // An empty list returns before any question is asked.
  if (liste.isEmpty() || !dialogs.OnayAl(QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..")))
    return false;
  // Each request is closed by its own statement, outside transactionIcinde.
  for (const BakiyeTalebi &talep : liste)
    kapat(db, kapatanKullanici, talep.incKeyNo);
  dialogs.MesajGoster(QStringLiteral("İşlemler tamamlandı.."), Bilgi);
  return true;
}

// The comparison is exact; any kind other than SEVK or IPTAL gives Hicbiri.
Yapilacak yapilacak(const QString &islem) {
  if (islem == Sevk)
    return Yapilacak::Irsaliye;
  if (islem == Iptal)
    return Yapilacak::Kapatma;
  return Yapilacak::Hicbiri;
}

} // namespace SiparisBakiyeIslemleri
