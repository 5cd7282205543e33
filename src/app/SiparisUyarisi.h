#pragma once

#include "orders/SiparisOnay.h"

#include <QObject>

class QSoundEffect;
class QWidget;

// The new-order alert of the office workstations: the "SES_WAV" sound and the desktop
// alert. A click on any alert shown is reported through uyariTiklandi.
class SiparisUyarisi : public QObject {
  Q_OBJECT
public:
  explicit SiparisUyarisi(QWidget *pencere);

  void goster(const SiparisOnay::Bildirim &bildirim);

signals:
  void uyariTiklandi();

private:
  void sesCal();

  QWidget *pencere_;
  // Made at the first alert: most users never hear it, and a machine without sound
  // output must not pay for it at start-up.
  QSoundEffect *ses_ = nullptr;
};
