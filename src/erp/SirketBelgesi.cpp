/*
 * Builds one ERP document in memory and writes it to the company database. Callers fill the header
 * through SirketBasligi and add lines with yeniKalem; each line is a SirketSatiri owned by the
 * document. They may read the customer's condition code with kosulOku and turn it on with
 * kosulUygula, then call kaydet. kaydet checks the document and then, inside one transaction,
 * either hands the whole document to IrsaliyeKaydi for a delivery note or writes a TBLSIPAMAS
 * header with totals computed from the lines, followed by one TBLSIPATRA row per line.
 */
#include "erp/SirketBelgesi.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "erp/BelgeNumarasi.h"
#include "erp/IrsaliyeKaydi.h"

// sira is 1-based, from 1 to 6, and goes to index sira-1; any other value throws and leaves the
// discounts unchanged.
void SirketSatiri::setIskonto(int sira, double oran) {
  if (sira < 1 || sira > 6)
    throw ErpHatasi(QStringLiteral("Geçersiz iskonto sırası: %1").arg(sira));
  iskonto[sira - 1] = oran;
}

// A net price that was given wins even if the quantity, gross price or discounts change later;
// without one, the price comes from the chained discounts at the line's VAT rate.
double SirketSatiri::netFiyat() const {
  if (verilenNetFiyat)
    return *verilenNetFiyat;
  return birimNet(tutarSatiri(kdvOrani)).toDouble();
}

// All five date slots get midnight of the given day, and tarih, the date both inserts bind, gets
// the day itself.
void SirketBasligi::setTarihler(const QDate &v) {
  tarih = v;
  tarihler.fill(QDateTime(v, QTime(0, 0)));
}

// Only slot 1 also moves tarih, so setting slots 2 to 5 does not change what the inserts write.
void SirketBasligi::setTarih(int sira, const QDateTime &zaman) {
  if (sira < 1 || sira > int(tarihler.size()))
    throw ErpHatasi(QStringLiteral("Geçersiz tarih sırası: %1").arg(sira));
  tarihler[size_t(sira - 1)] = zaman;
  if (sira == 1)
    tarih = zaman.date();
}

void SirketBasligi::setGenelIskonto(int sira, double oran) {
  if (sira < 1 || sira > int(genelIskonto.size()))
    throw ErpHatasi(QStringLiteral("Geçersiz genel iskonto sırası: %1").arg(sira));
  genelIskonto[size_t(sira - 1)] = oran;
}

void SirketBasligi::setEkAciklama(int sira, const QString &metin) {
  if (sira < 1 || sira > int(ekAciklama.size()))
    throw ErpHatasi(QStringLiteral("Geçersiz ek açıklama sırası: %1").arg(sira));
  ekAciklama[sira - 1] = metin;
}

SirketBelgesi::SirketBelgesi(Connection &db, int subeKodu, int belgeTuru)
    : db_(db), subeKodu_(subeKodu), belgeTuru_(belgeTuru) {}

QString SirketBelgesi::siradakiNumara(const QString &seri) { return BelgeNumarasi::siradaki(db_, seri); }

QString SirketBelgesi::numaraAl(const QString &seri) { return BelgeNumarasi::al(db_, seri); }

// Lines are held through unique_ptr, so a reference returned earlier stays valid when a later
// push_back reallocates the vector.
ErpLine &SirketBelgesi::yeniKalem(const QString &stokKodu) {
  satirlar_.push_back(std::make_unique<SirketSatiri>(stokKodu));
  return *satirlar_.back();
}

// Unlike the setters, sira is 0-based here. The message shows sira+1: asking for sira 3 on a
// two-line document reports "Belgede 4. kalem yok."
ErpLine &SirketBelgesi::kalem(int sira) {
  if (sira < 0 || sira >= int(satirlar_.size()))
    throw ErpHatasi(QStringLiteral("Belgede %1. kalem yok.").arg(sira + 1));
  return *satirlar_[size_t(sira)];
}

// Looks up the header's cariKodu, so setCariKodu must come first. A customer without a card gives
// an empty code, and the code reaches the lines only after kosulUygula.
void SirketBelgesi::kosulOku() {
  const ResultSet cari = Statement(db_, QStringLiteral("SELECT kosul_kodu FROM tb_carisabit WHERE cari_kod = :cari"))
                             .text(QStringLiteral("cari"), baslik_.cariKodu)
                             .open();
  kosulKodu_ = cari.isEmpty() ? QString() : cari.first().text(QStringLiteral("kosul_kodu"));
}

// All checks run before the transaction opens, so a document that fails any of them writes
// nothing.
void SirketBelgesi::kaydet() {
  if (belgeTuru_ != MusteriSiparisi && belgeTuru_ != IrsaliyeBelgesi)
    throw ErpHatasi(QStringLiteral("Bu belge türü kaydedilemiyor: %1").arg(belgeTuru_));
  if (baslik_.belgeNo.isEmpty() || baslik_.cariKodu.isEmpty())
    throw ErpHatasi(QStringLiteral("Belge numarası ve cari kodu verilmeli."));
  if (baslik_.belgeNo.size() > BelgeNumarasi::Uzunluk)
    throw ErpHatasi(QStringLiteral("Belge numarası en çok %1 karakter olabilir.").arg(BelgeNumarasi::Uzunluk));
  if (satirlar_.empty())
    throw ErpHatasi(QStringLiteral("Belgede kalem yok."));
  transactionIcinde(db_, [&] {
    if (belgeTuru_ == IrsaliyeBelgesi) {
      IrsaliyeKaydi::yaz(db_, subeKodu_, baslik_, satirlar_);
      return;
    }
    baslikYaz();
    // Lines are numbered by their position, starting from 1, and that number is bound as
    // STRA_SIPKONT.
    for (size_t i = 0; i < satirlar_.size(); ++i)
      satirYaz(*satirlar_[i], int(i) + 1);
  });
}

// Each line's amount uses its own VAT rate, and belgeToplami combines these with the header's
// three general discount rates into gross, line discount, VAT and general totals.
void SirketBelgesi::baslikYaz() {
  QVector<TutarSatiri> tutarlar;
  for (const auto &s : satirlar_)
    tutarlar.append(s->tutarSatiri(s->kdvOrani));
  const BelgeToplami t = belgeToplami(tutarlar, baslik_.genelIskonto);
  QStringList sutunlar, degerler;
  // The column names EKACK1 to EKACK11 and the placeholders :ek1 to :ek11 are built in the same
  // loop, so they stay paired one to one.
  for (int i = 1; i <= 11; ++i) {
    sutunlar << QStringLiteral("EKACK%1").arg(i);
    degerler << QStringLiteral(":ek%1").arg(i);
  }
  // FTIRSIP and TIPI are fixed literals. The single :tarih value fills both TARIH and
  // SIPARIS_TEST.
  Statement st(db_,
               QStringList{QStringLiteral("INSERT INTO TBLSIPAMAS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH,"),
                           QStringLiteral(
                               " SIPARIS_TEST, TIPI, PLA_KODU, ACIKLAMA, BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM,"),
                           QStringLiteral(" GEN_ISK1O, GEN_ISK2O, GEN_ISK3O, GEN_ISK1T, GEN_ISK2T, GEN_ISK3T,"),
                           QStringLiteral(" %1)").arg(sutunlar.join(QStringLiteral(", "))),
                           QStringLiteral("VALUES (:sube, '6', :no, :cari, :tarih, :tarih, 2, :pls, :aciklama, :brut,"),
                           QStringLiteral(" :iskonto, :kdv, :toplam, :g1o, :g2o, :g3o, :g1t, :g2t, :g3t,"),
                           QStringLiteral(" %1)").arg(degerler.join(QStringLiteral(", ")))});
  st.integer(QStringLiteral("sube"), subeKodu_)
      .text(QStringLiteral("no"), baslik_.belgeNo)
      .text(QStringLiteral("cari"), baslik_.cariKodu)
      .date(QStringLiteral("tarih"), baslik_.tarih)
      .text(QStringLiteral("pls"), baslik_.plasiyerKodu)
      .text(QStringLiteral("aciklama"), baslik_.aciklama)
      .real(QStringLiteral("brut"), t.brut.tl())
      // The line discounts; the general ones have columns of their own.
      .real(QStringLiteral("iskonto"), t.satirIskonto.tl())
      .real(QStringLiteral("kdv"), t.kdv.tl())
      .real(QStringLiteral("toplam"), t.genelToplam().tl());
  // g1o to g3o bind the header's rates, and g1t to g3t bind the amounts belgeToplami derived from
  // them.
  for (int i = 1; i <= 3; ++i)
    st.real(QStringLiteral("g%1o").arg(i), baslik_.genelIskonto[size_t(i - 1)])
        .real(QStringLiteral("g%1t").arg(i), t.genelIskontolar[size_t(i - 1)].tl());
  for (int i = 1; i <= 11; ++i)
    st.text(QStringLiteral("ek%1").arg(i), baslik_.ekAciklama[size_t(i - 1)]);
  st.execute();
}

void SirketBelgesi::satirYaz(const SirketSatiri &s, int sira) {
  // Unless setFiyatListesiKullan(true) was called, a default-constructed price-list value is
  // written instead of the line's own.
  const FiyatListesiDegeri liste = fiyatListesiKullan_ ? s.liste : FiyatListesiDegeri{};
  // :miktar fills both quantity columns, :tarih fills both date columns, and :cari fills both
  // STHAR_ACIKLAMA and STHAR_CARIKOD.
  Statement(db_,
            QStringList{
                QStringLiteral("INSERT INTO TBLSIPATRA (SUBE_KODU, STHAR_FTIRSIP, FISNO, STRA_SIPKONT, STOK_KODU,"),
                QStringLiteral(" STHAR_TARIH, STHAR_TESTAR, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2,"),
                QStringLiteral(" STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3,"),
                QStringLiteral(" STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD,"),
                QStringLiteral(" PLASIYER_KODU, KOSULKODU, SATIR_NOTU, LISTE_NO, LISTE_SIRA, LISTE_FIYATI, KOSUL_SIRA,"),
                QStringLiteral(" KOSUL_FIYATI)"),
                QStringLiteral("VALUES (:sube, '6', :no, :sira, :stok, :tarih, :tarih, 'C', 'H', :miktar, :miktar,"),
                QStringLiteral(" :brut, :net, :kdv, :isk1, :isk2, :isk3, :isk4, :isk5, :isk6, :depo, :cari, :cari,"),
                QStringLiteral(" :pls, :kosul, :not, :listeNo, :listeSira, :listeFiyati, :kosulSira, :kosulFiyati)")})
      .integer(QStringLiteral("sube"), subeKodu_)
      .text(QStringLiteral("no"), baslik_.belgeNo)
      .integer(QStringLiteral("sira"), sira)
      .text(QStringLiteral("stok"), s.stok_)
      .date(QStringLiteral("tarih"), baslik_.tarih)
      .real(QStringLiteral("miktar"), s.miktar)
      .real(QStringLiteral("brut"), s.brutFiyat)
      .real(QStringLiteral("net"), s.netFiyat())
      .real(QStringLiteral("kdv"), s.kdvOrani)
      // The ERP keeps the first discount scaled down by 100000; its readers scale it back.
      .real(QStringLiteral("isk1"), s.iskonto[0] / 100000)
      .real(QStringLiteral("isk2"), s.iskonto[1])
      .real(QStringLiteral("isk3"), s.iskonto[2])
      .real(QStringLiteral("isk4"), s.iskonto[3])
      .real(QStringLiteral("isk5"), s.iskonto[4])
      .real(QStringLiteral("isk6"), s.iskonto[5])
      .integer(QStringLiteral("depo"), s.depoKodu)
      .text(QStringLiteral("cari"), baslik_.cariKodu)
      .text(QStringLiteral("pls"), baslik_.plasiyerKodu)
      .text(QStringLiteral("kosul"), kosulUygula_ ? kosulKodu_ : QString())
      .text(QStringLiteral("not"), s.aciklama)
      .integer(QStringLiteral("listeNo"), liste.listeNo)
      .integer(QStringLiteral("listeSira"), liste.listeSira)
      .real(QStringLiteral("listeFiyati"), liste.listeFiyati)
      .integer(QStringLiteral("kosulSira"), s.kosulDegeri.kosulSira)
      .real(QStringLiteral("kosulFiyati"), s.kosulDegeri.kosulFiyati)
      .execute();
}
