#pragma once

#include <cstdint>
#include <string>

namespace apps {

// "WxH" in pixels, each side from 64 to 16384; false for anything else.
bool parseSize(const std::string& text, int& width, int& height);

// A whole number written in decimal digits only, from 0 to max; false for anything else (a sign,
// spaces, a fraction, a number past max).
bool parseWhole(const std::string& text, std::uint64_t max, std::uint64_t& out);

// A finite number of seconds from 0 to max ("2", "0.5", "1e2"); false for anything else.
bool parseSeconds(const std::string& text, double max, double& out);

}  // namespace apps
