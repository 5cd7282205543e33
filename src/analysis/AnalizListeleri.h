#pragma once

#include "core/ResultSet.h"

#include <QDate>
#include <QString>
#include <QVector>

class Connection;
class Dialogs;
struct TProgramUser;

// The statements of the analysis lists of the stock, salesman and sales-support pages.
// Each runs its procedure with the parameters the page gives and returns its rows.
namespace AnalizListeleri {
// The salesman a salesman's lists are restricted to: his restriction code, or empty for
// all salesmen (passed as NULL).
QString PlasiyerKisiti(const TProgramUser &kullanici);

// "Bugün Giren Ürünler" looks at no more than ten days at a time; a longer range is
// refused with a message. A reversed range is not checked.
bool BugunGirenAraligiUygun(const QDate &ilk, const QDate &son, Dialogs &dialogs);

ResultSet BugunGiren(Connection &db, const QString &cariKodu, const QDate &ilk, const QDate &son);
ResultSet CokSatan(Connection &db, const QString &cariKodu);
ResultSet HareketsizStok(Connection &db, const QString &cariKodu, int gun);
ResultSet FiyatiDegisen(Connection &db, const QString &cariKodu, int gun);
ResultSet KritikStok(Connection &db);
ResultSet CariMarkaAnaliz(Connection &db, const QString &cariKodu);
ResultSet CariMarkaAnalizDetay(Connection &db, const QString &cariKodu);
ResultSet PlsMarkaAnaliz(Connection &db, const QString &plasiyerKodu, int ilkAy, int sonAy);
// The salesman lists take the salesman code, empty meaning every salesman.
ResultSet SiparisAnaliz(Connection &db, const QString &plasiyerKodu, const QDate &ilk, const QDate &son);
ResultSet SiparisAnalizDetay(Connection &db, const QString &plasiyerKodu, const QDate &ilk, const QDate &son);
// The order list's shipment kinds in words: "N" normal, "A" urgent.
ResultSet SevkTipleriniYaz(const ResultSet &siparisler);
ResultSet PlasiyerPrim(Connection &db, const QString &plasiyerKodu, const QDate &ilk, const QDate &son);
// The collection analysis's kinds in words ("NAKITODEMEYUZDE" is "NAKİT TAHSİLAT", ...).
ResultSet OdemeTurleriniYaz(const ResultSet &oranlar);
ResultSet PlsOdemeAnalizi(Connection &db, const QString &plasiyerKodu, int ilkAy, int sonAy);
// The customers online now on the installation's brand (TProperties' FCompanyBr).
ResultSet OnlineMusteri(Connection &db, const QString &plasiyerKodu, const QString &firma);
ResultSet SevkeHazir(Connection &db);

// A salesman of the sales-support pick lists: his code in the customer master and the
// name of the salesman user who carries it (empty when none does).
struct PlasiyerSecenegi {
  QString kod;
  QString ad;
};
// The salesmen of the customer master, by code.
QVector<PlasiyerSecenegi> Plasiyerler(Connection &db);
// How a pick list writes a salesman: "P01 - Ahmet Yılmaz", or the code alone.
QString PlasiyerMetni(const PlasiyerSecenegi &plasiyer);
ResultSet SevkEdilemeyen(Connection &db);
} // namespace AnalizListeleri
