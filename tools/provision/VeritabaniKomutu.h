#pragma once

#include <QStringList>

// "b2b-provision veritabani": creates the demo database when it is missing, upgrades it in
// place otherwise, and fills the demo data. On the embedded engine the database is a
// file in the user's data folder; on PostgreSQL (--motor postgres) it is a database on
// the server, with its owner and workstation roles. Returns the process exit code.
int veritabaniKomutu(const QStringList &argumanlar);
