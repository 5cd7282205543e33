/*
 * Writes the current customer's basket lines to tb_sepet through named-parameter statements: an
 * insert, a full rewrite of one line by its inckeyno, and an addition to a line's quantity. Each
 * statement binds plasiyermi, plasiyer_kodu and terminal_no from the session, so the written row
 * records the workstation that wrote it. cari_kodu is bound only by the insert and the quantity
 * addition; the rewrite leaves the customer and part columns as they are.
 */
#include "basket/SepetSatiri.h"

#include "db/Statement.h"
#include "session/TProgramUser.h"

// A salesman session gives its PlasiyerKodu; any other session gives its CariKodu.
QString YaziciKodu(const TProgramUser &kullanici) {
  return kullanici.plasiyer() ? kullanici.PlasiyerKodu : kullanici.CariKodu;
}

// The customer code comes from the session, not from the line. inckeyno is not among the inserted
// columns, so the table supplies it. kayit_id is written as the caller passes it.
void SepetSatiriEkle(Connection &db, const TProgramUser &kullanici, const SepetSatiri &satir) {
  Statement(db, QStringList{QStringLiteral("insert into tb_sepet"),
                            QStringLiteral("(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,"
                                           "kayit_id,sp_not,ACILSEVK)"),
                            QStringLiteral("values"),
                            QStringLiteral("(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,"
                                           ":cep_isk,:kayit_id,:sp_not,:ACILSEVK)")})
      .text(QStringLiteral("cari_kodu"), kullanici.CariKodu)
      .text(QStringLiteral("stok_kodu"), satir.stokKodu)
      .real(QStringLiteral("miktar"), satir.miktar)
      .text(QStringLiteral("plasiyermi"), kullanici.Plasiyermi)
      .text(QStringLiteral("plasiyer_kodu"), kullanici.PlasiyerKodu)
      .integer(QStringLiteral("terminal_no"), kullanici.TerninalNo)
      .real(QStringLiteral("cep_isk"), satir.cepIsk)
      .text(QStringLiteral("kayit_id"), satir.kayitId)
      .text(QStringLiteral("sp_not"), satir.satirNot)
      .boolean(QStringLiteral("ACILSEVK"), satir.acilSevk)
      .execute();
}

// The where clause holds inckeyno alone, with no customer check, so the key must come from this
// customer's line, as SepetKotrol reads it. The result of execute is passed on to the caller.
int SepetSatiriGuncelle(Connection &db, const TProgramUser &kullanici, qint64 inckeyno, const SepetSatiri &satir) {
  return Statement(db,
                   QStringList{QStringLiteral("update tb_sepet set"), QStringLiteral("     miktar=:miktar,"),
                               QStringLiteral("     cep_isk=:cep_isk,"), QStringLiteral("     plasiyermi=:plasiyermi,"),
                               QStringLiteral("     plasiyer_kodu=:plasiyer_kodu,"),
                               QStringLiteral("     terminal_no=:terminal_no,"),
                               QStringLiteral("     kayit_id=:kayit_id,"), QStringLiteral("     sp_not =:sp_not,"),
                               QStringLiteral("    ACILSEVK =:ACILSEVK"), QStringLiteral("where "),
                               QStringLiteral("    inckeyno =:inckeyno")})
      .real(QStringLiteral("miktar"), satir.miktar)
      .real(QStringLiteral("cep_isk"), satir.cepIsk)
      .text(QStringLiteral("plasiyermi"), kullanici.Plasiyermi)
      .text(QStringLiteral("plasiyer_kodu"), kullanici.PlasiyerKodu)
      .integer(QStringLiteral("terminal_no"), kullanici.TerninalNo)
      .text(QStringLiteral("kayit_id"), satir.kayitId)
      .text(QStringLiteral("sp_not"), satir.satirNot)
      .boolean(QStringLiteral("ACILSEVK"), satir.acilSevk)
      .integer(QStringLiteral("inckeyno"), inckeyno)
      .execute();
}

int SepetSatirinaEkle(Connection &db, const TProgramUser &kullanici, const QString &stokKodu, double miktar) {
  return Statement(db, QStringList{QStringLiteral("update tb_sepet set"), QStringLiteral("     miktar=miktar+:miktar,"),
                                   QStringLiteral("     plasiyermi=:plasiyermi,"),
                                   QStringLiteral("     plasiyer_kodu=:plasiyer_kodu,"),
                                   QStringLiteral("     terminal_no=:terminal_no,"),
                                   QStringLiteral("     kayit_id=:kayit_id"), QStringLiteral("where "),
                                   QStringLiteral("    cari_kodu=:cari_kodu and inckeyno=(select min(x.inckeyno) "
                                                  "from tb_sepet x where x.cari_kodu=:cari_kodu2 and "
                                                  "x.stok_kodu=:stok_kodu)")})
      .real(QStringLiteral("miktar"), miktar)
      .text(QStringLiteral("plasiyermi"), kullanici.Plasiyermi)
      .text(QStringLiteral("plasiyer_kodu"), kullanici.PlasiyerKodu)
      .integer(QStringLiteral("terminal_no"), kullanici.TerninalNo)
      .text(QStringLiteral("kayit_id"), YaziciKodu(kullanici))
      .text(QStringLiteral("cari_kodu"), kullanici.CariKodu)
      .text(QStringLiteral("cari_kodu2"), kullanici.CariKodu)
      .text(QStringLiteral("stok_kodu"), stokKodu)
      .execute();
}
