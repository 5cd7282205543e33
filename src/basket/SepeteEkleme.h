#pragma once

#include <QString>
#include <optional>

class Connection;
class Dialogs;
class TStok;
struct TAyar;
struct TProgramUser;

// Origins of an addition: a list of parts (the search and the other part lists) or the
// basket itself (a quantity change).
inline const QString GonderimListe = QStringLiteral("liste");
inline const QString GonderimSepet = QStringLiteral("sepet");

// The open balance of the part in the customer's ERP orders: what is still to be
// delivered of the first open customer-order line found, 0 when there is none.
double SiparisKontrol(Connection &db, const QString &stokKodu, const QString &cariKodu);

// Reads the customer's basket line of the part into the stock object (Yeni, SiparisMiktar,
// CepIsk, KayitNumarasi, SatirNot, AcilSevk). A line found from a list of parts is about
// to be changed, so the user is told who put how many into the basket.
void SepetKotrol(Connection &db, TStok &stok, const QString &cariKodu, Dialogs &dialogs);

// The question before a part with an open order balance goes into the basket again.
QString AcikSiparisSorusu(double bakiye);
// Why a part without a price cannot be ordered.
QString FiyatSifirMesaji();

// The steps before the add-to-basket dialog: the part's data for the current customer,
// the open-order question and the zero-price refusal. True when the dialog is to open.
bool SepeteEklemeHazirla(Connection &db, const TProgramUser &kullanici, const TAyar &ayar, Dialogs &dialogs,
                         TStok &stok, const QString &stokKodu, const QString &gonderimYeri);

// The price after a pocket discount, and the discount that gives a price: the pocket-discount
// and price boxes of the dialog convert into each other, rounded to cents, a tie going
// to the even digit. A part without a net price gives no discount.
double CepIskontoluFiyat(double netFiat, double cepIsk);
std::optional<double> FiyattanCepIskonto(double netFiat, double fiyat);
