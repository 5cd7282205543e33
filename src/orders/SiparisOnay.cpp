/*
 * Reads the office's waiting-order list through the ap_BekleyenSiparis procedure, turns its rows
 * into BekleyenSiparis records with oku, and decides the new-order alert for each reading.
 * ListeyiOku chains the two steps and leaves the alert at its default when the reading failed. The
 * per-order checks look only at the lock and approval letters of a record.
 */
#include "orders/SiparisOnay.h"

#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Statement.h"

namespace SiparisOnay {

BekleyenSiparis oku(const Row &s) {
  return {.siparisNo = s.integer(QStringLiteral("siparis_no")),
          .cariKodu = s.text(QStringLiteral("cari_kodu")),
          .cariIsim = s.text(QStringLiteral("cari_isim")),
          .kilitli = s.text(QStringLiteral("kilitli")),
          .kilitSebep = s.text(QStringLiteral("KILIT_SEBEP")),
          .kilitSifre = s.text(QStringLiteral("kilit_sifre")),
          .kilitAciklama = s.text(QStringLiteral("KILIT_ACIKLAMA")),
          .onaylanmis = s.text(QStringLiteral("ONAYLANMIS")),
          .hataAciklamasi = s.text(QStringLiteral("HATAACK"))};
}

std::optional<ResultSet> bekleyenSiparisler(Connection &db, bool kilitlilerGelmesin) {
  try {
    Statement sorgu(db, QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"));
    // With the switch on, KILIT gets "H"; otherwise it is bound as a typed null string.
    if (kilitlilerGelmesin)
      sorgu.text(QStringLiteral("KILIT"), QStringLiteral("H"));
    else
      sorgu.null(QStringLiteral("KILIT"), QMetaType::QString);
    return sorgu.open();
  } catch (const BaglantiKoptuHatasi &) {
    // A lost connection is the handler's: it reconnects and reads the list again.
    throw;
  } catch (const std::exception &) {
    // A missed reading only delays the alert by a minute; it must not bother
    // the user.
    return std::nullopt;
  }
}

Bildirim bildirim(const ResultSet &liste, const Durum &durum) {
  Bildirim b;
  // All three must hold for the alert to stay quiet: the user is in the active program, on the
  // page and on the tab.
  if (durum.satisDestekSayfasinda && durum.siparisOnaySekmesinde && durum.programAktif)
    return b;
  if (liste.isEmpty())
    return b;
  // The text names the customer of the last row, and the count is the whole list; a three-row list
  // gives the third row's customer and 3.
  const BekleyenSiparis son = oku(liste.row(liste.size() - 1));
  b.sesCal = durum.ses;
  b.mesajGoster = durum.mesaj;
  b.metin = son.cariKodu + QLatin1Char(' ') + son.cariIsim;
  b.adet = liste.size();
  return b;
}

Okuma ListeyiOku(Connection &db, const Durum &durum) {
  Okuma okuma;
  okuma.liste = bekleyenSiparisler(db, durum.kilitlilerGelmesin);
  // A failed reading leaves bildirim default-built, so neither the sound nor the message is set.
  if (okuma.liste)
    okuma.bildirim = bildirim(*okuma.liste, durum);
  return okuma;
}

bool siparisAcilabilir(const BekleyenSiparis &siparis, Dialogs &dialogs) {
  if (siparis.kilitli == QLatin1String("H"))
    return true;
  dialogs.MesajGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), Dikkat);
  return false;
}

QString kilitIpucu(const BekleyenSiparis &siparis) {
  if (siparis.kilitli == QLatin1String("H"))
    return {};
  return siparis.kilitSebep;
}

bool hataGosterilebilir(const BekleyenSiparis &siparis) { return siparis.onaylanmis == QLatin1String("X"); }

void tekrarDene(Connection &db, qint64 siparisNo) {
  // The state test in the WHERE makes the statement change no row once the order is no longer
  // failed.
  Statement(db, QStringLiteral("UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE "
                               "SIPARIS_NO=:SIPARIS_NO AND ONAYLANMIS = 'X'"))
      .integer(QStringLiteral("SIPARIS_NO"), siparisNo)
      .execute();
}

} // namespace SiparisOnay
