#include "basket/SepetIslemleri.h"
#include "basket/SepetSatiri.h"
#include "basket/SiparisGonderme.h"
#include "config/TProperties.h"
#include "core/Bicim.h"
#include "db/Statement.h"
#include "demo/DemoUretici.h"
#include "erp/BelgeYazdirma.h"
#include "erp/ErpKullanicisi.h"
#include "erp/SiparisAktarimi.h"
#include "erp/SiparisSorgulari.h"
#include "erp/SirketErp.h"
#include "finance/FaturaDetay.h"
#include "orders/SiparisDetay.h"
#include "orders/SiparisIrsaliyelestirme.h"
#include "reports/RaporYazici.h"
#include "rules/AcilFark.h"
#include "rules/Para.h"
#include "session/TProgramUser.h"
#include "support/PdfMetni.h"
#include "support/ScriptedDialogs.h"
#include "support/TestKullanicisi.h"
#include "support/TestVeritabani.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// One amount everywhere: an order's lines and totals are the same, to the kuruş, in the
// basket it was sent from, the order the office approves, the ERP document it is posted
// as, the delivery notes made of that document, the invoice form of each note and every
// PDF printed on the way. Each step reads what the step before it wrote, so a change that
// prices any one document differently breaks this test.
//
// Run for every order of the demo data and for a table of made-up baskets (line discounts,
// pocket discounts, three general discounts, urgent lines, mixed VAT rates, odd kuruş,
// deliveries in parts), on both engines.

namespace {

// The made-up catalogue: price, VAT rate and the customer's discounts for the part's brand.
struct Parca {
  const char *kod;
  double fiyat;
  double kdv;
  std::array<double, 6> iskonto;
};
const Parca Parcalar[] = {
    {"BALATA", 139.57, 20, {10, 5, 0, 0, 0, 0}},
    {"FILTRE", 33.33, 20, {12.5, 0, 0, 0, 0, 2}},
    {"AMPUL", 0.05, 10, {0, 0, 0, 0, 0, 0}},
    {"KITAP", 87.65, 1, {33.33, 0, 0, 0, 0, 0}},
};

const Parca &parca(const QString &kod) {
  for (const Parca &p : Parcalar)
    if (kod == QLatin1String(p.kod))
      return p;
  qFatal("bilinmeyen parça");
}

struct SepetSatiriVakasi {
  const char *parca;
  double miktar;
  double cepIsk = 0;
  bool acil = false;
};

struct ZincirVakasi {
  const char *vaka;
  QList<SepetSatiriVakasi> satirlar;
  GenelIskontolar genel;
  // The stock at each delivery; one delivery of everything when empty.
  QList<double> teslimler;
};

const QList<ZincirVakasi> ZincirVakalari = {
    {"satır iskontoları", {{"BALATA", 5}, {"FILTRE", 7}}, {}, {}},
    {"üç genel iskonto", {{"BALATA", 3}, {"FILTRE", 11}, {"AMPUL", 9}}, {10, 5, 2.5}, {}},
    {"acil satırlar", {{"BALATA", 2, 0, true}, {"AMPUL", 9}, {"FILTRE", 1, 0, true}}, {5, 0, 0}, {}},
    {"karışık KDV oranları", {{"BALATA", 1}, {"AMPUL", 13}, {"KITAP", 3}}, {3, 0, 0}, {}},
    {"cep iskontosu", {{"FILTRE", 4, 7.5}, {"KITAP", 7, 2.25}}, {}, {}},
    // 10 BALATA in two deliveries of 4 and 6; FILTRE goes whole with the first.
    {"parça parça teslim", {{"BALATA", 10}, {"FILTRE", 3}}, {7.5, 0, 0}, {4, 1000}},
};

QString tl(Kurus k) { return Bicim::tutar(k.tl()); }
QString tl(double d) { return tl(Kurus::dbden(d)); }

// The totals of a document as "name=amount" lines, so that a difference names itself.
QStringList toplamMetni(Kurus brut, Kurus satirIskonto, const std::array<Kurus, 3> &genel, Kurus kdv, Kurus toplam) {
  return {QStringLiteral("brüt=") + tl(brut),          QStringLiteral("satır iskonto=") + tl(satirIskonto),
          QStringLiteral("genel 1=") + tl(genel[0]),   QStringLiteral("genel 2=") + tl(genel[1]),
          QStringLiteral("genel 3=") + tl(genel[2]),   QStringLiteral("kdv=") + tl(kdv),
          QStringLiteral("genel toplam=") + tl(toplam)};
}
QStringList toplamMetni(const BelgeToplami &t) {
  return toplamMetni(t.brut, t.satirIskonto, t.genelIskontolar, t.kdv, t.genelToplam());
}
// An ERP header (TBLSIPAMAS or TBLFATUIRS) the same way.
QStringList toplamMetni(const Row &b) {
  return toplamMetni(Kurus::dbden(b.real(QStringLiteral("BRUTTUTAR"))),
                     Kurus::dbden(b.real(QStringLiteral("SAT_ISKT"))),
                     {Kurus::dbden(b.real(QStringLiteral("GEN_ISK1T"))),
                      Kurus::dbden(b.real(QStringLiteral("GEN_ISK2T"))),
                      Kurus::dbden(b.real(QStringLiteral("GEN_ISK3T")))},
                     Kurus::dbden(b.real(QStringLiteral("KDV"))), Kurus::dbden(b.real(QStringLiteral("GENELTOPLAM"))));
}

// The amounts a printed text lacks, looked for in order (a line's amount after the one
// before it): an amount counts only whole, not inside a longer number.
QStringList eksikTutarlar(const QString &metin, const QList<Kurus> &sirali, const QList<Kurus> &herhangi = {}) {
  QStringList eksik;
  qsizetype konum = 0;
  const auto bul = [&](Kurus t, qsizetype baslangic) {
    const QRegularExpression ifade(QStringLiteral("(?<![\\d.,])") + QRegularExpression::escape(tl(t)) +
                                   QStringLiteral("(?![\\d])"));
    return ifade.match(metin, baslangic);
  };
  for (Kurus t : sirali) {
    const QRegularExpressionMatch m = bul(t, konum);
    if (m.hasMatch())
      konum = m.capturedEnd();
    else
      eksik << tl(t);
  }
  for (Kurus t : herhangi)
    if (!bul(t, 0).hasMatch())
      eksik << tl(t);
  return eksik;
}

// Fails the test naming the amounts a PDF lacks.
#define yazildi(eksik)                                                                                                 \
  do {                                                                                                                 \
    const QStringList e = (eksik);                                                                                     \
    QVERIFY2(e.isEmpty(), qPrintable(QStringLiteral("PDF'te yok: ") + e.join(QStringLiteral(", "))));                  \
  } while (false)

// An ERP order line or a delivery-note line as the money rule reads it.
TutarSatiri erpSatiri(const Row &s, double miktar) {
  return {miktar,
          s.real(QStringLiteral("STHAR_BF")),
          {s.real(QStringLiteral("STHAR_SATISK")) * 100000, s.real(QStringLiteral("STHAR_SATISK2")),
           s.real(QStringLiteral("STRA_SATISK3")), s.real(QStringLiteral("STRA_SATISK4")),
           s.real(QStringLiteral("STRA_SATISK5")), s.real(QStringLiteral("STRA_SATISK6"))},
          s.real(QStringLiteral("STHAR_KDV"))};
}

// The whole road of one order, step by step, each step checked against the one before.
// A step that fails a check returns at once; the test slot stops after it.
class Zincir {
public:
  // db: the office workstation's connection; sahip: the owner's, for what the test
  // arranges that no workstation may write (stock levels).
  Zincir(Connection &db, Connection &sahip, QString pdfKlasoru) : db_(db), sahip_(sahip), pdf_(std::move(pdfKlasoru)) {}

  // The basket of a made-up case, sent as an order by the salesman; the basket's amounts
  // against the rule. Sets siparisNo.
  void sepettenSiparis(const ZincirVakasi &v);
  // The order as stored, and again after the order window recomputed it under the general
  // discounts given: both the rule's totals of its lines. Sets satirlar.
  void siparis(const GenelIskontolar &genel);
  // Accounting approval and posting, with the ERP document printed: the document is the
  // order (its urgent lines dearer by the surcharge the order showed), line by line, and
  // so is its PDF. Sets belgeNo.
  void aktar(const GenelIskontolar &genel);
  // Delivery notes of the ERP document, one per stock level given (or one of everything):
  // each note, its PDF, its invoice form and the form's PDF against the rule over what it
  // delivers, and all notes together against the document.
  void teslimEt(const QList<double> &stoklar);

  qint64 siparisNo = 0;
  QVector<AcilFarkSatiri> satirlar;
  QString belgeNo;
  // What the basket showed of the lines ordered, line by line and in total; empty for an
  // order that comes from the demo data.
  QStringList sepetSatirlari;
  QStringList sepetToplami;

private:
  Row erpBasligi(const QString &belgeNo);
  void irsaliye(int sira, BelgeToplami &teslimEdilen);
  void faturaFormu(const QString &irsaliyeNo, const QString &cari, const BelgeToplami &beklenen,
                   const QList<Kurus> &satirBrutleri);

  Connection &db_;
  Connection &sahip_;
  QString pdf_;
  ScriptedDialogs dialogs_;
};

TProgramUser plasiyer() { return TestKullanicisi::Plasiyer(); }

void Zincir::sepettenSiparis(const ZincirVakasi &v) {
  const TProgramUser kullanici = plasiyer();
  QVector<AcilFarkSatiri> beklenen;
  for (const SepetSatiriVakasi &s : v.satirlar) {
    SepetSatiriEkle(db_, kullanici,
                    SepetSatiri{QString::fromUtf8(s.parca), s.miktar, s.cepIsk, kullanici.PlasiyerKodu, {}, s.acil});
    const Parca &p = parca(QString::fromUtf8(s.parca));
    TutarSatiri t{s.miktar, p.fiyat, p.iskonto, p.kdv};
    // The pocket discount goes into the fourth discount, as the order keeps it.
    if (s.cepIsk != 0)
      t.iskonto[3] = 100 - (100 - p.iskonto[3]) * (100 - s.cepIsk) / 100;
    beklenen.append({s.acil, t});
  }
  Statement(db_, QStringLiteral("UPDATE tb_sepet SET sp_onay = 1")).execute();

  const SepetGorunumu sepet = TSepetIslemleri(db_, kullanici, dialogs_).SepetAc(true);
  QVector<TutarSatiri> satirlar;
  QStringList bulunan, hesaplanan;
  for (int i = 0; i < sepet.satirlar.size(); ++i) {
    const Row r = sepet.satirlar.row(i);
    const SatirTutari t = satirTutari(beklenen.at(i).satir);
    satirlar.append(beklenen.at(i).satir);
    bulunan << tl(r.real(QStringLiteral("NETTOPLAM"))) + u'|' + tl(r.real(QStringLiteral("KDVLINETTOPLAM")));
    hesaplanan << tl(t.satirNet) + u'|' + tl(t.toplam());
  }
  QCOMPARE(bulunan, hesaplanan);
  sepetSatirlari = bulunan;
  const BelgeToplami t = belgeToplami(satirlar);
  const SepetToplamlari &g = sepet.toplamlar;
  sepetToplami = toplamMetni(g.brutTutar, g.toplamIsk, {}, g.kdv, g.genelToplam())
                 << QStringLiteral("ara toplam=") + tl(g.araToplam());
  QCOMPARE(toplamMetni(g.brutTutar, g.toplamIsk, {}, g.kdv, g.genelToplam()), toplamMetni(t));
  QCOMPARE(tl(g.araToplam() + g.kdv), tl(g.genelToplam()));
  QCOMPARE(tl(g.acilFark), tl(AcilFarki(beklenen)));

  TProperties ayarlar(YerlesikDegerler{}, pdf_);
  TSiparisGonderme gonderme(db_, kullanici, ayarlar, dialogs_);
  gonderme.SiparisBilgiAl = [] { return SiparisBilgisi{QStringLiteral("ARAS"), QStringLiteral("CARİ HESAP"), {}}; };
  QVERIFY(gonderme.HemenSiparis({true, g.genelToplam().tl(), true, QStringLiteral("tutarlar")}));
  siparisNo = Statement(db_, QStringLiteral("SELECT MAX(siparis_no) AS no FROM tb_siparis"))
                  .open()
                  .first()
                  .integer(QStringLiteral("no"));
}

void Zincir::siparis(const GenelIskontolar &genel) {
  SiparisDetay detay(db_, dialogs_, QStringLiteral("MERKEZ"), siparisNo);
  QVERIFY(detay.Ac());
  satirlar.clear();
  QVector<TutarSatiri> tutarlar;
  QStringList siparisSatirlari;
  for (const SiparisSatiri &r : detay.satirlar()) {
    satirlar.append({r.acilSevk, r.tutar});
    tutarlar.append(satirlar.last().satir);
    // The window's line amount is the line's after its own discounts.
    const SatirTutari t = satirTutari(satirlar.last().satir);
    QCOMPARE(tl(r.netToplam), tl(t.satirNet));
    siparisSatirlari << tl(t.satirNet) + u'|' + tl(t.toplam());
  }
  if (!sepetSatirlari.isEmpty())
    QCOMPARE(siparisSatirlari, sepetSatirlari);
  const auto baslik = [&] {
    const SiparisBasligi &b = detay.baslik();
    QStringList m = toplamMetni(Kurus::dbden(b.brutToplam), Kurus::dbden(b.satirIskonto),
                                {Kurus::dbden(b.genelIskontoTutarlari[0]), Kurus::dbden(b.genelIskontoTutarlari[1]),
                                 Kurus::dbden(b.genelIskontoTutarlari[2])},
                                Kurus::dbden(b.kdv), Kurus::dbden(b.genelToplam));
    m << QStringLiteral("ara toplam=") + tl(b.araToplam);
    return m;
  };
  const auto beklenen = [&](const GenelIskontolar &g) {
    const BelgeToplami t = belgeToplami(tutarlar, g);
    return toplamMetni(t) << QStringLiteral("ara toplam=") + tl(t.net);
  };
  // As placed (or written by the demo) under the general discounts it has: as placed, the
  // basket's totals...
  QCOMPARE(baslik(), beklenen(detay.baslik().genelIskontolar));
  if (!sepetToplami.isEmpty())
    QCOMPARE(baslik(), sepetToplami);
  // ...and as the order window recomputes it once the office gives its general discounts.
  Statement upd(db_, QStringLiteral("UPDATE tb_siparis SET genel_isk1o = :g1, genel_isk2o = :g2, genel_isk3o = :g3 "
                                    "WHERE siparis_no = :no"));
  for (int i = 0; i < 3; ++i)
    upd.real(QStringLiteral("g%1").arg(i + 1), genel[size_t(i)]);
  upd.integer(QStringLiteral("no"), siparisNo).execute();
  detay.Ac();
  detay.ToplamlariHesapla();
  QCOMPARE(baslik(), beklenen(genel));
  QCOMPARE(tl(detay.acilFark()), tl(AcilFarki(satirlar, genel)));
}

Row Zincir::erpBasligi(const QString &belgeNo) {
  return Statement(db_, QStringLiteral("SELECT * FROM TBLSIPAMAS WHERE FATIRS_NO = :no"))
      .text(QStringLiteral("no"), belgeNo)
      .open()
      .first();
}

void Zincir::aktar(const GenelIskontolar &genel) {
  SiparisDetay detay(db_, dialogs_, QStringLiteral("MERKEZ"), siparisNo);
  detay.Ac();
  if (detay.baslik().muhasebeOnayBekliyor) {
    dialogs_.answers = {true};
    QVERIFY(detay.MuhasebeOnayla(false, {}));
  }

  AktarimAyarlari a;
  a.aktarimSirketi = QStringLiteral("DEMO");
  a.erpKullanici = QStringLiteral("NETSIS");
  a.erpSifre = QStringLiteral("erp123");
  a.depoKodu = 1;
  a.kullaniciKodu = QStringLiteral("MERKEZ");
  a.seriOtomatik = true;
  a.seriNo = QStringLiteral("W");
  SiparisAktarimi aktarim(db_, dialogs_, a, [this] { return std::make_unique<SirketErp>(db_, pdf_); });
  QVERIFY(aktarim.NetsisAc(belgeNo));
  dialogs_.answers = {true};
  const AktarimGirdisi girdi{int(siparisNo), belgeNo, QDate::currentDate(), true, QString(), false};
  QVERIFY2(aktarim.Aktar(girdi) == SiparisAktarimi::Sonuc::Aktarildi, qPrintable(dialogs_.messages.last().first));
  belgeNo = aktarim.AktarilanBelgeNo();

  // The document's lines: the order's, an urgent line at its dearer price.
  QVector<TutarSatiri> belgeSatirlari;
  QList<Kurus> pdfSatirlari;
  const ResultSet erp = Statement(db_, QStringLiteral("SELECT * FROM TBLSIPATRA WHERE FISNO = :no ORDER BY "
                                                      "STRA_SIPKONT"))
                            .text(QStringLiteral("no"), belgeNo)
                            .open();
  QCOMPARE(erp.size(), satirlar.size());
  QStringList bulunan, hesaplanan;
  for (int i = 0; i < erp.size(); ++i) {
    TutarSatiri s = satirlar.at(i).satir;
    if (satirlar.at(i).acil)
      s.fiyat = acilFiyat(s.fiyat).toDouble();
    belgeSatirlari.append(s);
    const Row r = erp.row(i);
    const SatirTutari t = satirTutari(erpSatiri(r, r.real(QStringLiteral("STHAR_GCMIK"))), genel);
    bulunan << tl(t.brut) + u'|' + tl(t.satirNet) + u'|' + tl(t.net) + u'|' + tl(t.kdv);
    const SatirTutari b = satirTutari(s, genel);
    hesaplanan << tl(b.brut) + u'|' + tl(b.satirNet) + u'|' + tl(b.net) + u'|' + tl(b.kdv);
    pdfSatirlari << b.satirNet;
  }
  QCOMPARE(bulunan, hesaplanan);
  const BelgeToplami belge = belgeToplami(belgeSatirlari, genel);
  const Row erpBaslik = erpBasligi(belgeNo);
  QCOMPARE(toplamMetni(erpBaslik), toplamMetni(belge));
  // Against the approved order: equal but for the urgent surcharge the order window showed.
  detay.Ac();
  QCOMPARE(tl(Kurus::dbden(erpBaslik.real(QStringLiteral("GENELTOPLAM"))) - Kurus::dbden(detay.baslik().genelToplam)),
           tl(AcilFarki(satirlar, genel)));

  const QString metin = pdfMetni(BelgeYazdirma::dosyaYolu(pdf_, db_, MusteriSiparisi, belgeNo));
  QVERIFY2(!metin.isEmpty(), "ERP siparişinin PDF'i yok");
  QList<Kurus> toplamlar{belge.brut, belge.satirIskonto, belge.kdv, belge.genelToplam()};
  for (Kurus genelParca : belge.genelIskontolar)
    if (genelParca != Kurus())
      toplamlar << genelParca;
  yazildi(eksikTutarlar(metin, pdfSatirlari, toplamlar));
}

void Zincir::teslimEt(const QList<double> &stoklar) {
  const Row erp = erpBasligi(belgeNo);
  BelgeToplami teslimEdilen;
  const QList<double> seviyeler = stoklar.isEmpty() ? QList<double>{1e6} : stoklar;
  for (int i = 0; i < seviyeler.size(); ++i) {
    Statement(sahip_, QStringLiteral("UPDATE tb_stoksabit SET stok_bakiye = :stok WHERE stok_kodu IN "
                                     "(SELECT STOK_KODU FROM TBLSIPATRA WHERE FISNO = :no)"))
        .real(QStringLiteral("stok"), seviyeler.at(i))
        .text(QStringLiteral("no"), belgeNo)
        .execute();
    irsaliye(i + 1, teslimEdilen);
    if (QTest::currentTestFailed())
      return;
  }
  // Everything is delivered. Delivered whole, the notes are the document to the kuruş;
  // a line delivered in parts is rounded once per part, so each of its parts may move
  // its net and its VAT by half a kuruş.
  QCOMPARE(Statement(db_, QStringLiteral("SELECT COUNT(*) AS n FROM TBLSIPATRA WHERE FISNO = :no AND STHAR_HTUR = 'H'"))
               .text(QStringLiteral("no"), belgeNo)
               .open()
               .first()
               .integer(QStringLiteral("n")),
           qint64(0));
  const Kurus fark = teslimEdilen.genelToplam() - Kurus::dbden(erp.real(QStringLiteral("GENELTOPLAM")));
  if (stoklar.size() <= 1)
    QCOMPARE(toplamMetni(teslimEdilen), toplamMetni(erp));
  else
    QVERIFY2(qAbs(fark.kurus()) <= 2 * (stoklar.size() - 1), qPrintable(tl(fark)));
}

void Zincir::irsaliye(int sira, BelgeToplami &teslimEdilen) {
  SiparisIrsaliyelestirme islem(db_, dialogs_,
                                ErpOturumAyarlari{QStringLiteral("DEMO"), QStringLiteral("NETSIS"),
                                                  QStringLiteral("erp123"), 0, QStringLiteral("MERKEZ")},
                                [this] { return std::make_unique<SirketErp>(db_, pdf_); });
  QVERIFY(islem.NetsisAc());
  const ResultSet satirlar = *islem.StoklariGetir(belgeNo, QString(), false);
  const QString cari = erpBasligi(belgeNo).text(QStringLiteral("CARI_KODU"));
  islem.CariKontrol(cari);
  IrsaliyeGirdisi g;
  g.listeAcik = true;
  g.listeSatirSayisi = satirlar.size();
  g.cariKodu = cari;
  g.irsaliyeNo = islem.IrsaliyeNoYazildi(QStringLiteral("I"));
  g.tarih = QDate::currentDate();
  for (int i = 0; i < satirlar.size(); ++i)
    g.secilenler.append(IrsaliyeSorgulari::satirOku(satirlar.row(i), IrsaliyeSorgulari::Pencere::Irsaliye));
  dialogs_.answers = {true};
  QVERIFY2(islem.IrsaliyeOlustur(g) == SiparisIrsaliyelestirme::Sonuc::Olusturuldu,
           qPrintable(QStringLiteral("%1. irsaliye: ").arg(sira) + dialogs_.messages.last().first));

  // What the note delivers, priced from the document's lines under its general discounts.
  const GenelIskontolar genel{satirlar.row(0).real(QStringLiteral("GEN_ISK1O")),
                              satirlar.row(0).real(QStringLiteral("GEN_ISK2O")),
                              satirlar.row(0).real(QStringLiteral("GEN_ISK3O"))};
  QVector<TutarSatiri> teslim;
  QList<Kurus> brutler, netler;
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row s = satirlar.row(i);
    if (const double miktar = s.real(QStringLiteral("KESILECEKMIK")); miktar > 0) {
      teslim.append(erpSatiri(s, miktar));
      brutler << satirTutari(teslim.last()).brut;
      netler << satirTutari(teslim.last()).satirNet;
    }
  }
  const BelgeToplami beklenen = belgeToplami(teslim, genel);
  const Row not_ = Statement(db_, QStringLiteral("SELECT * FROM TBLFATUIRS WHERE FATIRS_NO = :no"))
                       .text(QStringLiteral("no"), g.irsaliyeNo)
                       .open()
                       .first();
  QCOMPARE(toplamMetni(not_), toplamMetni(beklenen));
  // The window's "Seçilenlerin Tutarı" is what the note comes to before VAT.
  QCOMPARE(tl(SiparisIrsaliyelestirme::SecilenlerinTutari(g.secilenler)), tl(beklenen.net));

  const QString metin = pdfMetni(BelgeYazdirma::dosyaYolu(pdf_, db_, IrsaliyeBelgesi, g.irsaliyeNo));
  QVERIFY2(!metin.isEmpty(), "irsaliyenin PDF'i yok");
  yazildi(eksikTutarlar(metin, netler, {beklenen.brut, beklenen.kdv, beklenen.genelToplam()}));

  faturaFormu(g.irsaliyeNo, cari, beklenen, brutler);
  if (QTest::currentTestFailed())
    return;
  teslimEdilen.brut += beklenen.brut;
  teslimEdilen.satirIskonto += beklenen.satirIskonto;
  teslimEdilen.genelIskonto += beklenen.genelIskonto;
  for (size_t i = 0; i < 3; ++i)
    teslimEdilen.genelIskontolar[i] += beklenen.genelIskontolar[i];
  teslimEdilen.net += beklenen.net;
  teslimEdilen.kdv += beklenen.kdv;
}

void Zincir::faturaFormu(const QString &irsaliyeNo, const QString &cari, const BelgeToplami &beklenen,
                         const QList<Kurus> &satirBrutleri) {
  FaturaDetay fatura(db_);
  fatura.Ac(irsaliyeNo, cari);
  QVERIFY(fatura.bulundu());
  QStringList oranlar, beklenenOranlar;
  for (const auto &[oran, kdv] : fatura.kdvOranlari())
    oranlar << QString::number(oran) + u'=' + tl(kdv);
  for (const auto &[oran, kdv] : beklenen.kdvOranlari)
    beklenenOranlar << QString::number(Ondalik::ham(oran).toDouble()) + u'=' + tl(kdv);
  QCOMPARE(oranlar, beklenenOranlar);

  const QString dosya = QFileInfo(pdf_, QStringLiteral("fatura_%1.pdf").arg(irsaliyeNo)).filePath();
  RaporYazici::pdfYaz(fatura.rapor(QString()), dosya);
  const QString metin = pdfMetni(dosya);
  QList<Kurus> kdvler;
  // One VAT line per rate of the document, labelled with that rate and no other.
  QStringList etiketler;
  const QRegularExpression kdvEtiketi(QStringLiteral("K\\.D\\.V\\.\\s*%([\\d,]+)\\s*:"));
  for (auto it = kdvEtiketi.globalMatch(metin); it.hasNext();)
    etiketler << it.next().captured(1);
  QStringList beklenenEtiketler;
  for (const auto &[oran, kdv] : beklenen.kdvOranlari) {
    kdvler << kdv;
    beklenenEtiketler << QLocale(QLocale::Turkish).toString(Ondalik::ham(oran).toDouble());
  }
  QCOMPARE(etiketler, beklenenEtiketler);
  yazildi(eksikTutarlar(metin, satirBrutleri + QList<Kurus>{beklenen.brut, beklenen.satirIskonto},
                        kdvler + QList<Kurus>{beklenen.net, beklenen.genelToplam()}));
}

void katalog(Connection &db) {
  Statement(db, QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu) VALUES "
                               "('BAYI01', 'Kuzey Oto', 'PLS01')"))
      .execute();
  for (const Parca &p : Parcalar) {
    const QString kod = QString::fromUtf8(p.kod);
    Statement(db, QStringLiteral("INSERT INTO tb_stoksabit (stok_kodu, stok_adi, marka, satis_fiat1, alis_fiat1, "
                                 "kdv_orani, stok_durum, stok_bakiye) VALUES (:kod, :kod, :kod, :fiyat, 1, :kdv, "
                                 "'1VAR', 1000)"))
        .text(QStringLiteral("kod"), kod)
        .real(QStringLiteral("fiyat"), p.fiyat)
        .real(QStringLiteral("kdv"), p.kdv)
        .execute();
    Statement isk(db, QStringLiteral("INSERT INTO TB_CARIISKONTO (CARI_KOD, MARKA, ORAN1, ORAN2, ORAN3, ORAN4, "
                                     "ORAN5, ORAN6) VALUES ('BAYI01', :kod, :i1, :i2, :i3, :i4, :i5, :i6)"));
    isk.text(QStringLiteral("kod"), kod);
    for (int i = 0; i < 6; ++i)
      isk.real(QStringLiteral("i%1").arg(i + 1), p.iskonto[size_t(i)]);
    isk.execute();
  }
  Statement(db, QStringLiteral("INSERT INTO TBLERPKULLANICI (KULLANICI, TUZ, SIFRE_OZET) VALUES ('NETSIS', 'x', :o)"))
      .text(QStringLiteral("o"), ErpKullanicisi::sifreOzeti(QStringLiteral("x"), QStringLiteral("erp123")))
      .execute();
}

} // namespace

class BelgeTutarlariTest : public QObject {
  Q_OBJECT

private slots:
  void uydurmaSiparisler_data() {
    QTest::addColumn<int>("vaka");
    for (int i = 0; i < ZincirVakalari.size(); ++i)
      QTest::newRow(ZincirVakalari.at(i).vaka) << i;
  }
  void uydurmaSiparisler() {
    QFETCH(int, vaka);
    const ZincirVakasi &v = ZincirVakalari.at(vaka);
    TestVeritabani t;
    QTemporaryDir pdf;
    katalog(t.sahip());
    Zincir z(t.db(), t.sahip(), pdf.path());
    for (const auto &adim :
         std::initializer_list<std::function<void()>>{[&] { z.sepettenSiparis(v); }, [&] { z.siparis(v.genel); },
                                                      [&] { z.aktar(v.genel); }, [&] { z.teslimEt(v.teslimler); }}) {
      adim();
      if (QTest::currentTestFailed())
        return;
    }
  }

  // Every order of the demo data as it stands: those still waiting are approved, posted
  // and delivered; the one the demo posted already is delivered from its ERP document.
  void demoSiparisleri() {
    TestVeritabani t;
    QTemporaryDir pdf;
    DemoUretici::Boyut boyut;
    boyut.parcaSayisi = 400;
    DemoUretici::doldur(t.sahip(), boyut);
    Zincir z(t.db(), t.sahip(), pdf.path());
    const ResultSet siparisler =
        Statement(t.db(), QStringLiteral("SELECT siparis_no, onaylanmis, ISNULL(entegre_no, '') AS belge, "
                                         "genel_isk1o, genel_isk2o, genel_isk3o FROM tb_siparis ORDER BY siparis_no"))
            .open();
    int gorulen = 0;
    for (int i = 0; i < siparisler.size(); ++i) {
      const Row s = siparisler.row(i);
      const QString durum = s.text(QStringLiteral("onaylanmis"));
      if (durum != QLatin1String("H") && durum != QLatin1String("E"))
        continue;
      z.siparisNo = s.integer(QStringLiteral("siparis_no"));
      z.belgeNo = s.text(QStringLiteral("belge"));
      const GenelIskontolar genel = SiparisSorgulari::genelIskontolar(s);
      for (const auto &adim : std::initializer_list<std::function<void()>>{[&] { z.siparis(genel); },
                                                                           [&] {
                                                                             if (durum == QLatin1String("H"))
                                                                               z.aktar(genel);
                                                                           },
                                                                           [&] { z.teslimEt({}); }}) {
        adim();
        if (QTest::currentTestFailed())
          return;
      }
      ++gorulen;
    }
    QVERIFY(gorulen >= 4);
  }
};

QTEST_MAIN(BelgeTutarlariTest)
#include "BelgeTutarlariTest.moc"
