#pragma once

#include <cstddef>
#include <string>

namespace platform {

// stb_truetype trusts every offset and count in a face: a damaged file is read far past its tables
// and its end, a glyph that names itself as its own part recurses without end, and a glyph with a
// wild point count keeps the rasteriser busy for minutes. This proves a face sound before it is
// handed over, by walking exactly what stb_truetype will read: every table inside the file, the
// character map it picks with every range inside it, every `loca` offset inside `glyf`, every
// outline's points and parts inside their glyph and within bounds, the metrics of every glyph, and
// the kerning tables it looks pairs up in. Both builds share it, so they take or refuse the same.
class FontCheck {
  public:
    FontCheck() = delete;

    // The most points one glyph may have, its parts taken together (the bundled faces need 852).
    static constexpr int MAX_POINTS = 2048;
    // How deep glyphs may be built of other glyphs (the bundled faces go 4 deep).
    static constexpr int MAX_DEPTH = 8;
    // How far, in em, a glyph's points may lie from its origin (the bundled faces stay within 2).
    static constexpr int MAX_EMS = 4;
    // How far, in em, one glyph's outline may go up and down in all (the bundled faces need 12.4):
    // this bounds the rows the rasteriser's edges cross for each glyph drawn.
    static constexpr int MAX_TRAVEL = 32;

    // Why the face cannot be used ("the glyph 12 lies outside glyf", say), or "" when it can.
    static std::string problem(const unsigned char* data, std::size_t size);
};

}  // namespace platform
