/*
 * Reads a path text from left to right and turns each command into calls on a Graphics. Reader
 * picks out the numbers, while drawPathData() keeps the current point (cx, cy), the start of the
 * open subpath (sx, sy) and the command in force. The first problem ends the reading, and what was
 * drawn before it stays.
 */
#include "platform/assets/PathData.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/display/Graphics.h"

namespace platform {
namespace {

struct Reader {
    const std::string& s;
    std::size_t i = 0;

    void skip() {
        while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) ++i;
    }
    bool atNumber() {
        skip();
        if (i >= s.size()) return false;
        char c = s[i];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // strtod() stops where the number ends, so no separator is needed: "10-5" reads as 10 and then
    // -5. A letter is turned down and stays unread for the next command.
    bool number(double& out) {
        if (!atNumber()) return false;
        const char* begin = s.c_str() + i;
        char* end = nullptr;
        out = std::strtod(begin, &end);
        if (end == begin) return false;
        i += static_cast<std::size_t>(end - begin);
        return true;
    }
};

}  // namespace

bool drawPathData(const std::string& data, Graphics& g, std::string* error) {
    Reader r{data};
    double cx = 0, cy = 0, sx = 0, sy = 0;
    char cmd = 0;
    bool started = false;
    auto fail = [&](const std::string& what) {
        if (error) *error = "path: " + what + " at character " + std::to_string(r.i + 1);
        return false;
    };
    while (true) {
        r.skip();
        if (r.i >= data.size()) break;
        char c = data[r.i];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            cmd = c;
            ++r.i;
        } else if (!cmd || cmd == 'Z' || cmd == 'z') {
            // Z takes no numbers, so repeating it would leave the reader on the same spot and the
            // loop would not end.
            return fail("a command letter is missing");
        } else if (cmd == 'M') {
            // "M 0 0 10 0 10 10" is thus one move and two lines.
            cmd = 'L';  // numbers after a move go on as lines
        } else if (cmd == 'm') {
            cmd = 'l';
        }
        if (!started && cmd != 'M' && cmd != 'm') return fail("a path must start with \"M\"");
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        // Every pair of a relative command counts from the point before the command: at (10, 10),
        // "l 5 0" goes to (15, 10).
        double ox = rel ? cx : 0, oy = rel ? cy : 0;
        std::vector<double> n;
        // Reads all the numbers before anything is drawn, so a command cut short draws nothing.
        auto take = [&](int count) {
            n.assign(static_cast<std::size_t>(count), 0);
            for (int k = 0; k < count; ++k)
                if (!r.number(n[static_cast<std::size_t>(k)])) return false;
            return true;
        };
        switch (cmd) {
            case 'M':
            case 'm':
                if (!take(2)) return fail("\"M\" needs x y");
                cx = ox + n[0], cy = oy + n[1];
                sx = cx, sy = cy;
                g.moveTo(cx, cy);
                started = true;
                break;
            case 'L':
            case 'l':
                if (!take(2)) return fail("\"L\" needs x y");
                cx = ox + n[0], cy = oy + n[1];
                g.lineTo(cx, cy);
                break;
            case 'H':
            case 'h':
                if (!take(1)) return fail("\"H\" needs x");
                cx = ox + n[0];
                g.lineTo(cx, cy);
                break;
            case 'V':
            case 'v':
                if (!take(1)) return fail("\"V\" needs y");
                cy = oy + n[0];
                g.lineTo(cx, cy);
                break;
            case 'Q':
            case 'q':
                if (!take(4)) return fail("\"Q\" needs x1 y1 x y");
                g.curveTo(ox + n[0], oy + n[1], ox + n[2], oy + n[3]);
                cx = ox + n[2], cy = oy + n[3];
                break;
            case 'C':
            case 'c':
                if (!take(6)) return fail("\"C\" needs x1 y1 x2 y2 x y");
                g.cubicCurveTo(ox + n[0], oy + n[1], ox + n[2], oy + n[3], ox + n[4], oy + n[5]);
                cx = ox + n[4], cy = oy + n[5];
                break;
            case 'Z':
            case 'z':
                if (started) g.closePath();
                // The point goes back to the subpath's start, which is where a relative command
                // after Z counts from.
                cx = sx, cy = sy;
                break;
            default:
                return fail(std::string("unknown command \"") + cmd + "\"");
        }
    }
    return true;
}

}  // namespace platform
