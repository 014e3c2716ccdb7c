#pragma once

#include <functional>
#include <string>

namespace portal_sdk {

// The platform facts the SDK reads: a random source, the clocks and the user's language. Tests may
// replace each source; an empty function restores the system's.
class SystemInfo {
public:
    // A uniform random real in [0, 1).
    static double random();
    static void setRandomSource(std::function<double()> source);

    // Milliseconds since the program started: the frame clock's time when a clock runs.
    static double millisecondsSinceStart();
    // Milliseconds since 1 January 1970, UTC.
    static double wallClockMilliseconds();
    static void setWallClock(std::function<double()> source);

    // The language of the user's system as a lower-case language code ("en", "de", ...).
    static std::string language();
    static void setLanguage(std::function<std::string()> source);
};

}  // namespace portal_sdk
