/*
 * Lists a part's stock movements year by year. Yillar reads which movement table belongs to which
 * year. CariHareketleri writes that table's name into a SELECT after TabloAdiGecerli accepts it,
 * while TumHareketler passes the same name to a stored procedure as a bound value.
 */
#include "maintenance/StokHareketleri.h"

#include "core/Hatalar.h"
#include "db/Statement.h"

#include <QRegularExpression>

QVector<StokYili> TStokHareketleri::Yillar() const {
  const ResultSet sonuc =
      Statement(db_, QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC")).open();
  QVector<StokYili> yillar;
  for (int i = 0; i < sonuc.size(); ++i)
    yillar.append({sonuc.row(i).text(QStringLiteral("SIRKET")), int(sonuc.row(i).integer(QStringLiteral("YIL")))});
  return yillar;
}

bool TStokHareketleri::TabloAdiGecerli(const QString &sirket) {
  // One to three dot-separated parts, each a letter or underscore followed by letters, digits or
  // underscores: "TBLSTHAR" and "DB2025.dbo.TBLSTHAR" pass, while "dbo..X", "A.B.C.D" and "X;DROP"
  // fail. The pattern is static, so it is compiled once.
  static const QRegularExpression ad(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*){0,2}$)"));
  return ad.match(sirket).hasMatch();
}

ResultSet TStokHareketleri::CariHareketleri(const QString &sirket, const QString &cariKodu,
                                            const QString &stokKodu) const {
  // The table's name comes from TB_STOKTABLO and is written into the statement; anything
  // but a name there is refused rather than run.
  if (!TabloAdiGecerli(sirket))
    throw VeritabaniHatasi(QStringLiteral("Geçersiz hareket tablosu adı: %1").arg(sirket));
  // KDVLI adds VAT to the net price (STHAR_NF 100 at STHAR_KDV 18 gives 118), and the two CLC
  // columns split the quantity into incoming for 'G' and outgoing for 'C', with 0 in the other
  // column.
  const QString bas = QStringLiteral(
      "SELECT INCKEYNO,STOK_KODU,FISNO ,STHAR_GCMIK ,STHAR_GCKOD ,STHAR_TARIH,IRSALIYE_NO,IRSALIYE_TARIH,STHAR_NF ,"
      "STHAR_BF ,STHAR_ACIKLAMA ,STHAR_SATISK ,STHAR_MALFISK,STHAR_KDV,STRA_SATISK5,STHAR_FTIRSIP,STHAR_SATISK2,"
      "LISTE_FIAT ,STHAR_HTUR ,STHAR_ODEGUN,STRA_SATISK3,STRA_SATISK4,STHAR_BGTIP,STHAR_SIPNUM,STHAR_CARIKOD ,"
      "STHAR_SIP_TURU,STRA_SATISK6,PLASIYER_KODU,(STHAR_NF * (1+STHAR_KDV/100)) AS KDVLI,CASE WHEN STHAR_GCKOD = 'G' "
      "THEN STHAR_GCMIK ELSE 0 END CLC_GIRIS_MIK,CASE WHEN STHAR_GCKOD = 'C' THEN STHAR_GCMIK ELSE 0 END "
      "CLC_CIKIS_MIK FROM ");
  // Movements of type 'N', and those of any branch other than 0, are left out.
  const QString son = QStringLiteral(" WHERE (((STOK_KODU LIKE :STOKKOD) AND (STHAR_HTUR <> 'N')) AND (SUBE_KODU = 0))"
                                     " AND STHAR_CARIKOD LIKE :CARIKOD ORDER BY  STOK_KODU ASC , STHAR_TARIH ASC , "
                                     "INCKEYNO ASC");
  // Only the table name is concatenated; both codes are bound, so "%" in them works as a LIKE
  // wildcard, and "%" as cariKodu matches every customer.
  return Statement(db_, bas + sirket + son)
      .text(QStringLiteral("CARIKOD"), cariKodu)
      .text(QStringLiteral("STOKKOD"), stokKodu)
      .open();
}

ResultSet TStokHareketleri::TumHareketler(const QString &sirket, const QString &stokKodu) const {
  // The branch is fixed at 0, and the table name travels in the YIL parameter as text.
  return Statement(db_, QStringLiteral("EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL"))
      .text(QStringLiteral("STOKKODU"), stokKodu)
      .integer(QStringLiteral("SUBEKODU"), 0)
      .text(QStringLiteral("YIL"), sirket)
      .open();
}
