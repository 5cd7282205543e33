#pragma once

#include "Connection.h"

#include <QSqlError>

// Throws the failure an engine reported: VeritabaniMesgulHatasi where the engine gave up
// waiting for another connection's lock, OturumSonaErdiHatasi where the server no longer
// knows the connection's session, YetkiHatasi where it refused the session a row or a
// right (their English texts would mean nothing to the user), VeritabaniHatasi with the
// engine's message otherwise.
[[noreturn]] void throwEngineError(Engine engine, const QSqlError &error);
