#pragma once

#include "Connection.h"

#include <QSqlError>

// Throws the failure an engine reported: VeritabaniMesgulHatasi where the engine gave up
// waiting for another connection's lock (its English text would mean nothing to the
// user), VeritabaniHatasi with the engine's message otherwise.
[[noreturn]] void throwEngineError(Engine engine, const QSqlError &error);
