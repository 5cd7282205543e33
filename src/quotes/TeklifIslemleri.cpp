#include "quotes/TeklifIslemleri.h"

#include "catalogue/TStok.h"
#include "core/Dialogs.h"
#include "core/Saat.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "rules/Para.h"
#include "session/TProgramUser.h"

namespace {
// What a command that found the quotation saved or deleted elsewhere tells the user; the
// page is read again after it.
const QString DegismisTeklifMesaji = QStringLiteral("Teklif bu arada kaydedilmiş/silinmiş; değişiklik yapılmadı.");

// Over every line of the quotation, also one whose part the catalogue view no longer lists.
TeklifToplamlari toplamlariOku(Connection &db, int teklifId) {
  const ResultSet sonuc =
      Statement(db, QStringList{QStringLiteral("SELECT D.MIKTAR,D.FIYAT,D.ISKONTO,ISNULL(S.KDV_ORANI,0) AS KDV_ORANI"),
                                QStringLiteral(
                                    "FROM TB_TEKLIFDETAY D LEFT JOIN TB_STOKSABIT S ON S.STOK_KODU = D.STOK_KODU"),
                                QStringLiteral("WHERE D.TEKLIFID=:TEKLIFID")})
          .integer(QStringLiteral("TEKLIFID"), teklifId)
          .open();
  QVector<TutarSatiri> satirlar;
  for (int i = 0; i < sonuc.size(); ++i) {
    const Row s = sonuc.row(i);
    satirlar.append({s.real(QStringLiteral("MIKTAR")),
                     s.real(QStringLiteral("FIYAT")),
                     {s.real(QStringLiteral("ISKONTO")), 0, 0, 0, 0, 0},
                     s.real(QStringLiteral("KDV_ORANI"))});
  }
  const BelgeToplami t = belgeToplami(satirlar);
  return {t.brut.tl(), t.iskonto().tl(), t.net.tl(), t.kdv.tl(), t.genelToplam().tl()};
}

// Every change to an open quotation's lines, its save and its deletion first take its
// header row, in the transaction that does the work. So on the server engine a save
// reads the lines only after the line changes before it have committed, and no line
// change commits after the save has read them: the stored totals are always those of the
// saved lines. An UPDATE rather than a locking read because every engine understands it.
// Gives whether the quotation is still open.
bool acikTeklifiKilitle(Connection &db, int teklifId) {
  return Statement(db, QStringLiteral("UPDATE TB_TEKLIF SET DURUMU = DURUMU WHERE ID = :ID AND DURUMU = 'A'"))
             .integer(QStringLiteral("ID"), teklifId)
             .execute() > 0;
}

// The same for the quotation holding the line; false also when the line is gone.
bool satirinTeklifiniKilitle(Connection &db, int satirId) {
  return Statement(db, QStringList{QStringLiteral("UPDATE TB_TEKLIF SET DURUMU = DURUMU WHERE DURUMU = 'A'"),
                                   QStringLiteral("  AND ID = (SELECT TEKLIFID FROM TB_TEKLIFDETAY WHERE ID = :ID)")})
             .integer(QStringLiteral("ID"), satirId)
             .execute() > 0;
}
} // namespace

double TeklifKontrol(Connection &db, TStok &stok, const QString &cariKodu, double &iskonto) {
  const ResultSet sonuc =
      Statement(db,
                QStringList{QStringLiteral("SELECT D.ID,D.MIKTAR,D.FIYAT,D.ISKONTO FROM TB_TEKLIFDETAY D,TB_TEKLIF T"),
                            QStringLiteral("WHERE T.ID = D.TEKLIFID AND T.DURUMU = 'A' AND T.CARI_KODU =:CARIKOD"),
                            QStringLiteral("AND D.STOK_KODU =:STOKKODU ORDER BY D.ID")})
          .text(QStringLiteral("CARIKOD"), cariKodu)
          .text(QStringLiteral("STOKKODU"), stok.StokKodu)
          .open();
  if (sonuc.isEmpty()) {
    stok.Yeni = true;
    stok.KayitNumarasi = 0;
    iskonto = 0;
    return 0;
  }
  const Row satir = sonuc.first();
  stok.Yeni = false;
  stok.KayitNumarasi = int(satir.integer(QStringLiteral("ID")));
  stok.NetFiat = satir.real(QStringLiteral("FIYAT"));
  iskonto = satir.real(QStringLiteral("ISKONTO"));
  return satir.real(QStringLiteral("MIKTAR"));
}

void TTeklifIslemleri::Yukle() {
  const ResultSet baslik =
      Statement(db_, QStringLiteral("SELECT * FROM TB_TEKLIF WHERE DURUMU = 'A' AND CARI_KODU =:CARIKODU"))
          .text(QStringLiteral("CARIKODU"), kullanici_.CariKodu)
          .open();
  liste_ = ResultSet();
  satirlar_.clear();
  if (baslik.isEmpty()) {
    baslik_ = TeklifBasligi();
    toplamlar_ = TeklifToplamlari();
    return;
  }
  baslik_ = TeklifBasligiOku(baslik.first());
  ResultSet liste =
      Statement(db_,
                QStringList{QStringLiteral("SELECT TB_TEKLIFDETAY.ID,TB_TEKLIFDETAY.STOK_KODU,STOK_ADI,KAYITID,"
                                           "MARKA,MIKTAR,OLCU_BR1,STOK_DURUM,FIYAT,ISKONTO,FIYAT*(1-ISKONTO/"
                                           "100) AS NETFIYAT,dbo.af_SatirTutari(MIKTAR,FIYAT,ISKONTO,0,0,0,0,0,0,0,"
                                           "0) AS NETTUTAR    "
                                           "FROM TB_TEKLIFDETAY,VW_LISTE WHERE TEKLIFID=:TEKLIFID"),
                            QStringLiteral("AND TB_TEKLIFDETAY.STOK_KODU = VW_LISTE.STOK_KODU"),
                            QStringLiteral("ORDER BY TB_TEKLIFDETAY.ID")})
          .integer(QStringLiteral("TEKLIFID"), baslik_.id)
          .open();
  satirlar_ = TeklifSatirlariOku(liste);
  liste_ = std::move(liste);
  toplamlar_ = toplamlariOku(db_, baslik_.id);
}

TeklifGirdisi TTeklifIslemleri::GirdiHazirla(TStok &stok, const QString &stokKodu) {
  stok.StokKodu = stokKodu;
  stok.BilgiGetir(db_, kullanici_.CariKodu);
  TeklifGirdisi girdi;
  girdi.miktar = TeklifKontrol(db_, stok, kullanici_.CariKodu, girdi.iskonto);
  girdi.fiyat = stok.NetFiat;
  return girdi;
}

void TTeklifIslemleri::yeniSatir(const TStok &stok, const TeklifGirdisi &girdi) {
  Statement(db_, QStringLiteral("EXEC ap_TeklifEkle :CARI_KOD,:KULLID,:STOKKODU,:MIKTAR,:FIYAT,:ISKONTO"))
      .text(QStringLiteral("CARI_KOD"), kullanici_.CariKodu)
      .text(QStringLiteral("KULLID"), kullanici_.PlasiyerKodu)
      .text(QStringLiteral("STOKKODU"), stok.StokKodu)
      .real(QStringLiteral("MIKTAR"), girdi.miktar)
      .real(QStringLiteral("FIYAT"), girdi.fiyat)
      .real(QStringLiteral("ISKONTO"), girdi.iskonto)
      .open();
}

void TTeklifIslemleri::GirdiKaydet(const TStok &stok, const TeklifGirdisi &girdi) {
  if (stok.Yeni) {
    yeniSatir(stok, girdi);
    return;
  }
  // Only a line of a quotation that is still open: one saved or deleted from another
  // workstation since the dialog opened is never changed, the part goes into the
  // customer's open quotation instead.
  bool degisti = false;
  transactionIcinde(db_, [&] {
    degisti = satirinTeklifiniKilitle(db_, stok.KayitNumarasi) &&
              Statement(db_, QStringLiteral("UPDATE TB_TEKLIFDETAY SET KTARIH =:KTARIH,MIKTAR =:MIKTAR,FIYAT=:FIYAT,"
                                            "ISKONTO =:ISKONTO,KAYITID=:KAYITID WHERE ID=:ID"))
                      .date(QStringLiteral("KTARIH"), Saat::bugun())
                      .real(QStringLiteral("MIKTAR"), girdi.miktar)
                      .real(QStringLiteral("FIYAT"), girdi.fiyat)
                      .real(QStringLiteral("ISKONTO"), girdi.iskonto)
                      .text(QStringLiteral("KAYITID"), kullanici_.PlasiyerKodu)
                      .integer(QStringLiteral("ID"), stok.KayitNumarasi)
                      .execute() > 0;
  });
  if (!degisti)
    yeniSatir(stok, girdi);
}

template <typename F> void TTeklifIslemleri::yukleyerek(F &&islem) {
  try {
    islem();
  } catch (...) {
    Yukle();
    throw;
  }
  Yukle();
}

void TTeklifIslemleri::SatirSil(int satirId) {
  if (!SatirVar() || !dialogs_.OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
    return;
  bool silindi = true;
  yukleyerek([&] {
    // A line of a quotation saved elsewhere in the meantime stays: it is part of that
    // quotation's stored totals.
    transactionIcinde(db_, [&] {
      silindi = satirinTeklifiniKilitle(db_, satirId);
      if (silindi)
        Statement(db_, QStringLiteral("DELETE FROM TB_TEKLIFDETAY where ID=:ID"))
            .integer(QStringLiteral("ID"), satirId)
            .execute();
    });
  });
  if (!silindi)
    dialogs_.MesajGoster(DegismisTeklifMesaji, Dikkat);
}

void TTeklifIslemleri::TeklifKaydet(const QDate &tarih, const QString &notlar) {
  if (!SatirVar() || !dialogs_.OnayAl(QStringLiteral("Teklif kaydedilecek eminmisiniz...")))
    return;
  const int id = baslik_.id;
  bool kaydedildi = true;
  yukleyerek([&] {
    transactionIcinde(db_, [&] {
      // The stored totals are those of the lines as they are when the quotation closes,
      // also when another workstation changed a line since this page was loaded.
      kaydedildi = acikTeklifiKilitle(db_, id);
      if (!kaydedildi)
        return;
      const TeklifToplamlari t = toplamlariOku(db_, id);
      kaydedildi =
          Statement(db_,
                    QStringList{QStringLiteral("UPDATE TB_TEKLIF SET TARIH=:TARIH,[NOT]=:NOT,KULLID=:KULLID,DURUMU "
                                               "= 'K',BRUTTUTAR=:BRUTTUTAR,ISKONTO=:ISKONTO,"),
                                QStringLiteral("ARATOPLAM=:ARATOPLAM,KDV=:KDV,GENELTOPLAM=:GENELTOPLAM  where ID=:ID "
                                               "AND DURUMU = 'A'")})
              .date(QStringLiteral("TARIH"), tarih.isValid() ? tarih : Saat::bugun())
              .text(QStringLiteral("NOT"), notlar)
              .text(QStringLiteral("KULLID"), kullanici_.KullaniciKodu)
              .real(QStringLiteral("BRUTTUTAR"), t.brut)
              .real(QStringLiteral("ISKONTO"), t.iskonto)
              .real(QStringLiteral("ARATOPLAM"), t.araToplam)
              .real(QStringLiteral("KDV"), t.kdv)
              .real(QStringLiteral("GENELTOPLAM"), t.genelToplam)
              .integer(QStringLiteral("ID"), id)
              .execute() > 0;
    });
  });
  if (!kaydedildi)
    dialogs_.MesajGoster(DegismisTeklifMesaji, Dikkat);
}

void TTeklifIslemleri::TeklifSil() {
  if (!SatirVar() || !dialogs_.OnayAl(QStringLiteral("Teklif silinecek eminmisiniz...")))
    return;
  const int id = baslik_.id;
  bool silindi = true;
  yukleyerek([&] {
    // Both or neither: a header left without its lines, or lines without their header,
    // would be a quotation nobody can see or remove.
    // A quotation saved elsewhere in the meantime keeps its lines.
    transactionIcinde(db_, [&] {
      silindi = acikTeklifiKilitle(db_, id);
      if (!silindi)
        return;
      Statement(db_, QStringLiteral("DELETE FROM TB_TEKLIFDETAY where TEKLIFID=:ID"))
          .integer(QStringLiteral("ID"), id)
          .execute();
      Statement(db_, QStringLiteral("DELETE FROM TB_TEKLIF where ID=:ID AND DURUMU = 'A'"))
          .integer(QStringLiteral("ID"), id)
          .execute();
    });
  });
  if (!silindi)
    dialogs_.MesajGoster(DegismisTeklifMesaji, Dikkat);
}

ResultSet TTeklifIslemleri::OncekiTeklifler(Connection &db, const std::optional<QString> &cariKodu) {
  QStringList satirlar{QStringLiteral("SELECT ID,TARIH,[NOT],KULLID,CARI_KOD,CARI_ISIM,CASE WHEN DURUMU = 'A' "
                                      "THEN 'Açık' ELSE 'Kapalı' END as DURUMU,BRUTTUTAR,ISKONTO,ARATOPLAM,"
                                      "KDV,GENELTOPLAM "),
                       QStringLiteral("FROM TB_CARISABIT,TB_TEKLIF"),
                       QStringLiteral("WHERE TB_CARISABIT.CARI_KOD = TB_TEKLIF.CARI_KODU")};
  if (cariKodu)
    satirlar << QStringLiteral("AND TB_TEKLIF.CARI_KODU = :CARIKODU");
  satirlar << QStringLiteral("ORDER BY ID");
  Statement st(db, satirlar);
  if (cariKodu)
    st.text(QStringLiteral("CARIKODU"), *cariKodu);
  return st.open();
}

TeklifToplamlari TTeklifIslemleri::SatirToplamlari(Connection &db, int teklifId) { return toplamlariOku(db, teklifId); }

ResultSet TTeklifIslemleri::OncekiTeklifSatirlari(Connection &db) {
  return Statement(db, QStringList{QStringLiteral(
                                       "SELECT TEKLIFID,TB_TEKLIFDETAY.STOK_KODU,STOK_ADI,MIKTAR,FIYAT,"
                                       "ISKONTO,KAYITID,dbo.af_SatirTutari(MIKTAR,FIYAT,ISKONTO,0,0,0,0,0,0,0,0) "
                                       "AS NETTUTAR FROM "
                                       "TB_TEKLIFDETAY,TB_STOKSABIT "),
                                   QStringLiteral("WHERE TB_TEKLIFDETAY.STOK_KODU = TB_STOKSABIT.STOK_KODU"),
                                   QStringLiteral("ORDER BY TEKLIFID ")})
      .open();
}
