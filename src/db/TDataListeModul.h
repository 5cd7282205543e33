#pragma once

#include "db/Connection.h"

#include <QObject>
#include <QTimer>

// The data module: the company connection every statement runs on, the second
// connection of the OEM pages, and the presence keep-alive timer. A connection that is
// lost opens again before its next statement; whatever must follow every (re)opening of
// the company connection (binding it to the workstation's server-side session, say)
// listens through dbSirket.addOpenedListener (Connection.h).
class TDataListeModul : public QObject {
  Q_OBJECT
public:
  explicit TDataListeModul(QObject *parent = nullptr);

  Connection dbSirket{QStringLiteral("dbSirket")};
  Connection dbNUV{QStringLiteral("dbNUV")};
  QTimer tmrKontrol; // 60000 ms, presence keep-alive
};
