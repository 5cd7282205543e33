#include "session/UzaktanYardim.h"

#include "core/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

void UzaktanYardimBaslat(Dialogs &dialogs) {
  const QString dosya = QStringLiteral("vozazavuvoROVU.exe");
  const QString program = QDir::current().filePath(dosya);
  // Most workstations never had the program installed: that is said plainly, not as the
  // operating system's error about a path.
  if (!QFileInfo(program).isFile()) {
    dialogs.MesajGoster(QStringLiteral("Uzaktan yardım programı (%1) bu bilgisayarda kurulu değil.\n"
                                       "Kurulum için destek hattını arayınız.")
                            .arg(dosya),
                        Dikkat);
    return;
  }
  if (!QProcess::startDetached(program, {}, QDir::currentPath()))
    dialogs.MesajGoster(QStringLiteral("Uzaktan yardım programı (%1) başlatılamadı.\n"
                                       "Programı yeniden kurmak için destek hattını arayınız.")
                            .arg(dosya),
                        Dikkat);
}
