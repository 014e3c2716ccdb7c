#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/display/Font.h"

using namespace platform;

namespace {

std::u32string gameCharacters() {
    std::ifstream in(VANDROSK_FONT_CHARACTERS, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return decodeUtf8(text.str());
}

bool sameOutline(const std::vector<std::vector<Point>>& a, const std::vector<std::vector<Point>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t j = 0; j < a[i].size(); ++j)
            if (a[i][j].x != b[i][j].x || a[i][j].y != b[i][j].y) return false;
    }
    return true;
}

}  // namespace

// The pages' fonts are cut to the characters that the game's text can use. Each of those
// characters, and each pair of them, measures and is outlined in the cut face as in the whole one,
// so the game lays its text out as it does with the whole font, and no glyph is missing.
TEST(CutFonts, HoldEveryCharacterOfTheGameAsTheWholeFontsDo) {
    const std::u32string characters = gameCharacters();
    for (char32_t c : std::u32string(U"Az09 ~\u00e9\u00ff\u20ac"))
        EXPECT_NE(characters.find(c), std::u32string::npos) << int(c);
    for (const char* face : {"/DejaVuSans.ttf", "/DejaVuSans-Bold.ttf"}) {
        SCOPED_TRACE(face);
        auto whole = Font::open(std::string(VANDROSK_WHOLE_FONTS) + face);
        auto cut = Font::open(std::string(VANDROSK_CUT_FONTS) + face);
        ASSERT_TRUE(whole->loaded());
        ASSERT_TRUE(cut->loaded());
        EXPECT_EQ(cut->ascent(100), whole->ascent(100));
        EXPECT_EQ(cut->descent(100), whole->descent(100));
        EXPECT_EQ(cut->lineGap(100), whole->lineGap(100));
        int kerned = 0;
        for (char32_t c : characters) {
            EXPECT_EQ(cut->advance(c, 100), whole->advance(c, 100)) << "U+" << std::hex << int(c);
            EXPECT_TRUE(sameOutline(cut->outline(c), whole->outline(c))) << "U+" << std::hex << int(c);
            for (char32_t d : characters) {
                const double k = whole->kerning(c, d, 100);
                kerned += k != 0;
                ASSERT_EQ(cut->kerning(c, d, 100), k) << "U+" << std::hex << int(c) << " U+" << int(d);
            }
        }
        EXPECT_GT(kerned, 100) << "the pairs that the whole face kerns are kerned in the cut one too";
    }
}
