/*
 * Implements the ERP kernel on the program's own connection. sirketAc checks the user and returns
 * a Sirket that holds only the branch code. yeniBelge, sorgu and yazici each accept only a Sirket
 * made by this kernel while it is open, and they pass its branch on to SirketBelgesi or to the PDF
 * printer. After kapat, every one of these entry points throws.
 */
#include "erp/SirketErp.h"

#include "db/Statement.h"
#include "erp/BelgeYazdirma.h"
#include "erp/ErpKayitAdlari.h"
#include "erp/ErpKullanicisi.h"
#include "erp/SirketBelgesi.h"

class SirketErp::Sirket : public ErpCompany {
public:
  explicit Sirket(int subeKodu) : subeKodu(subeKodu) {}
  int subeKodu;
};

namespace {

// Int and LongLong both bind as integers. Any other variant type, such as bool or an invalid
// variant, throws before the statement runs.
void bagla(Statement &st, const QString &ad, const QVariant &deger) {
  switch (deger.typeId()) {
  case QMetaType::Int:
  case QMetaType::LongLong:
    st.integer(ad, deger.toLongLong());
    break;
  case QMetaType::Double:
    st.real(ad, deger.toDouble());
    break;
  case QMetaType::QDate:
    st.date(ad, deger.toDate());
    break;
  case QMetaType::QDateTime:
    st.dateTime(ad, deger.toDateTime());
    break;
  case QMetaType::QString:
    st.text(ad, deger.toString());
    break;
  default:
    throw ErpHatasi(QStringLiteral("Bağlanamayan değer türü: %1").arg(QString::fromLatin1(deger.typeName())));
  }
}

class SirketSorgusu : public ErpQuery {
public:
  explicit SirketSorgusu(Connection &db) : db_(db) {}
  // Table names in the query are translated by ErpKayitAdlari::tablolara before it runs. The
  // result is kept, and alanDegeri reads only its first row, giving an empty string when there are
  // no rows.
  void ac(const QString &sorgu) override { sonuc_ = Statement(db_, ErpKayitAdlari::tablolara(sorgu)).open(); }
  QString alanDegeri(const QString &alan) const override {
    return sonuc_.isEmpty() ? QString() : sonuc_.first().text(alan);
  }
  void calistir(const QString &sorgu) override { Statement(db_, ErpKayitAdlari::tablolara(sorgu)).execute(); }
  int calistir(const QString &sorgu, const ErpDegerleri &degerler) override {
    Statement st(db_, ErpKayitAdlari::tablolara(sorgu));
    for (const auto &[ad, deger] : degerler)
      bagla(st, ad, deger);
    return st.execute();
  }

private:
  Connection &db_;
  ResultSet sonuc_;
};

class SirketYazicisi : public ErpPrinter {
public:
  SirketYazicisi(Connection &db, int subeKodu, QString klasor)
      : db_(db), subeKodu_(subeKodu), klasor_(std::move(klasor)) {}
  void yazdir(int belgeTuru, const QString &belgeNo, const QString &cariKodu) override {
    BelgeYazdirma::pdfYaz(db_, subeKodu_, belgeTuru, belgeNo, cariKodu, klasor_);
  }

private:
  Connection &db_;
  int subeKodu_;
  QString klasor_;
};

} // namespace

SirketErp::SirketErp(Connection &db, QString pdfKlasoru) : db_(db), pdfKlasoru_(std::move(pdfKlasoru)) {}

// The version, company, base set and empty arguments are ignored; only the credentials are checked
// through ErpKullanicisi and the branch code is kept.
std::unique_ptr<ErpCompany> SirketErp::sirketAc(int, const QString &, const QString &, const QString &,
                                                const QString &kullanici, const QString &sifre, int subeKodu) {
  if (kapali_)
    throw ErpHatasi(QStringLiteral("Çekirdek kapatılmış."));
  ErpKullanicisi::dogrula(db_, kullanici, sifre);
  return std::make_unique<Sirket>(subeKodu);
}

SirketErp::Sirket &SirketErp::acikSirket(ErpCompany &sirket) {
  // The dynamic_cast rejects any ErpCompany that this kernel did not create.
  auto *s = dynamic_cast<Sirket *>(&sirket);
  if (kapali_ || !s)
    throw ErpHatasi(QStringLiteral("Şirket açık değil."));
  return *s;
}

std::unique_ptr<ErpDocument> SirketErp::yeniBelge(ErpCompany &sirket, int belgeTuru) {
  return std::make_unique<SirketBelgesi>(db_, acikSirket(sirket).subeKodu, belgeTuru);
}

std::unique_ptr<ErpQuery> SirketErp::sorgu(ErpCompany &sirket) {
  // The returned company is not needed; the call is made only for its open-state check.
  acikSirket(sirket);
  return std::make_unique<SirketSorgusu>(db_);
}

std::unique_ptr<ErpPrinter> SirketErp::yazici(ErpCompany &sirket) {
  return std::make_unique<SirketYazicisi>(db_, acikSirket(sirket).subeKodu, pdfKlasoru_);
}
