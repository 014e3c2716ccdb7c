/*
 * Supplies the development identifiers: the unique id is drawn in the constructor and kept, while
 * the clocks and the language are read anew on each call.
 */
#include "portal_sdk/devmode/TelvarinTracking.h"

#include <cmath>

#include "platform/time/Random.h"
#include "platform/time/WallClock.h"
#include "portal_sdk/util/SystemInfo.h"

namespace portal_sdk {

// Below 2^31 - 1: the random real is below 1.
TelvarinTracking::TelvarinTracking()
    : uniqueID_(convert::realToUint32(platform::Random::current().next() * 2147483647.0)) {}

std::int32_t TelvarinTracking::time() const {
    return convert::realToInt32(SystemInfo::millisecondsSinceStart());
}

double TelvarinTracking::timeStamp() const {
    // Rounds to the nearest whole second: 1499 ms gives 1, 1500 ms gives 2.
    return std::floor(platform::WallClock::nowMs() / 1000.0 + 0.5);
}

Text TelvarinTracking::locale() const {
    return SystemInfo::language();
}

}  // namespace portal_sdk
