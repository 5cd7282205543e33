#include "AnalizListeleri.h"

#include "Dialogs.h"
#include "Statement.h"
#include "TProgramUser.h"

namespace {
constexpr int EnFazlaGun = 10;

Statement &plasiyer(Statement &s, const QString &kod) {
  return kod.isEmpty() ? s.null(QStringLiteral("PLASIYERKODU"), QMetaType::QString)
                       : s.text(QStringLiteral("PLASIYERKODU"), kod);
}
} // namespace

QString AnalizListeleri::PlasiyerKisiti(const TProgramUser &kullanici) { return kullanici.CariPlasiyerKodu; }

bool AnalizListeleri::BugunGirenAraligiUygun(const QDate &ilk, const QDate &son, Dialogs &dialogs) {
  if (ilk.daysTo(son) > EnFazlaGun) {
    dialogs.MesajGoster(QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz..."), Dikkat);
    return false;
  }
  return true;
}

ResultSet AnalizListeleri::BugunGiren(Connection &db, const QString &cariKodu, const QDate &ilk, const QDate &son) {
  return Statement(db, QStringLiteral("EXEC ap_BUGUNGIREN :CARIKOD,:ILK,:SON"))
      .text(QStringLiteral("CARIKOD"), cariKodu)
      .dateTime(QStringLiteral("ILK"), ilk.startOfDay())
      .dateTime(QStringLiteral("SON"), son.startOfDay())
      .open();
}

ResultSet AnalizListeleri::CokSatan(Connection &db, const QString &cariKodu) {
  return Statement(db, QStringLiteral("EXEC ap_CokSatan :CARIKOD")).text(QStringLiteral("CARIKOD"), cariKodu).open();
}

ResultSet AnalizListeleri::HareketsizStok(Connection &db, const QString &cariKodu, int gun) {
  return Statement(db, QStringLiteral("EXEC ap_HareketsizStok :CARIKOD,:DAY"))
      .text(QStringLiteral("CARIKOD"), cariKodu)
      .integer(QStringLiteral("DAY"), gun)
      .open();
}

ResultSet AnalizListeleri::FiyatiDegisen(Connection &db, const QString &cariKodu, int gun) {
  return Statement(db, QStringLiteral("EXEC ap_FiyatiDegisen :CARIKOD,:DAY"))
      .text(QStringLiteral("CARIKOD"), cariKodu)
      .integer(QStringLiteral("DAY"), gun)
      .open();
}

ResultSet AnalizListeleri::KritikStok(Connection &db) {
  return Statement(db, QStringLiteral("EXEC ap_KritikStok")).open();
}

ResultSet AnalizListeleri::CariMarkaAnaliz(Connection &db, const QString &cariKodu) {
  return Statement(db, QStringLiteral("EXEC ap_CariMarkaAnaliz :CARIKOD"))
      .text(QStringLiteral("CARIKOD"), cariKodu)
      .open();
}

ResultSet AnalizListeleri::CariMarkaAnalizDetay(Connection &db, const QString &cariKodu) {
  return Statement(db, QStringLiteral("EXEC ap_CariMarkaAnalizDetay :CARIKOD"))
      .text(QStringLiteral("CARIKOD"), cariKodu)
      .open();
}

ResultSet AnalizListeleri::PlsMarkaAnaliz(Connection &db, const QString &plasiyerKodu, int ilkAy, int sonAy) {
  Statement s(db, QStringLiteral("EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH"));
  plasiyer(s, plasiyerKodu).integer(QStringLiteral("STARTMONTH"), ilkAy).integer(QStringLiteral("ENDMONTH"), sonAy);
  return s.open();
}
