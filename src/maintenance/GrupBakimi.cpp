/*
 * Maintains part groups of two kinds through one set of statements: each group row lives in the
 * kind's group table and its parts in the member table, keyed by the same column. The GrupTuru
 * passed in picks the tables, the key column and the wording. Writes check the name or the stock
 * code first and do nothing on refusal; only an unknown code is named to the user, through
 * StoktaVarsa. GrupEkle and GrupSil run their several statements inside one transactionIcinde
 * call, and every read method returns a fresh result set.
 */
#include "maintenance/GrupBakimi.h"

#include "core/Dialogs.h"
#include "db/Connection.h"
#include "db/Statement.h"

namespace {
// Shared by GrupSil and UyeSil, so both deletions ask the same question before anything is
// removed.
const QString SilmeSorusu = QStringLiteral("Kayıt silinecek eminmisiniz....");
} // namespace

const GrupTuru &MuadilGrubu() {
  // A function-local static, built once on first call and returned by reference: TGrupBakimi can
  // hold the reference for its whole life, and the window tells the kinds apart by comparing
  // addresses.
  static const GrupTuru tur{QStringLiteral("TfrmMuadil"),
                            QStringLiteral("Muadil Stok Tanımlama"),
                            QStringLiteral("Muadil Ürün Grubu"),
                            QStringLiteral("tb_muadil_urun"),
                            QStringLiteral("tb_muadil_urundetay"),
                            QStringLiteral("muadil_id"),
                            QStringLiteral("Muadil Grubunu tanımlamalısınız...")};
  return tur;
}

const GrupTuru &TamamlayiciGrubu() {
  static const GrupTuru tur{QStringLiteral("TfrmTamamlayici"),
                            QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"),
                            QStringLiteral("Tamamlayıcı Ürün Grubu"),
                            QStringLiteral("tb_tamamlayici_urun"),
                            QStringLiteral("tb_tamamlayici_urundetay"),
                            QStringLiteral("tamamlayici_id"),
                            QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız...")};
  return tur;
}

ResultSet TGrupBakimi::Gruplar() const {
  // The table name is written into the text with arg, not bound; only the fixed names of the two
  // GrupTuru values reach it.
  return Statement(db_, QStringLiteral("SELECT * FROM %1 ORDER BY aciklama").arg(tur_.grupTablosu)).open();
}

QVector<GrupUyesi> TGrupBakimi::Uyeler(qint64 grupId) const {
  const QString &k = tur_.anahtar;
  const QString &u = tur_.uyeTablosu;
  const ResultSet uyeler =
      Statement(db_, QStringLiteral("SELECT *  FROM %1 where %2=:%2").arg(u, k)).integer(k, grupId).open();
  const ResultSet adlar = Statement(db_, QStringLiteral("SELECT  %2,%1.stok_kodu,Stok_adi  FROM %1,tb_stoksabit where  "
                                                        "%1.stok_kodu=tb_stoksabit.stok_kodu and %2=:%2")
                                             .arg(u, k))
                              .integer(k, grupId)
                              .open();
  // Codes are keyed upper-case here and looked up upper-case below, so a member stored as "abc-1"
  // still finds the name joined for "ABC-1".
  QHash<QString, QString> ad;
  for (int i = 0; i < adlar.size(); ++i)
    ad.insert(adlar.row(i).text(QStringLiteral("stok_kodu")).toUpper(), adlar.row(i).text(QStringLiteral("stok_adi")));
  QVector<GrupUyesi> sonuc;
  // Rows follow the member query, not the join: a member whose part is gone from tb_stoksabit is
  // missing from the join and gets an empty name from QHash::value.
  for (int i = 0; i < uyeler.size(); ++i) {
    const Row r = uyeler.row(i);
    const QString kod = r.text(QStringLiteral("stok_kodu"));
    sonuc.append({r.integer(QStringLiteral("inckeyno")), kod, ad.value(kod.toUpper())});
  }
  return sonuc;
}

bool TGrupBakimi::Stokta(const QString &stokKodu) const {
  // True when at least one row matches; the code is bound as given, so callers trim it first.
  return !Statement(db_, QStringLiteral("select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu"))
              .text(QStringLiteral("stok_kodu"), stokKodu)
              .open()
              .isEmpty();
}

void TGrupBakimi::UyeYaz(qint64 grupId, const QString &stokKodu) {
  Statement(db_, QStringLiteral("INSERT INTO %1 (%2, stok_kodu) VALUES (:grup, :stok_kodu)")
                     .arg(tur_.uyeTablosu, tur_.anahtar))
      .integer(QStringLiteral("grup"), grupId)
      .text(QStringLiteral("stok_kodu"), stokKodu)
      .execute();
}

std::optional<qint64> TGrupBakimi::GrupEkle(const QString &ad, const QStringList &ilkUyeler) {
  const QString temiz = ad.trimmed();
  if (temiz.isEmpty())
    return std::nullopt;
  // Every code is checked before any statement runs, so one bad code leaves the database
  // untouched. For ["A1", " ", "B2"] the blank entry stops the loop without a message; an unknown
  // code stops it with StoktaVarsa's message.
  for (const QString &kod : ilkUyeler)
    if (kod.trimmed().isEmpty() || !StoktaVarsa(kod.trimmed()))
      return std::nullopt;
  qint64 id = 0;
  // The group row, the read of its key and the member inserts run within one transactionIcinde
  // call.
  transactionIcinde(db_, [&] {
    Statement(db_, QStringLiteral("INSERT INTO %1 (aciklama) VALUES (:aciklama)").arg(tur_.grupTablosu))
        .text(QStringLiteral("aciklama"), temiz)
        .execute();
    // Read in the same transaction: the newest group of that name is the one just written.
    id = Statement(db_, QStringLiteral("SELECT MAX(%1) AS id FROM %2 WHERE aciklama = :aciklama")
                            .arg(tur_.anahtar, tur_.grupTablosu))
             .text(QStringLiteral("aciklama"), temiz)
             .open()
             .first()
             .integer(QStringLiteral("id"));
    for (const QString &kod : ilkUyeler)
      UyeYaz(id, kod.trimmed());
  });
  return id;
}

bool TGrupBakimi::GrupAdiDegistir(qint64 grupId, const QString &ad) {
  // The name is trimmed for the test and for the stored value alike, so "  Fren " is stored as
  // "Fren".
  if (ad.trimmed().isEmpty())
    return false;
  Statement(db_,
            QStringLiteral("UPDATE %1 SET aciklama = :aciklama WHERE %2 = :id").arg(tur_.grupTablosu, tur_.anahtar))
      .text(QStringLiteral("aciklama"), ad.trimmed())
      .integer(QStringLiteral("id"), grupId)
      .execute();
  return true;
}

bool TGrupBakimi::GrupSil(qint64 grupId) {
  // A declined confirmation returns false and runs no statement.
  if (!dialogs_.OnayAl(SilmeSorusu))
    return false;
  // The members are removed here as well, not left to the database: a database whose
  // tables do not cascade would otherwise keep parts in a group that no longer exists.
  transactionIcinde(db_, [&] {
    // The member rows go first, then the group row, both matched on the kind's key column.
    for (const QString &tablo : {tur_.uyeTablosu, tur_.grupTablosu})
      Statement(db_, QStringLiteral("DELETE FROM %1 WHERE %2 = :id").arg(tablo, tur_.anahtar))
          .integer(QStringLiteral("id"), grupId)
          .execute();
  });
  return true;
}

bool TGrupBakimi::UyeEkle(std::optional<qint64> grupId, const QString &stokKodu) {
  // Only the missing group is explained here; below, an empty code returns false with no message
  // and an unknown code is named by StoktaVarsa.
  if (!grupId) {
    dialogs_.MesajGoster(tur_.grupYokMesaji, Dikkat);
    return false;
  }
  const QString kod = stokKodu.trimmed();
  if (kod.isEmpty() || !StoktaVarsa(kod))
    return false;
  UyeYaz(*grupId, kod);
  return true;
}

bool TGrupBakimi::StoktaVarsa(const QString &stokKodu) const {
  if (Stokta(stokKodu))
    return true;
  // A mistyped code is named, so the user knows why the part did not join the group.
  dialogs_.MesajGoster(QStringLiteral("\"%1\" stok kodu bulunamadı, gruba eklenmedi.").arg(stokKodu), Dikkat);
  return false;
}

bool TGrupBakimi::UyeSil(qint64 inckeyno) {
  if (!dialogs_.OnayAl(SilmeSorusu))
    return false;
  // Removes one member row by its own key; the group and its other members stay.
  Statement(db_, QStringLiteral("DELETE FROM %1 WHERE inckeyno = :inckeyno").arg(tur_.uyeTablosu))
      .integer(QStringLiteral("inckeyno"), inckeyno)
      .execute();
  return true;
}

std::optional<qint64> TGrupBakimi::AdiylaBul(const QString &ad) const {
  // An empty name returns nothing, since every name starts with the empty string and the first
  // group would otherwise match.
  if (ad.isEmpty())
    return std::nullopt;
  const ResultSet gruplar = Gruplar();
  // Groups come in aciklama order, so for "fr" with "Fren" and "Fren Balata" the first in that
  // order is returned.
  for (int i = 0; i < gruplar.size(); ++i)
    if (gruplar.row(i).text(QStringLiteral("aciklama")).startsWith(ad, Qt::CaseInsensitive))
      return gruplar.row(i).integer(tur_.anahtar);
  return std::nullopt;
}
