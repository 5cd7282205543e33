#include "StatementCache.h"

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
  return (*found)->run(parameters);
}
