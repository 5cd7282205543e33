#include "maintenance/GrupBakimi.h"
#include "catalogue/db/KatalogFikstur.h"
#include "core/Hatalar.h"
#include "db/Statement.h"
#include "support/ScriptedDialogs.h"
#include "support/TestVeritabani.h"

#include <QTest>

using KatalogFikstur::ara;
using KatalogFikstur::kodlar;
using KatalogFikstur::Kriter;

namespace {

QStringList sirali(QStringList liste) {
  liste.sort();
  return liste;
}

Kriter muadille(qint64 id) {
  Kriter k;
  k.muadil = QString::number(id);
  return k;
}

// The flag columns of one part as the search shows it.
Row satir(Connection &db, const QString &kod) {
  Kriter k;
  k.metin = kod;
  const ResultSet sonuc = ara(db, k);
  for (int i = 0; i < sonuc.size(); ++i)
    if (sonuc.row(i).text(QStringLiteral("stok_kodu")) == kod)
      return sonuc.row(i);
  throw VeritabaniHatasi(QStringLiteral("bulunamadı: ") + kod);
}

qint64 sayi(Connection &db, const QString &sql) {
  return Statement(db, QStringLiteral("SELECT COUNT(*) AS adet FROM ") + sql)
      .open()
      .first()
      .integer(QStringLiteral("adet"));
}

} // namespace

class GrupBakimiTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // A new equivalent group is what the search's equivalents list finds at once; its parts
  // carry the group; deleting the group takes its members and the search forgets it.
  void muadilGrubuAramayiIzler() {
    TestVeritabani v;
    KatalogFikstur::doldur(v.sahip());
    ScriptedDialogs d;
    TGrupBakimi bakim(v.db(), d, MuadilGrubu());

    const std::optional<qint64> id = bakim.GrupEkle(QStringLiteral("  BALATA GRUBU "), {QStringLiteral("KVB-100")});
    QVERIFY(id);
    QVERIFY(bakim.UyeEkle(id, QStringLiteral("TRX-300")));
    QCOMPARE(sirali(kodlar(ara(v.db(), muadille(*id)))), (QStringList{"KVB-100", "TRX-300"}));
    const Row kvb = satir(v.db(), QStringLiteral("KVB-100"));
    QCOMPARE(kvb.integer(QStringLiteral("muadil")), 1);
    QCOMPARE(kvb.text(QStringLiteral("muadil_kod")), QString::number(*id));
    QCOMPARE(bakim.AdiylaBul(QStringLiteral("balata")), id);

    const QVector<GrupUyesi> uyeler = bakim.Uyeler(*id);
    QCOMPARE(uyeler.size(), 2);
    QCOMPARE(uyeler.at(0).stokKodu, QStringLiteral("KVB-100"));
    QCOMPARE(uyeler.at(0).stokAdi, QStringLiteral("FREN BALATASI ÖN"));

    // Removing a member asks first; "Hayır" keeps it.
    d.answers = {false, true};
    QVERIFY(!bakim.UyeSil(uyeler.at(1).inckeyno));
    QVERIFY(bakim.UyeSil(uyeler.at(1).inckeyno));
    QCOMPARE(kodlar(ara(v.db(), muadille(*id))), QStringList{"KVB-100"});
    QCOMPARE(d.questions.first(), QStringLiteral("Kayıt silinecek eminmisiniz...."));

    d.answers = {true};
    QVERIFY(bakim.GrupSil(*id));
    QCOMPARE(sayi(v.db(), QStringLiteral("tb_muadil_urundetay WHERE muadil_id = %1").arg(*id)), 0);
    QCOMPARE(kodlar(ara(v.db(), muadille(*id))), QStringList{});
    QCOMPARE(satir(v.db(), QStringLiteral("KVB-100")).integer(QStringLiteral("muadil")), 0);
    QVERIFY(d.messages.isEmpty());
  }

  // A complementary group shows on its parts and in the part's list of groups.
  void tamamlayiciGrubuAramayiIzler() {
    TestVeritabani v;
    KatalogFikstur::doldur(v.sahip());
    ScriptedDialogs d;
    TGrupBakimi bakim(v.db(), d, TamamlayiciGrubu());
    QCOMPARE(satir(v.db(), QStringLiteral("DLF-401")).integer(QStringLiteral("tamamlayici")), 0);
    const std::optional<qint64> id =
        bakim.GrupEkle(QStringLiteral("BAKIM SETİ"), {QStringLiteral("DLF-400"), QStringLiteral("DLF-401")});
    QVERIFY(id);
    QCOMPARE(satir(v.db(), QStringLiteral("DLF-401")).integer(QStringLiteral("tamamlayici")), 1);
    const ResultSet gruplar =
        Statement(v.db(), QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:k"))
            .text(QStringLiteral("k"), QStringLiteral("DLF-401"))
            .open();
    QCOMPARE(gruplar.size(), 1);
    QCOMPARE(gruplar.first().text(QStringLiteral("aciklama")), QStringLiteral("BAKIM SETİ"));

    QVERIFY(bakim.GrupAdiDegistir(*id, QStringLiteral("FİLTRE SETİ")));
    QVERIFY(!bakim.GrupAdiDegistir(*id, QStringLiteral("  ")));
    // Groups come by name: the fixture's "FREN SETİ" before the renamed one.
    const ResultSet adlar = bakim.Gruplar();
    QCOMPARE(adlar.size(), 2);
    QCOMPARE(adlar.row(1).integer(QStringLiteral("tamamlayici_id")), *id);
    QCOMPARE(adlar.row(1).text(QStringLiteral("aciklama")), QStringLiteral("FİLTRE SETİ"));

    d.answers = {true};
    QVERIFY(bakim.GrupSil(*id));
    QCOMPARE(satir(v.db(), QStringLiteral("DLF-401")).integer(QStringLiteral("tamamlayici")), 0);
    // The fixture's own group is untouched.
    QCOMPARE(satir(v.db(), QStringLiteral("KVB-100")).integer(QStringLiteral("tamamlayici")), 1);
  }

  // What cannot be saved is not saved: an empty name or code says nothing, an unknown part
  // code is named, and so is a part added while no group is current.
  void kaydedilemeyenler() {
    TestVeritabani v;
    KatalogFikstur::doldur(v.sahip());
    ScriptedDialogs d;
    TGrupBakimi bakim(v.db(), d, TamamlayiciGrubu());
    const qint64 gruplar = sayi(v.db(), QStringLiteral("tb_tamamlayici_urun"));
    QVERIFY(!bakim.GrupEkle(QStringLiteral(" ")));
    QVERIFY(!bakim.GrupEkle(QStringLiteral("YENİ"), {QStringLiteral("YOK-1")}));
    QCOMPARE(sayi(v.db(), QStringLiteral("tb_tamamlayici_urun")), gruplar);
    QVERIFY(!bakim.UyeEkle(3, QString()));
    QVERIFY(!bakim.UyeEkle(3, QStringLiteral(" YOK-2 ")));
    QVERIFY(!bakim.UyeEkle(std::nullopt, QStringLiteral("KVB-100")));
    QCOMPARE(d.messages,
             (QList<QPair<QString, int>>{{QStringLiteral("\"YOK-1\" stok kodu bulunamadı, gruba eklenmedi."), Dikkat},
                                         {QStringLiteral("\"YOK-2\" stok kodu bulunamadı, gruba eklenmedi."), Dikkat},
                                         {QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), Dikkat}}));

    // A part twice in one group is the database's error, for the error handler.
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bakim.UyeEkle(3, QStringLiteral("KVB-100")));
  }

  // A group and its first parts are written together or not at all.
  void grupUyeleriyleBirlikteYazilir() {
    TestVeritabani v;
    KatalogFikstur::doldur(v.sahip());
    ScriptedDialogs d;
    TGrupBakimi bakim(v.db(), d, MuadilGrubu());
    const qint64 gruplar = sayi(v.db(), QStringLiteral("tb_muadil_urun"));
    v.hataEkle(QStringLiteral("BEFORE INSERT ON tb_muadil_urundetay"));
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bakim.GrupEkle(QStringLiteral("YARIM"), {QStringLiteral("KVB-100")}));
    QCOMPARE(sayi(v.db(), QStringLiteral("tb_muadil_urun")), gruplar);
    v.hataKaldir(QStringLiteral("BEFORE INSERT ON tb_muadil_urundetay"));

    // Deleting fails half-way: the group keeps its members.
    v.hataEkle(QStringLiteral("BEFORE DELETE ON tb_muadil_urun"));
    d.answers = {true};
    QVERIFY_THROWS_EXCEPTION(VeritabaniHatasi, bakim.GrupSil(7));
    QCOMPARE(sayi(v.db(), QStringLiteral("tb_muadil_urundetay WHERE muadil_id = 7")), 2);
    QVERIFY(!v.db().inTransaction());
  }
};

QTEST_GUILESS_MAIN(GrupBakimiTest)
#include "GrupBakimiTest.moc"
