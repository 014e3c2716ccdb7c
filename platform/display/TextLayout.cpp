/*
 * Turns UTF-8 text into positioned lines. The text is decoded to code points, split into
 * paragraphs, wrapped greedily when asked, then each line is trimmed, measured and aligned.
 * Wrapping, measure and glyphPositions add up the same advances and kerning, so glyphs land where
 * the measured widths expect them.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>

#include "platform/display/Font.h"

namespace platform {
namespace {

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

}  // namespace

double TextLayout::measure(const std::u32string& glyphs, const Font& font, double size) {
    double w = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        w += font.advance(glyphs[i], size);
        if (i + 1 < glyphs.size()) w += font.kerning(glyphs[i], glyphs[i + 1], size);
    }
    return w;
}

std::vector<double> TextLayout::glyphPositions(const TextLine& line, const TextFormat& format) {
    const Font& font = Font::get(format.bold);
    const std::u32string& g = line.glyphs;
    std::vector<double> xs;
    xs.reserve(g.size());
    // Each position is taken before the pen moves on, so the first glyph sits at line.x. The
    // format must be the one the line was laid out with.
    double pen = line.x;
    for (std::size_t i = 0; i < g.size(); ++i) {
        xs.push_back(pen);
        pen += font.advance(g[i], format.size);
        if (i + 1 < g.size()) pen += font.kerning(g[i], g[i + 1], format.size);
    }
    return xs;
}

TextLayoutResult TextLayout::layout(const std::string& text, const TextFormat& format, double boxWidth,
                                    bool wordWrap, bool multiline) {
    const Font& font = Font::get(format.bold);
    const double size = format.size;
    TextLayoutResult result;
    result.lineHeight = font.ascent(size) + font.descent(size) + font.lineGap(size);
    // A box narrower than both gutters gives 0 here; wrapping then puts one character on a line,
    // not counting spaces.
    const double wrapWidth = std::max(0.0, boxWidth - 2 * GUTTER);

    // Paragraphs split at hard breaks.
    std::u32string all = decodeUtf8(text);
    // Starting with one paragraph keeps back() valid. A final break leaves an empty paragraph, so
    // multiline "a\n" makes two lines.
    std::vector<std::u32string> paragraphs(1);
    for (std::size_t i = 0; i < all.size(); ++i) {
        char32_t c = all[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') ++i;
            if (multiline)
                paragraphs.emplace_back();
            else
                paragraphs.back().push_back(U' ');
            continue;
        }
        paragraphs.back().push_back(c);
    }
    // Empty text has no lines and zero text size, but lineHeight is already set.
    if (all.empty()) return result;

    std::vector<std::u32string> lines;
    for (const auto& para : paragraphs) {
        if (!wordWrap) {
            lines.push_back(para);
            continue;
        }
        std::size_t start = 0;
        const std::size_t n = para.size();
        // The loop below adds nothing for an empty paragraph, so its blank line is added here.
        if (n == 0) lines.emplace_back();
        while (start < n) {
            // Greedy: the longest run from start that fits, broken after a space.
            double w = 0;
            std::size_t i = start, lastBreak = std::string::npos;
            while (i < n) {
                double add =
                    font.advance(para[i], size) + (i > start ? font.kerning(para[i - 1], para[i], size) : 0);
                // A space never forces a break; it may hang over the edge and is trimmed later.
                // The 1e-9 absorbs rounding, and i > start makes every line take at least one
                // character, so the loop ends.
                if (!isSpace(para[i]) && w + add > wrapWidth + 1e-9 && i > start) break;
                w += add;
                if (isSpace(para[i])) lastBreak = i;
                ++i;
            }
            std::size_t end = i;
            // With 10-pixel characters and a wrapWidth of 40, "ab cd" stops at i = 4; the space at
            // 2 moves end to 3, giving "ab " and "cd". Without a space in the run, the word is cut
            // at i.
            if (i < n && lastBreak != std::string::npos && lastBreak >= start) end = lastBreak + 1;
            lines.push_back(para.substr(start, end - start));
            start = end;
            while (start < n && isSpace(para[start]) && end != n) ++start;  // spaces at a break vanish
        }
    }

    double y = GUTTER;
    for (auto& g : lines) {
        while (!g.empty() && isSpace(g.back())) g.pop_back();
        TextLine line;
        line.glyphs = g;
        line.text = encodeUtf8(g);
        line.width = measure(g, font, size);
        line.baseline = y + font.ascent(size);
        // In a box 100 wide, a line of 40 starts at 2 + (96 - 40) / 2 = 30 when centred and at 58
        // when right-aligned. A line wider than the box can start at a negative x.
        switch (format.align) {
            case TextAlign::Left:
                line.x = GUTTER;
                break;
            case TextAlign::Center:
                line.x = GUTTER + (wrapWidth - line.width) / 2;
                break;
            case TextAlign::Right:
                line.x = boxWidth - GUTTER - line.width;
                break;
        }
        result.textWidth = std::max(result.textWidth, line.width);
        result.lines.push_back(std::move(line));
        y += result.lineHeight;
    }
    result.textHeight = result.lineHeight * static_cast<double>(result.lines.size());
    return result;
}

}  // namespace platform
