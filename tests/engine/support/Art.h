#pragma once

// The engine's art stand-ins (tests/fixtures/engine/art.json) as the library of a test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/SymbolLibrary.h"

namespace fixtures {

struct Art {
    std::shared_ptr<platform::SymbolLibrary> library = platform::SymbolLibrary::make();
    Art() {
        EXPECT_TRUE(library->loadFile(std::string(VANDROSK_TEST_FIXTURES) + "/engine/art.json"));
        platform::SymbolLibrary::setCurrent(library);
    }
    ~Art() { platform::SymbolLibrary::setCurrent(nullptr); }
};

}  // namespace fixtures
