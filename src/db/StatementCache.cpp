#include "db/StatementCache.h"

#include "core/Hatalar.h"
#include "db/Connection.h"

StatementCache::StatementCache(Connection &db) : db_(db) {}

StatementCache::~StatementCache() = default;

void StatementCache::forget() { statements_.clear(); }

QSqlQuery &StatementCache::run(const QString &statement, const QVector<Statement::Parameter> &parameters) {
  // The placeholders depend on the values' types: a call with other types is another
  // statement for the engine.
  QString key = statement;
  for (const Statement::Parameter &p : parameters)
    key += QStringLiteral("\x1f%1 %2").arg(int(p.type)).arg(p.declaredType);
  auto found = statements_.constFind(key);
  if (found == statements_.cend()) {
    // Enough for the statements of the screens a user goes through; a program that runs
    // many more starts over.
    constexpr int MostKept = 200;
    if (statements_.size() >= MostKept)
      statements_.clear();
    found = statements_.insert(key, std::make_shared<PreparedSql>(db_, statement, parameters));
  }
  try {
    return (*found)->run(parameters);
  } catch (const VeritabaniHatasi &e) {
    // A statement prepared before another connection changed the columns of what it
    // reads (an upgrade from another workstation) cannot give the new columns in this
    // session ("cached plan must not change result type"). Prepared anew it runs at once,
    // unless a transaction is open, which the failure has ended: then the next run does.
    if (e.kod() != QLatin1String("0A000"))
      throw;
    statements_.remove(key);
    if (db_.inTransaction())
      throw;
  }
  found = statements_.insert(key, std::make_shared<PreparedSql>(db_, statement, parameters));
  return (*found)->run(parameters);
}
