#pragma once

#include <QString>

// Opens a TCP connection to host:port and closes it at once; true when the connect
// succeeded. Never throws; waits at most zamanAsimiMs (-1: the operating system's own
// connect time-out). Nothing is sent.
bool PortKontrol(const QString &host, int port, int zamanAsimiMs = -1);
