#pragma once

#include "ResultSet.h"
#include "Statement.h"

#include <QString>
#include <QStringList>

class Connection;

// The lookup's search: every filled search box is a contains-match on its column, both
// sides folded by the database's af_EngChange, all joined with "and"; then the caller's
// restriction fragments; then the sort. The box texts are bound as parameters; the
// restriction fragments are the database's own SQL (the salesman's PLSKISIT) and are
// appended as they are.
class TRehberArama {
public:
  explicit TRehberArama(Connection &db) : db_(db) {}

  QString TableName; // the text after "from ", e.g. "VW_CARI where 1=1"
  QString SortField; // empty: no ORDER BY
  QString fKisit;    // the restriction fragments, each beginning with "and"
  QStringList Kolonlar; // the search columns in creation order

  // Appends the fragments in list order with nothing in between.
  void KisitEkle(const QStringList &kisit) { fKisit += kisit.join(QString()); }

  // The statement for the box texts, one per column in the columns' order.
  Statement Sorgu(const QStringList &kutuMetinleri) const;
  ResultSet Ara(const QStringList &kutuMetinleri) const { return Sorgu(kutuMetinleri).open(); }

private:
  QString SorguHazirla() const;
  Connection &db_;
};
