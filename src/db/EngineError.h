#pragma once

#include "db/Connection.h"

#include <QSqlError>

// Throws the failure an engine reported: VeritabaniMesgulHatasi where the engine gave up
// waiting for another connection's lock, OturumSonaErdiHatasi where the server no longer
// knows the connection's session, YetkiHatasi where it refused the session a row or a
// right (their English texts would mean nothing to the user), VeritabaniHatasi with the
// engine's message otherwise.
[[noreturn]] void throwEngineError(Engine engine, const QSqlError &error);

// Whether a failure on `db` means the connection itself is gone, from the connection's
// state and the error's class, never from its text: the driver no longer holds the
// connection open; on a server engine the driver reports a connection error, PostgreSQL's
// connection is bad or the SQLSTATE is of class 08 or 57P01-57P03 (the server shutting
// down, crashed, starting), ODBC's SQLSTATE is of class 08 (08S01: the link failed); the
// embedded engine reports an I/O error.
bool isConnectionLost(Engine engine, const QSqlError &error, const QSqlDatabase &db);
