#pragma once

#include "ui/TListeModeli.h"

// The basket grid's columns in view order, with their initial captions. The six
// discount columns take the discount names of the server settings once they are read.
const QVector<ListeKolonu> &SepetKolonlari();
// The discount columns, first to sixth.
const QStringList &SepetIskontoKolonlari();

// The watch-list grids: the arrival window, the customer's list and all customers' lists.
const QVector<ListeKolonu> &TakipGelenKolonlari();
const QVector<ListeKolonu> &MusteriTakipKolonlari();
const QVector<ListeKolonu> &TumTakipKolonlari();
