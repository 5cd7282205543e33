/*
 * Fixture for the ERP tests. The constructor seeds the NETSIS user; siparis writes a two-line
 * order through the owner connection; istasyon opens a second workstation connection. aktarim
 * builds a posting with fixed settings: company DEMO, user MERKEZ, automatic series W. durum and
 * belgeNumaralari read the order's state and the saved document numbers back through v.db().
 */
#include "erp/ErpOrtami.h"

#include "db/Statement.h"
#include "erp/ErpKullanicisi.h"
#include "orders/SiparisFikstur.h"

namespace {
AktarimAyarlari ayarlar() {
  AktarimAyarlari a;
  a.aktarimSirketi = QStringLiteral("DEMO");
  a.erpKullanici = QStringLiteral("NETSIS");
  a.erpSifre = QStringLiteral("erp123");
  a.kullaniciKodu = QStringLiteral("MERKEZ");
  a.seriOtomatik = true;
  a.seriNo = QStringLiteral("W");
  return a;
}
} // namespace

ErpOrtami::ErpOrtami() {
  Statement(v.sahip(),
            QStringLiteral("INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES ('NETSIS', 'x', :ozet)"))
      .text(QStringLiteral("ozet"), ErpKullanicisi::sifreOzeti(QStringLiteral("x"), QStringLiteral("erp123")))
      .execute();
}

qint64 ErpOrtami::siparis() {
  SiparisFikstur::Siparis s;
  // The first line takes the defaults; the second has quantity 2 at gross 50.
  s.satirlar = {SiparisFikstur::Satir{}, SiparisFikstur::Satir{.miktar = 2, .brut = 50}};
  return SiparisFikstur::yaz(v.sahip(), s);
}

std::unique_ptr<Connection> ErpOrtami::istasyon(int waitSeconds) {
  // The function-static counter gives every extra connection a distinct name for the whole
  // process, even across fixtures.
  static int sayac = 0;
  auto db = std::make_unique<Connection>(QStringLiteral("istasyon%1").arg(++sayac));
  ConnectionSettings ayar = v.settings();
  ayar.timeoutSeconds = waitSeconds;
  db->configure(ayar);
  db->open();
  v.oturumaBagla(*db);
  return db;
}

SiparisAktarimi ErpOrtami::aktarim(Connection &db, Dialogs &dialogs) {
  // The factory captures db and the fixture by reference, so both must outlive every call to it.
  return SiparisAktarimi(db, dialogs, ayarlar(), [&db, this] { return std::make_unique<SirketErp>(db, pdf.path()); });
}

QString ErpOrtami::durum(qint64 siparisNo) {
  const Row r =
      Statement(v.db(), QStringLiteral("SELECT onaylanmis, ISNULL(entegre_no, '') AS no FROM tb_siparis WHERE "
                                       "siparis_no = :no"))
          .integer(QStringLiteral("no"), siparisNo)
          .open()
          .first();
  // Yields approval flag and document number, such as "E|W00000000000001"; an order with no number
  // gives "H|".
  return r.text(QStringLiteral("onaylanmis")) + u'|' + r.text(QStringLiteral("no"));
}

QStringList ErpOrtami::belgeNumaralari() {
  const ResultSet r = Statement(v.db(), QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS ORDER BY FATIRS_NO")).open();
  QStringList numaralar;
  for (int i = 0; i < r.size(); ++i)
    numaralar << r.row(i).text(QStringLiteral("FATIRS_NO"));
  return numaralar;
}
