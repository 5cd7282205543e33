#include "db/Statement.h"

#include "db/Connection.h"
#include "db/ProcedureRunner.h"
#include "db/SqlExecution.h"
#include "db/StatementCache.h"

namespace {
StatementCapture statementCapture = nullptr;

// The call the procedure runner takes over; an empty name when the engine runs the text.
ProcedureCall runnerCall(const Connection &db, const QString &statement) {
  return db.dialect().runsProceduresItself() ? ProcedureCall::parse(statement) : ProcedureCall{};
}

ResultSet resultOf(Connection &db, const QString &statement, QSqlQuery &query) {
  // A procedure run by the server gives its named output values in a one-row result set
  // after its rows, as the procedure runner's scripts give them after "-- OUTPUT".
  if (!ProcedureCall::parse(statement).name.isEmpty())
    return readCallResult(db, query);
  // A statement may report row counts before the rows it returns.
  while (!query.isSelect() && query.nextResult()) {
  }
  return query.isSelect() ? readResult(db, query) : ResultSet();
}
} // namespace

void setStatementCapture(StatementCapture capture) { statementCapture = capture; }

Statement::Statement(Connection &db, QStringList lines, std::source_location yer)
    : db_(db), lines_(std::move(lines)), yer_(yer) {}

// Once the engine took the statement: one it refused is not one the program relies on (the
// tests send broken ones on purpose, to see the refusal handled).
void Statement::capture(const QString &sql) const {
  if (statementCapture)
    statementCapture(db_, sql, yer_);
}

// A text is always a value: an empty one must not reach the engine as NULL (the drivers
// send a null QString as NULL). A NULL is asked for with null().
Statement &Statement::text(const QString &name, const QString &value) {
  return bind(name, QMetaType::QString, value.isNull() ? QStringLiteral("") : value);
}

Statement &Statement::integer(const QString &name, qint64 value) { return bind(name, QMetaType::LongLong, value); }

Statement &Statement::real(const QString &name, double value) { return bind(name, QMetaType::Double, value); }

Statement &Statement::boolean(const QString &name, bool value) { return bind(name, QMetaType::Bool, value); }

Statement &Statement::dateTime(const QString &name, const QDateTime &value) {
  return bind(name, QMetaType::QDateTime, value);
}

Statement &Statement::date(const QString &name, const QDate &value) { return bind(name, QMetaType::QDate, value); }

Statement &Statement::bytes(const QString &name, const QByteArray &value) {
  return bind(name, QMetaType::QByteArray, value);
}

Statement &Statement::null(const QString &name, QMetaType::Type type) {
  return bind(name, type, QVariant(QMetaType(type)));
}

Statement &Statement::bind(const QString &name, QMetaType::Type type, QVariant value) {
  const QString bare = name.startsWith(u':') ? name.mid(1) : name;
  for (Parameter &p : parameters_) {
    if (p.name.compare(bare, Qt::CaseInsensitive) == 0) {
      p = {bare, type, std::move(value)};
      return *this;
    }
  }
  parameters_.append({bare, type, std::move(value)});
  return *this;
}

ResultSet Statement::open() {
  // A lost connection opens again before anything is prepared on it.
  db_.ensureOpen();
  const QString statement = sql();
  const ProcedureCall call = runnerCall(db_, statement);
  ResultSet result;
  if (!call.name.isEmpty()) {
    result = db_.procedureRunner()->run(call.name, call.arguments, parameters_);
  } else {
    const QString sql = db_.dialect().rewrite(statement);
    if (StatementCache *cache = db_.statementCache()) {
      result = resultOf(db_, statement, cache->run(sql, parameters_));
    } else {
      QSqlQuery query = runSql(db_, sql, parameters_);
      result = resultOf(db_, statement, query);
    }
  }
  capture(statement);
  return result;
}

int Statement::execute() {
  db_.ensureOpen();
  const QString statement = sql();
  const ProcedureCall call = runnerCall(db_, statement);
  int changed = -1; // what a procedure with NOCOUNT reports on SQL Server
  if (!call.name.isEmpty())
    db_.procedureRunner()->run(call.name, call.arguments, parameters_);
  else if (StatementCache *cache = db_.statementCache())
    changed = cache->run(db_.dialect().rewrite(statement), parameters_).numRowsAffected();
  else
    changed = runSql(db_, db_.dialect().rewrite(statement), parameters_).numRowsAffected();
  capture(statement);
  return changed;
}
