#pragma once

class QLabel;
class QMainWindow;
class TProperties;

// The main window's colours from the program-wide settings: the palette the grids and the
// windows opened from it take, the tool bars' gradients and the customer-name bar.
void AnaPencereGorunumuKur(QMainWindow &pencere, QLabel &musteriAdi, const TProperties &ayarlar);
