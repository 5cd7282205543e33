#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Dialogs;
class QAbstractItemModel;
class QAction;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;
class TDataListeModul;
class TProperties;
class TStok;
class TfrmPreloader;
struct AyarGorunumu;
struct GridRenkleri;
struct OturumBayraklari;
struct TAyar;
struct TProgramUser;

// The program-wide objects the pages are built on. They belong to the application and
// outlive every page.
struct ProgramNesneleri {
  TDataListeModul &veri;
  TProperties &ayarlar;
  TProgramUser &kullanici;
  TAyar &ayar;
  OturumBayraklari &bayraklar;
  TStok &stok;
  Dialogs &dialogs;
  TfrmPreloader *bekleme;
  // The switches of the server settings, read after each login.
  const AyarGorunumu &gorunum;
  const GridRenkleri &gridRenkleri;
  // The folder of the settings file (the installing firm's logo lies beside it).
  QString ayarKlasoru;
};

// The window's operations that one module offers and others call, so that a module never
// needs another's page to hand over a part, an order or a customer.
struct CerceveIslemleri {
  std::function<void(const QString &stokKodu, const QString &gonderimYeri)> sepeteEkle;
  std::function<void()> sepetiGoster;
  std::function<void(qint64 siparisNo)> siparisAc;
  std::function<void()> siparisOnayGoster;
  std::function<void(const QString &cariKodu)> musteriYukle;
  // The text of the customer-name bar (name and the extra information).
  std::function<QString()> musteriAdiMetni;
  // Reopens a lost connection; false when the program ends.
  std::function<bool()> baglantiKontrol;
  // Minutes the program has been active so far.
  std::function<int()> aktifDakika;
  // True once the program is ending: late ticks do nothing then.
  std::function<bool()> programKapandi;
  std::function<void(const QAbstractItemModel &model)> exceleAktar;
  // An earlier order's lines into the basket; an empty customer takes the order's own.
  std::function<void(qint64 siparisNo, const QString &cariKodu)> tekrarSiparisVer;
  std::function<void(const QString &cariKodu, double borc)> yaslandirmaYazdir;
  // A banner's search on the search page, and the place of the top banner there.
  std::function<void(const QString &aramaText, const QString &marka)> bannerAramasi;
  std::function<void(QWidget *banner)> ustBanneriYerlestir;
  // A part's movements of this year and the last: the current customer's, or all of them.
  std::function<void(const QString &stokKodu, const QString &stokAdi, bool tumu)> stokHareketiGoster;
};

// A page of the main window with its button on the page bar. Buttons and tabs stand in the
// order of their `sira`, whichever module registers first.
struct SayfaTanimi {
  QString baslik;
  QWidget *sayfa = nullptr;
  int sira = 0;
  // Reads the page again after a lost connection came back while it is on screen.
  std::function<void()> yenile;
  // Runs after the page came up by its button.
  std::function<void()> acilinca;
  // The page the button brings up where that is decided at each click (empty: `sayfa`).
  std::function<QWidget *()> gosterilecek;
};

// A small button of the tool bar with its tip and icon.
QToolButton *AracDugmesi(const QString &ipucu, const QString &simge, QWidget *parent);

// The tabbed pages several modules fill.
enum class Bolum { Stok, Plasiyer, SatisDestek };

// The moments of the program's run a module hooks its work onto.
enum class Olay {
  Giris,         // right after a successful login, before a salesman picks his customer
  AyarlarOkundu, // the server settings are read: what the user sees follows his kind
  Gosterildi,    // the main window came up after the login
  MusteriDegisti,
  Kapaniyor, // the program ends: the page keeps what it remembers
};

// What a feature module sees of the main window while it registers its pages, toolbar
// buttons and timers. The window knows the pages only through this.
class SayfaKaydi {
public:
  virtual ~SayfaKaydi() = default;

  virtual ProgramNesneleri &nesneler() = 0;
  virtual CerceveIslemleri &islemler() = 0;
  // The main window: the parent of pages, dialogs and shortcuts.
  virtual QWidget *pencere() = 0;

  // A page and its button (none without a caption); the button's action shows and hides it.
  virtual QAction *sayfaEkle(const SayfaTanimi &tanim) = 0;
  // A command of the page bar that opens no page of its own; returns its button.
  virtual QWidget *sayfaEylemiEkle(QAction *eylem, int sira) = 0;
  // A button of the tool bar; its action shows and hides it.
  virtual QAction *aracEkle(QToolButton *dugme, int sira) = 0;
  virtual QTabWidget *bolum(Bolum bolum) = 0;
  virtual void sekmeEkle(Bolum bolum, int sira, QWidget *sekme, const QString &baslik,
                         const std::function<void()> &yenile = {}) = 0;
  // A button of the office's "İşlemler" tab, in the group of that caption.
  virtual QPushButton *islemEkle(const QString &grup, const QString &baslik, const QString &aciklama,
                                 const QString &ad) = 0;
  virtual void islemlerAltinaEkle(const QString &baslik, QWidget *icerik) = 0;
  // Brings a page (or a tab of a tabbed page) to the front with its button pressed.
  virtual void sayfayaGit(QWidget *sayfa) = 0;
  virtual QWidget *gorunenSayfa() = 0;
  // A timer of the program: stopped when it ends, held while the user logs in again.
  virtual QTimer *zamanlayici(const QString &ad, int aralik) = 0;
  virtual void olayaBaglan(Olay olay, std::function<void()> islem) = 0;
  virtual void durumMesaji(const QString &metin) = 0;
  // A field at the right of the status bar, before the support line.
  virtual void durumAlaniEkle(QWidget *alan) = 0;
  // Where the search page's commands work from every page.
  virtual void kisayolEkle(QAction *eylem) = 0;
  // The strip under the pages (the scrolling text and the footer banner).
  virtual void altaEkle(QWidget *serit) = 0;
};

// Hands a list page's spreadsheet export to the window's.
template <class Sayfa> void ExceleBagla(SayfaKaydi &kayit, Sayfa *sayfa) {
  QObject::connect(sayfa, &Sayfa::excelAktar, sayfa,
                   [&kayit](const QAbstractItemModel &model) { kayit.islemler().exceleAktar(model); });
}
