/*
 * Strict readers for option values: each one must use up the whole text or it returns false, and
 * it writes its outputs only on success, so a caller's defaults survive a bad argument.
 */
#include "apps/common/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace apps {

bool parseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    if (x == std::string::npos || x == 0) return false;
    char* end = nullptr;
    long w = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    long h = std::strtol(text.c_str() + x + 1, &end, 10);
    if (end == text.c_str() + x + 1 || *end != '\0' || w < 64 || h < 64 || w > 16384 || h > 16384)
        return false;
    width = static_cast<int>(w), height = static_cast<int>(h);
    return true;
}

bool parseWhole(const std::string& text, std::uint64_t max, std::uint64_t& out) {
    if (text.empty()) return false;
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tested before multiplying, so n * 10 + digit can neither wrap nor pass max. With max 25
        // and n 2, digit 5 gives (25 - 5) / 10 = 2 and passes, while digit 6 gives 1 and fails.
        if (digit > max || n > (max - digit) / 10) return false;
        n = n * 10 + digit;
    }
    out = n;
    return true;
}

bool parseSeconds(const std::string& text, double max, double& out) {
    // strtod skips leading spaces by itself, so they have to be refused here.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* end = nullptr;
    errno = 0;
    const double s = std::strtod(text.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(s) || s < 0 || s > max) return false;
    out = s;
    return true;
}

}  // namespace apps
