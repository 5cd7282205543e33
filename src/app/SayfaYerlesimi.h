#pragma once

#include "ui/SayfaKaydi.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <vector>

class QMainWindow;
class QStackedWidget;
class QToolBar;
class QVBoxLayout;
class TIslemlerSayfasi;
class UygulamaBaglami;

// Where the modules' pages and buttons go in the main window: the page bar, the tool bar,
// the stack of pages, the three tabbed pages, "İşlemler" and the status bar. It keeps the
// modules' hooks and runs them at the moments of the program's run.
class SayfaYerlesimi : public QObject, public SayfaKaydi {
  Q_OBJECT
public:
  // The window's central widget holds the stack; the status bar's own fields are added
  // by the window after the modules'.
  SayfaYerlesimi(QMainWindow &pencere, QVBoxLayout &merkez, UygulamaBaglami &baglam);

  ProgramNesneleri &nesneler() override;
  CerceveIslemleri &islemler() override { return islemler_; }
  QWidget *pencere() override;
  QAction *sayfaEkle(const SayfaTanimi &tanim) override;
  QWidget *sayfaEylemiEkle(QAction *eylem, int sira) override;
  QAction *aracEkle(QToolButton *dugme, int sira) override;
  QTabWidget *bolum(Bolum bolum) override;
  void sekmeEkle(Bolum bolum, int sira, QWidget *sekme, const QString &baslik,
                 const std::function<void()> &yenile) override;
  QPushButton *islemEkle(const QString &grup, const QString &baslik, const QString &aciklama,
                         const QString &ad) override;
  void islemlerAltinaEkle(const QString &baslik, QWidget *icerik) override;
  void sayfayaGit(QWidget *sayfa) override;
  QWidget *gorunenSayfa() override;
  QTimer *zamanlayici(const QString &ad, int aralik) override;
  void olayaBaglan(Olay olay, std::function<void()> islem) override;
  void durumMesaji(const QString &metin) override;
  void durumAlaniEkle(QWidget *alan) override;
  void kisayolEkle(QAction *eylem) override;
  void altaEkle(QWidget *serit) override;

  // Runs the hooks of a moment, in the order the modules registered them.
  void olay(Olay olay);
  // Reads the page on screen again (of a tabbed page, the tab on screen).
  void gorunenSayfayiYenile();

private:
  void bolumleriKur();
  TIslemlerSayfasi *islemlerSekmesi();

  QMainWindow &pencere_;
  QVBoxLayout &merkez_;
  UygulamaBaglami &baglam_;
  CerceveIslemleri islemler_;
  QToolBar *tbSayfalar_;
  QToolBar *tbAraclar_;
  QStackedWidget *sayfalar_;
  QMap<Bolum, QTabWidget *> bolumler_;
  QHash<QWidget *, QWidget *> dugmeler_; // page -> its button
  QHash<QWidget *, std::function<void()>> yenileyiciler_;
  QMap<Olay, std::vector<std::function<void()>>> olaylar_;
};
