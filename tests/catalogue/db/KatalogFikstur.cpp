/*
 * Fills a test database with a small, fixed catalogue and wraps the ap_Liste search. doldur runs
 * INSERTs in a set order: groups, vehicles and currencies first, then eight parts bound by name
 * from a table of Parca records. After the parts come vehicle links, campaigns, images, notes,
 * muadil and tamamlayici groups, tb_robot rows, and two dealers with their discounts. ara binds
 * every Kriter field to a parameter of ap_Liste, and kodlar lists the stock codes of a result.
 */
#include "catalogue/db/KatalogFikstur.h"

#include "db/Connection.h"
#include "db/Statement.h"

namespace KatalogFikstur {

namespace {

// One part per row. Text fields are UTF-8 literals, fiyat is the list price, and doviz is a
// TB_DOVIZ id; a doviz of 0 also makes dov_fiat 0.
struct Parca {
  const char *kod, *ad, *uretici, *oem, *marka, *grup, *alt, *kod2, *durum, *yeni, *webde;
  double fiyat;
  int doviz;
};

// Runs one statement with no parameters and ignores any result.
void calistir(Connection &db, const QString &sql) { Statement(db, sql).execute(); }

} // namespace

void doldur(Connection &db) {
  calistir(db, QStringLiteral("INSERT INTO TB_ANAGRUP VALUES ('01', 'FREN SİSTEMİ'), ('02', 'DEBRİYAJ'), "
                              "('03', 'FİLTRE'), ('04', 'SÜSPANSİYON'), ('08', 'AKTARMA ORGANLARI')"));
  calistir(db, QStringLiteral("INSERT INTO TB_ALTGRUP VALUES ('0101', '01', 'FREN BALATASI'), "
                              "('0103', '01', 'FREN PABUCU'), ('0201', '02', 'DEBRİYAJ SETİ'), "
                              "('0301', '03', 'YAĞ FİLTRESİ'), ('0302', '03', 'HAVA FİLTRESİ'), "
                              "('0401', '04', 'AMORTİSÖR'), ('0801', '08', 'ŞAFT')"));
  calistir(db, QStringLiteral("INSERT INTO TB_ARAC (ARAC_ID, MARKA, MODEL) VALUES (1, 'FORD', 'FOCUS'), "
                              "(2, 'FORD', 'FIESTA'), (3, 'RENAULT', 'CLIO'), (4, 'RENAULT', 'MEGANE'), "
                              "(5, 'FIAT', 'DOBLO')"));
  // Ids 1 and 2 are the ones the parts refer to through doviz.
  calistir(db, QStringLiteral("INSERT INTO TB_DOVIZ VALUES (1, 38.5, 'USD'), (2, 44.25, 'EURO')"));

  // Covers each of the six stock statuses, both currencies and a code containing an apostrophe,
  // O'NEIL-1.
  const Parca parcalar[] = {
      {"KVB-100", "FREN BALATASI ÖN", "4 513 208 771", "3X7 615 301 AA, 8812 208 265", "KVB", "01", "0101", "", "1VAR",
       "H", "E", 100, 0},
      {"KVB-1001", "BALATALI PABUÇ ARKA", "BP-77.12", "", "KVB", "01", "0103", "", "2KRT", "H", "E", 250, 0},
      {"ANK-200", "ŞAFT KAFASI DIŞ", "SK 200-1", "", "ANKORA", "08", "0801", "", "3YOL", "H", "E", 1200, 0},
      {"ANK-201", "SAFT KAFASI İÇ", "SK 201", "", "ANKORA", "08", "0801", "", "4SU", "E", "E", 1300, 0},
      {"TRX-300", "DEBRİYAJ SETİ", "TX 300", "", "TREXA", "02", "0201", "", "5YOK", "H", "E", 4000, 1},
      {"DLF-400", "YAĞ FİLTRESİ", "YF 400", "", "DELFA", "03", "0301", "", "3ARA", "H", "H", 150, 2},
      {"DLF-401", "HAVA FİLTRESİ", "DL 401", "XKVB1002", "DELFA", "03", "0302", "X1", "1VAR", "H", "E", 180, 2},
      {"O'NEIL-1", "AMORTİSÖR ÖN", "KVB 100", "", "ANKORA", "04", "0401", "", "1VAR", "H", "E", 100, 0},
  };
  for (const Parca &p : parcalar) {
    // Every value is bound as a named parameter, so the apostrophe in O'NEIL-1 needs no escaping
    // in the SQL text.
    Statement(
        db, QStringList{QStringLiteral("INSERT INTO tb_stoksabit (stok_kodu, stok_adi, uretici_kodu, oem_kodu, marka,"),
                        QStringLiteral(" grup_kodu, kod_1, kod_2, stok_durum, yeni_urun, webde_goster, satis_fiat1,"),
                        QStringLiteral(" satis_fiat2, doviz_tipi, dov_fiat, cep_iskonto_kisit)"),
                        QStringLiteral("VALUES (:kod, :ad, :uretici, :oem, :marka, :grup, :alt, :kod2, :durum, :yeni,"),
                        QStringLiteral(" :webde, :fiyat, :fiyat2, :doviz, :dovizFiyat, 5)")})
        .text(QStringLiteral("kod"), QString::fromUtf8(p.kod))
        .text(QStringLiteral("ad"), QString::fromUtf8(p.ad))
        .text(QStringLiteral("uretici"), QString::fromUtf8(p.uretici))
        .text(QStringLiteral("oem"), QString::fromUtf8(p.oem))
        .text(QStringLiteral("marka"), QString::fromUtf8(p.marka))
        .text(QStringLiteral("grup"), QString::fromUtf8(p.grup))
        .text(QStringLiteral("alt"), QString::fromUtf8(p.alt))
        .text(QStringLiteral("kod2"), QString::fromUtf8(p.kod2))
        .text(QStringLiteral("durum"), QString::fromUtf8(p.durum))
        .text(QStringLiteral("yeni"), QString::fromUtf8(p.yeni))
        .text(QStringLiteral("webde"), QString::fromUtf8(p.webde))
        .real(QStringLiteral("fiyat"), p.fiyat)
        .real(QStringLiteral("fiyat2"), p.fiyat * 0.9)
        .integer(QStringLiteral("doviz"), p.doviz)
        .real(QStringLiteral("dovizFiyat"), p.doviz ? p.fiyat / 40 : 0)
        .execute();
  }

  // Links parts to ARAC_IDs: KVB-100 to FORD FOCUS, KVB-1001 to FORD FIESTA, ANK-200 to RENAULT
  // CLIO, ANK-201 to RENAULT MEGANE.
  calistir(db, QStringLiteral("INSERT INTO TB_STOKARAC VALUES ('KVB-100', 1), ('KVB-1001', 2), ('ANK-200', 3), "
                              "('ANK-201', 4)"));
  // ANK-200 gets type 2 with 15 in the last column and TRX-300 gets type 1 with 500 in the third;
  // FiyatTest reads these as the sixth discount and the net price.
  calistir(db, QStringLiteral("INSERT INTO TB_KAMPANYA VALUES ('ANK-200', 2, 0, 15), ('TRX-300', 1, 500, 0)"));
  // Two image rows for KVB-100 with two-byte blobs bound as bytes; FiyatTest expects the first to
  // read back as FF D8.
  Statement(db, QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES "
                               "('KVB-100', 'KVB-100_1.jpg', :jpg), ('KVB-100', 'KVB-100_2.png', :png)"))
      .bytes(QStringLiteral("jpg"), QByteArray::fromHex("FFD8"))
      .bytes(QStringLiteral("png"), QByteArray::fromHex("8950"))
      .execute();
  calistir(db, QStringLiteral("INSERT INTO TBLSTOKBIL VALUES ('KVB-100', 'Çift olarak değiştiriniz.')"));
  calistir(db, QStringLiteral("INSERT INTO tb_muadil_urun (muadil_id, aciklama) VALUES (7, 'ŞAFT KAFASI')"));
  calistir(db, QStringLiteral("INSERT INTO tb_muadil_urundetay (muadil_id, stok_kodu) VALUES (7, 'ANK-200'), "
                              "(7, 'ANK-201')"));
  calistir(db, QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID, ACIKLAMA) VALUES (3, 'FREN SETİ')"));
  calistir(db, QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES "
                              "(3, 'KVB-100'), (3, 'KVB-1001')"));
  // The second column separates its entries with ', ' in one row and ';' in the other.
  calistir(db, QStringLiteral("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES ('BALATA', 'BALATE, BLATA'), "
                              "('AMORTISOR', 'AMURTISOR;AMORTIZOR')"));

  // BAYI01 has multiplier 1.5 and BAYI02 has 0; FiyatTest expects BAYI02's price to be the net
  // plus VAT alone.
  calistir(db, QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, kl_carpan) VALUES "
                              "('BAYI01', 'Yıldız Oto', 1.5), ('BAYI02', 'Özgür Otomotiv', 0)"));
  // BAYI01: 10 + 10 on every brand, and a fourth discount of 5 on KVB. BAYI02: none.
  calistir(db, QStringLiteral("INSERT INTO TB_CARIISKONTO VALUES ('BAYI01', '', 10, 10, 0, 0, 0, 0), "
                              "('BAYI01', 'KVB', 10, 10, 0, 5, 0, 0)"));
}

// Each Kriter field is bound to the ap_Liste parameter in the same position; the three flags go as
// booleans, and ILK and ADET as integers.
ResultSet ara(Connection &db, const Kriter &k) {
  return Statement(db, QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,"
                                      ":ARACMODEL,:MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER,:ILK,:ADET"))
      .text(QStringLiteral("METIN"), k.metin)
      .text(QStringLiteral("MARKA"), k.marka)
      .text(QStringLiteral("CARIKOD"), k.cariKod)
      .text(QStringLiteral("ANAGRUP"), k.anaGrup)
      .text(QStringLiteral("ALTGRUP1"), k.altGrup1)
      .text(QStringLiteral("ALTGRUP2"), k.altGrup2)
      .text(QStringLiteral("ARACMARKA"), k.aracMarka)
      .text(QStringLiteral("ARACMODEL"), k.aracModel)
      .text(QStringLiteral("MUADIL"), k.muadil)
      .text(QStringLiteral("TAMAMLAYICI"), k.tamamlayici)
      .text(QStringLiteral("STOKDURUM"), k.stokDurum)
      .boolean(QStringLiteral("KMP"), k.kampanya)
      .boolean(QStringLiteral("YENI"), k.yeni)
      .boolean(QStringLiteral("ISPLASIYER"), k.plasiyer)
      .integer(QStringLiteral("ILK"), k.ilk)
      .integer(QStringLiteral("ADET"), k.adet)
      .open();
}

// Stock codes of all rows, in result order; an empty result gives an empty list.
QStringList kodlar(const ResultSet &sonuc) {
  QStringList liste;
  for (int i = 0; i < sonuc.size(); ++i)
    liste.append(sonuc.row(i).text(QStringLiteral("stok_kodu")));
  return liste;
}

} // namespace KatalogFikstur
