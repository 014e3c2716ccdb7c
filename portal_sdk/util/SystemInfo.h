#pragma once

#include <functional>
#include <string>

namespace portal_sdk {

// Platform facts the SDK reads beyond the platform's random source and wall clock. Tests may
// replace the language; an empty function restores the system's.
class SystemInfo {
  public:
    // Milliseconds since the program started: the frame clock's time when a clock runs.
    static double millisecondsSinceStart();

    // The language of the user's system as a lower-case language code ("en", "de", ...).
    static std::string language();
    static void setLanguage(std::function<std::string()> source);
};

}  // namespace portal_sdk
