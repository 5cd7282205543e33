#pragma once

class QTextDocument;

// A memo box holds no more text than the column it is stored in: whatever typing or
// pasting puts past the limit is dropped at once, the rest staying as it was.
void MetinSiniriKoy(QTextDocument *belge, int enUzun);
