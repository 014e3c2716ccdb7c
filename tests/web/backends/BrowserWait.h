#pragma once

#include <emscripten.h>

#include <functional>

// Lets the page run (events, timers, audio) until the condition holds or the time is up; true when
// it held.
inline bool waitFor(const std::function<bool()>& condition, double timeoutMs) {
    const double end = emscripten_get_now() + timeoutMs;
    while (!condition()) {
        if (emscripten_get_now() > end) return false;
        emscripten_sleep(10);
    }
    return true;
}

inline void letPageRun(double ms) {
    emscripten_sleep(static_cast<unsigned>(ms));
}
