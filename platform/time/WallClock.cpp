/*
 * Gives calendar time from a replaceable process-wide source, or from the system clock in whole
 * milliseconds while none is set.
 */
#include "platform/time/WallClock.h"

#include <chrono>

namespace platform {
namespace {
// A function-local static is ready even when another static initializer asks for the time.
WallClock::Source& source() {
    static WallClock::Source s;
    return s;
}
}  // namespace

double WallClock::nowMs() {
    if (source()) return source()();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

WallClock::Source WallClock::setSource(Source s) {
    Source old = std::move(source());
    source() = std::move(s);
    return old;
}

}  // namespace platform
