#pragma once

#include <functional>
#include <string>
#include <utility>

namespace platform {

// How much of the game's own download has arrived, in bytes: the page's packages on the web;
// everything at once natively and headless. A preloader polls it every frame.
struct LoadProgress {
    LoadProgress() = default;
    LoadProgress(double loaded, double total, std::string why = {})
        : bytesLoaded(loaded), bytesTotal(total), failure(std::move(why)) {}

    double bytesLoaded = 0;
    double bytesTotal = 0;
    // Why a part of the download will never arrive (empty while all is well): then the bytes
    // never add up, and a preloader must say so instead of waiting.
    std::string failure;

    bool complete() const { return bytesLoaded >= bytesTotal; }

    // The progress now, from the installed source; complete (0 of 0) when none is installed.
    static LoadProgress current();
    using Source = std::function<LoadProgress()>;
    // Hosts and tests install a source; an empty one restores "complete". Returns the previous one.
    static Source setSource(Source source);
};

}  // namespace platform
