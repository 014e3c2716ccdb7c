#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

// Metrics and outlines of one of the two bundled faces (DejaVu Sans regular and bold), read from
// the TTF files with stb_truetype. Every build measures text with these numbers, so line breaks
// are the same in the native, web and headless builds.
//
// Sizes are in pixels per em. A face whose file cannot be used is reported once, and another face
// stands in for it, so that text is still measured and drawn with a real face: the other one of the
// pair, then the system's copies of the two (native builds). With none of them usable the face
// still answers, with rough estimates, and draws no outlines.
class Font {
  public:
    // The face that text of this weight is measured and drawn with (a stand-in, if need be).
    static const Font& get(bool bold);
    static const Font& regular() { return get(false); }
    // The folder that holds DejaVuSans.ttf and DejaVuSans-Bold.ttf. Faces already loaded stay.
    static void setFolder(const std::string& folder);
    static std::string folder();
    // A face of its own from any file, not one of the two shared ones (tests of damaged faces).
    static std::unique_ptr<Font> open(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const;
    // The file the face was read from (or could not be).
    const std::string& path() const;
    // Above and below the baseline (both positive), and the extra gap between lines.
    double ascent(double size) const;
    double descent(double size) const;
    double lineGap(double size) const;
    double advance(char32_t codepoint, double size) const;
    double kerning(char32_t left, char32_t right, double size) const;
    // The glyph's contours in em units (1 em = 1), y growing downwards from the baseline, curves
    // already split into lines. Empty for blanks.
    const std::vector<std::vector<Point>>& outline(char32_t codepoint) const;

  private:
    explicit Font(const std::string& path);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);

}  // namespace platform
