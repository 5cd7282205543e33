#include "UzaktanYardim.h"

#include "Dialogs.h"

#include <QDir>
#include <QProcess>

void UzaktanYardimBaslat(Dialogs &dialogs) {
  const QString program = QDir::current().filePath(QStringLiteral("vozazavuvoROVU.exe"));
  if (!QProcess::startDetached(program, {}, QDir::currentPath()))
    dialogs.MesajGoster(QStringLiteral("Uzaktan yardım programı başlatılamadı:\n%1").arg(program), Dikkat);
}
