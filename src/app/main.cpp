#include "app/B2BApplication.h"
#include "app/PencereDialogs.h"
#include "app/TekKopya.h"
#include "app/TfrmListeMain.h"
#include "config/Ayarlar.h"
#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "core/TurkceArayuz.h"

#include <QMessageBox>
#include <QTimer>

int main(int argc, char *argv[]) {
  B2BApplication uygulama(argc, argv);
  B2BApplication::setApplicationName(QStringLiteral("b2b-siparis"));
  B2BApplication::setApplicationVersion(QStringLiteral(B2B_VERSIYON));
  // Before the first window: Qt's own dialogs and every date and number come up Turkish.
  TurkceArayuzKur(uygulama);

  IniHataBildirimiAyarla([](const QString &mesaj) { QMessageBox::critical(nullptr, QStringLiteral("Hata"), mesaj); });

  TekKopya tekKopya(B2BApplication::applicationFilePath());
  if (!tekKopya.kaydol()) {
    PencereDialogs(nullptr).MesajGoster(QStringLiteral("Program zaten çalışıyor"), Dikkat);
    return 0;
  }

  std::unique_ptr<TfrmListeMain> anaPencere;
  try {
    anaPencere = std::make_unique<TfrmListeMain>(
        AnaPencereKurulumu{YerlesikDegerler::Derleme(), ProgramKlasoru(), nullptr,
                           [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }});
  } catch (const ProgramHatasi &hata) {
    // Nothing of the program exists yet to show it: the plain system message box.
    QMessageBox::critical(nullptr, QStringLiteral("Hata"), hata.mesaj());
    return 1;
  }
  uygulama.setHataYakalayici([&anaPencere](const HataOlayi &olay) { anaPencere->HataYakala(olay); });
  QObject::connect(&tekKopya, &TekKopya::oneGetirIstendi, anaPencere.get(), [&anaPencere] {
    // At the login the main window is still hidden: the window on top is the one to raise.
    QWidget *pencere = QApplication::activeModalWidget();
    if (!pencere)
      pencere = anaPencere.get();
    if (pencere->isMinimized())
      pencere->showNormal();
    pencere->raise();
    pencere->activateWindow();
  });
  QTimer::singleShot(0, anaPencere.get(), [&anaPencere] { anaPencere->baslat(); });
  return uygulama.exec();
}
