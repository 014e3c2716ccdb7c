#pragma once

#include <functional>

namespace platform {

// The calendar clock: milliseconds since 1 January 1970 (UTC). Headless runs and tests set a
// source of their own so that time stamps repeat.
class WallClock {
  public:
    using Source = std::function<double()>;
    static double nowMs();
    // An empty source restores the system clock. Returns the previous source.
    static Source setSource(Source source);
};

}  // namespace platform
