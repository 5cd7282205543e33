#include "db/TDataListeModul.h"

// The timer is only set up here; the presence channel starts it once it is connected.
TDataListeModul::TDataListeModul(QObject *parent) : QObject(parent) { tmrKontrol.setInterval(60000); }
