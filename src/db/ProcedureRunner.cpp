#include "db/ProcedureRunner.h"

#include "core/Hatalar.h"
#include "db/Connection.h"
#include "db/SqlExecution.h"
#include "db/SqlTokens.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace {
const QRegularExpression &paramsLine() {
  static const QRegularExpression re(QStringLiteral(R"(^\s*--\s*PARAMS\s*:(.*)$)"),
                                     QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
  return re;
}

struct DeclaredParameter {
  QString name;
  QString type; // empty where the script leaves the type to the engine
};

// "-- PARAMS: A, B integer, C double precision": names in call order, each optionally
// followed by its type (the server engine needs it; the embedded one takes any value).
QVector<DeclaredParameter> declaredParameters(const QString &script) {
  QVector<DeclaredParameter> declared;
  const QRegularExpressionMatch m = paramsLine().match(script);
  if (!m.hasMatch())
    return declared;
  for (const QString &item : m.captured(1).split(u',', Qt::SkipEmptyParts)) {
    QString text = item.trimmed();
    if (text.startsWith(u':') || text.startsWith(u'@'))
      text.remove(0, 1);
    const qsizetype blank = text.indexOf(u' ');
    declared.append(blank < 0 ? DeclaredParameter{text, QString()}
                              : DeclaredParameter{text.left(blank), text.mid(blank + 1).trimmed()});
  }
  return declared;
}

// Whether the statement's leading comment lines end with "-- OUTPUT".
bool isOutputStatement(const QString &statement) {
  QString lastComment;
  for (const QString &line : statement.split(u'\n')) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
      continue;
    if (!trimmed.startsWith(QLatin1String("--")))
      break;
    lastComment = trimmed.mid(2).trimmed();
  }
  return lastComment.compare(QLatin1String("OUTPUT"), Qt::CaseInsensitive) == 0;
}

// The value the call passes for one argument: a bound parameter, or a literal as is.
QVariant argumentValue(const QString &procedure, const QString &argument, const QVector<Statement::Parameter> &bound,
                       QMetaType::Type *type) {
  static const QRegularExpression integer(QStringLiteral(R"(^[+-]?\d+$)"));
  static const QRegularExpression real(QStringLiteral(R"(^[+-]?(\d+\.\d*|\.\d+)$)"));
  if (argument.startsWith(u':')) {
    for (const Statement::Parameter &p : bound) {
      if (p.name.compare(argument.mid(1), Qt::CaseInsensitive) == 0) {
        *type = p.type;
        return p.value;
      }
    }
    throw VeritabaniHatasi(QStringLiteral("No value was given for the parameter %1").arg(argument));
  }
  if (argument.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
    *type = QMetaType::QString;
    return QVariant(QMetaType(QMetaType::QString));
  }
  const QVector<SqlToken> tokens = tokenizeSql(argument);
  if (tokens.size() == 1 && tokens.first().kind == SqlToken::String) {
    *type = QMetaType::QString;
    return unquoteString(argument);
  }
  if (integer.match(argument).hasMatch()) {
    *type = QMetaType::LongLong;
    return argument.toLongLong();
  }
  if (real.match(argument).hasMatch()) {
    *type = QMetaType::Double;
    return argument.toDouble();
  }
  throw VeritabaniHatasi(QStringLiteral("Unsupported argument %1 in the call of %2").arg(argument, procedure));
}

// Whether the statement only reads: it starts with SELECT or WITH and names no statement
// that changes anything (a locking read, SELECT ... FOR UPDATE, counts as a write).
bool onlyReads(const QString &statement) {
  static const char *const writes[] = {"INSERT", "UPDATE", "DELETE", "REPLACE", "MERGE",   "UPSERT",
                                       "INTO",   "CREATE", "DROP",   "ALTER",   "TRUNCATE"};
  const QVector<SqlToken> tokens = tokenizeSql(statement);
  const int first = nextSignificant(tokens, -1);
  if (first < 0 || !(tokens.at(first).isWord("SELECT") || tokens.at(first).isWord("WITH")))
    return false;
  for (const SqlToken &t : tokens)
    for (const char *word : writes)
      if (t.isWord(word))
        return false;
  return true;
}

QVariantMap outputsOf(const ResultSet &result) {
  QVariantMap outputs;
  for (const QString &column : result.columns())
    outputs.insert(column, result.isEmpty() ? QVariant() : result.first().value(column));
  return outputs;
}
} // namespace

QStringList ProcedureRunner::splitScript(const QString &script) {
  QStringList statements;
  QString current;
  auto hasCode = [](const QString &text) {
    for (const SqlToken &t : tokenizeSql(text))
      if (t.significant())
        return true;
    return false;
  };
  for (const QChar c : script) {
    current += c;
    if (c == u';' && sqlite3_complete(current.toUtf8().constData())) {
      statements.append(current.trimmed());
      current.clear();
    }
  }
  if (hasCode(current))
    statements.append(current.trimmed());
  return statements;
}

struct ProcedureRunner::Script {
  QString text;
  QVector<DeclaredParameter> declared;
  QStringList statements;
  QVector<bool> outputs; // whether each statement gives the output values
  bool onlyReads = false;
};

ProcedureRunner::ProcedureRunner(Connection &db) : db_(db) {}

ProcedureRunner::~ProcedureRunner() = default;

void ProcedureRunner::forget() {
  // Changes made while the connection was closed were announced to nobody.
  scripts_.clear();
  statements_.clear();
  lookup_.reset();
}

std::shared_ptr<const ProcedureRunner::Script> ProcedureRunner::script(const QString &name) {
  // A server that announces every change of the scripts spares the lookup: a script read
  // once is kept until the next announcement, which drops them all.
  if (db_.announcesProcedureChanges()) {
    if (db_.procedureChangeAnnounced())
      scripts_.clear();
    else if (const auto kept = scripts_.constFind(name.toLower()); kept != scripts_.cend())
      return *kept;
  }
  const QVector<Statement::Parameter> key{{QStringLiteral("ad"), QMetaType::QString, name}};
  if (!lookup_)
    lookup_ =
        std::make_unique<PreparedSql>(db_,
                                      QStringLiteral("SELECT metin FROM sema_prosedur WHERE lower(ad) = lower(:ad)"),
                                      key);
  const ResultSet found = readResult(db_, lookup_->run(key));
  if (found.isEmpty())
    throw VeritabaniHatasi(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
  const QString text = found.first().text(QStringLiteral("metin"));

  std::shared_ptr<Script> &known = scripts_[name.toLower()];
  if (!known || known->text != text) {
    auto parsed = std::make_shared<Script>();
    parsed->text = text;
    parsed->declared = declaredParameters(text);
    parsed->statements = splitScript(text);
    for (const QString &statement : std::as_const(parsed->statements))
      parsed->outputs.append(isOutputStatement(statement));
    parsed->onlyReads = std::all_of(parsed->statements.cbegin(), parsed->statements.cend(), onlyReads);
    known = std::move(parsed);
  }
  return known;
}

PreparedSql &ProcedureRunner::prepared(const QString &statement, const QVector<Statement::Parameter> &parameters) {
  // The placeholders depend on the values' types: a call with other types is another
  // statement for the engine.
  QString key = statement;
  for (const Statement::Parameter &p : parameters)
    key += QStringLiteral("\x1f%1 %2").arg(int(p.type)).arg(p.declaredType);
  auto found = statements_.constFind(key);
  if (found == statements_.cend()) {
    // Enough for the procedures a screen calls; a program that runs many more starts over.
    constexpr int MostKept = 64;
    if (statements_.size() >= MostKept)
      statements_.clear();
    found = statements_.insert(key, std::make_shared<PreparedSql>(db_, statement, parameters));
  }
  return **found;
}

ResultSet ProcedureRunner::run(const QString &name, const QStringList &arguments,
                               const QVector<Statement::Parameter> &bound) {
  // Held here: the script stays whole even when it is parsed again meanwhile.
  const std::shared_ptr<const Script> found = script(name);
  const QVector<DeclaredParameter> &declared = found->declared;
  if (arguments.size() > declared.size())
    throw VeritabaniHatasi(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(name));
  QVector<Statement::Parameter> parameters;
  for (int i = 0; i < declared.size(); ++i) {
    QMetaType::Type type = QMetaType::QString;
    const QVariant value = i < arguments.size() ? argumentValue(name, arguments.at(i), bound, &type)
                                                : QVariant(QMetaType(QMetaType::QString));
    parameters.append({declared.at(i).name, type, value, declared.at(i).type});
  }

  const QStringList &statements = found->statements;
  auto runAll = [&] {
    ResultSet result;
    QVariantMap outputValues;
    for (int i = 0; i < statements.size(); ++i) {
      QSqlQuery &query = prepared(statements.at(i), parameters).run(parameters);
      if (!query.isSelect())
        continue;
      if (found->outputs.at(i))
        outputValues = outputsOf(readResult(db_, query));
      else
        result = readResult(db_, query);
    }
    result.outputs = outputValues;
    return result;
  };
  if (statements.size() < 2)
    return runAll();

  if (!db_.inTransaction()) {
    // A script that only reads must not wait for, nor hold up, another workstation's
    // writing: it reads one consistent state without the write lock.
    ResultSet result;
    transactionIcinde(
        db_, [&] { result = runAll(); }, found->onlyReads ? TransactionMode::Read : TransactionMode::Write);
    return result;
  }
  // Inside the caller's transaction the script may only undo its own work.
  const QVector<Statement::Parameter> none;
  runSql(db_, QStringLiteral("SAVEPOINT prosedur"), none);
  try {
    ResultSet result = runAll();
    runSql(db_, QStringLiteral("RELEASE prosedur"), none);
    return result;
  } catch (...) {
    // The script's own error is what the caller needs; a failing undo must not replace it.
    try {
      runSql(db_, QStringLiteral("ROLLBACK TO prosedur"), none);
      runSql(db_, QStringLiteral("RELEASE prosedur"), none);
    } catch (const VeritabaniHatasi &) {
    }
    throw;
  }
}
