#pragma once

#include <string>

namespace platform {

class Graphics;

// Draws a path written in the SVG path notation into a drawing: M/m, L/l, H/h, V/v, Q/q (one
// control point), C/c (two control points) and Z/z, absolute in capitals and relative in small
// letters, numbers separated by spaces or commas. A repeated command may leave out its letter.
// On an error nothing further is drawn and the message says where it is.
bool drawPathData(const std::string& data, Graphics& g, std::string* error);

}  // namespace platform
