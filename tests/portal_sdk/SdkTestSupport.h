#pragma once

#include <string>
#include <vector>

#include "platform/host/DebugOutput.h"

namespace sdk_test {

// The message of a hub entry: what follows the number, ":", CR and tab. Lines that are no hub
// entry come back unchanged.
inline std::string message(const std::string& line) {
    auto p = line.find(":\r\t");
    return p == std::string::npos ? line : line.substr(p + 3);
}

inline std::vector<std::string> messages(const platform::DebugCapture& capture) {
    std::vector<std::string> out;
    for (const auto& l : capture.lines()) out.push_back(message(l));
    return out;
}

}  // namespace sdk_test
