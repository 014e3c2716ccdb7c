#pragma once

#include <string>

namespace apps {

// "WxH" in pixels, each side from 64 to 16384; false for anything else.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace apps
