#pragma once

#include <QString>

class Connection;
class TProperties;

// Server settings read once after login from the one-row table tb_ayarlar.
struct TAyar {
  QString katalogAdresi;
  QString AktarimSirketi;
  QString SeriNo;
  QString Versiyon;
  bool SeriOtomatik = false;
  bool MuhasebeOnay = false;
  bool Yaslandirma = false;
  bool SiparisUyarisi = false;
  int MessageTime = 0;
  int YaziHizi = 0;
  bool WebOem = false;
  int BannerSure = 0;
  int BannerTekrar = 0;
  bool FooterIsActive = false;
  int YYaziTekrar = 0;
};

// The switches of tb_ayarlar that change what the main window shows.
struct AyarGorunumu {
  bool satirVar = false;
  bool musteriIsmi = false;
  bool yuruyenYazi = false;
  bool altBanner = false;
  bool fiyatSekmesi = false;
  bool ustBanner = false;
};

// Reads the first row of tb_ayarlar column by column into TAyar and the server fields of
// TProperties. Every column is read by name, so a missing one raises an error naming it.
// An empty table changes nothing.
AyarGorunumu AyarlariOku(Connection &db, TAyar &ayar, TProperties &ozellikler);
