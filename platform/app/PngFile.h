#pragma once

#include <string>

namespace platform {

class BitmapData;

// Writes the pixels as a PNG file (with alpha when the bitmap is transparent).
bool writePng(const BitmapData& bitmap, const std::string& path);

}  // namespace platform
