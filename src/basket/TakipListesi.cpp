/*
 * Reads and writes the watch list table: adding a part, naming it, listing the items whose parts
 * are available again, moving ticked items into the basket, the timed check, the two list
 * procedures and deleting a row. Every function runs one Statement on the Connection it is given,
 * binds named parameters, and either returns the rows or returns nothing. TakipKalemiSil is the
 * one delete that both the move to the basket and the row deletion use. TakipListesiDenetle gets
 * its rows from TakipListesiGelenler and leaves showing them to its caller.
 */
#include "basket/TakipListesi.h"

#include "basket/SepetSatiri.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/Statement.h"

#include <QTimer>
#include <algorithm>
#include <exception>

namespace {
// The row is found by its INCKEYNO key alone.
void TakipKalemiSil(Connection &db, qint64 inckeyno) {
  Statement(db, QStringLiteral("DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY"))
      .integer(QStringLiteral("KEY"), inckeyno)
      .execute();
}
} // namespace

void TakipListesineEkle(Connection &db, const QString &cariKodu, const QString &stokKodu, int miktar) {
  // A negative quantity is skipped as well as 0.
  if (miktar <= 0)
    return;
  // The int quantity is bound as a real, the type TakipKalemiOku reads miktar back as.
  Statement(db, QStringList{QStringLiteral("INSERT INTO tb_stoktakiplistesi"),
                            QStringLiteral("(CARI_KODU,STOK_KODU,MIKTAR)"), QStringLiteral("VALUES"),
                            QStringLiteral("(:CARI_KODU,:STOK_KODU,:MIKTAR)")})
      .text(QStringLiteral("CARI_KODU"), cariKodu)
      .text(QStringLiteral("STOK_KODU"), stokKodu)
      .real(QStringLiteral("MIKTAR"), miktar)
      .execute();
}

QString TakipStokAdi(Connection &db, const QString &stokKodu) {
  const ResultSet sonuc = Statement(db, QStringLiteral("select stok_adi from vw_liste where stok_kodu=:stok_kodu"))
                              .text(QStringLiteral("stok_kodu"), stokKodu)
                              .open();
  // With no catalogue row the name is empty; with several rows the first one is used.
  return sonuc.isEmpty() ? QString() : sonuc.first().text(QStringLiteral("stok_adi"));
}

// The inner join with vw_liste also leaves out items whose part code is not in that view.
ResultSet TakipListesiGelenler(Connection &db, const QString &cariKodu) {
  return Statement(db, QStringList{QStringLiteral("select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay "
                                                  "from tb_stoktakiplistesi,vw_liste where "
                                                  "tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu "),
                                   QStringLiteral("  and cari_kodu=:cari_kodu and stok_durum NOT IN "
                                                  "('5YOK','3YOL','3SU')")})
      .text(QStringLiteral("cari_kodu"), cariKodu)
      .open();
}

TakipKalemi TakipKalemiOku(const Row &satir) {
  return {satir.integer(QStringLiteral("inckeyno")), satir.text(QStringLiteral("stok_kodu")),
          satir.real(QStringLiteral("miktar"))};
}

bool TakipSepeteAktar(Connection &db, const TProgramUser &kullanici, Dialogs &dialogs,
                      const QVector<GelenTakip> &kalemler) {
  // Checked before any database work, so a list with nothing ticked touches neither table.
  if (std::none_of(kalemler.cbegin(), kalemler.cend(), [](const GelenTakip &k) { return k.onay; })) {
    dialogs.MesajGoster(QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), Dikkat);
    return false;
  }
  // An item either reaches the basket and leaves the list, or stays where it was.
  transactionIcinde(db, [&] {
    for (const GelenTakip &kalem : kalemler) {
      if (!kalem.onay)
        continue;
      SepetSatiriEkle(db, kullanici, SepetSatiri{kalem.stokKodu, kalem.miktar, 0, QString(), QString(), false});
      // Deleted by the key the arrival window carried, after its basket line has been written.
      TakipKalemiSil(db, kalem.inckeyno);
    }
  });
  // Reached only when transactionIcinde returns; if it throws, neither this message nor true comes
  // back.
  dialogs.MesajGoster(QStringLiteral("Takip listesindeki ürünler sepete eklendi..."), Bilgi);
  return true;
}

void TakipListesiDenetle(Connection &db, const QString &cariKodu, QTimer &zamanlayici,
                         const std::function<void(const ResultSet &)> &gelenleriGoster) {
  // The timer is restarted only after gelenleriGoster returns, so the next interval counts from
  // the window's close, not from this tick.
  zamanlayici.stop();
  try {
    const ResultSet gelenler = TakipListesiGelenler(db, cariKodu);
    if (!gelenler.isEmpty())
      gelenleriGoster(gelenler);
    zamanlayici.start();
  } catch (const BaglantiKoptuHatasi &) {
    // The handler reconnects; the check goes on with the next tick.
    zamanlayici.start();
    // The timer is running again before the rethrow, so a lost connection still leaves the
    // periodic check alive.
    throw;
  } catch (const std::exception &) {
    // A check the user did not ask for must not interrupt him; the toolbar button
    // tries again and switches the timer back on.
  }
}

ResultSet MusteriTakipListesi(Connection &db, const QString &cariKodu) {
  return Statement(db, QStringLiteral("EXEC ap_TakipListesi :CARIKOD")).text(QStringLiteral("CARIKOD"), cariKodu).open();
}

ResultSet TumTakipListeleri(Connection &db, const QString &plasiyerKodu) {
  Statement sorgu(db, QStringLiteral("EXEC ap_TakipListesiTum :PLASIYERKODU"));
  // An empty code goes in as a typed NULL string rather than as empty text.
  if (plasiyerKodu.isEmpty())
    sorgu.null(QStringLiteral("PLASIYERKODU"), QMetaType::QString);
  else
    sorgu.text(QStringLiteral("PLASIYERKODU"), plasiyerKodu);
  return sorgu.open();
}

bool TakipSatiriSil(Connection &db, Dialogs &dialogs, qint64 inckeyno) {
  if (!dialogs.OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
    return false;
  TakipKalemiSil(db, inckeyno);
  return true;
}
