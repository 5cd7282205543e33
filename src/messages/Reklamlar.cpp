/*
 * Reads notices from tb_reklam, records their showings in tb_reklamdetay and drives them from the
 * two timers through ReklamGosterici. The three selectors combine the notice place ('A' or 'P'),
 * the Donem period test and ReklamKitlesi's audience condition, and read the first row through
 * oku. A timer's tick finds a notice, shows it through the injected Gosterici and then inserts or
 * renews the showing record, so the unseen query skips that notice afterwards and the repeat query
 * finds it again after messageTime minutes. acik_ keeps a second notice from opening while one is
 * shown.
 */
#include "messages/Reklamlar.h"

#include "core/Hatalar.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"

#include <QScopeGuard>
#include <QTimer>

namespace {

// The period test: BITIS_ZAMANI names the last day, so the notice runs one day past it.
// Written as DATEADD rather than "BITIS_ZAMANI + 1" so that every engine adds a day to a
// date instead of a number to a text.
const QString Donem = QStringLiteral("BASLAMA_ZAMANI  <= GETDATE() AND DATEADD(day, 1, BITIS_ZAMANI)>= GETDATE()");

// :KISIT is bound only for a non-plasiyer, the same case in which ReklamKitlesi puts :KISIT into
// the condition; an empty result gives nullopt, and only the first row is read.
std::optional<Reklam> oku(Statement sorgu, const TProgramUser &kullanici) {
  if (!kullanici.plasiyer())
    sorgu.text(QStringLiteral("KISIT"), kullanici.KosulKodu);
  const ResultSet sonuc = sorgu.open();
  if (sonuc.isEmpty())
    return std::nullopt;
  const Row r = sonuc.first();
  return Reklam{r.integer(QStringLiteral("inckeyno")), r.text(QStringLiteral("yeri")), r.text(QStringLiteral("tip")),
                r.text(QStringLiteral("aciklama")), r.value(QStringLiteral("resim")).toByteArray()};
}

} // namespace

// A non-plasiyer sees group 'G' and group 'K' notices matching its KISIT; a plasiyer of type 1, or
// any plasiyer at login, sees 'G' and 'P'; any other plasiyer's timers see only 'G'.
QString ReklamKitlesi(const TProgramUser &kullanici, bool zamanlayici) {
  if (!kullanici.plasiyer())
    return QStringLiteral("and (gosterilecek_grup = 'G' OR (gosterilecek_grup = 'K' AND KISIT = :KISIT))");
  if (kullanici.KullaniciTipi == 1 || !zamanlayici)
    return QStringLiteral("and (gosterilecek_grup ='G' OR gosterilecek_grup='P')");
  return QStringLiteral("and gosterilecek_grup ='G'");
}

QString ReklamIzleyicisi(const TProgramUser &kullanici) {
  return kullanici.plasiyer() ? kullanici.PlasiyerKodu : kullanici.CariKodu;
}

std::optional<Reklam> AcilisReklami(Connection &db, const TProgramUser &kullanici) {
  // tb_reklamdetay is not consulted here, so the same login notice can come at every login.
  return oku(Statement(db, {QStringLiteral("select TOP 1 * from tb_reklam WITH (NOLOCK) where yeri='A' AND ") + Donem,
                            ReklamKitlesi(kullanici, false)}),
             kullanici);
}

std::optional<Reklam> GorulmemisReklam(Connection &db, const TProgramUser &kullanici) {
  // Skips every notice already recorded for this terminal and viewer, so each periodic notice is
  // shown at most once through this query.
  return oku(Statement(db, {QStringLiteral("select  TOP 1  * from tb_reklam WITH (NOLOCK) where yeri='P' AND ") + Donem,
                            ReklamKitlesi(kullanici, true),
                            QStringLiteral("AND inckeyno not in (select reklam_id from tb_reklamdetay WITH (NOLOCK) "
                                           "where terminal_no=:terminal_no and musteri_id=:musteri_id)")})
                 .integer(QStringLiteral("terminal_no"), kullanici.TerninalNo)
                 .text(QStringLiteral("musteri_id"), ReklamIzleyicisi(kullanici)),
             kullanici);
}

// Joins the showing records and keeps those stamped at least messageTime minutes ago, oldest
// first; messageTime 10 puts DATEADD(n,-10, GETDATE()) into the text, since the number is written
// in rather than bound.
std::optional<Reklam> TekrarlanacakReklam(Connection &db, const TProgramUser &kullanici, int messageTime) {
  return oku(
      Statement(db,
                {QStringLiteral("select  TOP 1  * from tb_reklam,tb_reklamdetay WITH (NOLOCK) where yeri='P' AND ") +
                     Donem,
                 QStringLiteral("AND tb_reklamdetay.REKLAM_ID=tb_reklam.INCKEYNO and GOSTERIM_ZAMANI <= "
                                "DATEADD(n,") +
                     QString::number(-messageTime) + QStringLiteral(", GETDATE())"),
                 ReklamKitlesi(kullanici, true),
                 QStringLiteral("AND terminal_no=:terminal_no and musteri_id=:musteri_id order by GOSTERIM_ZAMANI")})
          .integer(QStringLiteral("terminal_no"), kullanici.TerninalNo)
          .text(QStringLiteral("musteri_id"), ReklamIzleyicisi(kullanici)),
      kullanici);
}

// Ekle inserts the row without a stamp; Guncelle sets the stamp of the existing row for the same
// notice, terminal and viewer to the current time.
void GosterimKaydet(Connection &db, const TProgramUser &kullanici, qint64 reklamId, GosterimKaydi kayit) {
  if (kayit == GosterimKaydi::Ekle) {
    Statement(db, {QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)"),
                   QStringLiteral("values(:reklam_id,:terminal_no,:musteri_id)")})
        .integer(QStringLiteral("reklam_id"), reklamId)
        .integer(QStringLiteral("terminal_no"), kullanici.TerninalNo)
        .text(QStringLiteral("musteri_id"), ReklamIzleyicisi(kullanici))
        .execute();
  } else {
    Statement(db, QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE REKLAM_ID=:REKLAM_ID "
                                 "AND TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID"))
        .integer(QStringLiteral("REKLAM_ID"), reklamId)
        .integer(QStringLiteral("TERMINAL_NO"), kullanici.TerninalNo)
        .text(QStringLiteral("MUSTERI_ID"), ReklamIzleyicisi(kullanici))
        .execute();
  }
}

ReklamGosterici::ReklamGosterici(Connection &db, const TProgramUser &kullanici, Gosterici gosterici)
    : db_(db), kullanici_(kullanici), gosterici_(std::move(gosterici)) {}

void ReklamGosterici::goster(const Reklam &reklam) {
  acik_ = true;
  // The guard clears acik_ even when the Gosterici throws, so a failed showing cannot block later
  // ticks.
  const auto kapandi = qScopeGuard([this] { acik_ = false; });
  gosterici_(reklam);
}

void ReklamGosterici::AcilisGoster() {
  // Shown at every login and never recorded.
  if (const std::optional<Reklam> reklam = AcilisReklami(db_, kullanici_))
    goster(*reklam);
}

// The guard restarts the timer on every way out: the early return while a notice is open, a normal
// end, or the rethrown connection error.
template <typename F> void ReklamGosterici::tik(QTimer &zamanlayici, F bul, GosterimKaydi kayit) {
  zamanlayici.stop();
  const auto yenidenBaslat = qScopeGuard([&zamanlayici] { zamanlayici.start(); });
  if (acik_)
    return;
  try {
    if (const std::optional<Reklam> reklam = bul()) {
      goster(*reklam);
      // The record is written after the user closed the window; both timer queries select only 'P'
      // notices.
      if (reklam->yeri == QLatin1String("P"))
        GosterimKaydet(db_, kullanici_, reklam->inckeyno, kayit);
    }
  } catch (const BaglantiKoptuHatasi &) {
    // The handler reconnects without a window; the notice waits for the next tick.
    throw;
  } catch (const std::exception &) {
    // A notice is never worth an error window: a broken row waits for the next tick.
  }
}

void ReklamGosterici::tmrReklamTimer(QTimer &zamanlayici) {
  // tmrReklam shows unseen notices and inserts their first showing.
  tik(zamanlayici, [this] { return GorulmemisReklam(db_, kullanici_); }, GosterimKaydi::Ekle);
}

void ReklamGosterici::tmrReklam2Timer(QTimer &zamanlayici, int messageTime) {
  // tmrReklam2 shows notices due again and renews their stamp.
  tik(
      zamanlayici, [this, messageTime] { return TekrarlanacakReklam(db_, kullanici_, messageTime); },
      GosterimKaydi::Guncelle);
}
