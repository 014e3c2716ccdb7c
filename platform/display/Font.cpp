/*
 * Loads TrueType faces through stb_truetype, answers measuring and outline queries from them, and
 * converts between UTF-8 and code points. A file's bytes must pass FontCheck before stb_truetype
 * sees them; when either refuses, the reason is kept and the metric queries use fixed ratios.
 * Font::get settles once for each weight which face serves it. Glyph numbers, advances and
 * outlines are worked out on first use and cached without a size, so even the const queries change
 * the object.
 */
#include "platform/display/Font.h"

#include <cmath>
#include <unordered_map>

#include "platform/display/FontCheck.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/FileReader.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace platform {
namespace {

// Being a local static, the folder is built on the first call, so it is ready even for a font
// asked for during static initialisation. The reference is writable, and setFolder assigns through
// it.
std::string& fontFolder() {
    static std::string f = std::string(VANDROSK_SOURCE_DIR) + "/assets/fonts";
    return f;
}

const char* const FILE_NAMES[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

// Rough metrics of a sans face, used only when the font file is missing or damaged.
constexpr double FALLBACK_ASCENT = 0.93, FALLBACK_DESCENT = 0.24, FALLBACK_ADVANCE = 0.6;

}  // namespace

struct Font::Impl {
    // stb_truetype keeps a pointer into these bytes, so they must not be changed or moved once
    // info is set up.
    std::vector<unsigned char> data;
    std::string path, problem;
    stbtt_fontinfo info{};
    // Set only when both the check and stb_truetype accepted the file. Queries test it before they
    // use info.
    bool ok = false;
    double unitsPerEm = 2048;
    int ascent = 0, descent = 0, lineGap = 0;
    mutable std::unordered_map<char32_t, int> glyphs;
    mutable std::unordered_map<char32_t, double> advances;  // em units
    // An unordered_map does not move its elements when it grows, so the references that outline()
    // hands out stay valid for the life of the face.
    mutable std::unordered_map<char32_t, std::vector<std::vector<Point>>> outlines;

    // A code point beyond Unicode, or a glyph number the face does not have, is the missing glyph.
    int glyph(char32_t cp) const {
        auto it = glyphs.find(cp);
        if (it != glyphs.end()) return it->second;
        int g = ok && cp <= 0x10FFFF ? stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) : 0;
        // The character map can hold any number, while the glyph tables were checked for numGlyphs
        // entries only.
        if (g < 0 || g >= info.numGlyphs) g = 0;
        glyphs.emplace(cp, g);
        return g;
    }
};

Font::Font(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    const FileContents file = FileReader::read(path, FileKind::Font);
    impl_->data.assign(file.bytes.begin(), file.bytes.end());
    // Nothing reaches stb_truetype that it could read out of bounds.
    std::string why =
        file.ok() ? FontCheck::problem(impl_->data.data(), impl_->data.size()) : "it " + file.error;
    // The order matters: stbtt_InitFont runs only when the check found nothing. Offset 0 is also
    // where the check reads the table directory.
    if (why.empty() && !stbtt_InitFont(&impl_->info, impl_->data.data(), 0))
        why = "it cannot be read as a face";
    if (why.empty()) {
        impl_->ok = true;
        stbtt_GetFontVMetrics(&impl_->info, &impl_->ascent, &impl_->descent, &impl_->lineGap);
        // The scale for one pixel per em is one over the units per em, so 1/2048 turns back into
        // 2048.
        impl_->unitsPerEm = 1.0 / stbtt_ScaleForMappingEmToPixels(&impl_->info, 1.0f);
    } else {
        impl_->problem = why;
    }
}

Font::~Font() = default;

const Font& Font::get(bool bold) {
    // Each file is read at most once, whether for its own weight or to stand in for the other.
    static std::vector<std::unique_ptr<Font>> opened;
    // A face that failed to load is kept in the list as well, so a bad file is not read again. The
    // list holds pointers, so faces stay put when it grows.
    auto face = [](const std::string& path) -> const Font& {
        for (const auto& f : opened)
            if (f->path() == path) return *f;
        opened.emplace_back(new Font(path));
        return *opened.back();
    };
    static const Font* chosen[2] = {nullptr, nullptr};
    // A reference to the slot, so the assignments below are what later calls find.
    const Font*& pick = chosen[bold ? 1 : 0];
    if (pick) return *pick;
    const Font& own = face(fontFolder() + "/" + FILE_NAMES[bold ? 1 : 0]);
    // Stored before the search: if nothing loads, this face with its rough estimates remains the
    // answer and the search is not repeated.
    pick = &own;
    if (own.loaded()) return own;
    std::vector<std::string> folders = {fontFolder()};
#ifdef VANDROSK_SYSTEM_FONT_DIR
    if (fontFolder() != VANDROSK_SYSTEM_FONT_DIR) folders.push_back(VANDROSK_SYSTEM_FONT_DIR);
#endif
    // Text in the other weight, or in the system's copy, reads better than text that is not there.
    for (const auto& folder : folders) {
        // The wanted weight comes first in each folder. For bold that means bundled bold (already
        // in the list), bundled regular, system bold, system regular.
        for (bool weight : {bold, !bold}) {
            const Font& f = face(folder + "/" + FILE_NAMES[weight ? 1 : 0]);
            if (f.loaded()) {
                pick = &f;
                break;
            }
        }
        // The break above leaves only the loop over weights; this one ends the loop over folders.
        if (pick->loaded()) break;
    }
    const std::string instead =
        pick->loaded() ? "; " + pick->path() + " stands in" : " (text is measured roughly)";
    DebugOutput::reportOnce("font:" + own.path(),
                            "font file unusable: " + own.path() + ": " + own.impl_->problem + instead);
    return *pick;
}

// The new face is not entered in the list that get() searches; the caller owns it.
std::unique_ptr<Font> Font::open(const std::string& path) {
    std::unique_ptr<Font> f(new Font(path));
    if (!f->loaded())
        DebugOutput::reportOnce("font:" + path, "font file unusable: " + path + ": " + f->impl_->problem +
                                                    " (text is measured roughly)");
    return f;
}

void Font::setFolder(const std::string& folder) {
    fontFolder() = folder;
}
std::string Font::folder() {
    return fontFolder();
}

bool Font::loaded() const {
    return impl_->ok;
}

const std::string& Font::path() const {
    return impl_->path;
}

double Font::ascent(double size) const {
    return impl_->ok ? impl_->ascent / impl_->unitsPerEm * size : FALLBACK_ASCENT * size;
}
double Font::descent(double size) const {
    // The face stores depths below the baseline as negative numbers. With -483 of 2048 units at 16
    // pixels the result is about 3.77.
    return impl_->ok ? -impl_->descent / impl_->unitsPerEm * size : FALLBACK_DESCENT * size;
}
double Font::lineGap(double size) const {
    return impl_->ok ? impl_->lineGap / impl_->unitsPerEm * size : 0;
}

double Font::advance(char32_t cp, double size) const {
    if (!impl_->ok) return FALLBACK_ADVANCE * size;
    auto it = impl_->advances.find(cp);
    if (it == impl_->advances.end()) {
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, impl_->glyph(cp), &adv, &lsb);
        // Kept in ems: 1024 of 2048 units is stored as 0.5 and gives 8 at size 16, 10 at size 20.
        it = impl_->advances.emplace(cp, adv / impl_->unitsPerEm).first;
    }
    return it->second * size;
}

double Font::kerning(char32_t left, char32_t right, double size) const {
    if (!impl_->ok) return 0;
    // Pairs are not cached, so each call searches the face's kerning table again.
    int k = stbtt_GetGlyphKernAdvance(&impl_->info, impl_->glyph(left), impl_->glyph(right));
    return k / impl_->unitsPerEm * size;
}

const std::vector<std::vector<Point>>& Font::outline(char32_t cp) const {
    auto it = impl_->outlines.find(cp);
    if (it != impl_->outlines.end()) return it->second;
    std::vector<std::vector<Point>> contours;
    if (impl_->ok) {
        stbtt_vertex* v = nullptr;
        int n = stbtt_GetGlyphShape(&impl_->info, impl_->glyph(cp), &v);
        const double s = 1.0 / impl_->unitsPerEm;
        // Where the previous segment ended, which is where the next curve starts.
        Point at;
        for (int i = 0; i < n; ++i) {
            // Font coordinates grow upwards, so y is negated.
            Point p(v[i].x * s, -v[i].y * s);
            switch (v[i].type) {
                case STBTT_vmove:
                    contours.push_back({p});
                    break;
                case STBTT_vline:
                    if (!contours.empty()) contours.back().push_back(p);
                    break;
                case STBTT_vcurve: {
                    Point c(v[i].cx * s, -v[i].cy * s);
                    if (contours.empty()) break;
                    const int steps = 6;
                    // Starts at 1 because the curve's first point is already in the contour. The
                    // last step has t = 1 and lands on p; at k = 3 the weights are 0.25, 0.5 and
                    // 0.25.
                    for (int k = 1; k <= steps; ++k) {
                        double t = double(k) / steps, u = 1 - t;
                        contours.back().push_back(at * (u * u) + c * (2 * u * t) + p * (t * t));
                    }
                    break;
                }
                case STBTT_vcubic: {
                    Point c1(v[i].cx * s, -v[i].cy * s), c2(v[i].cx1 * s, -v[i].cy1 * s);
                    if (contours.empty()) break;
                    const int steps = 8;
                    for (int k = 1; k <= steps; ++k) {
                        double t = double(k) / steps, u = 1 - t;
                        contours.back().push_back(at * (u * u * u) + c1 * (3 * u * u * t) +
                                                  c2 * (3 * u * t * t) + p * (t * t * t));
                    }
                    break;
                }
                default:
                    break;
            }
            at = p;
        }
        stbtt_FreeShape(&impl_->info, v);
    }
    // An unusable face gets an empty entry too, so there is always a stored object to refer to.
    return impl_->outlines.emplace(cp, std::move(contours)).first->second;
}

// Each pass takes one whole sequence, or a single byte if the sequence is broken, so decoding
// picks up again at the very next byte.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0, n = s.size();
    // The test against n makes a sequence cut off by the end of the string count as malformed.
    auto cont = [&](std::size_t k) { return k < n && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3F);
            len = 2;
            // An overlong form: C0 80 would give 0. Its two bytes become one U+FFFD.
            if (cp < 0x80) cp = 0xFFFD;
        } else if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3F);
            len = 3;
            // Rejects overlong forms and surrogates, such as ED A0 80, which would give D800.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
                 (s[i + 3] & 0x3F);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Picks the shortest form for each value. Nothing is checked here, so the text should hold valid
// code points, as decodeUtf8 yields.
std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC becomes E2 82 AC: the top 4 bits, then 6, then 6.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace platform
