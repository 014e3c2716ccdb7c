/*
 * Checks the parsers for sizes, whole numbers and seconds with tables of texts, each marked as
 * accepted or refused. The parsers return whether the text was accepted and hand the value back
 * through a reference. Each failed check prints the text it was run on, since the loops share one
 * line of code for all rows.
 */
#include <gtest/gtest.h>

#include <cstdint>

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
        // The sizes are compared only for accepted texts; this test says nothing about what a
        // refusal leaves in w and h.
        if (c.ok) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
}

TEST(CommandLine, WholeNumbersAreDigitsOnlyUpToTheLimit) {
    struct Case {
        const char* text;
        std::uint64_t max;
        bool ok;
        std::uint64_t n;
    };
    // The limit itself is accepted. 18446744073709551616 is one more than 64 bits hold and must be
    // refused, not wrapped to 0.
    const Case cases[] = {
        {"0", UINT64_MAX, true, 0},
        {"42", UINT64_MAX, true, 42},
        {"18446744073709551615", UINT64_MAX, true, UINT64_MAX},
        {"18446744073709551616", UINT64_MAX, false, 0},
        {"99999999999999999999999", UINT64_MAX, false, 0},
        {"-1", UINT64_MAX, false, 0},
        {"+1", UINT64_MAX, false, 0},
        {" 1", UINT64_MAX, false, 0},
        {"1.5", UINT64_MAX, false, 0},
        {"1e3", UINT64_MAX, false, 0},
        {"", UINT64_MAX, false, 0},
        {"255", 255, true, 255},
        {"256", 255, false, 0},
        {"9", 5, false, 0},
    };
    for (const auto& c : cases) {
        // Starts at 7, a value no row expects, so that a refusal which writes to n is noticed.
        std::uint64_t n = 7;
        EXPECT_EQ(apps::parseWhole(c.text, c.max, n), c.ok) << c.text;
        EXPECT_EQ(n, c.ok ? c.n : 7u) << c.text;
    }
}

TEST(CommandLine, SecondsAreFiniteAndWithinTheLimit) {
    struct Case {
        const char* text;
        bool ok;
        double s;
    };
    // 1e999 is too large for a double, while 1e300 fits and is refused by the limit of 3600.
    const Case cases[] = {
        {"0", true, 0},       {"2.5", true, 2.5},  {"1e2", true, 100},  {"3600", true, 3600},
        {"3600.5", false, 0}, {"1e300", false, 0}, {"1e999", false, 0}, {"nan", false, 0},
        {"inf", false, 0},    {"-1", false, 0},    {"2s", false, 0},    {"", false, 0},
        {" 2", false, 0},
    };
    for (const auto& c : cases) {
        double s = -7;
        EXPECT_EQ(apps::parseSeconds(c.text, 3600, s), c.ok) << c.text;
        EXPECT_EQ(s, c.ok ? c.s : -7) << c.text;
    }
}
