/*
 * Runs the basket page's commands against the database for the session's user. SepetAc calls
 * ap_Sepet, reads the four totals from its output values and adds the urgent-shipment difference
 * over the ticked lines. The other commands tick lines, delete them and log them in tb_sepet and
 * TB_SEPETLOG. Scoped commands always filter by customer code; in the user's own scope they also
 * filter by plasiyermi, plasiyer code and terminal number. Each deletion writes its log rows
 * inside the same transaction as the delete.
 */
#include "basket/SepetIslemleri.h"

#include "basket/SepetSatiri.h"
#include "core/Dialogs.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "rules/AcilFark.h"
#include "session/TProgramUser.h"

namespace {
// An output value of the basket procedure, whatever letter case or "@" the engine gives
// its name; a missing value counts as 0.
Kurus cikti(const QVariantMap &ciktilar, const QString &ad) {
  // The outputs are scanned one by one rather than looked up by key, because the name's case and
  // "@" prefix vary. The first name that matches wins.
  for (auto it = ciktilar.cbegin(); it != ciktilar.cend(); ++it) {
    QString anahtar = it.key();
    if (anahtar.startsWith(u'@'))
      anahtar.remove(0, 1);
    if (anahtar.compare(ad, Qt::CaseInsensitive) == 0)
      return Kurus::dbden(it.value().toDouble());
  }
  return {};
}
} // namespace

SepetGorunumu TSepetIslemleri::SepetAc(bool tumu) const {
  SepetGorunumu sepet;
  sepet.satirlar = Statement(db_, QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"))
                       .text(QStringLiteral("CARIKOD"), kullanici_.CariKodu)
                       .text(QStringLiteral("PLASIYERMI"), kullanici_.Plasiyermi)
                       .text(QStringLiteral("PLASIYERKODU"), kullanici_.PlasiyerKodu)
                       .integer(QStringLiteral("TERMINALNO"), kullanici_.TerninalNo)
                       .boolean(QStringLiteral("TUMU"), tumu)
                       .open();
  // Returning here means an empty basket never depends on what the procedure put into its outputs.
  if (sepet.satirlar.isEmpty())
    return sepet;
  const QVariantMap &c = sepet.satirlar.outputs;
  // The order follows SepetToplamlari's members: gross, line discount, total discount, VAT.
  // acilFark is set separately below.
  sepet.toplamlar = {cikti(c, QStringLiteral("BRUTTUTAR")), cikti(c, QStringLiteral("SATIRISK")),
                     cikti(c, QStringLiteral("TOPLAMISK")), cikti(c, QStringLiteral("KDV"))};
  // Over the ticked lines, as the totals are.
  QVector<AcilFarkSatiri> acil;
  // The lines are read again from the same result set. Unticked lines add nothing to the
  // difference.
  for (const SepetKalemi &kalem : SepetKalemleriOku(sepet.satirlar))
    if (kalem.onayli)
      acil.append({kalem.acilSevk, kalem.tutar});
  sepet.toplamlar.acilFark = AcilFarki(acil);
  return sepet;
}

void TSepetIslemleri::TumunuSec(bool onay, bool tumu) {
  QStringList satirlar{QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu")};
  // Without tumu, the scope conditions are added to the where clause, so only the session's own
  // lines change. With tumu, every line of the customer changes, whoever wrote it.
  if (!tumu)
    satirlar.append(
        QStringLiteral("and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no"));
  Statement komut(db_, satirlar);
  komut.integer(QStringLiteral("onay"), onay ? 1 : 0).text(QStringLiteral("cari_kodu"), kullanici_.CariKodu);
  // The three scope parameters are bound only when their clause was added above.
  if (!tumu)
    komut.text(QStringLiteral("plasiyermi"), kullanici_.Plasiyermi)
        .text(QStringLiteral("plasiyer_kodu"), kullanici_.PlasiyerKodu)
        .integer(QStringLiteral("terminal_no"), kullanici_.TerninalNo);
  komut.execute();
}

void TSepetIslemleri::SatirOnayla(qint64 inckeyno, bool onay) {
  // Touches one row by its key, whatever the scope.
  Statement(db_, QStringLiteral("update tb_sepet set sp_onay=:sp_onay where inckeyno=:inckeyno"))
      .integer(QStringLiteral("sp_onay"), onay ? 1 : 0)
      .integer(QStringLiteral("inckeyno"), inckeyno)
      .execute();
}

void TSepetIslemleri::SepetLogYaz(const SepetKalemi &kalem) {
  // Each log row keeps the quantity, the net unit price and the stock on hand as the basket read
  // them, along with the session user's YaziciKodu, customer and terminal.
  Statement(db_, QStringList{QStringLiteral("INSERT INTO TB_SEPETLOG (STOK_KODU,MIKTAR,SEPET_KULLID,NET_FIAT,BAKIYE,"
                                            "CARIKOD,TERMINAL_NO) VALUES (:STOK_KODU"),
                             QStringLiteral(",:MIKTAR,:SEPET_KULLID,:NET_FIAT,:BAKIYE,:CARIKOD,:TERMINAL_NO)")})
      .text(QStringLiteral("STOK_KODU"), kalem.stokKodu)
      .real(QStringLiteral("MIKTAR"), kalem.tutar.miktar)
      .text(QStringLiteral("SEPET_KULLID"), YaziciKodu(kullanici_))
      .real(QStringLiteral("NET_FIAT"), kalem.netMaliyet)
      .real(QStringLiteral("BAKIYE"), kalem.stokBakiye)
      .text(QStringLiteral("CARIKOD"), kullanici_.CariKodu)
      .integer(QStringLiteral("TERMINAL_NO"), kullanici_.TerninalNo)
      .execute();
}

bool TSepetIslemleri::SatirSil(const SepetKalemi &kalem) {
  // Declining returns before anything is written.
  if (!dialogs_.OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
    return false;
  // The log row and the deletion stand or fall together.
  transactionIcinde(db_, [&] {
    SepetLogYaz(kalem);
    Statement(db_, QStringLiteral("DELETE FROM tb_sepet where INCKEYNO=:KEY"))
        .integer(QStringLiteral("KEY"), kalem.inckeyno)
        .execute();
  });
  return true;
}

bool TSepetIslemleri::SepetSil(const QVector<SepetKalemi> &kalemler, bool tumu) {
  if (!dialogs_.OnayAl(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
    return false;
  transactionIcinde(db_, [&] {
    // Only the lines passed in are logged. The procedure then deletes by the same scope parameters
    // that ap_Sepet reads with.
    for (const SepetKalemi &kalem : kalemler)
      SepetLogYaz(kalem);
    Statement(db_, QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"))
        .text(QStringLiteral("CARIKOD"), kullanici_.CariKodu)
        .text(QStringLiteral("PLASIYERMI"), kullanici_.Plasiyermi)
        .text(QStringLiteral("PLASIYERKODU"), kullanici_.PlasiyerKodu)
        .integer(QStringLiteral("TERMINALNO"), kullanici_.TerninalNo)
        .boolean(QStringLiteral("TUMU"), tumu)
        .execute();
  });
  return true;
}

RehberKisiti TSepetIslemleri::PlasiyerSepetKisiti() const {
  // An extra where clause with its bound value, comparing plasiyer_kodu with the session's
  // KullaniciKodu.
  return {{QStringLiteral("and plasiyer_kodu=:KISIT_PLASIYER")},
          {{QStringLiteral("KISIT_PLASIYER"), kullanici_.KullaniciKodu}}};
}
