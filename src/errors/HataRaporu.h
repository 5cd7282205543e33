#pragma once

#include <QString>
#include <QStringList>

// The fields of an error: the window shows the user the message and what to do; the
// class and the sender are for the maker, in the report and the log only.
struct HataBilgisi {
  QString zaman;    // when the error arrived, in the workstation's format
  QString baslik;   // the main window's caption
  QString sinif;    // the error's class name
  QString gonderen; // the class name of the object that raised it
  QString versiyon; // the program's version
  QString aciklama; // the whole description text
  QString mesaj;    // the error's own message, as the user reads it first
};

// Who met the error: the company title of the build and the current customer (empty
// before a customer is loaded).
struct HataRaporSahibi {
  QString firma;
  QString cariKodu;
  QString cariAdi;
};

// The HTML error report, line by line in its fixed order. Every value is HTML-escaped, so a
// message or a title holding markup stays text in the report and runs nothing where the
// file is opened in a browser.
QStringList RaporOlustur(const HataBilgisi &bilgi, const HataRaporSahibi &sahip);

// The first lines of the error window's description, before the message.
QString HataAciklamasi(const QString &mesaj);

// What the user can do about an error of this class.
QString HataOnerisi(const QString &sinif);

// The technical fields as the log line carries them after the message.
QString TeknikAlanlar(const QString &sinif, const QString &gonderen);
