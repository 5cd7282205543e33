/*
 * Decides the exit question: a yes always closes, while a no returns to the basket when it holds
 * lines and otherwise cancels the exit.
 */
#include "app/KapanisSorusu.h"

#include "core/Dialogs.h"
#include "core/Hatalar.h"
#include "db/Statement.h"

bool KapanisSorusu::SepetDoluMu(Connection &db, const QString &cariKodu) {
  try {
    // top 1 only tests existence. A database error answers false, so the plain exit question is
    // asked.
    return !Statement(db, QStringLiteral("select top 1 inckeyno from tb_sepet where cari_kodu=:cari_kodu"))
                .text(QStringLiteral("cari_kodu"), cariKodu)
                .open()
                .isEmpty();
  } catch (const ProgramHatasi &) {
    return false;
  }
}

KapanisSorusu::Sonuc KapanisSorusu::Sor(Dialogs &dialogs, bool sepetDolu) {
  if (sepetDolu)
    return dialogs.OnayAl(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."))
               ? Kapat
               : SepeteGit;
  return dialogs.OnayAl(QStringLiteral("Programdan çıkılacak eminmisiniz?.")) ? Kapat : Vazgec;
}
