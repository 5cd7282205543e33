/*
 * Wraps the stored procedures behind the analysis lists: each function binds its named parameters
 * on a Statement and returns the opened ResultSet. Salesman codes are bound through one helper
 * that turns an empty code into a string-typed NULL. The three date-range salesman queries share a
 * second helper that differs only in the name of the start parameter. A separate pass rewrites a
 * coded column as words after a query, and the salesman pick list is read with a grouped SELECT
 * over the customer master.
 */
#include "analysis/AnalizListeleri.h"

#include "core/Dialogs.h"
#include "db/Statement.h"
#include "session/TProgramUser.h"

#include <QHash>
#include <QRegularExpression>

namespace {
// This is the largest day difference BugunGirenAraligiUygun accepts. From the 1st to the 11th is
// 10 days and passes; to the 12th is 11 and is refused.
constexpr int EnFazlaGun = 10;

// An empty code is bound as a string-typed NULL, so the procedure gets no salesman rather than an
// empty string. The same Statement is returned so callers keep chaining.
Statement &plasiyer(Statement &s, const QString &kod) {
  return kod.isEmpty() ? s.null(QStringLiteral("PLASIYERKODU"), QMetaType::QString)
                       : s.text(QStringLiteral("PLASIYERKODU"), kod);
}
} // namespace

// The restriction is the user's CariPlasiyerKodu as stored; it is not trimmed or changed here.
QString AnalizListeleri::PlasiyerKisiti(const TProgramUser &kullanici) { return kullanici.CariPlasiyerKodu; }

bool AnalizListeleri::BugunGirenAraligiUygun(const QDate &ilk, const QDate &son, Dialogs &dialogs) {
  // daysTo counts whole days from ilk to son, so only the gap between the two dates is compared.
  if (ilk.daysTo(son) > EnFazlaGun) {
    dialogs.MesajGoster(QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz..."), Dikkat);
    return false;
  }
  return true;
}

ResultSet AnalizListeleri::BugunGiren(Connection &db, const QString &cariKodu, const QDate &ilk, const QDate &son) {
  // Both dates are bound as midnight at the start of their day, so only the calendar date reaches
  // the procedure.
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
  // Months are bound as plain integers, 1 for January through 12, as the pages' month boxes give
  // them.
  plasiyer(s, plasiyerKodu).integer(QStringLiteral("STARTMONTH"), ilkAy).integer(QStringLiteral("ENDMONTH"), sonAy);
  return s.open();
}

namespace {
// sql must name :BITIS for the end date, since that name is fixed here. Only the start parameter's
// name, ilkAd, varies between procedures (BASLANGIC or BASLAMA).
ResultSet tarihAraligi(Connection &db, const QString &sql, const QString &ilkAd, const QString &plasiyerKodu,
                       const QDate &ilk, const QDate &son) {
  Statement s(db, sql);
  plasiyer(s, plasiyerKodu).dateTime(ilkAd, ilk.startOfDay()).dateTime(QStringLiteral("BITIS"), son.startOfDay());
  return s.open();
}
} // namespace

ResultSet AnalizListeleri::SiparisAnaliz(Connection &db, const QString &plasiyerKodu, const QDate &ilk,
                                         const QDate &son) {
  return tarihAraligi(db, QStringLiteral("EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS"),
                      QStringLiteral("BASLANGIC"), plasiyerKodu, ilk, son);
}

ResultSet AnalizListeleri::SiparisAnalizDetay(Connection &db, const QString &plasiyerKodu, const QDate &ilk,
                                              const QDate &son) {
  return tarihAraligi(db, QStringLiteral("EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS"),
                      QStringLiteral("BASLANGIC"), plasiyerKodu, ilk, son);
}

ResultSet AnalizListeleri::PlasiyerPrim(Connection &db, const QString &plasiyerKodu, const QDate &ilk,
                                        const QDate &son) {
  return tarihAraligi(db, QStringLiteral("EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS"),
                      QStringLiteral("BASLAMA"), plasiyerKodu, ilk, son);
}

ResultSet AnalizListeleri::SevkeHazir(Connection &db) {
  return Statement(db, QStringLiteral("EXEC ap_SevkeHazirStok")).open();
}

ResultSet AnalizListeleri::SevkEdilemeyen(Connection &db) {
  return Statement(db, QStringLiteral("EXEC ap_SevkEdilemeyenStok")).open();
}

namespace {
// A copy of a result with the codes of one column written out as words.
ResultSet kodlariYaz(const ResultSet &sonuc, const QString &alan, const QHash<QString, QString> &sozluk) {
  // The column is found by a case-insensitive full-name match, so "sevktipi" finds a "SEVKTIPI"
  // column. A missing column gives -1, and every row is then copied unchanged.
  const int kolon = int(sonuc.columns().indexOf(
      QRegularExpression(QLatin1Char('^') + alan + QLatin1Char('$'), QRegularExpression::CaseInsensitiveOption)));
  QVector<QVector<QVariant>> satirlar;
  for (int i = 0; i < sonuc.size(); ++i) {
    // Each row is rebuilt value by value in column order, so the copy has the same shape as the
    // source.
    const Row r = sonuc.row(i);
    QVector<QVariant> satir;
    for (const QString &k : sonuc.columns())
      satir.append(r.value(k));
    // Only values found in the dictionary are replaced; an unknown or empty code stays as it came.
    // For example, "N" becomes "NORMAL SEVK" but "X" stays "X".
    if (kolon >= 0)
      if (const auto bulunan = sozluk.constFind(satir[kolon].toString()); bulunan != sozluk.cend())
        satir[kolon] = *bulunan;
    satirlar.append(satir);
  }
  // A new ResultSet is returned, built from the same columns; the argument is left as it was.
  return ResultSet(sonuc.columns(), satirlar);
}
} // namespace

ResultSet AnalizListeleri::SevkTipleriniYaz(const ResultSet &siparisler) {
  return kodlariYaz(siparisler, QStringLiteral("sevktipi"),
                    {{QStringLiteral("N"), QStringLiteral("NORMAL SEVK")},
                     {QStringLiteral("A"), QStringLiteral("ACİL SEVK")}});
}

ResultSet AnalizListeleri::OdemeTurleriniYaz(const ResultSet &oranlar) {
  return kodlariYaz(oranlar, QStringLiteral("islem"),
                    {{QStringLiteral("IADEYUZDE"), QStringLiteral("İADE")},
                     {QStringLiteral("CEKODEMEYUZDE"), QStringLiteral("ÇEK TAHSİLATI")},
                     {QStringLiteral("SENETODEMEYUZDE"), QStringLiteral("SENET TAHSİLATI")},
                     {QStringLiteral("NAKITODEMEYUZDE"), QStringLiteral("NAKİT TAHSİLAT")},
                     {QStringLiteral("HAVALEODEMEYUZDE"), QStringLiteral("HAVALE TAHSİLATI")},
                     {QStringLiteral("KKARTIODEMEYUZDE"), QStringLiteral("K.KARTI TAHSİLATI")}});
}

ResultSet AnalizListeleri::PlsOdemeAnalizi(Connection &db, const QString &plasiyerKodu, int ilkAy, int sonAy) {
  Statement s(db, QStringLiteral("EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT"));
  // Unlike PlsMarkaAnaliz, this procedure names its month parameters BAS and BIT.
  plasiyer(s, plasiyerKodu).integer(QStringLiteral("BAS"), ilkAy).integer(QStringLiteral("BIT"), sonAy);
  return s.open();
}

ResultSet AnalizListeleri::OnlineMusteri(Connection &db, const QString &plasiyerKodu, const QString &firma) {
  Statement s(db, QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"));
  // firma is bound as text exactly as given; an empty salesman code still means every salesman,
  // through the plasiyer helper.
  plasiyer(s, plasiyerKodu).text(QStringLiteral("COMPANY"), firma);
  return s.open();
}

QVector<AnalizListeleri::PlasiyerSecenegi> AnalizListeleri::Plasiyerler(Connection &db) {
  // The names come from the salesman users carrying the code; codes no user carries keep
  // their place with the code alone.
  const ResultSet sonuc =
      Statement(db,
                QStringList{QStringLiteral("SELECT c.PLASIYER_KODU, MAX(p.plasiyer_adi) AS PLASIYER_ADI"),
                            QStringLiteral("  FROM TB_CARISABIT c"),
                            QStringLiteral("  LEFT JOIN tb_plasiyer p ON UPPER(p.PLSKODU) = UPPER(c.PLASIYER_KODU)"),
                            QStringLiteral(" WHERE ISNULL(c.PLASIYER_KODU,'') <> ''"),
                            QStringLiteral(" GROUP BY c.PLASIYER_KODU"), QStringLiteral(" ORDER BY c.PLASIYER_KODU")})
          .open();
  QVector<PlasiyerSecenegi> plasiyerler;
  // Names are trimmed, so a name made only of spaces counts as empty and PlasiyerMetni then shows
  // the code alone.
  for (int i = 0; i < sonuc.size(); ++i)
    plasiyerler.append({sonuc.row(i).text(QStringLiteral("PLASIYER_KODU")),
                        sonuc.row(i).text(QStringLiteral("PLASIYER_ADI")).trimmed()});
  return plasiyerler;
}

QString AnalizListeleri::PlasiyerMetni(const PlasiyerSecenegi &plasiyer) {
  // For example, kod "P01" with an empty ad gives "P01"; with a name it gives "P01 - " followed by
  // the name.
  return plasiyer.ad.isEmpty() ? plasiyer.kod : plasiyer.kod + QStringLiteral(" - ") + plasiyer.ad;
}
