#include "app/SiparisUyarisi.h"

#include "ui/TfrmPopupMessage.h"

#include <QSoundEffect>
#include <QUrl>

SiparisUyarisi::SiparisUyarisi(QWidget *pencere) : QObject(pencere), pencere_(pencere) {}

void SiparisUyarisi::goster(const SiparisOnay::Bildirim &bildirim) {
  if (bildirim.sesCal)
    sesCal();
  if (bildirim.mesajGoster) {
    TfrmPopupMessage *uyari = PopupMessage(bildirim.metin, bildirim.adet, pencere_);
    connect(uyari, &TfrmPopupMessage::UyariTiklandi, this, &SiparisUyarisi::uyariTiklandi);
  }
}

void SiparisUyarisi::sesCal() {
  if (!ses_) {
    ses_ = new QSoundEffect(this);
    ses_->setSource(QUrl(QStringLiteral("qrc:/ses/SES_WAV")));
  }
  // Plays in the background; without a sound device it stays silent, and no other sound
  // takes its place.
  ses_->play();
}
