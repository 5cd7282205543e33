#pragma once

#include <QString>
#include <QStringList>

// Keeps secrets out of what leaves the program's memory (the error log, the error window
// and the report mailed from it): a driver's message may quote the connection text with
// its password, and an operation's message may hold a key.
class GizliBilgiSuzgeci {
public:
  GizliBilgiSuzgeci() = default;
  // The secrets' plain values; empty and very short ones (under four characters) are ignored.
  explicit GizliBilgiSuzgeci(const QStringList &sirlar);

  // The text with every known secret, and every password of a connection text
  // ("Password=...", "PWD=...", "password='...'"), replaced by asterisks.
  QString temizle(const QString &metin) const;

private:
  QStringList sirlar_;
};
