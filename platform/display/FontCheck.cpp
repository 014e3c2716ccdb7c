/*
 * Decides whether a TrueType file may be handed to stb_truetype, giving an empty string if so and
 * otherwise words for what is wrong. A single walk follows the offsets, counts and flags that the
 * library would follow, and tests a range before reading from it. The stages run in a fixed order:
 * the directory finds the tables, the metrics give the glyph count, units and offset width, and
 * the outlines need all of these. The first failure is kept and ends the walk. Besides ranges, it
 * bounds the size, nesting and travel of outlines and the number of kerning tables, so that a
 * small file cannot ask for a huge amount of work.
 */
#include "platform/display/FontCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Positions are worked out in 64 bits: a damaged count times its record size must not wrap, on the
// web's 32-bit build either.
using Pos = std::uint64_t;

// A stretch of the file. Reads are made only where has() said yes.
struct View {
    // Points into the caller's buffer and owns nothing.
    const unsigned char* p = nullptr;
    Pos size = 0;
    // Tells a table that is present but empty from one that is absent.
    bool found = false;

    // Compares by subtraction, so no sum can wrap. With size 100, a read of 20 at 90 fails because
    // only 10 remain; a start of 101 fails on the first test, before the subtraction.
    bool has(Pos at, Pos length) const { return at <= size && length <= size - at; }
    unsigned u8(Pos at) const { return p[at]; }
    // Font files are big-endian: the bytes 08 00 read as 2048.
    unsigned u16(Pos at) const { return unsigned(p[at]) << 8 | p[at + 1]; }
    // Going through 16 bits brings the sign back: FFFE reads as -2.
    int s16(Pos at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(Pos at) const { return std::uint32_t(u16(at)) << 16 | u16(at + 2); }
    // The caller must know that the start is inside the view, or the remaining size would wrap.
    View from(Pos at) const { return {p + at, size - at, true}; }
    View part(Pos at, Pos length) const { return {p + at, length, true}; }
};

// What the walk learnt of one glyph, kept so that shared parts are walked once.
struct Glyph {
    // Walking marks a glyph whose parts are still being read. Meeting it again in that state means
    // that it contains itself.
    enum State : unsigned char { Unseen, Walking, Done } state = Unseen;
    int points = 0;  // of the whole outline, its parts taken together
    int parts = 1;   // glyphs read to build it, itself among them
    int height = 0;  // how deep its parts go
    // The outline's extent, the origin always in it (stb_truetype moves a part's zero control points
    // along with its points).
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    // How far the outline's points travel across and up and down, in font units: the rasteriser's
    // work on a glyph grows with the rows its edges cross.
    double travelX = 0, travelY = 0;
};

// "the glyph 12", made only when something is wrong with it.
struct Name {
    unsigned glyph;
};
std::string operator+(const Name& n, const char* rest) {
    return "the glyph " + std::to_string(n.glyph) + rest;
}

// Glyph outlines read for one glyph, all parts counted: a glyph drawn from a thousand copies of an
// empty one costs as much as a real one with that many.
constexpr int MAX_PARTS = 1024;
// Lookups of the positioning table, and pair tables among them, that every kerning query walks.
constexpr unsigned MAX_LOOKUPS = 1024;
constexpr unsigned MAX_PAIR_TABLES = 256;

// One check of one file. The bytes must outlive the object, and run() is meant to be called once,
// since the results of the walk stay in the members.
class Walk {
  public:
    Walk(const unsigned char* data, std::size_t size) : file_{data, size, true} {}

    std::string run() {
        // Each stage returns false after recording a reason, and the && chain then skips the rest.
        // The outcome is read from why_, not from the value of the chain.
        directory() && metrics() && characterMap() && outlines() && kerning();
        return why_;
    }

  private:
    bool fail(std::string why) {
        // Only the first reason is kept. The result is false so that a caller can record and leave
        // in one statement.
        if (why_.empty()) why_ = std::move(why);
        return false;
    }

    // The first table of the tag, as stb_truetype finds it (an offset of 0 counts as none there).
    View table(const char* tag) const {
        // Relies on directory() having checked that the whole list of records is inside the file.
        const unsigned count = file_.u16(4);
        for (unsigned i = 0; i < count; ++i) {
            const Pos at = 12 + Pos(i) * 16;
            if (std::equal(tag, tag + 4, file_.p + at)) {
                const Pos offset = file_.u32(at + 8);
                // Ends the search here instead of going on to a later record with the same tag.
                if (offset == 0) return {};
                // No range test is needed, as directory() tests every record's range before it
                // first calls this.
                return file_.part(offset, file_.u32(at + 12));
            }
        }
        return {};
    }

    bool directory() {
        if (!file_.has(0, 12)) return fail("it is too short to be a face");
        const std::uint32_t version = file_.u32(0);
        // Only the two marks of plain TrueType pass, so collections and faces with CFF outlines
        // are turned away here.
        if (version != 0x00010000 && version != 0x74727565) return fail("it is not a TrueType face");
        const unsigned count = file_.u16(4);
        if (count == 0 || !file_.has(12, Pos(count) * 16))
            return fail("its table directory runs past its end");
        // Every record is tested, including those of tables that are not used later, because
        // table() trusts their ranges.
        for (unsigned i = 0; i < count; ++i) {
            const Pos at = 12 + Pos(i) * 16;
            if (!file_.has(file_.u32(at + 8), file_.u32(at + 12))) {
                std::string tag(reinterpret_cast<const char*>(file_.p + at), 4);
                // The tag comes from a file that may be damaged, so bytes outside printable ASCII
                // are replaced before they go into a message.
                for (char& c : tag)
                    if (c < 0x20 || c > 0x7E) c = '?';
                return fail("its table '" + tag + "' lies outside the file");
            }
        }
        for (const char* tag : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"}) {
            if (!table(tag).found) return fail("it has no '" + std::string(tag) + "' table");
        }
        head_ = table("head"), hhea_ = table("hhea"), hmtx_ = table("hmtx"), maxp_ = table("maxp");
        cmap_ = table("cmap"), loca_ = table("loca"), glyf_ = table("glyf");
        return true;
    }

    bool metrics() {
        if (!head_.has(0, 54)) return fail("its 'head' table is cut short");
        const unsigned unitsPerEm = head_.u16(18);
        if (unitsPerEm < 16 || unitsPerEm > 16384)
            return fail("its units per em (" + std::to_string(unitsPerEm) + ") are out of range");
        // Beyond a few em a glyph is damage; the vertex type is 16 bits wide.
        limit_ = std::min<int>(int(unitsPerEm) * FontCheck::MAX_EMS, 30000);
        unitsPerEm_ = unitsPerEm;
        // 1 means 4-byte offsets in 'loca' and 0 means 2-byte ones. Other values are refused,
        // since offsetOf() knows just these two.
        longOffsets_ = head_.s16(50) == 1;
        if (head_.s16(50) != 0 && !longOffsets_) return fail("its 'loca' format is unknown");
        // The count is read inside the condition, after the length test, and glyphs_ holds it from
        // here on.
        if (!maxp_.has(0, 6) || (glyphs_ = maxp_.u16(4)) == 0)
            return fail("its 'maxp' table counts no glyphs");
        if (!hhea_.has(0, 36)) return fail("its 'hhea' table is cut short");
        const unsigned longMetrics = hhea_.u16(34);
        if (longMetrics == 0 || longMetrics > glyphs_)
            return fail("its 'hhea' table counts its metrics wrongly");
        // The first glyphs have 4 bytes each, advance and bearing; the rest share the last advance
        // and have only a 2-byte bearing. With 100 glyphs and 90 long records that is 360 + 20 =
        // 380 bytes.
        if (!hmtx_.has(0, Pos(longMetrics) * 4 + Pos(glyphs_ - longMetrics) * 2))
            return fail("its 'hmtx' table is shorter than its glyphs need");
        return true;
    }

    // The Unicode map that stb_truetype picks (the last one it knows), with every range it can
    // look into inside the table.
    bool characterMap() {
        if (!cmap_.has(0, 4)) return fail("its 'cmap' table is cut short");
        const unsigned count = cmap_.u16(2);
        if (!cmap_.has(4, Pos(count) * 8)) return fail("its character maps' list runs past its table");
        bool any = false;
        Pos at = 0;
        for (unsigned i = 0; i < count; ++i) {
            const Pos record = 4 + Pos(i) * 8;
            const unsigned platformID = cmap_.u16(record), encodingID = cmap_.u16(record + 2);
            // There is no break, so a later matching record replaces an earlier one.
            if (platformID == 0 || (platformID == 3 && (encodingID == 1 || encodingID == 10))) {
                any = true;
                at = cmap_.u32(record + 4);
            }
        }
        if (!any) return fail("it has no Unicode character map");
        if (!cmap_.has(at, 2)) return fail("its character map lies outside its table");
        const View m = cmap_.from(at);
        const unsigned format = m.u16(0);
        const std::string outside =
            "its character map (format " + std::to_string(format) + ") runs past its table";
        switch (format) {
            case 0:
                // The length field counts its own 6-byte header, with one byte per character after
                // it: 262 covers 256 characters. At 6 or less there are no entries to look at.
                if (!m.has(0, 6) || (m.u16(2) > 6 && !m.has(0, m.u16(2)))) return fail(outside);
                return true;
            case 6:
                // The entry count is at 8 and the 2-byte glyph numbers start at 10.
                if (!m.has(0, 10) || !m.has(10, Pos(m.u16(8)) * 2)) return fail(outside);
                return true;
            case 12:
            case 13:
                // The group count has 32 bits, so its product with 12 is formed in Pos, where it
                // cannot wrap.
                if (!m.has(0, 16) || !m.has(16, Pos(m.u32(12)) * 12)) return fail(outside);
                return true;
            case 4:
                return segments(m);
            default:
                return fail("its character map is of a format that is not read (" + std::to_string(format) +
                            ")");
        }
    }

    // Format 4: stb_truetype's search reads only inside the segment arrays when the search fields
    // are the ones the segment count gives; then every glyph array a segment points to must fit.
    bool segments(const View& m) {
        const std::string outside = "its character map (format 4) runs past its table";
        if (!m.has(0, 14)) return fail(outside);
        // The table stores twice the number of segments.
        const unsigned count = m.u16(6) >> 1;
        // Finds the largest power of two not above the count, and its logarithm. For 6 segments
        // these are 4 and 2, so the fields must hold 8, 2 and 4, the first and last being stored
        // doubled.
        unsigned power = 1, log = 0;
        while (power * 2 <= count) power *= 2, ++log;
        if (count == 0 || (m.u16(8) >> 1) != power || m.u16(10) != log || (m.u16(12) >> 1) != count - power)
            return fail("its character map's search fields do not fit its segments");
        // A 14-byte header, 2 bytes of padding and four arrays with 2 bytes per segment.
        if (!m.has(0, 16 + Pos(count) * 8)) return fail(outside);
        for (unsigned i = 0; i < count; ++i) {
            const unsigned end = m.u16(14 + 2 * Pos(i)), start = m.u16(16 + 2 * Pos(count) + 2 * Pos(i));
            const Pos rangeAt = 16 + 6 * Pos(count) + 2 * Pos(i);
            const unsigned range = m.u16(rangeAt);
            // The offset counts from its own place in the table, and testing the entry of the last
            // character covers those before it. With rangeAt 40, range 8 and characters 65 to 70,
            // that entry is at 40 + 8 + 10 = 58. A range of 0 uses no array, and a segment whose
            // start is past its end matches no character.
            if (range != 0 && start <= end && !m.has(rangeAt + range + 2 * Pos(end - start), 2))
                return fail("its character map points past its table");
        }
        return true;
    }

    // The short form stores half the offset, so 300 means byte 600. The caller must keep glyph at
    // or below glyphs_, the last entry that outlines() has checked.
    Pos offsetOf(unsigned glyph) const {
        return longOffsets_ ? Pos(loca_.u32(Pos(glyph) * 4)) : Pos(loca_.u16(Pos(glyph) * 2)) * 2;
    }

    bool outlines() {
        // One entry more than there are glyphs, because a glyph ends where the next one starts.
        if (!loca_.has(0, (Pos(glyphs_) + 1) * (longOffsets_ ? 4 : 2)))
            return fail("its 'loca' table is shorter than its glyphs need");
        walked_.assign(glyphs_, Glyph());
        // Takes all glyphs, not just those the character map names. Those already walked as parts
        // return at once.
        for (unsigned g = 0; g < glyphs_; ++g)
            if (!glyph(g, 0)) return false;
        return true;
    }

    // Walks a glyph once and leaves its totals in walked_ for the composites that use it. The
    // reference to its entry stays valid through the recursion because walked_ is sized beforehand
    // and does not grow.
    bool glyph(unsigned g, int depth) {
        Glyph& info = walked_[g];
        if (info.state == Glyph::Done) return true;
        const Name name{g};
        if (info.state == Glyph::Walking) return fail(name + " is made of itself");
        // Bounds the recursion itself. A part that was finished earlier returns before this test,
        // so composite() also checks the recorded height.
        if (depth > FontCheck::MAX_DEPTH) return fail(name + " lies too deep among the parts of another");
        info.state = Glyph::Walking;
        const Pos start = offsetOf(g), end = offsetOf(g + 1);
        if (start > end || !glyf_.has(start, end - start)) return fail(name + " lies outside 'glyf'");
        bool ok = true;
        // Equal offsets mean a blank glyph, which is left with no points and an extent of zero.
        if (start < end) {
            const View v = glyf_.part(start, end - start);
            if (!v.has(0, 10)) return fail(name + " is cut short");
            const int contours = v.s16(0);
            if (contours > 0) ok = simple(v, contours, name, info);
            if (contours < 0) ok = composite(v, depth, name, info);
        }
        walked_[g].state = Glyph::Done;
        return ok;
    }

    // Reads an outline in the order it is stored: contour ends, instructions, flags, x steps, y
    // steps. Each length depends on what came before it, so the position is tested as it moves
    // along.
    bool simple(const View& v, int contours, const Name& name, Glyph& info) {
        // The contour ends, plus the 2-byte length of the instructions that follow them.
        if (!v.has(10, 2 * Pos(contours) + 2)) return fail(name + " is cut short");
        std::vector<int>& ends = ends_;
        ends.resize(static_cast<std::size_t>(contours));
        int last = -1;
        for (int k = 0; k < contours; ++k) {
            const int e = int(v.u16(10 + 2 * Pos(k)));
            // Ends must rise strictly, so each contour has at least one point. Starting from -1
            // lets the first contour end at point 0.
            if (e <= last) return fail(name + " has its contours out of order");
            ends[std::size_t(k)] = last = e;
        }
        const int n = last + 1;
        if (n > FontCheck::MAX_POINTS)
            return fail(name + " has more than " + std::to_string(FontCheck::MAX_POINTS) + " points");
        // Skips the instructions, whose length stands just before them.
        Pos at = 12 + 2 * Pos(contours) + v.u16(10 + 2 * Pos(contours));
        if (!v.has(at, 0)) return fail(name + " is cut short");
        // The flags, with their repeats, then the x and the y steps, read the way stb_truetype does.
        std::vector<unsigned char>& flags = flags_;
        flags.resize(static_cast<std::size_t>(n));
        unsigned flag = 0, repeat = 0;
        for (int i = 0; i < n; ++i) {
            if (repeat == 0) {
                if (!v.has(at, 1)) return fail(name + " is cut short");
                flag = v.u8(at++);
                // With bit 8 set, the next byte says how many further points share the flag: a 3
                // there covers four points in all. Repeats left over after the last point are
                // dropped.
                if (flag & 8) {
                    if (!v.has(at, 1)) return fail(name + " is cut short");
                    repeat = v.u8(at++);
                }
            } else {
                --repeat;
            }
            flags[std::size_t(i)] = static_cast<unsigned char>(flag);
        }
        std::vector<int>* coords = coords_;
        for (int axis = 0; axis < 2; ++axis) {
            // With the short bit set, the step is one byte and the other bit gives its sign. With
            // it clear, the other bit set means no change and no bytes, and otherwise a signed
            // 2-byte step follows.
            const unsigned shortStep = axis == 0 ? 2 : 4, sameOrPositive = axis == 0 ? 16 : 32;
            int value = 0, low = 0, high = 0;
            coords[axis].resize(std::size_t(n));
            for (int i = 0; i < n; ++i) {
                const unsigned f = flags[std::size_t(i)];
                if (f & shortStep) {
                    if (!v.has(at, 1)) return fail(name + " is cut short");
                    const int step = int(v.u8(at++));
                    value += (f & sameOrPositive) ? step : -step;
                } else if (!(f & sameOrPositive)) {
                    if (!v.has(at, 2)) return fail(name + " is cut short");
                    value += v.s16(at);
                    at += 2;
                }
                // Tested after every step, not just at the end, so the running sum stays small and
                // cannot overflow.
                if (value < -limit_ || value > limit_) return fail(name + " reaches too far from its origin");
                low = std::min(low, value), high = std::max(high, value);
                coords[axis][std::size_t(i)] = value;
            }
            (axis == 0 ? info.minX : info.minY) = low;
            (axis == 0 ? info.maxX : info.maxY) = high;
        }
        // The first point of the next contour is taken from this one's end before k moves on; the
        // order of the two updates matters.
        for (int k = 0, first = 0; k < contours; first = ends[std::size_t(k)] + 1, ++k) {
            // A contour that starts off the outline borrows the next point: it must have one.
            if (ends[std::size_t(k)] == first && !(flags[std::size_t(first)] & 1))
                return fail(name + " has a contour of a single point off its outline");
            // A curve stays within its control points, so their travel bounds the drawn outline's.
            for (int i = first; i <= ends[std::size_t(k)]; ++i) {
                // The last point pairs with the first, so the closing edge counts too. A square
                // with sides of 100 units travels 200 across and 200 up and down.
                const std::size_t a = std::size_t(i),
                                  b = std::size_t(i < ends[std::size_t(k)] ? i + 1 : first);
                info.travelX += std::abs(coords[0][b] - coords[0][a]);
                info.travelY += std::abs(coords[1][b] - coords[1][a]);
            }
        }
        info.points = n;
        return travelled(name, info);
    }

    // Only vertical travel is limited. The horizontal is still recorded because a part may be
    // rotated, which turns one into the other.
    bool travelled(const Name& name, const Glyph& info) {
        if (info.travelY > double(FontCheck::MAX_TRAVEL) * unitsPerEm_)
            return fail(name + " goes up and down more than " + std::to_string(FontCheck::MAX_TRAVEL) +
                        " em");
        return true;
    }

    // Reads the part records one by one, walks each part, and adds its totals, placed and scaled,
    // to this glyph's own. The limits are tested after each part, so the sums cannot run far past
    // them.
    bool composite(const View& v, int depth, const Name& name, Glyph& info) {
        Pos at = 10;
        bool more = true;
        while (more) {
            if (!v.has(at, 4)) return fail(name + " is cut short");
            const unsigned flags = v.u16(at), part = v.u16(at + 2);
            at += 4;
            if (!(flags & 2)) return fail(name + " places a part by its points, which is not read");
            // The part's placement, worked out as stb_truetype does, in floats.
            float mtx[6] = {1, 0, 0, 1, 0, 0};
            // Two offsets of 2 bytes or 1 byte each, then one, two or four scale values, or none.
            // Flags 1 and 64 together need 4 + 4 = 8 bytes. The tests run in the same order as the
            // reads below, so the size matches what is read.
            const Pos size = (flags & 1 ? 4 : 2) + (flags & 8 ? 2 : flags & 64 ? 4 : flags & 128 ? 8 : 0);
            if (!v.has(at, size)) return fail(name + " is cut short");
            if (flags & 1) {
                mtx[4] = float(v.s16(at)), mtx[5] = float(v.s16(at + 2));
                at += 4;
            } else {
                mtx[4] = float(static_cast<signed char>(v.u8(at))),
                mtx[5] = float(static_cast<signed char>(v.u8(at + 1)));
                at += 2;
            }
            if (flags & 8) {
                // Scales are fixed-point numbers with 14 fraction bits: 8192 stands for 0.5.
                mtx[0] = mtx[3] = float(v.s16(at)) / 16384.0f;
                at += 2;
            } else if (flags & 64) {
                mtx[0] = float(v.s16(at)) / 16384.0f, mtx[3] = float(v.s16(at + 2)) / 16384.0f;
                at += 4;
            } else if (flags & 128) {
                for (int k = 0; k < 4; ++k) mtx[k] = float(v.s16(at + 2 * Pos(k))) / 16384.0f;
                at += 8;
            }
            // Bit 32 says that another part record follows this one.
            more = (flags & 32) != 0;
            if (part >= glyphs_) return fail(name + " is made of a glyph that is not there");
            // The part must be finished first, since its totals are used just below. This call is
            // also what finds a glyph that contains itself.
            if (!glyph(part, depth + 1)) return false;
            const Glyph& p = walked_[part];
            // A composite of two simple glyphs counts 3 parts, itself included, and has a height
            // of 1.
            info.points += p.points, info.parts += p.parts, info.height = std::max(info.height, p.height + 1);
            if (info.points > FontCheck::MAX_POINTS)
                return fail(name + " has more than " + std::to_string(FontCheck::MAX_POINTS) + " points");
            if (info.parts > MAX_PARTS) return fail(name + " is made of too many parts");
            if (info.height > FontCheck::MAX_DEPTH)
                return fail(name + " is built of parts too many levels deep");
            // A part without points draws nothing, so its placement cannot move the extent.
            if (p.points == 0) continue;
            // The lengths of the matrix rows multiply the result once more, on top of the matrix
            // itself. With a plain scale of 0.5, a point at x = 400 with no offset lands at 0.5 *
            // (0.5 * 400) = 100.
            const float m = std::sqrt(mtx[0] * mtx[0] + mtx[1] * mtx[1]);
            const float n = std::sqrt(mtx[2] * mtx[2] + mtx[3] * mtx[3]);
            // Absolute values, because a mirrored part travels just as far. The offset is left
            // out, as moving a part does not change its travel.
            info.travelX += m * (std::fabs(mtx[0]) * p.travelX + std::fabs(mtx[2]) * p.travelY);
            info.travelY += n * (std::fabs(mtx[1]) * p.travelX + std::fabs(mtx[3]) * p.travelY);
            if (!travelled(name, info)) return false;
            // The mapping is linear, so the part's mapped points all lie within its four mapped
            // corners. Bit 0 of the counter picks the x side and bit 1 the y side.
            for (int corner = 0; corner < 4; ++corner) {
                const float x = float(corner & 1 ? p.maxX : p.minX), y = float(corner & 2 ? p.maxY : p.minY);
                const float tx = m * (mtx[0] * x + mtx[2] * y + mtx[4]);
                const float ty = n * (mtx[1] * x + mtx[3] * y + mtx[5]);
                // Tested before the conversions to int below, which need values in range. Written
                // as a negated comparison, so a value that is not a number would fail as well.
                if (!(std::fabs(tx) <= float(limit_)) || !(std::fabs(ty) <= float(limit_)))
                    return fail(name + " reaches too far from its origin");
                info.minX = std::min(info.minX, int(tx)), info.maxX = std::max(info.maxX, int(tx));
                info.minY = std::min(info.minY, int(ty)), info.maxY = std::max(info.maxY, int(ty));
            }
        }
        return true;
    }

    // stb_truetype kerns from the positioning table when there is one, else from the old 'kern'.
    bool kerning() {
        const View gpos = table("GPOS");
        // When this table is present, 'kern' is not looked at, even if the positioning table holds
        // no pairs.
        if (gpos.found) return positioning(gpos);
        const View kern = table("kern");
        if (!kern.found) return true;
        if (!kern.has(0, 4)) return fail("its 'kern' table is cut short");
        if (kern.u16(2) < 1) return true;
        if (!kern.has(0, 10)) return fail("its 'kern' table is cut short");
        // Only the first sub-table matters here, and one with other coverage bits is left unread.
        if (kern.u16(8) != 1) return true;
        // The pair count is at 10 and the pairs start at 18, 6 bytes each: two glyph numbers and a
        // value.
        if (!kern.has(0, 12) || !kern.has(18, Pos(kern.u16(10)) * 6))
            return fail("its 'kern' table is shorter than its pairs need");
        return true;
    }

    // The largest index a coverage table can give, or -1 when it gives none.
    bool coverage(const View& g, Pos at, long& largest) {
        // Stays at -1 for an unknown format or an empty table, and positioning() then skips the
        // pair table.
        largest = -1;
        if (!g.has(at, 2)) return fail("a coverage table of 'GPOS' lies outside it");
        const unsigned format = g.u16(at);
        if (format != 1 && format != 2) return true;
        if (!g.has(at, 4)) return fail("a coverage table of 'GPOS' is cut short");
        const unsigned count = g.u16(at + 2);
        if (format == 1) {
            if (!g.has(at + 4, Pos(count) * 2)) return fail("a coverage table of 'GPOS' is cut short");
            // A plain list: a glyph's index is its place in the list.
            largest = long(count) - 1;
            return true;
        }
        if (!g.has(at + 4, Pos(count) * 6)) return fail("a coverage table of 'GPOS' is cut short");
        for (unsigned r = 0; r < count; ++r) {
            const Pos record = at + 4 + Pos(r) * 6;
            const unsigned start = g.u16(record), end = g.u16(record + 2);
            // Each range carries the index of its first glyph, and the others count up from there.
            // Glyphs 10 to 14 starting at index 3 reach 3 + 4 = 7. The ranges need not be in
            // order, so the maximum is taken over all of them.
            if (start <= end) largest = std::max(largest, long(g.u16(record + 4)) + long(end - start));
        }
        return true;
    }

    // Format 1 has 2 bytes per glyph from 6 on, and format 2 has 6-byte ranges from 4 on. Other
    // formats pass, as nothing more of them is read.
    bool classes(const View& g, Pos at) {
        const std::string outside = "a class table of 'GPOS' runs past it";
        if (!g.has(at, 2)) return fail(outside);
        const unsigned format = g.u16(at);
        if (format == 1 && (!g.has(at, 6) || !g.has(at + 6, Pos(g.u16(at + 4)) * 2))) return fail(outside);
        if (format == 2 && (!g.has(at, 4) || !g.has(at + 4, Pos(g.u16(at + 2)) * 6))) return fail(outside);
        return true;
    }

    // Goes from the lookup list to each lookup, then to its pair tables and their coverage. Every
    // offset counts from the start of the structure that holds it, so positions are built up step
    // by step and tested at each level.
    bool positioning(const View& g) {
        const std::string outside = "its 'GPOS' table points past its end";
        if (!g.has(0, 4)) return fail(outside);
        if (g.u16(0) != 1 || g.u16(2) != 0) return true;  // a version that is not read
        if (!g.has(0, 10)) return fail(outside);
        const Pos list = g.u16(8);
        if (!g.has(list, 2)) return fail(outside);
        const unsigned lookups = g.u16(list);
        if (lookups > MAX_LOOKUPS) return fail("its 'GPOS' table has too many lookups");
        if (!g.has(list + 2, Pos(lookups) * 2)) return fail(outside);
        unsigned pairTables = 0;
        for (unsigned i = 0; i < lookups; ++i) {
            const Pos lookup = list + g.u16(list + 2 + 2 * Pos(i));
            if (!g.has(lookup, 6)) return fail(outside);
            if (g.u16(lookup) != 2) continue;  // only pair adjustments are read
            const unsigned count = g.u16(lookup + 4);
            // The total runs over all lookups, not one at a time, because a kerning query may have
            // to go through them all.
            if ((pairTables += count) > MAX_PAIR_TABLES)
                return fail("its 'GPOS' table has too many pair tables");
            if (!g.has(lookup + 6, Pos(count) * 2)) return fail(outside);
            for (unsigned k = 0; k < count; ++k) {
                const Pos at = lookup + g.u16(lookup + 6 + 2 * Pos(k));
                if (!g.has(at, 4)) return fail(outside);
                long largest = -1;
                if (!coverage(g, at + g.u16(at + 2), largest)) return false;
                // With no glyph covered, no pair can match and the rest of the table is not
                // reached.
                if (largest < 0) continue;
                const unsigned format = g.u16(at);
                if (format != 1 && format != 2) continue;
                if (!g.has(at, 8)) return fail(outside);
                // What passes has a single 2-byte value for the first glyph and none for the
                // second; the record sizes tested below depend on that.
                if (g.u16(at + 4) != 4 || g.u16(at + 6) != 0) continue;  // value formats that are not read
                if (format == 1) {
                    // Every index the coverage can give has its pair set's count read.
                    if (!g.has(at, 10) || !g.has(at + 10, Pos(largest + 1) * 2)) return fail(outside);
                    const unsigned sets = g.u16(at + 8);
                    // The set's own count is read even for an index past the number of sets, so
                    // those 2 bytes must fit for each index. Its pairs, 4 bytes each, matter only
                    // for a set that is counted.
                    for (long c = 0; c <= largest; ++c) {
                        const Pos set = at + g.u16(at + 10 + 2 * Pos(c));
                        if (!g.has(set, 2) || (c < long(sets) && !g.has(set + 2, Pos(g.u16(set)) * 4)))
                            return fail(outside);
                    }
                } else {
                    if (!g.has(at, 16)) return fail(outside);
                    if (!classes(g, at + g.u16(at + 8)) || !classes(g, at + g.u16(at + 10))) return false;
                    // A grid with one 2-byte value for each pair of classes: 10 by 20 classes take
                    // 400 bytes after the 16-byte header. The product is formed in Pos.
                    if (!g.has(at + 16, Pos(g.u16(at + 12)) * g.u16(at + 14) * 2)) return fail(outside);
                }
            }
        }
        return true;
    }

    // Apart from file_, these are filled by directory() and stay empty until it succeeds.
    View file_, head_, hhea_, hmtx_, maxp_, cmap_, loca_, glyf_;
    unsigned glyphs_ = 0;
    bool longOffsets_ = false;
    // The farthest a coordinate may lie from the origin on either axis, in font units. metrics()
    // sets it before any outline is read.
    int limit_ = 0;
    unsigned unitsPerEm_ = 0;
    std::vector<Glyph> walked_;
    // Scratch for one simple glyph at a time (parts are walked before, never during, one).
    std::vector<int> ends_, coords_[2];
    std::vector<unsigned char> flags_;
    // Empty as long as nothing wrong has been found.
    std::string why_;
};

}  // namespace

// Keeps nothing after it returns, so the caller's bytes need to last only for the call. An empty
// buffer is reported as too short.
std::string FontCheck::problem(const unsigned char* data, std::size_t size) {
    return Walk(data, size).run();
}

}  // namespace platform
