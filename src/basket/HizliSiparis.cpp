/*
 * Matches a quick order's lines to parts through the ap_HizliSiparis procedure and the catalogue
 * search, then writes the accepted lines into the basket. Eslestir gathers each distinct code
 * once, sends the codes to Bul in blocks of ParcaBoyu, maps each block's places back to places in
 * the whole list, asks Oneriler about codes nothing matched, and then fills each HizliSatir.
 * AdaySec, OneriSec and MiktarDegistir each change one line, and every line change ends in
 * durumBelirle, so a line's state is rebuilt after every edit. SepeteEkle asks AcikSiparisOnayi
 * first when the setting is on, then writes inside one transaction.
 */
#include "basket/HizliSiparis.h"

#include "basket/SepetBicimleri.h"
#include "basket/SepetSatiri.h"
#include "basket/SepeteEkleme.h"
#include "catalogue/AramaSatiri.h"
#include "catalogue/KatalogArama.h"
#include "core/Dialogs.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "rules/TurkceKatlama.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A code goes to the database only when it is non-empty and at most EnUzunHizliKod characters
// long; any other line keeps place -1 in Eslestir and gets no parts or suggestions.
bool kodOkunur(const GirdiSatiri &g) { return !g.kod.isEmpty() && g.kod.size() <= EnUzunHizliKod; }

// The columns of the matching's result, looked up once per result. A procedure without
// one of them fails here, naming it, rather than reading outside the row.
struct ParcaKolonlari {
  explicit ParcaKolonlari(const ResultSet &r)
      : sira(r.requireColumn(QStringLiteral("sira"))), eslesme(r.requireColumn(QStringLiteral("eslesme"))),
        kod(r.requireColumn(QStringLiteral("stok_kodu"))), ad(r.requireColumn(QStringLiteral("stok_adi"))),
        marka(r.requireColumn(QStringLiteral("marka"))), durum(r.requireColumn(QStringLiteral("stok_durum"))),
        birim(r.requireColumn(QStringLiteral("olcu_br1"))), min(r.requireColumn(QStringLiteral("br1_payda"))),
        kisit(r.requireColumn(QStringLiteral("KISIT"))), web(r.requireColumn(QStringLiteral("webde_goster"))),
        liste(r.requireColumn(QStringLiteral("LISTE_FIAT"))), net(r.requireColumn(QStringLiteral("NETMALIYET"))),
        kdvli(r.requireColumn(QStringLiteral("KDVNETMALIYET"))), kdvOrani(r.requireColumn(QStringLiteral("KDV_ORANI"))),
        sepet(r.requireColumn(QStringLiteral("sepet_miktar"))), cep(r.requireColumn(QStringLiteral("sepet_cep_isk"))) {
    // oran[n] holds the index of column ORAN(n+1), so ORAN1 to ORAN6 line up with p.iskonto[0] to
    // [5] in parcaOku.
    for (int i = 0; i < 6; ++i)
      oran[size_t(i)] = r.requireColumn(QStringLiteral("ORAN%1").arg(i + 1));
  }
  int sira, eslesme, kod, ad, marka, durum, birim, min, kisit, web, liste, net, kdvli, kdvOrani, sepet, cep;
  std::array<int, 6> oran{};
};

// Reads row i through the indexes looked up once. satista is true only for the exact text "E". The
// integer in eslesme is cast to Eslesme as it stands.
HizliParca parcaOku(const ResultSet &r, const ParcaKolonlari &k, int i) {
  HizliParca p;
  p.stokKodu = r.value(i, k.kod).toString();
  p.stokAdi = r.value(i, k.ad).toString();
  p.marka = r.value(i, k.marka).toString();
  p.stokDurum = r.value(i, k.durum).toString();
  p.birim = r.value(i, k.birim).toString();
  p.minSiparis = r.value(i, k.min).toInt();
  p.iskontoKisit = r.value(i, k.kisit).toInt();
  p.satista = r.value(i, k.web).toString() == QLatin1String("E");
  p.listeFiat = r.value(i, k.liste).toDouble();
  p.netFiat = r.value(i, k.net).toDouble();
  p.kdvliNetFiat = r.value(i, k.kdvli).toDouble();
  for (size_t n = 0; n < p.iskonto.size(); ++n)
    p.iskonto[n] = r.value(i, k.oran[n]).toDouble();
  p.kdvOrani = r.value(i, k.kdvOrani).toDouble();
  p.sepetMiktar = r.value(i, k.sepet).toDouble();
  p.sepetCepIsk = r.value(i, k.cep).toDouble();
  p.eslesme = Eslesme(r.value(i, k.eslesme).toInt());
  return p;
}

// Only blanks are trimmed and case is kept, so "ab " and "ab" share one request, while "AB" and
// "ab" are asked for separately.
QString kodAnahtari(const QString &kod) { return kod.trimmed(); }

} // namespace

// Only the first entry is the code as typed; the shorter ones are cut from the folded text. With 8
// folded characters the beginnings have 7, 6 and 4 characters. With 5 they have 4, 3 and 3, and
// the second 3 is skipped as a duplicate. With 4 only the 3-character one is kept, since 2 is
// under the minimum.
QStringList oneriMetinleri(const QString &kod) {
  QStringList metinler{kod};
  const QString katli = aramaNormal(kod);
  for (const qsizetype n : {katli.size() - 1, katli.size() - 2, (katli.size() + 1) / 2})
    if (n >= 3 && !metinler.contains(katli.left(n)))
      metinler.append(katli.left(n));
  return metinler;
}

QHash<int, QVector<HizliParca>> THizliSiparis::Bul(const QStringList &kodlar) const {
  // The codes travel as one compact JSON array in a single text parameter, together with the
  // customer code.
  const QByteArray liste = QJsonDocument(QJsonArray::fromStringList(kodlar)).toJson(QJsonDocument::Compact);
  const ResultSet sonuc = Statement(db_, QStringLiteral("EXEC ap_HizliSiparis :CARIKOD,:KODLAR"))
                              .text(QStringLiteral("CARIKOD"), kullanici_.CariKodu)
                              .text(QStringLiteral("KODLAR"), QString::fromUtf8(liste))
                              .open();
  QHash<int, QVector<HizliParca>> parcalar;
  // An empty result returns before the columns are looked up, so it need not carry them. Places
  // with no rows are simply absent from the hash.
  if (sonuc.isEmpty())
    return parcalar;
  const ParcaKolonlari k(sonuc);
  for (int i = 0; i < sonuc.size(); ++i)
    parcalar[sonuc.value(i, k.sira).toInt()].append(parcaOku(sonuc, k, i));
  return parcalar;
}

QVector<HizliOneri> THizliSiparis::Oneriler(const QString &kod) const {
  TKatalogArama arama(db_, kullanici_, dialogs_, {});
  // The texts are tried in turn. The first one that returns any rows gives the suggestions, and
  // the shorter texts after it are never searched.
  for (const QString &metin : oneriMetinleri(kod)) {
    AramaKriterleri kriterler;
    kriterler.hizliArama = metin;
    const ResultSet sonuc = arama.ListeSorgusu(kriterler, 0, 3).open();
    if (sonuc.isEmpty())
      continue;
    QVector<HizliOneri> oneriler;
    for (int i = 0; i < sonuc.size(); ++i) {
      const AramaSatiri satir = AramaSatiriOku(sonuc.row(i));
      oneriler.append({satir.stokKodu, satir.stokAdi, satir.marka});
    }
    return oneriler;
  }
  return {};
}

std::optional<QVector<HizliSatir>> THizliSiparis::Eslestir(const QVector<GirdiSatiri> &girdi,
                                                           const Ilerleme &ilerleme) const {
  QVector<HizliSatir> satirlar;
  satirlar.reserve(girdi.size());
  // Each number is asked for once, however often the list repeats it.
  QStringList kodlar;
  QHash<QString, int> kodSirasi;
  QVector<int> satirKodu;
  satirKodu.reserve(girdi.size());
  for (const GirdiSatiri &g : girdi) {
    satirlar.append(HizliSatir{g});
    // -1 marks a line whose code is not sent; the loop at the end skips such a line's parts but
    // still sets its state.
    int sira = -1;
    if (kodOkunur(g)) {
      const QString anahtar = kodAnahtari(g.kod);
      sira = int(kodSirasi.value(anahtar, -1));
      if (sira < 0) {
        sira = int(kodlar.size());
        kodSirasi.insert(anahtar, sira);
        kodlar.append(anahtar);
      }
    }
    satirKodu.append(sira);
  }

  // The total starts as the count of distinct codes. Progress is reported before each block: with
  // 600 codes the calls are (0,600), (250,600) and (500,600).
  int toplam = int(kodlar.size());
  QHash<int, QVector<HizliParca>> bulunan;
  for (int bas = 0; bas < kodlar.size(); bas += ParcaBoyu) {
    if (ilerleme && !ilerleme(bas, toplam))
      return std::nullopt;
    const QHash<int, QVector<HizliParca>> parca = Bul(kodlar.mid(bas, ParcaBoyu));
    for (auto it = parca.cbegin(); it != parca.cend(); ++it)
      bulunan.insert(bas + it.key(), it.value());
  }

  // The suggestions, for the numbers nothing matched.
  QVector<int> bilinmeyen;
  for (int i = 0; i < kodlar.size(); ++i)
    if (!bulunan.contains(i))
      bilinmeyen.append(i);
  // The total grows by the unmatched count. With 600 codes and 20 unmatched, the suggestion steps
  // report 600 to 619 of 620, and then (620,620).
  toplam += int(bilinmeyen.size());
  QHash<int, QVector<HizliOneri>> oneriler;
  for (int n = 0; n < bilinmeyen.size(); ++n) {
    if (ilerleme && !ilerleme(int(kodlar.size()) + n, toplam))
      return std::nullopt;
    oneriler.insert(bilinmeyen.at(n), Oneriler(kodlar.at(bilinmeyen.at(n))));
  }
  // The last call's answer is not used: nothing is left to stop.
  if (ilerleme)
    ilerleme(toplam, toplam);

  for (int i = 0; i < satirlar.size(); ++i) {
    HizliSatir &s = satirlar[i];
    if (const int sira = satirKodu.at(i); sira >= 0) {
      // A code that matched nothing gives an empty vector here.
      s.adaylar = bulunan.value(sira);
      // The matching gives one part more than is offered, to tell that there are more.
      s.adayFazla = s.adaylar.size() > EnFazlaHizliAday;
      // adayFazla must be set before the list is cut to EnFazlaHizliAday, or the extra part would
      // no longer be seen.
      s.adaylar.resize(qMin(s.adaylar.size(), qsizetype(EnFazlaHizliAday)));
      s.oneriler = oneriler.value(sira);
    }
    durumBelirle(s, kullanici_.plasiyer());
  }
  return satirlar;
}

void THizliSiparis::AdaySec(HizliSatir &satir, int aday) const {
  // An index out of range leaves the line and its state untouched.
  if (aday < 0 || aday >= satir.adaylar.size())
    return;
  satir.secilen = aday;
  durumBelirle(satir, kullanici_.plasiyer());
}

void THizliSiparis::OneriSec(HizliSatir &satir, int oneri) const {
  if (oneri < 0 || oneri >= satir.oneriler.size())
    return;
  const QString kod = satir.oneriler.at(oneri).stokKodu;
  // The suggestion is read as a stock code, priced with what the basket holds of it.
  for (HizliParca p : Bul({kod}).value(0))
    if (p.stokKodu.compare(kod, Qt::CaseInsensitive) == 0) {
      p.eslesme = Eslesme::Secilen;
      satir.adaylar = {p};
      satir.secilen = 0;
      break;
    }
  durumBelirle(satir, kullanici_.plasiyer());
}

void THizliSiparis::MiktarDegistir(HizliSatir &satir, int miktar) const {
  // The number is written back as text and read by miktarOku, so the same rules hold as for a
  // typed quantity: 0 gives the "greater than zero" error and quantity 0.
  satir.girdi.miktarYazisi = QString::number(miktar);
  const MiktarOkuma okuma = miktarOku(satir.girdi.miktarYazisi);
  satir.girdi.miktar = okuma.miktar;
  // A code that cannot be read stays the line's fault; a quantity's fault is this one.
  if (kodOkunur(satir.girdi))
    satir.girdi.hata = okuma.hata;
  durumBelirle(satir, kullanici_.plasiyer());
}

bool THizliSiparis::AcikSiparisOnayi(const QVector<const HizliSatir *> &satirlar) const {
  QStringList acik;
  double ilkBakiye = 0;
  QHash<QString, bool> sorulan;
  // Each stock code is checked once, however many lines carry it. Only a positive balance counts
  // as open.
  for (const HizliSatir *s : satirlar) {
    const QString &kod = s->parca()->stokKodu;
    if (sorulan.contains(kod))
      continue;
    sorulan.insert(kod, true);
    if (const double bakiye = SiparisKontrol(db_, kod, kullanici_.CariKodu); bakiye > 0) {
      if (acik.isEmpty())
        ilkBakiye = bakiye;
      acik.append(QStringLiteral("%1 (%2 adet)").arg(kod, SepetBicim::sayi(bakiye)));
    }
  }
  if (acik.isEmpty())
    return true;
  // A single open part gets AcikSiparisSorusu with its own balance. Several get one question that
  // counts all of them but lists at most ten: with 12 open, the text says 12 and shows 10 codes
  // and "…".
  if (acik.size() == 1)
    return dialogs_.OnayAl(AcikSiparisSorusu(ilkBakiye));
  constexpr int EnFazlaGosterilen = 10;
  const qsizetype adet = acik.size();
  if (adet > EnFazlaGosterilen) {
    acik.erase(acik.begin() + EnFazlaGosterilen, acik.end());
    acik.append(QStringLiteral("…"));
  }
  return dialogs_.OnayAl(QStringLiteral("%1 stok daha önce sipariş geçilmiş ve bakiyede bulunmakta: %2. Tekrar sipariş "
                                        "geçmek istiyormusunuz...")
                             .arg(adet)
                             .arg(acik.join(QStringLiteral(", "))));
}

int THizliSiparis::SepeteEkle(const QVector<HizliSatir> &satirlar) const {
  // The pointers point into satirlar and are only used while this call runs.
  QVector<const HizliSatir *> eklenecek;
  for (const HizliSatir &s : satirlar)
    if (s.eklenecek())
      eklenecek.append(&s);
  if (eklenecek.isEmpty()) {
    dialogs_.MesajGoster(QStringLiteral("Sepete eklenecek satır yok: önizlemedeki satırların hiçbiri eklenemiyor."),
                         Dikkat);
    return 0;
  }
  if (ayar_.SiparisUyarisi && !AcikSiparisOnayi(eklenecek))
    return 0;
  transactionIcinde(db_, [&] {
    for (const HizliSatir *s : eklenecek) {
      const QString &kod = s->parca()->stokKodu;
      // A result of 0 from SepetSatirinaEkle leads to inserting a new basket line with the line's
      // quantity. Two lines with the same code are written one after the other, so the second adds
      // to the first.
      if (SepetSatirinaEkle(db_, kullanici_, kod, s->girdi.miktar) == 0)
        SepetSatiriEkle(db_, kullanici_,
                        SepetSatiri{kod, double(s->girdi.miktar), 0, YaziciKodu(kullanici_), {}, false});
    }
  });
  // The count is of lines, not of distinct codes.
  return int(eklenecek.size());
}

HizliGirdi THizliSiparis::SiparisSatirlari(qint64 siparisNo, const QString &siparisCarisi) const {
  HizliGirdi girdi;
  // An empty siparisCarisi skips this check; the comparison ignores case.
  if (!siparisCarisi.isEmpty() && siparisCarisi.compare(kullanici_.CariKodu, Qt::CaseInsensitive) != 0) {
    girdi.hata =
        QStringLiteral("Bu sipariş %1 carisinin. Tekrar sipariş vermek için önce bu cariyi seçiniz.").arg(siparisCarisi);
    return girdi;
  }
  // Only the current customer's order: another customer's number finds nothing.
  const ResultSet satirlar =
      Statement(db_, QStringList{QStringLiteral("select d.stok_kodu,d.miktar from tb_siparisdetay d,tb_siparis s"),
                                 QStringLiteral("where s.siparis_no=:siparis_no and s.cari_kodu=:cari_kodu"),
                                 QStringLiteral("  and d.siparis_no=s.siparis_no order by d.inckeyno")})
          .integer(QStringLiteral("siparis_no"), siparisNo)
          .text(QStringLiteral("cari_kodu"), kullanici_.CariKodu)
          .open();
  if (satirlar.isEmpty()) {
    girdi.hata = QStringLiteral("Bu siparişte tekrar verilecek satır bulunamadı.");
    return girdi;
  }
  // Lines are numbered from 1 in the order inckeyno gives. Each quantity is formatted and read
  // back by miktarOku, so one that is not a whole number within the limit carries miktarOku's
  // error. yazilan is built as code, tab, quantity, like a pasted line.
  for (int i = 0; i < satirlar.size(); ++i) {
    const Row r = satirlar.row(i);
    GirdiSatiri g;
    g.satirNo = i + 1;
    g.kod = r.text(QStringLiteral("stok_kodu"));
    g.miktarYazisi = SepetBicim::sayi(r.real(QStringLiteral("miktar")));
    g.yazilan = g.kod + u'\t' + g.miktarYazisi;
    const MiktarOkuma miktar = miktarOku(g.miktarYazisi);
    g.miktar = miktar.miktar;
    g.hata = miktar.hata;
    girdi.satirlar.append(g);
  }
  return girdi;
}
