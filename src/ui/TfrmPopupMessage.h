#pragma once

#include <QFrame>
#include <QTimer>

// The desktop alert: a small frameless window at the bottom right of the screen that
// fades in, stays, fades out and frees itself, without taking the focus. A click on it
// is reported through UyariTiklandi.
class TfrmPopupMessage : public QFrame {
  Q_OBJECT
public:
  enum class Asama { GirisSolmasi, Bekleme, CikisSolmasi, Bitti };

  TfrmPopupMessage(const QString &metin, int adet, QWidget *parent = nullptr);

  // Places the window, shows it transparent and starts fading in.
  void Goster();
  // One beat of the timer: a fade step, or the end of the stay. After the last fade-out
  // step the window closes and frees itself.
  void tik();

  Asama asama() const { return asama_; }
  // Milliseconds to the next beat.
  int tikAraligi() const { return tmrSolma_.interval(); }

signals:
  void UyariTiklandi();

protected:
  void mouseReleaseEvent(QMouseEvent *olay) override;

private:
  void asamaBasla(Asama asama, int aralik);

  QTimer tmrSolma_;
  Asama asama_ = Asama::GirisSolmasi;
  int adim_ = 0;
};

// Shows a desktop alert with the header "Uyari (<adet>)"; the caller connects to the
// returned window's UyariTiklandi while it lives.
TfrmPopupMessage *PopupMessage(const QString &metin, int adet, QWidget *parent = nullptr);
