#pragma once

#include <QSqlDatabase>

// The server announces every change of the procedures' scripts (a trigger on
// sema_prosedur, channel b2b_prosedur), so that a connection may keep the scripts it has
// read. An announcement is sent when the changing transaction commits and reaches a
// listening connection with its next exchange with the server.

// Starts listening on a PostgreSQL connection just opened. False when the database does
// not announce the changes (a schema from before the announcing trigger): its scripts
// must then be read on every call.
bool listenForProcedureChanges(const QSqlDatabase &db);

// Whether a change was announced since the last call; takes what the connection has
// received without waiting for more. True also when the connection cannot be asked, so
// that nothing stale is ever used.
bool procedureChangeAnnounced(const QSqlDatabase &db);
