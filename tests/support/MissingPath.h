#pragma once

#include <cstdlib>
#include <string>

namespace test_support {

// A path that surely does not exist: inside this test process's own, fresh data folder (set up by
// the test main), so nothing else on the machine can have made it.
inline std::string missingPath(const std::string& rest) {
    const char* home = std::getenv("XDG_DATA_HOME");
    return std::string(home ? home : "/tmp") + "/not-made-by-anyone/" + rest;
}

}  // namespace test_support
