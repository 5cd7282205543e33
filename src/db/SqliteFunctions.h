#pragma once

struct sqlite3;

// The T-SQL scalar functions the program's statements call (GETDATE, DATEADD, the af_
// functions), registered on every embedded connection when it opens. The distributor's
// own af_ functions are added here, next to the built-in ones they rely on.
void registerSqliteFunctions(sqlite3 *db);
