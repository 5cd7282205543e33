#pragma once

class QMainWindow;
class QToolBar;

// Keeps every button of two toolbars that share a line in sight: where the window is
// too narrow for both (a laptop's 1280 px with every page button of the office user),
// `ikinci` moves to a line of its own, and back once there is room again. Without it
// the buttons at the end of the line go behind the toolbar's extension button, where
// nobody looks for them.
void AracSatiriniSigdir(QMainWindow &pencere, QToolBar &ilk, QToolBar &ikinci);
