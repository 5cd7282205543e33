#pragma once

#include "core/ResultSet.h"
#include "db/Statement.h"

#include <QSqlQuery>

class Connection;

// Runs one statement as written on the connection's engine (no dialect rewrite): every
// ":NAME" outside literals and comments whose name is among the parameters (letter case
// aside) becomes a positional placeholder bound to that value, converted for the engine.
// Comments are left out. A ":NAME" without a value is an error. Engine errors throw VeritabaniHatasi with the
// engine's message (VeritabaniMesgulHatasi where another connection's lock outlasted the wait).
QSqlQuery runSql(Connection &db, const QString &sql, const QVector<Statement::Parameter> &parameters);

// The same statement prepared once and run again with new values of the same names and
// types: the engine parses and plans it once. Belongs to the connection it was prepared
// on and dies with it (close() invalidates it).
class PreparedSql {
public:
  PreparedSql(Connection &db, const QString &sql, const QVector<Statement::Parameter> &parameters);
  // Binds the values by name and runs it; the query stays this object's, read it before
  // the next run.
  QSqlQuery &run(const QVector<Statement::Parameter> &parameters);
  // Whether the statement takes values at all (a statement without any runs unprepared).
  bool takesValues() const { return !names_.isEmpty(); }

private:
  Connection &db_;
  QStringList names_; // lower-case parameter name of each placeholder, in order (filled with text_)
  QString text_;
  QSqlQuery query_;
};

// Reads the rest of a query's current result set.
ResultSet readResult(Connection &db, QSqlQuery &query);

// Reads what a stored procedure run by the server returns: its first result set as the
// rows, and the first row of a further result set, where there is one, as the named
// output values. Row counts reported in between are passed over.
ResultSet readCallResult(Connection &db, QSqlQuery &query);
