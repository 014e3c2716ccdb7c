#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Font.h"
#include "platform/display/FontCheck.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/FileReader.h"

using namespace platform;

namespace {

using Bytes = std::string;

unsigned u16(const Bytes& b, std::size_t at) {
    return unsigned(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}
std::uint32_t u32(const Bytes& b, std::size_t at) {
    return std::uint32_t(u16(b, at)) << 16 | u16(b, at + 2);
}
void put16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = static_cast<char>(v >> 8), b[at + 1] = static_cast<char>(v);
}
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    put16(b, at, v >> 16), put16(b, at + 2, v & 0xFFFF);
}

struct Table {
    std::size_t entry, at, size;
};

std::map<std::string, Table> tables(const Bytes& b) {
    std::map<std::string, Table> out;
    for (unsigned i = 0; i < u16(b, 4); ++i) {
        const std::size_t e = 12 + 16 * std::size_t(i);
        out.emplace(b.substr(e, 4), Table{e, u32(b, e + 8), u32(b, e + 12)});
    }
    return out;
}

// Where a glyph's outline starts in the file (the bundled faces have long offsets).
std::size_t glyphAt(const Bytes& b, unsigned glyph) {
    auto t = tables(b);
    return t["glyf"].at + u32(b, t["loca"].at + 4 * glyph);
}

// The glyph of a character through the bundled faces' map (segments of format 12, the one read).
unsigned glyphOf(const Bytes& b, char32_t cp) {
    const std::size_t cmap = tables(b)["cmap"].at;
    std::size_t map = 0;
    for (unsigned i = 0; i < u16(b, cmap + 2); ++i)
        if (u16(b, cmap + 4 + 8 * i) == 3 && u16(b, cmap + 6 + 8 * i) == 10)
            map = cmap + u32(b, cmap + 8 + 8 * i);
    for (std::uint32_t g = 0; g < u32(b, map + 12); ++g) {
        const std::size_t at = map + 16 + 12 * g;
        if (cp >= u32(b, at) && cp <= u32(b, at + 4)) return u32(b, at + 8) + (cp - u32(b, at));
    }
    return 0;
}

// Leaves the map of the basic plane (format 4) as the one read: the maps of all of Unicode are
// given a platform nobody knows. Returns where the basic plane's map is.
std::size_t useBasicPlaneMap(Bytes& b) {
    const std::size_t cmap = tables(b)["cmap"].at;
    std::size_t map = 0;
    for (unsigned i = 0; i < u16(b, cmap + 2); ++i) {
        const std::size_t record = cmap + 4 + 8 * i;
        if (u16(b, cmap + u32(b, record + 4)) == 12) put16(b, record, 0x7777);
        if (u16(b, record) == 3 && u16(b, record + 2) == 1) map = cmap + u32(b, record + 4);
    }
    return map;
}

// A glyph made of others.
unsigned firstComposite(const Bytes& b) {
    for (unsigned g = 0;; ++g)
        if (static_cast<std::int16_t>(u16(b, glyphAt(b, g))) < 0 && glyphAt(b, g) != glyphAt(b, g + 1))
            return g;
}

Bytes slurp(const std::string& path) {
    return FileReader::read(path, FileKind::Font).bytes;
}

// Named for the test too: under node every WebAssembly process has the same pid.
std::string tempFolder() {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto p = std::filesystem::path(testing::TempDir()) / (test + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p.string();
}

// Everything the game asks of a face: metrics, kerning and outlines of every kind of character,
// the ones beyond Unicode too. Returns what it measured, so that faces can be compared.
std::vector<double> useEverything(const Font& f) {
    std::u32string text = U" Hello, Wörld! Ärger über 3½ €… ✓ \uFFFD";
    for (char32_t c = 32; c < 256; ++c) text.push_back(c);
    for (char32_t c : {char32_t(0x10FFFF), char32_t(0x110000), char32_t(0xFFFFFFFF), char32_t(0xE000)})
        text.push_back(c);
    std::vector<double> seen{f.ascent(20), f.descent(20), f.lineGap(20)};
    const double reach = FontCheck::MAX_EMS + 0.01;
    for (std::size_t i = 0; i < text.size(); ++i) {
        seen.push_back(f.advance(text[i], 20));
        if (i + 1 < text.size()) seen.push_back(f.kerning(text[i], text[i + 1], 20));
        std::size_t points = 0;
        for (const auto& contour : f.outline(text[i])) {
            points += contour.size();
            for (const auto& p : contour) {
                // What the rasteriser is given stays small and near the glyph's origin.
                EXPECT_TRUE(std::abs(p.x) <= reach && std::abs(p.y) <= reach) << "U+" << std::hex << text[i];
                seen.push_back(p.x), seen.push_back(p.y);
            }
        }
        EXPECT_LE(points, std::size_t(FontCheck::MAX_POINTS) * 8) << "U+" << std::hex << text[i];
    }
    for (double v : seen) EXPECT_TRUE(std::isfinite(v));
    return seen;
}

}  // namespace

// Damaged copies of the bundled faces: every table in turn overwritten with 0xFF, offsets and
// counts sent out of range, glyphs that run wild or are made of themselves, files cut short, and
// bytes damaged at random. Each face is either refused (text is then measured roughly, and that is
// said once) or read wholly inside its file, with outlines small enough to draw; damage to a table
// that is never read changes nothing. Clean under the sanitizers.
TEST(Font, DamagedFacesAreRefusedOrReadWithinBounds) {
    const std::string folder = tempFolder();
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        SCOPED_TRACE(name);
        const Bytes sound = slurp(Font::folder() + "/" + name);
        ASSERT_GT(sound.size(), 100000u);
        const auto dir = tables(sound);
        const std::vector<double> expected = useEverything(*Font::open(Font::folder() + "/" + name));

        struct Case {
            std::string what;
            std::function<void(Bytes&)> damage;
            enum { Refused, Unchanged, Either } outcome;
        };
        std::vector<Case> cases;
        // Tables stb_truetype reads, and the ones it never looks at.
        // (0xFF metrics and a positioning table of an unknown version are numbers like any other.)
        const std::set<std::string> structure = {"cmap", "head", "hhea", "maxp", "loca", "glyf"};
        const std::set<std::string> values = {"hmtx", "GPOS"};
        for (const auto& [tag, t] : dir) {
            cases.push_back({tag + " all 0xFF",
                             [t = t](Bytes& b) { std::fill_n(b.begin() + long(t.at), t.size, '\xFF'); },
                             structure.count(tag) ? Case::Refused
                             : values.count(tag)  ? Case::Either
                                                  : Case::Unchanged});
        }
        const Table cmap = dir.at("cmap"), glyf = dir.at("glyf"), loca = dir.at("loca"),
                    hhea = dir.at("hhea");
        const unsigned e = glyphOf(sound, U'e'), composite = firstComposite(sound);
        ASSERT_NE(e, 0u);
        cases.insert(
            cases.end(),
            {
                {"the first 2 KB of cmap 0xFF",
                 [&](Bytes& b) { std::fill_n(b.begin() + long(cmap.at), 2048, '\xFF'); }, Case::Refused},
                {"a table past the end", [&](Bytes& b) { put32(b, glyf.entry + 8, std::uint32_t(b.size())); },
                 Case::Refused},
                {"a table longer than the file", [&](Bytes& b) { put32(b, cmap.entry + 12, 0xFFFFFFF0u); },
                 Case::Refused},
                {"the character map's offset out of range",
                 [&](Bytes& b) {
                     for (unsigned i = 0; i < u16(b, cmap.at + 2); ++i)
                         put32(b, cmap.at + 8 + 8 * i, 0x7FFFFFFF);
                 },
                 Case::Refused},
                {"the character map's groups counted wild",
                 [&](Bytes& b) {
                     for (unsigned i = 0; i < u16(b, cmap.at + 2); ++i) {
                         const std::size_t map = cmap.at + u32(b, cmap.at + 8 + 8 * i);
                         if (u16(b, map) == 12) put32(b, map + 12, 0x10000000);
                     }
                 },
                 Case::Refused},
                {"the map of the basic plane read instead", [](Bytes& b) { useBasicPlaneMap(b); },
                 Case::Unchanged},
                {"its search fields wrong",
                 [](Bytes& b) {
                     const std::size_t map = useBasicPlaneMap(b);
                     put16(b, map + 8, u16(b, map + 8) * 2);
                 },
                 Case::Refused},
                {"a segment's glyphs far past the table",
                 [](Bytes& b) {
                     const std::size_t map = useBasicPlaneMap(b), segments = u16(b, map + 6) / 2;
                     put16(b, map + 16 + 6 * segments, 0xFFFE);
                 },
                 Case::Refused},
                {"e's outline past the end of glyf",
                 [&](Bytes& b) { put32(b, loca.at + 4 * (e + 1), std::uint32_t(glyf.size + 4096)); },
                 Case::Refused},
                {"outlines out of order",
                 [&](Bytes& b) { put32(b, loca.at + 4 * e, u32(b, loca.at + 4 * (e + 1)) + 2); },
                 Case::Refused},
                {"e with 65536 points",
                 [&](Bytes& b) {
                     const std::size_t at = glyphAt(b, e);
                     put16(b, at + 10 + 2 * (u16(b, at) - 1), 0xFFFF);
                 },
                 Case::Refused},
                {"16 units per em, so that every outline reaches 100 em",
                 [&](Bytes& b) { put16(b, dir.at("head").at + 18, 16); }, Case::Refused},
                {"e rushing up and down",
                 [&](Bytes& b) {
                     // One contour of on-curve points, each 2 em above or below the one before.
                     const std::size_t at = glyphAt(b, e), room = glyphAt(b, e + 1) - at;
                     const unsigned n = unsigned(std::min<std::size_t>((room - 16) / 3, 256));
                     Bytes g(10, '\0');
                     put16(g, 0, 1);
                     g += Bytes{char((n - 1) >> 8), char(n - 1), 0, 0, char(0x1B), char(n - 1)};
                     g += Bytes(n, '\x01');
                     for (unsigned i = 0; i < n; ++i) g += i % 2 ? Bytes{'\xF0', 0} : Bytes{'\x10', 0};
                     ASSERT_LE(g.size(), room);
                     b.replace(at, g.size(), g);
                 },
                 Case::Refused},
                {"a glyph made of itself", [&](Bytes& b) { put16(b, glyphAt(b, composite) + 12, composite); },
                 Case::Refused},
                {"a part that is not there", [&](Bytes& b) { put16(b, glyphAt(b, composite) + 12, 0xFFFF); },
                 Case::Refused},
                {"no long metrics", [&](Bytes& b) { put16(b, hhea.at + 34, 0); }, Case::Refused},
                {"more long metrics than glyphs", [&](Bytes& b) { put16(b, hhea.at + 34, 0xFFFF); },
                 Case::Refused},
                {"no units per em", [&](Bytes& b) { put16(b, dir.at("head").at + 18, 0); }, Case::Refused},
            });
        std::size_t tablesEnd = 0;
        for (const auto& [tag, t] : dir) tablesEnd = std::max(tablesEnd, t.at + t.size);
        for (std::size_t keep : {std::size_t(0), std::size_t(11), 12 + 16 * dir.size() - 1, std::size_t(3000),
                                 sound.size() / 2, tablesEnd - 1}) {
            cases.push_back(
                {"cut to " + std::to_string(keep), [keep](Bytes& b) { b.resize(keep); }, Case::Refused});
        }
        std::mt19937 random(20240611);
        for (int i = 0; i < 24; ++i) {
            const Table& t = std::next(dir.begin(), long(random() % dir.size()))->second;
            const std::size_t at = t.at + random() % t.size, n = 1 + random() % 64;
            cases.push_back({"random damage at " + std::to_string(at),
                             [at, n, seed = random()](Bytes& b) {
                                 std::mt19937 r(seed);
                                 for (std::size_t k = 0; k < n && at + k < b.size(); ++k)
                                     b[at + k] = static_cast<char>(r());
                             },
                             Case::Either});
        }

        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            Bytes bytes = sound;
            c.damage(bytes);
            const std::string path = folder + "/" + name;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
            DebugOutput::forgetReported();
            DebugCapture capture;
            auto face = Font::open(path);
            const std::vector<double> seen = useEverything(*face);
            Font::open(path);  // a second look says nothing more
            if (face->loaded()) {
                EXPECT_NE(c.outcome, Case::Refused);
                EXPECT_TRUE(capture.lines().empty());
                if (c.outcome == Case::Unchanged) {
                    EXPECT_EQ(seen, expected);
                }
            } else {
                EXPECT_NE(c.outcome, Case::Unchanged);
                ASSERT_EQ(capture.lines().size(), 1u);
                EXPECT_NE(capture.lines()[0].find("font file unusable: " + path + ": "), std::string::npos);
                EXPECT_NE(capture.lines()[0].find("(text is measured roughly)"), std::string::npos);
            }
        }
    }
}
