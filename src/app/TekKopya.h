#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Keeps one running copy of the program per installation folder and user. The first
// copy listens on a local socket named after its executable's full path; a later copy
// started from the same path finds it, asks it to come to the front and gives up.
// A socket rather than a shared-memory block: a crashed copy's block would outlive it
// on Linux and lock the program out, while a dead socket is simply taken over.
class TekKopya : public QObject {
  Q_OBJECT
public:
  explicit TekKopya(const QString &programYolu, QObject *parent = nullptr);
  ~TekKopya() override;

  // True when this is the only copy (it now answers later copies); false when a copy
  // already runs, which has been asked to come to the front. Throws ProgramHatasi when
  // the socket cannot be set up at all.
  bool kaydol();

  // Name of the local socket; the same for every copy started from the same path.
  QString sunucuAdi() const { return sunucuAdi_; }

signals:
  // A later copy was started: the main window should come to the front.
  void oneGetirIstendi();

private:
  bool calisanKopyayaBildir();
  void baglantiGeldi();

  QString sunucuAdi_;
  QLocalServer *sunucu_ = nullptr;
};
