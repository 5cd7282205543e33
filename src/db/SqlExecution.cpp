#include "db/SqlExecution.h"

#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/EngineError.h"
#include "db/KilitBekleme.h"
#include "db/SqlTokens.h"

#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>

namespace {

// The statement's text for the engine, with a placeholder where each named value goes,
// and the names in placeholder order.
QString placeholderText(const Connection &db, const QString &sql, const QVector<Statement::Parameter> &parameters,
                        QStringList *names) {
  QHash<QString, const Statement::Parameter *> byName;
  for (const Statement::Parameter &p : parameters)
    byName.insert(p.name.toLower(), &p);

  QString text;
  for (const SqlToken &t : tokenizeSql(sql)) {
    // Comments stay behind: a driver that numbers the placeholders itself reads an
    // apostrophe in a comment as the start of a literal and misses every "?" after it.
    if (t.kind == SqlToken::Comment) {
      text += u' ';
      continue;
    }
    if (t.kind != SqlToken::Parameter) {
      text += t.text;
      continue;
    }
    const QString name = t.text.mid(1).toLower();
    const Statement::Parameter *p = byName.value(name);
    if (!p)
      throw VeritabaniHatasi(QStringLiteral("No value was given for the parameter %1").arg(t.text));
    text += db.dialect().placeholder(p->type, p->declaredType);
    names->append(name);
  }
  return text;
}

[[noreturn]] void fail(Connection &db, const QSqlError &error) { db.raise(error); }

// A prepared statement belongs to the session it was prepared on: on a connection lost
// since, it fails instead of reopening the connection under its own feet.
void requireLive(Connection &db) {
  if (db.isLost())
    throw BaglantiKoptuHatasi(QStringLiteral("Veritabanı bağlantısı koptu."));
}

void bindAndRun(Connection &db, QSqlQuery &query, const QStringList &names,
                const QVector<Statement::Parameter> &parameters) {
  for (int i = 0; i < names.size(); ++i) {
    const auto p = std::find_if(parameters.cbegin(), parameters.cend(), [&](const Statement::Parameter &q) {
      return q.name.compare(names.at(i), Qt::CaseInsensitive) == 0;
    });
    if (p == parameters.cend())
      throw VeritabaniHatasi(QStringLiteral("No value was given for the parameter :%1").arg(names.at(i)));
    query.bindValue(i, db.dialect().engineValue(p->value));
  }
  if (!KilitBekleyerek(db, [&query] { return query.exec(); }, [&query] { return query.lastError(); }))
    fail(db, query.lastError());
}

} // namespace

QSqlQuery runSql(Connection &db, const QString &sql, const QVector<Statement::Parameter> &parameters) {
  db.ensureOpen();
  QStringList names;
  const QString text = placeholderText(db, sql, parameters, &names);
  db.syncClock();
  QSqlQuery query(db.database());
  query.setForwardOnly(true);
  // A statement without values runs as it is: the server engine cannot prepare every
  // kind of statement (CREATE DATABASE, DO blocks), and there is nothing to bind.
  if (names.isEmpty()) {
    if (!KilitBekleyerek(db, [&] { return query.exec(text); }, [&query] { return query.lastError(); }))
      fail(db, query.lastError());
    return query;
  }
  if (!query.prepare(text))
    fail(db, query.lastError());
  bindAndRun(db, query, names, parameters);
  return query;
}

PreparedSql::PreparedSql(Connection &db, const QString &sql, const QVector<Statement::Parameter> &parameters)
    : db_(db), text_(placeholderText(db, sql, parameters, &names_)), query_(db.database()) {
  requireLive(db_);
  query_.setForwardOnly(true);
  if (!names_.isEmpty() && !query_.prepare(text_))
    fail(db_, query_.lastError());
}

QSqlQuery &PreparedSql::run(const QVector<Statement::Parameter> &parameters) {
  requireLive(db_);
  db_.syncClock();
  if (names_.isEmpty()) {
    if (!KilitBekleyerek(db_, [this] { return query_.exec(text_); }, [this] { return query_.lastError(); }))
      fail(db_, query_.lastError());
    return query_;
  }
  // A result left unread keeps the engine's statement busy: rewind it before binding.
  query_.finish();
  bindAndRun(db_, query_, names_, parameters);
  return query_;
}

ResultSet readResult(Connection &db, QSqlQuery &query) {
  const QSqlRecord record = query.record();
  QStringList columns;
  for (int i = 0; i < record.count(); ++i)
    columns.append(record.fieldName(i));
  QVector<QVector<QVariant>> rows;
  while (query.next()) {
    QVector<QVariant> row(record.count());
    for (int i = 0; i < record.count(); ++i)
      row[i] = query.value(i);
    rows.append(std::move(row));
  }
  if (query.lastError().isValid())
    db.raise(query.lastError());
  return ResultSet(std::move(columns), std::move(rows));
}

namespace {
// Moves to the query's next result set with rows; false when there is none.
bool nextRowResult(Connection &db, QSqlQuery &query) {
  while (query.nextResult())
    if (query.isSelect())
      return true;
  if (query.lastError().isValid())
    db.raise(query.lastError());
  return false;
}
} // namespace

ResultSet readCallResult(Connection &db, QSqlQuery &query) {
  if (!query.isSelect() && !nextRowResult(db, query))
    return ResultSet();
  ResultSet result = readResult(db, query);
  if (!nextRowResult(db, query))
    return result;
  const ResultSet outputs = readResult(db, query);
  for (const QString &column : outputs.columns())
    result.outputs.insert(column, outputs.isEmpty() ? QVariant() : outputs.first().value(column));
  return result;
}
