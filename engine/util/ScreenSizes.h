#pragma once

#include <limits>

namespace engine {

// The visible stage's edges in design units and the letterbox scale (stage pixels per design unit).
// Only the driver's resize writes them; they are not a number until its first resize.
class ScreenSizes {
  public:
    ScreenSizes() = delete;

    static inline double topOfScreen = std::numeric_limits<double>::quiet_NaN();
    static inline double bottomOfScreen = std::numeric_limits<double>::quiet_NaN();
    static inline double leftOfScreen = std::numeric_limits<double>::quiet_NaN();
    static inline double rightOfScreen = std::numeric_limits<double>::quiet_NaN();
    static inline double scaleFactor = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace engine
