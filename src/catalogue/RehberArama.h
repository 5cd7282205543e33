#pragma once

#include "core/ResultSet.h"
#include "db/Statement.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class Connection;

// What limits a lookup's rows: SQL fragments, each beginning with "and", and the values
// of the parameters they name, bound as texts. The salesman's PLSKISIT is the database's
// own SQL and carries no values; a fragment made from a user's data names its values as
// parameters, so a quote in a code can neither break nor change the statement.
struct RehberKisiti {
  RehberKisiti() = default;
  RehberKisiti(QStringList parcalar, QVector<QPair<QString, QString>> degerler = {})
      : parcalar(std::move(parcalar)), degerler(std::move(degerler)) {}

  QStringList parcalar;
  QVector<QPair<QString, QString>> degerler;
};

// The lookup's search: every filled search box is a contains-match on its column, both
// sides folded by the database's af_EngChange, all joined with "and"; then the caller's
// restriction fragments; then the sort. The box texts are bound as parameters; the
// restriction fragments are appended as they are, their values bound beside the boxes'.
class TRehberArama {
public:
  explicit TRehberArama(Connection &db) : db_(db) {}

  QString TableName;    // the text after "from ", e.g. "VW_CARI where 1=1"
  QString SortField;    // empty: no ORDER BY
  QString fKisit;       // the restriction fragments, each beginning with "and"
  QStringList Kolonlar; // the search columns in creation order

  // Appends the fragments in list order with nothing in between.
  void KisitEkle(const RehberKisiti &kisit) {
    fKisit += kisit.parcalar.join(QString());
    kisitDegerleri_ += kisit.degerler;
  }

  // The statement for the box texts, one per column in the columns' order.
  Statement Sorgu(const QStringList &kutuMetinleri) const;
  ResultSet Ara(const QStringList &kutuMetinleri) const { return Sorgu(kutuMetinleri).open(); }

private:
  QString SorguHazirla() const;
  Connection &db_;
  QVector<QPair<QString, QString>> kisitDegerleri_;
};
