// Measures what a dealer waits for on the search page: from "Bul" to the first screen of
// the result grid painted, on the real page (TfrmArama) over a large catalogue, with the
// same searches as b2b-bench-katalog.
//
//   b2b-bench-sayfa [--parca N] [--tekrar R] [--dosya FILE] [--resim PNG]
//
// Each search runs the page's find action, the path Enter and the "Bul" button take,
// then paints the grid's viewport synchronously: the delegates and icons of every cell
// on the first screen are drawn inside the measurement. The time is the GUI thread's CPU
// time and the wall time. The split beside it: the connection check, the find action
// alone, the first paint after it, and a paint of the same screen measured on its own.
//
// Without --dosya the catalogue is generated in a temporary folder and thrown away; with
// it, a missing file is generated and kept. Every search writes a log row, so the page
// always searches a temporary copy and a kept catalogue stays as it was.

#include "bench/AramaListesi.h"
#include "catalogue/TfrmArama.h"
#include "config/TProperties.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "core/TurkceArayuz.h"
#include "db/Connection.h"
#include "db/SchemaMigrator.h"
#include "db/Statement.h"
#include "db/TDataListeModul.h"
#include "session/Giris.h"
#include "session/MusteriYukle.h"
#include "session/TAyar.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

QTextStream &cikti() {
  static QTextStream akis(stdout);
  return akis;
}

// The CPU time this thread has used, in milliseconds: the GUI thread's own work, whatever
// the other engineers' builds take from the machine meanwhile.
double isParcacigiMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Sure {
  double cpu = 0, duvar = 0;
};

template <typename F> Sure olc(F &&is) {
  QElapsedTimer saat;
  saat.start();
  const double cpu = isParcacigiMs();
  is();
  return {isParcacigiMs() - cpu, saat.nsecsElapsed() / 1e6};
}

// A message during a search means the search did not run as the benchmark meant (no
// criterion, a lost connection): it is kept and the run ends with it.
class BenchDialogs : public Dialogs {
public:
  void MesajGoster(const QString &metin, int) override { mesajlar.append(metin); }
  bool OnayAl(const QString &metin) override {
    mesajlar.append(metin);
    return false;
  }
  QStringList mesajlar;
};

// Counts the grid's paint events, to be sure a measured paint really drew the cells.
class BoyaSayaci : public QObject {
public:
  using QObject::QObject;
  int sayi = 0;

protected:
  bool eventFilter(QObject *nesne, QEvent *olay) override {
    if (olay->type() == QEvent::Paint)
      ++sayi;
    return QObject::eventFilter(nesne, olay);
  }
};

// A dealer of the demo data, made the session's customer the way the login does.
TProgramUser bayi(Connection &db) {
  TProgramUser k;
  k.KullaniciTipi = 0;
  k.KullaniciKodu = QStringLiteral("BAYI01");
  k.Plasiyermi = QStringLiteral("H");
  k.TerninalNo = 1;
  MusteriYukle(db, k, QStringLiteral("BAYI01"));
  return k;
}

template <typename T> T *parca(const TfrmArama &sayfa, const char *ad) {
  T *bulunan = sayfa.findChild<T *>(QLatin1String(ad));
  if (!bulunan)
    throw ProgramHatasi(QStringLiteral("Arama sayfasında %1 yok.").arg(QLatin1String(ad)));
  return bulunan;
}

void sec(QComboBox *kutu, int sira, const QString &deger) {
  if (sira < 0)
    throw ProgramHatasi(QStringLiteral("%1 listesinde '%2' yok.").arg(kutu->objectName(), deger));
  kutu->setCurrentIndex(sira);
}

// Fills the criteria panel as a user would: the text as typing leaves it (upper-cased the
// Turkish way), the lists by picking an entry, so that the dependent lists load.
void kriterleriGir(TfrmArama &sayfa, const Arama &a) {
  sayfa.actTemizle()->trigger();
  static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
  parca<QLineEdit>(sayfa, "edtHizliArama")->setText(turkce.toUpper(a.metin));
  if (!a.marka.isEmpty()) {
    auto *marka = parca<QComboBox>(sayfa, "cmbMarka");
    marka->setCurrentIndex(-1);
    marka->setEditText(a.marka);
  }
  if (!a.aracmarka.isEmpty()) {
    auto *kutu = parca<QComboBox>(sayfa, "cmbAracMarka");
    sec(kutu, kutu->findText(a.aracmarka), a.aracmarka);
  }
  if (!a.aracmodel.isEmpty()) {
    auto *kutu = parca<QComboBox>(sayfa, "cmbModel");
    sec(kutu, kutu->findText(a.aracmodel), a.aracmodel);
  }
  if (!a.stokdurum.isEmpty()) {
    auto *kutu = parca<QComboBox>(sayfa, "cmbDurum");
    sec(kutu, kutu->findData(a.stokdurum), a.stokdurum);
  }
  if (!a.anagrup.isEmpty()) {
    // The list's entry is the group's code; the search adds the wildcard itself.
    QString kod = a.anagrup;
    kod.remove(u'%');
    auto *kutu = parca<QComboBox>(sayfa, "cmbAna");
    sec(kutu, kutu->findData(kod), kod);
  }
  if (!a.altgrup1.isEmpty()) {
    auto *kutu = parca<QComboBox>(sayfa, "cmbAlt1");
    sec(kutu, kutu->findData(a.altgrup1), a.altgrup1);
  }
  parca<QCheckBox>(sayfa, "chkKmp")->setChecked(a.kmp);
}

struct Olcumler {
  QVector<double> cpu, duvar, baglanti, arama, aramaDuvar, ilkBoya, boya;
};

class Sayfa {
public:
  Sayfa(const QString &katalog, const QString &ayarKlasoru)
      : ayarlar_(YerlesikDegerler{}, ayarKlasoru), giris_(veri_, ayarlar_, kullanici_) {
    ConnectionSettings ayar;
    ayar.databaseFile = katalog;
    veri_.dbSirket.configure(ayar);
    veri_.dbSirket.open();
    if (const int gocler = SchemaMigrator::upgrade(veri_.dbSirket); gocler > 0)
      cikti() << QStringLiteral("Katalog %1 göçle güncel şemaya getirildi\n").arg(gocler);
    kullanici_ = bayi(veri_.dbSirket);

    // The program's own connection check, as the main window passes it: it closes and
    // reopens the company connection before every search. Timed apart as well, since it
    // is part of every "Bul".
    const auto kontrol = [this] {
      bool sonuc = false;
      baglantiSuresi_ += olc([&] {
                           sonuc = giris_.BaglantiKontrol(dialogs_, [this] {
                             dialogs_.mesajlar.append(QStringLiteral("program kapatılmak istendi"));
                           });
                         }).cpu;
      return sonuc;
    };
    sayfa_ = std::make_unique<TfrmArama>(
        AramaSayfasiBaglami{veri_.dbSirket, kullanici_, ayarlar_, dialogs_, {kontrol, [] { return 0; }}});

    // The main window's start sequence after a dealer's login. The grid keeps the model's
    // own colours: the program's come from the main window's colour table.
    TAyar sunucuAyarlari;
    const AyarGorunumu gorunum = AyarlariOku(veri_.dbSirket, sunucuAyarlari, ayarlar_);
    sayfa_->BasliklariAyarla();
    sayfa_->KriterleriYukle();
    sayfa_->GetGridValues();
    sayfa_->KullaniciyaGoreAyarla();
    sayfa_->setIskontoPaneliGorunur(gorunum.fiyatSekmesi);

    // The size of the main window on a first start.
    sayfa_->resize(1280, 800);
    sayfa_->show();
    grid_ = parca<QTableView>(*sayfa_, "grdArama");
    grid_->viewport()->installEventFilter(&boyaSayaci_);
    bekle();
  }

  Connection &db() { return veri_.dbSirket; }
  TfrmArama &sayfa() { return *sayfa_; }
  QTableView &grid() { return *grid_; }

  // One "Bul" up to the painted first screen, with the parts of its time.
  void ara(Olcumler *olcumler) {
    baglantiSuresi_ = 0;
    int boyaOncesi = 0;
    Sure bul, boya;
    const Sure toplam = olc([&] {
      bul = olc([&] { sayfa_->actBul()->trigger(); });
      boyaOncesi = boyaSayaci_.sayi;
      boya = olc([&] { grid_->viewport()->repaint(); });
    });
    if (!dialogs_.mesajlar.isEmpty())
      throw ProgramHatasi(QStringLiteral("Arama bir mesaj verdi: %1").arg(dialogs_.mesajlar.join(u'|')));
    if (boyaSayaci_.sayi == boyaOncesi)
      throw ProgramHatasi(QStringLiteral("Grid boyanmadı."));
    // What the event loop still had queued (the view's delayed layout, the rest of the
    // window) runs outside the figures, so the next search starts from a quiet page.
    bekle();
    if (!olcumler)
      return;
    olcumler->cpu.append(toplam.cpu);
    olcumler->duvar.append(toplam.duvar);
    olcumler->baglanti.append(baglantiSuresi_);
    olcumler->arama.append(bul.cpu);
    olcumler->aramaDuvar.append(bul.duvar);
    olcumler->ilkBoya.append(boya.cpu);
  }

  // The same first screen painted once more, with no search before it.
  void boya(Olcumler *olcumler) {
    olcumler->boya.append(olc([&] { grid_->viewport()->repaint(); }).cpu);
    bekle();
  }

  // The rows the first screen shows, the last one perhaps in part.
  int gorunenSatir() const {
    const int son = grid_->rowAt(grid_->viewport()->height() - 1);
    return son < 0 ? grid_->model()->rowCount() : son + 1;
  }

private:
  static void bekle() {
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }

  TDataListeModul veri_;
  TProperties ayarlar_;
  TProgramUser kullanici_;
  BenchDialogs dialogs_;
  TGiris giris_;
  double baglantiSuresi_ = 0;
  BoyaSayaci boyaSayaci_;
  std::unique_ptr<TfrmArama> sayfa_;
  QTableView *grid_ = nullptr;
};

struct Ozet {
  double cpu50 = 0, cpu95 = 0, cpuMax = 0, duvar50 = 0, duvar95 = 0, boya50 = 0, arama50 = 0;
};

Ozet olcum(Sayfa &s, int tekrar) {
  const QList<Arama> liste = aramalar(s.db());
  cikti() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                 .arg(QStringLiteral("arama"), -44)
                 .arg(QStringLiteral("satır"), 6)
                 .arg(QStringLiteral("cpu ms"), 8)
                 .arg(QStringLiteral("duvar ms"), 9)
                 .arg(QStringLiteral("bağlantı"), 9)
                 .arg(QStringLiteral("bul"), 8)
                 .arg(QStringLiteral("ilk boya"), 9)
                 .arg(QStringLiteral("boya"), 8);
  Olcumler tum;
  int ekranSatiri = 0;
  for (const Arama &a : liste) {
    kriterleriGir(s.sayfa(), a);
    s.ara(nullptr); // the first run fills the engine's cache and the painter's
    Olcumler bu;
    for (int i = 0; i < tekrar; ++i)
      s.ara(&bu);
    for (int i = 0; i < tekrar; ++i)
      s.boya(&bu);
    const int satir = s.sayfa().Sonuc().Toplam(); // the whole list; the grid holds its first window
    ekranSatiri = std::max(ekranSatiri, s.gorunenSatir());
    cikti() << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(a.ad, -44)
                   .arg(satir, 6)
                   .arg(yuzdelik(bu.cpu, 0.5), 8, 'f', 2)
                   .arg(yuzdelik(bu.duvar, 0.5), 9, 'f', 2)
                   .arg(yuzdelik(bu.baglanti, 0.5), 9, 'f', 2)
                   .arg(yuzdelik(bu.arama, 0.5), 8, 'f', 2)
                   .arg(yuzdelik(bu.ilkBoya, 0.5), 9, 'f', 2)
                   .arg(yuzdelik(bu.boya, 0.5), 8, 'f', 2);
    cikti().flush();
    tum.cpu += bu.cpu;
    tum.duvar += bu.duvar;
    tum.baglanti += bu.baglanti;
    tum.arama += bu.arama;
    tum.aramaDuvar += bu.aramaDuvar;
    tum.ilkBoya += bu.ilkBoya;
    tum.boya += bu.boya;
  }

  Ozet o;
  o.cpu50 = yuzdelik(tum.cpu, 0.5);
  o.cpu95 = yuzdelik(tum.cpu, 0.95);
  o.cpuMax = yuzdelik(tum.cpu, 1);
  o.duvar50 = yuzdelik(tum.duvar, 0.5);
  o.duvar95 = yuzdelik(tum.duvar, 0.95);
  o.boya50 = yuzdelik(tum.boya, 0.5);
  o.arama50 = yuzdelik(tum.arama, 0.5);
  cikti() << QStringLiteral("\nSütunlar: bul = bulma komutu (bağlantı kontrolü, ap_Liste, modelin doldurulması, seçili"
                            " satırın notu, arama kaydı), ilk boya = ardından gridin ilk ekranı, boya = aynı ekran"
                            " aramasız yeniden; bağlantı, bul'un içindedir. Hepsi GUI iş parçacığının CPU süresi,"
                            " duvar hariç.\n");
  cikti() << QStringLiteral("İlk ekranda en çok %1 satır (grid %2x%3)\n")
                 .arg(ekranSatiri)
                 .arg(s.grid().viewport()->width())
                 .arg(s.grid().viewport()->height());
  cikti() << QStringLiteral("Bul'dan boyalı ekrana CPU: ortanca %1 ms, p95 %2 ms, en çok %3 ms (%4 ölçüm)\n")
                 .arg(o.cpu50, 0, 'f', 2)
                 .arg(o.cpu95, 0, 'f', 2)
                 .arg(o.cpuMax, 0, 'f', 2)
                 .arg(tum.cpu.size());
  cikti() << QStringLiteral("Bul'dan boyalı ekrana duvar: ortanca %1 ms, p95 %2 ms, en çok %3 ms\n")
                 .arg(o.duvar50, 0, 'f', 2)
                 .arg(o.duvar95, 0, 'f', 2)
                 .arg(yuzdelik(tum.duvar, 1), 0, 'f', 2);
  cikti() << QStringLiteral("Ortancalar: bul %1 ms (bağlantı kontrolü %2 ms; duvar %3 ms), ilk boya %4 ms,"
                            " yalnız boya %5 ms\n")
                 .arg(o.arama50, 0, 'f', 2)
                 .arg(yuzdelik(tum.baglanti, 0.5), 0, 'f', 2)
                 .arg(yuzdelik(tum.aramaDuvar, 0.5), 0, 'f', 2)
                 .arg(yuzdelik(tum.ilkBoya, 0.5), 0, 'f', 2)
                 .arg(o.boya50, 0, 'f', 2);
  return o;
}

bool kopyala(const QString &kaynak, const QString &hedef) {
  // A catalogue left open keeps part of its data in the write-ahead log beside it.
  const QString gunluk = QStringLiteral("-wal");
  if (QFileInfo(kaynak + gunluk).size() > 0 && !QFile::copy(kaynak + gunluk, hedef + gunluk))
    return false;
  return QFile::copy(kaynak, hedef);
}

} // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication uygulama(argc, argv);
  // The style the main window sets, since it draws every cell.
  if (QStyle *stil = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(stil);
  // And the program's Turkish formats, which the grid's dates and numbers are written in.
  TurkceArayuzKur(uygulama);
  QCommandLineParser ayristirici;
  const QCommandLineOption parcaSecenegi(QStringLiteral("parca"), QStringLiteral("Katalogdaki parça sayısı."),
                                         QStringLiteral("N"), QStringLiteral("500000"));
  const QCommandLineOption tekrar(QStringLiteral("tekrar"), QStringLiteral("Her aramanın ölçüm sayısı."),
                                  QStringLiteral("R"), QStringLiteral("9"));
  const QCommandLineOption dosya(QStringLiteral("dosya"), QStringLiteral("Saklanacak ya da kullanılacak katalog."),
                                 QStringLiteral("FILE"));
  const QCommandLineOption resim(QStringLiteral("resim"),
                                 QStringLiteral("Son aramadan sonra sayfanın görüntüsünün yazılacağı PNG."),
                                 QStringLiteral("PNG"));
  QCommandLineOption uretimSureci(QStringLiteral("uret"));
  uretimSureci.setFlags(QCommandLineOption::HiddenFromHelp);
  ayristirici.addOptions({parcaSecenegi, tekrar, dosya, resim, uretimSureci});
  ayristirici.addHelpOption();
  ayristirici.process(uygulama);

  try {
    if (ayristirici.isSet(uretimSureci)) {
      katalogUret(ayristirici.value(dosya), ayristirici.value(parcaSecenegi).toInt(), cikti());
      return 0;
    }

    QTemporaryDir gecici;
    QString katalog =
        ayristirici.isSet(dosya) ? ayristirici.value(dosya) : gecici.filePath(QStringLiteral("katalog.sqlite"));
    if (!QFileInfo::exists(katalog) && !katalogUretimSureci(katalog, ayristirici.value(parcaSecenegi)))
      return 1;
    if (ayristirici.isSet(dosya)) {
      const QString kopya = gecici.filePath(QStringLiteral("arama.sqlite"));
      if (!kopyala(katalog, kopya)) {
        std::fprintf(stderr, "%s kopyalanamadı\n", qPrintable(katalog));
        return 1;
      }
      katalog = kopya;
    }

    Sayfa s(katalog, gecici.path());
    const qint64 parcaSayisi = Statement(s.db(), QStringLiteral("SELECT COUNT(*) AS n FROM tb_stoksabit"))
                                   .open()
                                   .first()
                                   .integer(QStringLiteral("n"));
    const Ozet o = olcum(s, std::max(1, ayristirici.value(tekrar).toInt()));
    if (ayristirici.isSet(resim) && !s.sayfa().grab().save(ayristirici.value(resim))) {
      std::fprintf(stderr, "%s yazılamadı\n", qPrintable(ayristirici.value(resim)));
      return 1;
    }
    cikti() << QStringLiteral("Sürecin en yüksek belleği: %1 MB\n").arg(tepeBellekMb(), 0, 'f', 1);
    cikti() << QStringLiteral("ozet sayfa parca=%1 cpu_p50_ms=%2 cpu_p95_ms=%3 cpu_max_ms=%4 wall_p50_ms=%5"
                              " wall_p95_ms=%6 boya_cpu_p50_ms=%7 arama_cpu_p50_ms=%8   Hedef: cpu_p50_ms <= 15\n")
                   .arg(parcaSayisi)
                   .arg(o.cpu50, 0, 'f', 2)
                   .arg(o.cpu95, 0, 'f', 2)
                   .arg(o.cpuMax, 0, 'f', 2)
                   .arg(o.duvar50, 0, 'f', 2)
                   .arg(o.duvar95, 0, 'f', 2)
                   .arg(o.boya50, 0, 'f', 2)
                   .arg(o.arama50, 0, 'f', 2);
    cikti().flush();
    return 0;
  } catch (const ProgramHatasi &e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.mesaj()));
    return 1;
  }
}
