#include <gtest/gtest.h>

#include "apps/common/CommandLine.h"

TEST(CommandLine, SizesAreWidthByHeightInPixels) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    const Case cases[] = {
        {"1024x768", true, 1024, 768}, {"768x1024", true, 768, 1024}, {"64x64", true, 64, 64},
        {"x768", false, 0, 0},         {"1024x", false, 0, 0},         {"1024", false, 0, 0},
        {"10x10", false, 0, 0},        {"1024x768x2", false, 0, 0},   {"-800x600", false, 0, 0},
        {"99999x600", false, 0, 0},    {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(apps::parseSize(c.text, w, h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
}
