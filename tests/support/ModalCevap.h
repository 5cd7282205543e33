#pragma once

#include <QApplication>
#include <QTimer>

// Runs `cevap` on the modal window of type T as soon as it is up: the test schedules the
// answer, then makes the call that opens the window.
template <typename T, typename F> void modalCevapla(F cevap) {
  QTimer::singleShot(0, [cevap] {
    auto *pencere = qobject_cast<T *>(QApplication::activeModalWidget());
    if (!pencere) {
      modalCevapla<T>(cevap);
      return;
    }
    cevap(pencere);
  });
}
