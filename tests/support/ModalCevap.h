#pragma once

#include <QWidget>
#include <functional>

// How long a test waits for the modal window it expects. Windows open within a few event
// loop turns; anything slower means the call opened another window, or none.
inline constexpr int ModalBeklemeMs = 5000;

namespace modal_detail {
// Looks at the active modal window on every event loop turn until `cevapla` takes it.
// When the wait runs out, the running test fails with the expected and the actual window
// in the message, and the modal window that is up instead is closed, so the call that
// opened it returns rather than leaving the test hanging.
void bekle(const char *beklenen, std::function<bool(QWidget *)> cevapla, int beklemeMs);
} // namespace modal_detail

// Runs `cevap` on the modal window of type T as soon as it is up: the test schedules the
// answer, then makes the call that opens the window.
template <typename T, typename F> void modalCevapla(F cevap, int beklemeMs = ModalBeklemeMs) {
  modal_detail::bekle(
      T::staticMetaObject.className(),
      [cevap = std::move(cevap)](QWidget *etkin) mutable {
        auto *pencere = qobject_cast<T *>(etkin);
        if (!pencere)
          return false;
        cevap(pencere);
        return true;
      },
      beklemeMs);
}
