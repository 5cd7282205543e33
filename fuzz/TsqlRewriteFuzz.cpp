// Feeds arbitrary text to the statement adapter of both engines without T-SQL. Besides
// crashes and undefined behaviour it stops on two broken promises: the tokenizer must give
// its input back unchanged, and a rewrite must neither leave a literal, name or comment
// open nor lose or merge a string literal of the statement. A refusal (VeritabaniHatasi)
// is a valid answer; any other exception is not.
#include "core/Hatalar.h"
#include "db/SqlTokens.h"
#include "db/TsqlRewrite.h"

#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace {
QStringList literals(const QVector<SqlToken> &tokens) {
  QStringList found;
  for (const SqlToken &t : tokens)
    if (t.kind == SqlToken::String && !t.text.startsWith(u'$'))
      found << unquoteString(t.text);
  return found;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  const QVector<SqlToken> tokens = tokenizeSql(sql);
  QString joined;
  for (const SqlToken &t : tokens)
    joined += t.text;
  if (joined != sql)
    std::abort();

  static const TsqlRewrite engines[] = {{QStringLiteral("IFNULL"), QStringLiteral("af_Right"), false},
                                        {QStringLiteral("COALESCE"), QStringLiteral("RIGHT"), true}};
  for (const TsqlRewrite &engine : engines) {
    QString out;
    try {
      out = engine.apply(sql);
    } catch (const VeritabaniHatasi &) {
      continue;
    }
    const QVector<SqlToken> rewritten = tokenizeSql(out);
    for (const SqlToken &t : rewritten)
      if (t.unterminated)
        std::abort();
    QStringList after = literals(rewritten);
    for (const QString &literal : literals(tokens))
      if (!after.removeOne(literal))
        std::abort();
  }
  return 0;
}
