#include "SqlExecution.h"

#include "Connection.h"
#include "EngineError.h"
#include "Hatalar.h"
#include "SqlTokens.h"

#include <QSqlError>
#include <QSqlRecord>

QSqlQuery runSql(Connection &db, const QString &sql, const QVector<Statement::Parameter> &parameters) {
  QHash<QString, const Statement::Parameter *> byName;
  for (const Statement::Parameter &p : parameters)
    byName.insert(p.name.toLower(), &p);

  QString text;
  QVariantList values;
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
    const Statement::Parameter *p = byName.value(t.text.mid(1).toLower());
    if (!p)
      throw VeritabaniHatasi(QStringLiteral("No value was given for the parameter %1").arg(t.text));
    text += db.dialect().placeholder(p->type, p->declaredType);
    values.append(db.dialect().engineValue(p->value));
  }

  db.syncClock();
  const auto fail = [&db](const QSqlError &error) { throwEngineError(db.engine(), error); };
  QSqlQuery query(db.database());
  query.setForwardOnly(true);
  // A statement without values runs as it is: the server engine cannot prepare every
  // kind of statement (CREATE DATABASE, DO blocks), and there is nothing to bind.
  if (values.isEmpty()) {
    if (!query.exec(text))
      fail(query.lastError());
    return query;
  }
  if (!query.prepare(text))
    fail(query.lastError());
  for (const QVariant &v : values)
    query.addBindValue(v);
  if (!query.exec())
    fail(query.lastError());
  return query;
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
    throwEngineError(db.engine(), query.lastError());
  return ResultSet(std::move(columns), std::move(rows));
}
