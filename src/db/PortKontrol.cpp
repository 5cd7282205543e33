/*
 * Checks whether anything accepts TCP connections at host:port. The caller is blocked until the
 * connect succeeds or the wait ends.
 */
#include "db/PortKontrol.h"

#include <QTcpSocket>

bool PortKontrol(const QString &host, int port, int zamanAsimiMs) {
  // Out-of-range ports and empty hosts fail before any socket is made.
  if (host.isEmpty() || port <= 0 || port > 65535)
    return false;
  QTcpSocket socket;
  socket.connectToHost(host, quint16(port));
  const bool connected = socket.waitForConnected(zamanAsimiMs);
  socket.abort();
  return connected;
}
