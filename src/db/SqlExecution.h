#pragma once

#include "ResultSet.h"
#include "Statement.h"

#include <QSqlQuery>

class Connection;

// Runs one statement as written on the connection's engine (no dialect rewrite): every
// ":NAME" outside literals and comments whose name is among the parameters (letter case
// aside) becomes a positional placeholder bound to that value, converted for the engine.
// Comments are left out. A ":NAME" without a value is an error. Engine errors throw VeritabaniHatasi with the
// engine's message (VeritabaniMesgulHatasi where another connection's lock outlasted the wait).
QSqlQuery runSql(Connection &db, const QString &sql, const QVector<Statement::Parameter> &parameters);

// Reads the rest of a query's current result set.
ResultSet readResult(Connection &db, QSqlQuery &query);
