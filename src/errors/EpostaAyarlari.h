#pragma once

#include "errors/TMailSend.h"

#include <QString>

class TProperties;

// Where error reports are mailed: the maker's mail server and mailbox (the SMTP user name
// and the sender's address) and the support address, from the build's values; a
// workstation's settings file may name others in [Eposta] (Sunucu, Port, Kutu, Alici) and
// a private certificate authority (SertifikaYetkilisi, a PEM file).
struct EpostaAyarlari {
  SmtpBaglantisi baglanti;
  QString kutu;
  QString alici;
};

EpostaAyarlari EpostaAyarlariOku(const TProperties &ozellikler);
