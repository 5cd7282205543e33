#pragma once

class QWidget;

// Moves a window, frame included, to the middle of the screen it is on (the primary
// screen before it has one). Windows call it on their first show, once their size is known.
void EkranOrtasinaAl(QWidget &pencere);
