#pragma once

struct sqlite3;

// The T-SQL scalar functions the program's statements call (GETDATE, DATEADD, the af_
// functions), registered on every embedded connection when it opens. The af_ functions'
// rules live in the rules module, shared with the server engine; here they only read
// their arguments and the rows a rule needs, and hand them over.
void registerSqliteFunctions(sqlite3 *db);
