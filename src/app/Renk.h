#pragma once

#include "config/TProperties.h"

#include <QColor>

// A settings colour (0x00BBGGRR, or a system colour when the high byte is 0xFF) as the
// colour the screen draws.
QColor RenkCevir(Renk renk);
