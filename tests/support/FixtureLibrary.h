#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/SymbolLibrary.h"

// The small art library under tests/fixtures/library, loaded fresh.
inline platform::SymbolLibraryPtr fixtureLibrary() {
    auto lib = platform::SymbolLibrary::make();
    EXPECT_TRUE(lib->loadFolder(std::string(VANDROSK_TEST_FIXTURES) + "/library"));
    return lib;
}
