#pragma once

#include <functional>

class QObject;

// Runs `is` at once when no modal window is up; otherwise once the modal windows have
// closed (one that opens behind the closing one is waited for too). Work that would put a
// window of its own over the user's (a notice) waits this way. Nothing runs once
// `baglam` is gone.
void ModalKapaninca(QObject *baglam, std::function<void()> is);
