#pragma once

#include <string>
#include <vector>

namespace platform {

class Font;

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    double size = 12;  // pixels per em
    bool bold = false;
    TextAlign align = TextAlign::Left;
};

// One laid-out line of a text field, in the field's coordinates. Renderers draw exactly these
// lines: the text starting at (x, baseline), glyph by glyph with the font's advances and kerning.
struct TextLine {
    std::string text;  // UTF-8, without the spaces or the line break that ended it
    std::u32string glyphs;
    double x = 0;
    double baseline = 0;
    double width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    double textWidth = 0;  // the widest line
    double textHeight = 0;
    double lineHeight = 0;
};

// Lays text out in a box of boxWidth, inside a gutter of GUTTER pixels on every side.
// - wordWrap: a line breaks at the last space that keeps it within the box; a word too long for
//   a line of its own breaks between characters.
// - multiline: line breaks (\n, \r, \r\n) start new lines; without it they count as spaces.
struct TextLayout {
    static constexpr double GUTTER = 2;
    static TextLayoutResult layout(const std::string& text, const TextFormat& format, double boxWidth,
                                   bool wordWrap, bool multiline);
    // The width of a run of code points on one line (advances plus kerning).
    static double measure(const std::u32string& glyphs, const Font& font, double size);
    // Where each glyph of a laid-out line starts on its baseline, as the measuring put them.
    static std::vector<double> glyphPositions(const TextLine& line, const TextFormat& format);
};

}  // namespace platform
