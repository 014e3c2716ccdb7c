#include "apps/common/CommandLine.h"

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

}  // namespace apps
