#pragma once

#include "core/ResultSet.h"

#include <QString>
#include <QVector>
#include <optional>

class Connection;
class Dialogs;

// The two kinds of part groups the office maintains: equivalent parts and complementary
// parts. Their tables and wording differ; everything else is the same.
struct GrupTuru {
  QString pencereAdi;    // object name of the window
  QString baslik;        // window caption
  QString grupBasligi;   // caption of the group column
  QString grupTablosu;   // tb_muadil_urun / tb_tamamlayici_urun
  QString uyeTablosu;    // tb_muadil_urundetay / tb_tamamlayici_urundetay
  QString anahtar;       // muadil_id / tamamlayici_id
  QString grupYokMesaji; // a member added while no group is current
};
const GrupTuru &MuadilGrubu();
const GrupTuru &TamamlayiciGrubu();

// A member of the current group with the part's name for display (empty when the part is
// no longer in the stock table).
struct GrupUyesi {
  qint64 inckeyno;
  QString stokKodu;
  QString stokAdi;
};

// Maintenance of one kind of group: the window's statements and rules. Saving does
// nothing and says nothing when the input cannot be saved (an empty name, a part that is
// not in stock); database errors (a part twice in a group) go to the caller.
class TGrupBakimi {
public:
  TGrupBakimi(Connection &db, Dialogs &dialogs, const GrupTuru &tur) : db_(db), dialogs_(dialogs), tur_(tur) {}

  const GrupTuru &Tur() const { return tur_; }

  // The groups by name: the key and aciklama.
  ResultSet Gruplar() const;
  QVector<GrupUyesi> Uyeler(qint64 grupId) const;

  // A new group with its first parts, all or nothing; returns its key, or nothing when the
  // name is empty or one of the parts is not in stock.
  std::optional<qint64> GrupEkle(const QString &ad, const QStringList &ilkUyeler = {});
  // Renames a group; false when the name is empty.
  bool GrupAdiDegistir(qint64 grupId, const QString &ad);
  // Asks first; the group goes together with its members.
  bool GrupSil(qint64 grupId);

  // A part of the stock table joins the group; false (silently) for no group, an empty
  // code or a part that is not in stock. No current group is explained to the user.
  bool UyeEkle(std::optional<qint64> grupId, const QString &stokKodu);
  // Asks first.
  bool UyeSil(qint64 inckeyno);

  // The group an equivalent-group lookup points at: the first whose name begins with the
  // given name, letter case ignored.
  std::optional<qint64> AdiylaBul(const QString &ad) const;

private:
  bool Stokta(const QString &stokKodu) const;
  // Stokta, and names the code to the user when it is not.
  bool StoktaVarsa(const QString &stokKodu) const;
  void UyeYaz(qint64 grupId, const QString &stokKodu);

  Connection &db_;
  Dialogs &dialogs_;
  const GrupTuru &tur_;
};
