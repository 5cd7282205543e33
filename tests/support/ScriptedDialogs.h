#pragma once

#include "core/Dialogs.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Dialogs answered from a script: every message is recorded with its picture kind, and
// each question takes the next prepared answer (a question with no answer left fails the
// test through QFAIL in the caller's check of `unexpected`).
class ScriptedDialogs : public Dialogs {
public:
  void MesajGoster(const QString &metin, int tur) override { messages.append({metin, tur}); }
  bool OnayAl(const QString &metin) override {
    questions.append(metin);
    if (answers.isEmpty()) {
      unexpected.append(metin);
      return false;
    }
    return answers.takeFirst();
  }

  QList<QPair<QString, int>> messages;
  QStringList questions;
  QList<bool> answers;
  QStringList unexpected;
};
