/*
 * Turns library files in JSON into named symbols, each with a timeline of children and poses, and
 * makes clips from them by name. A file is either built whole at once or only outlined: its
 * symbols are then notes that hold the file's text until one of them is needed, and then all of
 * them are built. Loader does the reading and sends problems to report(), mostly leaving out the
 * faulty piece and going on. Both ways end in Loader::document(), where the first definition of a
 * symbol counts, so the order of loading matters.
 */
#include "platform/assets/SymbolLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/assets/PathData.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/FileReader.h"

namespace platform {

using json = nlohmann::ordered_json;

namespace {

// What an instance in a symbol (or the symbol itself) sets on the object it makes.
struct InstanceSettings {
    // An empty optional means that the file did not name the setting, and apply() then leaves the
    // object as it is.
    std::optional<bool> mouseEnabled, mouseChildren;
    std::optional<FilterList> filters;
    std::optional<ColorTransform> colorTransform;

    // For a symbol used as a child this runs twice on one clip: create() applies the symbol's own
    // settings, then the child's function applies those of the instance, which so come last.
    // mouseChildren is passed over in silence for an object that is no Container.
    void apply(DisplayObject& o) const {
        if (mouseEnabled) o.setMouseEnabled(*mouseEnabled);
        if (mouseChildren)
            if (auto* c = dynamic_cast<Container*>(&o)) c->setMouseChildren(*mouseChildren);
        if (filters) o.setFilters(*filters);
        if (colorTransform) o.setColorTransform(*colorTransform);
    }
};

// One key as the file gives it. An empty field keeps the value of the key before, which poses()
// works out. tween is not carried on like that: it holds for the stretch from this key to the
// next.
struct PoseKey {
    int frame = 1;
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
    bool tween = false;
};

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Worded to end a sentence such as: "x" must be a number, not a text.
std::string typeName(const json& v) {
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_boolean()) return "true/false";
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return "null";
}

// What the game's art stays well within; a number beyond one would only make the game crawl or
// run out of memory (a pose is kept for every frame of a child, a glow blurs a raster of its size).
constexpr double MAX_FRAMES = 10000;       // of a timeline: over five minutes at 30 frames a second
constexpr double MAX_CHILDREN = 2000;      // of one symbol
// Checked before any pose is made, as the other limits do not rule it out: 2000 children over 100
// frames would give 200000 poses.
constexpr double MAX_POSES = 100000;       // of one symbol: a pose for every frame of every child
constexpr double MAX_BLUR = 255;           // of a glow, in pixels; its strength alike
constexpr double MAX_TEXT_LENGTH = 10000;  // characters of a text field
constexpr double MAX_TEXT_SIZE = 1000;     // of a text field's letters, in pixels
constexpr double MAX_TEXT_BOX = 100000;    // of a text field's width and height
// Frames a second; when a file asks for more, document() keeps the rate it had.
constexpr double MAX_FRAME_RATE = 240;
// Lists and objects inside one another in a file (the art's deepest: 8). The values are copied by
// recursion as a file is read, so a file nested far deeper would overflow the stack.
constexpr int MAX_DEPTH = 64;

// Shared by file() and outline(), so that both ways of reading report the same words.
std::string tooDeepText() {
    return "lists and objects are nested more than " + std::to_string(MAX_DEPTH) +
           " deep; its symbols are missing";
}

// A number as a person writes it: whole ones without a point.
std::string numberText(double v) {
    // 30.0 gives "30" and 0.5 gives "0.5". The bound keeps the cast within what a long long can
    // hold; from 1e15 on the stream writes the number, as "1e+15".
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

// Counts the bytes that do not continue a UTF-8 sequence (those are 10xxxxxx), so the limit on a
// text is in code points: "é" is the two bytes C3 A9 and counts as 1.
std::size_t characters(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::pair<int, int> lineAndColumn(const std::string& text, std::size_t byte) {
    int line = 1, col = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return {line, col};
}

}  // namespace

// Either a built symbol, with its timeline set and file null, or a note from an outline, with just
// name, source and file filled in. readSymbol() tells the two apart by file. A note is not filled
// in later: a new Symbol takes its place in the library.
struct SymbolLibrary::Symbol {
    std::string name;
    std::string source;
    std::shared_ptr<Timeline> timeline;
    bool button = false;
    bool stopped = false;
    InstanceSettings settings;
    std::string maskName;
    // Symbols named by children, with the place that names them.
    std::vector<std::pair<std::string, std::string>> references;
    // Not read yet: the file that holds it, read whole when one of its symbols is first needed.
    std::shared_ptr<File> file;
};

// A file whose symbols are known by name only so far.
struct SymbolLibrary::File {
    std::string source;
    // Shared by the notes of all symbols in the file, and emptied once the file has been read.
    std::string text;
};

namespace {

// A look through a library file's text that builds nothing but its outline: the top-level values,
// with every symbol an empty object (or its own value when that is no object). It also finds
// whether the text is valid JSON at all and which keys appear twice in one object.
struct Outline : nlohmann::json_sax<json> {
    json doc;
    // Collected rather than reported at once, since the outline has no Loader at hand; outline()
    // reports them afterwards.
    std::vector<std::string> twice;
    bool failed = false;
    bool tooDeep = false;  // the look stopped there

    // Returning true lets the parser go on, so a value that is not kept is skipped without ending
    // the look.
    bool null() override { return !kept() || place(nullptr); }
    bool boolean(bool v) override { return !kept() || place(v); }
    bool number_integer(number_integer_t v) override { return !kept() || place(v); }
    bool number_unsigned(number_unsigned_t v) override { return !kept() || place(v); }
    bool number_float(number_float_t v, const string_t&) override { return !kept() || place(v); }
    bool string(string_t& v) override { return !kept() || place(v); }
    bool binary(binary_t&) override { return !kept() || place(nullptr); }
    // The object is placed empty while depth_ is still that of its parent. In {"symbols": {"hat":
    // {"frames": 3}}} the root is placed at depth 0, "symbols" at 1 and "hat" at 2; the 3 arrives
    // at depth 3 and is dropped, so "hat" stays {}.
    bool start_object(std::size_t) override {
        if (kept()) place(json::object());
        if (depth_ == 1 && topKey_ == "symbols") inSymbols_ = true;
        ++depth_;
        // The keys of this object start at the present end of keys_, which lets end_object() drop
        // them all with one resize.
        objects_.push_back(keys_.size());
        return !nestedTooDeep();
    }
    bool key(string_t& k) override {
        // Searches from where the innermost object's keys begin, so the same key in a parent or in
        // a sibling object is no duplicate.
        if (std::find(keys_.begin() + static_cast<std::ptrdiff_t>(objects_.back()), keys_.end(), k) !=
            keys_.end())
            twice.push_back(k);
        else
            keys_.push_back(k);
        // Remembered because the value comes in a later call, which does not carry its key.
        if (depth_ == 1) topKey_ = k;
        if (depth_ == 2 && inSymbols_) symbolKey_ = k;
        return true;
    }
    bool end_object() override {
        keys_.resize(objects_.back());
        objects_.pop_back();
        // Back at depth 1, the object that has just closed was a direct value of the document, so
        // "symbols" is over if it was that one.
        if (--depth_ == 1) inSymbols_ = false;
        return true;
    }
    bool start_array(std::size_t) override {
        if (kept()) place(json::array());
        // Lists count towards the depth like objects, but have no keys, so objects_ is left alone.
        ++depth_;
        return !nestedTooDeep();
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    // Returning false ends the parse. The message is not kept: outline() hands the text to file(),
    // which parses it again and reports the place.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        failed = true;
        return false;
    }

  private:
    // Asked after depth_ has gone up: 64 open containers pass, the 65th ends the look. file()
    // draws the line at the same container.
    bool nestedTooDeep() { return tooDeep = tooDeep || depth_ > MAX_DEPTH; }
    // Values are kept at the document's top, one level below it, and as symbols.
    bool kept() const { return depth_ <= 1 || (depth_ == 2 && inSymbols_); }
    // Puts a value where depth_ says: the document itself, a top-level key, or a symbol. Callers
    // ask kept() first, so depth 2 here means inside "symbols". The elements of a root that is a
    // list are dropped, and document() refuses such a root anyway.
    bool place(json v) {
        if (depth_ == 0)
            doc = std::move(v);
        else if (depth_ == 1 && doc.is_object())
            doc[topKey_] = std::move(v);
        else if (depth_ == 2)
            doc["symbols"][symbolKey_] = std::move(v);
        return true;
    }

    int depth_ = 0;                     // containers open
    std::vector<std::string> keys_;     // of the objects open, the innermost last
    std::vector<std::size_t> objects_;  // where each open object's keys begin
    std::string topKey_, symbolKey_;
    bool inSymbols_ = false;
};

}  // namespace

// Reads one file's JSON into symbols. Every problem names the file and the place.
struct SymbolLibrary::Loader {
    // A Loader lives for one call of the library and writes straight into that library's symbols
    // and frame rate.
    SymbolLibrary& lib;
    std::string source;
    bool ok = true;

    // Set when a number of the symbol being read is beyond the game's limits: it is left out.
    bool leaveOut = false;

    // Writes "source: where: what", or "source: what" when where is empty. It also makes the whole
    // load return false, although the reading goes on and good symbols are still added.
    void problem(const std::string& where, const std::string& what) {
        ok = false;
        lib.report(source + ": " + where + (where.empty() ? "" : ": ") + what);
    }

    // False, with a report naming the limit, when the value lies beyond it.
    bool within(double value, double limit, const std::string& what, const std::string& where) {
        // Both signs are bounded, so -300 fails against 255 just as 300 does; a value equal to the
        // limit passes.
        if (std::abs(value) <= limit) return true;
        // Stays set until symbol() starts on another symbol, so one number too large, even deep in
        // a child, costs the whole symbol and not just that child.
        leaveOut = true;
        problem(where, what + " " + numberText(value) + " is beyond the limit of " + numberText(limit) +
                           "; the symbol is left out");
        return false;
    }

    // The number at the key, unless it is missing, wrong or beyond the limit (said as within() says it).
    std::optional<double> numberWithin(const json& obj, const char* key, double limit,
                                       const std::string& where) {
        // A wrong type has been reported by number() already and leaves v empty, so a value gets
        // one report at most.
        auto v = number(obj, key, where);
        if (v && !within(*v, limit, inQuotes(key), where)) v.reset();
        return v;
    }

    // An unknown key does not stop the rest of the object from being read, but its report makes
    // the load return false. The key "comment" passes in each object checked here.
    void checkKeys(const json& obj, std::initializer_list<const char*> allowed, const std::string& where) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = it.key() == "comment";
            for (const char* a : allowed) known = known || it.key() == a;
            if (!known) problem(where, "unknown key " + inQuotes(it.key()) + " (ignored)");
        }
    }

    // Empty both for a missing key and for a wrong value, though just the wrong value is reported.
    // Callers can therefore fall back on a default without telling the two apart; boolean() and
    // text() work the same way.
    std::optional<double> number(const json& obj, const char* key, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return std::nullopt;
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            problem(where, inQuotes(key) + " must be a number, not " + typeName(*it));
            return std::nullopt;
        }
        return it->get<double>();
    }

    std::optional<bool> boolean(const json& obj, const char* key, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return std::nullopt;
        if (!it->is_boolean()) {
            problem(where, inQuotes(key) + " must be true or false, not " + typeName(*it));
            return std::nullopt;
        }
        return it->get<bool>();
    }

    std::optional<std::string> text(const json& obj, const char* key, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return std::nullopt;
        if (!it->is_string()) {
            problem(where, inQuotes(key) + " must be a text, not " + typeName(*it));
            return std::nullopt;
        }
        return it->get<std::string>();
    }

    // "#rgb", "#rrggbb" or a number 0xRRGGBB.
    std::optional<std::uint32_t> color(const json& obj, const char* key, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return std::nullopt;
        // A number outside 0 to 0xFFFFFF, or a text of another form, falls through to the one
        // report at the end.
        if (it->is_number_unsigned() || it->is_number_integer()) {
            auto v = it->get<long long>();
            if (v >= 0 && v <= 0xFFFFFF) return static_cast<std::uint32_t>(v);
        } else if (it->is_string()) {
            std::string s = it->get<std::string>();
            bool hex = s.size() > 1 && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
                           return std::isxdigit(static_cast<unsigned char>(c));
                       });
            // The digits have been checked above, so stoul() has no reason to throw.
            if (hex && s.size() == 7) return static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
            if (hex && s.size() == 4) {
                std::uint32_t v = 0;
                for (int i = 1; i <= 3; ++i) {
                    auto d = static_cast<std::uint32_t>(
                        std::stoul(s.substr(static_cast<std::size_t>(i), 1), nullptr, 16));
                    // Times 17 writes a hex digit twice: 3 becomes 0x33, 6 becomes 0x66 and c (12)
                    // becomes 0xCC, so "#36c" gives 0x3366CC.
                    v = (v << 8) | (d * 17);
                }
                return v;
            }
        }
        problem(where, inQuotes(key) + " must be a colour like \"#3366cc\", not " + it->dump());
        return std::nullopt;
    }

    // True when v is a list of minCount to maxCount numbers, which are then in out. After a false,
    // out may hold the numbers before the bad element, so callers read it just after a true.
    bool numbers(const json& v, std::size_t minCount, std::size_t maxCount, const char* key,
                 const std::string& where, std::vector<double>& out) {
        out.clear();
        bool good = v.is_array() && v.size() >= minCount && v.size() <= maxCount;
        if (good)
            for (const auto& e : v) {
                if (!e.is_number()) {
                    good = false;
                    break;
                }
                out.push_back(e.get<double>());
            }
        if (!good) {
            std::string count = minCount == maxCount
                                    ? std::to_string(minCount)
                                    : std::to_string(minCount) + " to " + std::to_string(maxCount);
            // Polygons and polylines pass SIZE_MAX as having no upper bound, which would read
            // badly in a message.
            if (maxCount > 1000) count = "at least " + std::to_string(minCount);
            problem(where, inQuotes(key) + " needs a list of " + count + " numbers");
        }
        return good;
    }

    // Empty when the key is missing, so that apply() leaves the object's filters alone; otherwise
    // a list of one filter. A field that is missing or of a wrong type keeps the default of
    // GlowFilter.
    std::optional<FilterList> glow(const json& obj, const std::string& where) {
        auto it = obj.find("glow");
        if (it == obj.end()) return std::nullopt;
        if (!it->is_object()) {
            problem(where, "\"glow\" must be an object");
            return std::nullopt;
        }
        std::string w = where + ", glow";
        checkKeys(
            *it, {"color", "alpha", "blur", "blurX", "blurY", "strength", "quality", "inner", "knockout"}, w);
        GlowFilter g;
        if (auto c = color(*it, "color", w)) g.color = *c;
        if (auto a = number(*it, "alpha", w)) g.alpha = std::clamp(*a, 0.0, 1.0);
        auto bounded = [&](const char* key) { return numberWithin(*it, key, MAX_BLUR, w); };
        // Read before blurX and blurY, so that either can change one direction: blur 8 with blurY
        // 2 gives 8 by 2. A negative amount within the limit becomes 0.
        if (auto b = bounded("blur")) g.blurX = g.blurY = std::max(0.0, *b);
        if (auto b = bounded("blurX")) g.blurX = std::max(0.0, *b);
        if (auto b = bounded("blurY")) g.blurY = std::max(0.0, *b);
        if (auto s = bounded("strength")) g.strength = std::max(0.0, *s);
        // Clamped first, then cut to a whole number: 9 gives 3 and 2.7 gives 2.
        if (auto q = number(*it, "quality", w)) g.quality = static_cast<int>(std::clamp(*q, 1.0, 3.0));
        if (auto i = boolean(*it, "inner", w)) g.inner = *i;
        if (auto k = boolean(*it, "knockout", w)) g.knockout = *k;
        return FilterList{g};
    }

    std::optional<ColorTransform> colorTransform(const json& obj, const std::string& where) {
        auto it = obj.find("colorTransform");
        if (it == obj.end()) return std::nullopt;
        if (!it->is_object()) {
            problem(where, "\"colorTransform\" must be an object");
            return std::nullopt;
        }
        std::string w = where + ", colorTransform";
        checkKeys(*it, {"multiply", "offset"}, w);
        ColorTransform ct;
        std::vector<double> v;
        // The order is red, green, blue, alpha, and all four are needed; a missing or wrong list
        // leaves these fields at the defaults of ColorTransform.
        if (it->contains("multiply") && numbers((*it)["multiply"], 4, 4, "multiply", w, v)) {
            ct.redMultiplier = v[0], ct.greenMultiplier = v[1], ct.blueMultiplier = v[2],
            ct.alphaMultiplier = v[3];
        }
        if (it->contains("offset") && numbers((*it)["offset"], 4, 4, "offset", w, v)) {
            ct.redOffset = v[0], ct.greenOffset = v[1], ct.blueOffset = v[2], ct.alphaOffset = v[3];
        }
        return ct;
    }

    // Used for a whole symbol and for each child alike. Any problem is therefore reported once
    // while reading, and not again for each object the settings are applied to.
    InstanceSettings settings(const json& obj, const std::string& where) {
        InstanceSettings s;
        s.mouseEnabled = boolean(obj, "mouseEnabled", where);
        s.mouseChildren = boolean(obj, "mouseChildren", where);
        s.filters = glow(obj, where);
        s.colorTransform = colorTransform(obj, where);
        return s;
    }

    PoseKey poseKey(const json& obj, const std::string& where) {
        PoseKey k;
        k.x = number(obj, "x", where);
        k.y = number(obj, "y", where);
        // Sets both axes before scaleX and scaleY are read, so either can override one: scale 2
        // with scaleX 3 gives 3 by 2.
        if (auto s = number(obj, "scale", where)) k.scaleX = k.scaleY = *s;
        if (auto s = number(obj, "scaleX", where)) k.scaleX = *s;
        if (auto s = number(obj, "scaleY", where)) k.scaleY = *s;
        k.rotation = number(obj, "rotation", where);
        k.alpha = number(obj, "alpha", where);
        k.visible = boolean(obj, "visible", where);
        // A key that does not mention tween does not tween, even after one that does.
        k.tween = boolean(obj, "tween", where).value_or(false);
        return k;
    }

    // One drawing item: a single geometry and its style.
    void shapeItem(const json& item, Graphics& g, const std::string& where) {
        if (!item.is_object()) {
            problem(where, "a shape item must be an object");
            return;
        }
        checkKeys(item,
                  {"rect", "roundRect", "circle", "ellipse", "polygon", "polyline", "path", "fill",
                   "fillAlpha", "stroke", "strokeWidth", "strokeAlpha", "opacity", "rule"},
                  where);
        const char* kinds[] = {"rect", "roundRect", "circle", "ellipse", "polygon", "polyline", "path"};
        const char* kind = nullptr;
        // Goes through all the kinds instead of stopping at the first found, so an item with two
        // geometries is refused whole rather than drawn as one of them.
        for (const char* k : kinds) {
            if (!item.contains(k)) continue;
            if (kind) {
                problem(where, "one geometry per item: both " + inQuotes(kind) + " and " + inQuotes(k));
                return;
            }
            kind = k;
        }
        if (!kind) {
            problem(where, "no geometry (rect, roundRect, circle, ellipse, polygon, polyline or path)");
            return;
        }
        double opacity = std::clamp(number(item, "opacity", where).value_or(1), 0.0, 1.0);
        auto fill = color(item, "fill", where);
        auto stroke = color(item, "stroke", where);
        // Reported, but not a reason to stop: the geometry below is still read, so its own
        // problems come out in the same run.
        if (!fill && !stroke) problem(where, "draws nothing: give it a \"fill\" or a \"stroke\"");
        // opacity scales fill and stroke alike: an opacity of 0.5 with a fillAlpha of 0.5 ends as
        // 0.25.
        double fillAlpha = std::clamp(number(item, "fillAlpha", where).value_or(1), 0.0, 1.0) * opacity;
        double strokeAlpha = std::clamp(number(item, "strokeAlpha", where).value_or(1), 0.0, 1.0) * opacity;
        double strokeWidth = number(item, "strokeWidth", where).value_or(1);
        bool nonZero = false;
        if (auto rule = text(item, "rule", where)) {
            if (*rule == "nonzero")
                nonZero = true;
            else if (*rule != "evenodd")
                problem(where, "\"rule\" is \"evenodd\" or \"nonzero\", not " + inQuotes(*rule));
        }
        // Line, fill rule and fill are set before the geometry is drawn, since they hold for what
        // follows them in the drawing.
        g.lineStyle(stroke ? strokeWidth : 0, stroke.value_or(0), strokeAlpha);
        g.setNonZeroFill(nonZero);
        if (fill)
            g.beginFill(*fill, fillAlpha);
        else
            g.endFill();

        const json& geo = item[kind];
        std::vector<double> v;
        std::string k = kind;
        if (k == "rect") {
            if (numbers(geo, 4, 4, kind, where, v)) g.drawRect(v[0], v[1], v[2], v[3]);
        } else if (k == "roundRect") {
            // The file gives corner radii, which are doubled for drawRoundRect(): [0, 0, 100, 50,
            // 8] passes 16 and 16. A sixth number is a separate vertical radius.
            if (numbers(geo, 5, 6, kind, where, v))
                g.drawRoundRect(v[0], v[1], v[2], v[3], 2 * v[4], 2 * (v.size() == 6 ? v[5] : v[4]));
        } else if (k == "circle") {
            if (numbers(geo, 3, 3, kind, where, v)) g.drawCircle(v[0], v[1], v[2]);
        } else if (k == "ellipse") {
            // The file gives the centre and the radii, while the call takes the corner and size of
            // the box around them: [50, 40, 30, 20] becomes drawEllipse(20, 20, 60, 40).
            if (numbers(geo, 4, 4, kind, where, v))
                g.drawEllipse(v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]);
        } else if (k == "polygon" || k == "polyline") {
            // Counted in numbers, not points: three points for a polygon, two for a polyline.
            std::size_t least = k == "polygon" ? 6 : 4;
            if (numbers(geo, least, SIZE_MAX, kind, where, v)) {
                // numbers() does not look at evenness. With 7 numbers the loop below would reach i
                // = 6 and read v[7], past the end.
                if (v.size() % 2) {
                    problem(where, inQuotes(k) + " needs pairs of numbers x, y");
                } else {
                    g.moveTo(v[0], v[1]);
                    for (std::size_t i = 2; i < v.size(); i += 2) g.lineTo(v[i], v[i + 1]);
                    if (k == "polygon") g.closePath();
                }
            }
        } else if (k == "path") {
            // What a bad path drew before its error stays in the drawing, and the symbol is still
            // made; the report makes the load return false.
            std::string error;
            if (!geo.is_string())
                problem(where, "\"path\" must be a text like \"M 0 0 L 10 0 Z\"");
            else if (!drawPathData(geo.get<std::string>(), g, &error))
                problem(where, error);
        }
        // Ends this item's fill and line, so that the next item in the same drawing does not start
        // with them.
        g.endFill();
        g.lineStyle(0);
    }

    // A single item may stand without a list around it. The items of a list go into one drawing in
    // the order of the file, and reports number them from 1.
    std::shared_ptr<Graphics> shape(const json& v, const std::string& where) {
        auto g = std::make_shared<Graphics>();
        if (v.is_array()) {
            int n = 0;
            for (const auto& item : v) shapeItem(item, *g, where + ", item " + std::to_string(++n));
        } else {
            shapeItem(v, *g, where);
        }
        return g;
    }

    // Reads the settings once into a prototype field and returns a function that makes a new field
    // like it on each call. Problems are thus reported while loading, not each time a text is
    // made.
    std::function<DisplayObjectPtr()> textMaker(const json& c, const std::string& where) {
        auto field = std::make_shared<TextField>();
        // A text that is too long is not cut: it stays unset, and within() has the whole symbol
        // left out.
        if (auto t = text(c, "text", where))
            if (within(static_cast<double>(characters(*t)), MAX_TEXT_LENGTH, "the text's length", where))
                field->setText(*t);
        auto bounded = [&](const char* key, double limit) { return numberWithin(c, key, limit, where); };
        const auto width = bounded("width", MAX_TEXT_BOX), height = bounded("height", MAX_TEXT_BOX);
        field->setBoxSize(width.value_or(100), height.value_or(100));
        if (auto s = bounded("size", MAX_TEXT_SIZE)) field->setSize(*s);
        if (auto b = boolean(c, "bold", where)) field->setBold(*b);
        if (auto col = color(c, "textColor", where)) field->setTextColor(*col);
        if (auto a = text(c, "align", where)) {
            if (*a == "left")
                field->setAlign(TextAlign::Left);
            else if (*a == "center")
                field->setAlign(TextAlign::Center);
            else if (*a == "right")
                field->setAlign(TextAlign::Right);
            else
                problem(where, "\"align\" is \"left\", \"center\" or \"right\", not " + inQuotes(*a));
        }
        bool wrap = boolean(c, "wrap", where).value_or(false);
        field->setWordWrap(wrap);
        field->setMultiline(boolean(c, "multiline", where).value_or(true));
        // Each instance copies the prototype field.
        std::shared_ptr<const TextField> proto = field;
        // The prototype is held as const, so no instance can change it for the others. A setting
        // that is read above must be copied here too, or the instances lose it.
        return [proto]() -> DisplayObjectPtr {
            auto f = std::make_shared<TextField>();
            f->setText(proto->text());
            f->setBoxSize(proto->boxWidth(), proto->boxHeight());
            f->setSize(proto->size());
            f->setBold(proto->bold());
            f->setTextColor(proto->textColor());
            f->setAlign(proto->align());
            f->setWordWrap(proto->wordWrap());
            f->setMultiline(proto->multiline());
            return f;
        };
    }

    // A child that has been read but not settled: an open range and the poses need the symbol's
    // total of frames, which is known once all children and labels have been read. where is kept
    // so that symbol() can still name the child in a later report.
    struct PendingChild {
        TimelineChild child;
        int first = 1, last = 0;  // last 0: to the symbol's last frame
        std::vector<PoseKey> keys;
        std::string where;
    };

    // Reads one entry of "children" and appends it to out. An early return leaves out this child
    // alone and keeps the rest of the symbol. The function put into p.child.create runs later,
    // when this Loader is gone, so it captures what it needs by value and must not touch the
    // Loader.
    void child(const json& c, Symbol& sym, std::vector<PendingChild>& out, int index) {
        std::string where = "symbol " + inQuotes(sym.name) + ", child " + std::to_string(index);
        if (!c.is_object()) {
            problem(where, "a child must be an object");
            return;
        }
        PendingChild p;
        if (auto n = text(c, "name", where)) {
            p.child.name = *n;
            where += " (" + inQuotes(*n) + ")";
        }
        p.where = where;
        // None of the three is allowed and makes a bare clip below; two or more drop the child.
        int kinds = int(c.contains("symbol")) + int(c.contains("shape")) + int(c.contains("text"));
        if (kinds > 1) {
            problem(where, "a child is one of \"symbol\", \"shape\" or \"text\"");
            return;
        }
        // The keys that any child may have. Each branch below adds those of its own kind, so
        // "bold" on a shape is reported as unknown.
        std::vector<const char*> allowed = {
            "name",          "frames", "keys",          "tween", "x",       "y",    "scale",
            "scaleX",        "scaleY", "rotation",      "alpha", "visible", "mask", "mouseEnabled",
            "mouseChildren", "glow",   "colorTransform"};
        InstanceSettings settings = this->settings(c, where);
        if (c.contains("symbol")) {
            allowed.push_back("symbol");
            if (auto name = text(c, "symbol", where)) {
                // Just noted here, since the named symbol may stand further on in this file or in
                // one not loaded yet; checkReferences() looks for it later.
                sym.references.emplace_back(where, *name);
                // Weak, because the library owns the symbol, the symbol its timeline and the
                // timeline this function: a shared pointer would close the circle and keep the
                // library alive for good.
                std::weak_ptr<SymbolLibrary> weak = lib.shared_from_this();
                std::string symbolName = *name;
                p.child.create = [weak, symbolName, settings]() -> DisplayObjectPtr {
                    auto l = weak.lock();
                    // The lookup by name happens when the clip is made, not when the file is read,
                    // so a class bound in between is used. Once the library is gone, an empty clip
                    // stands in.
                    ClipPtr clip = l ? l->create(symbolName) : std::make_shared<Clip>();
                    settings.apply(*clip);
                    return clip;
                };
            }
        } else if (c.contains("shape")) {
            allowed.push_back("shape");
            // Read once, while loading; each Shape made later is given this same drawing.
            std::shared_ptr<Graphics> drawing = shape(c["shape"], where);
            p.child.create = [drawing, settings]() -> DisplayObjectPtr {
                auto s = std::make_shared<Shape>(drawing);
                settings.apply(*s);
                return s;
            };
        } else if (c.contains("text")) {
            for (const char* k :
                 {"text", "width", "height", "size", "bold", "textColor", "align", "wrap", "multiline"})
                allowed.push_back(k);
            auto make = textMaker(c, where);
            p.child.create = [make, settings]() {
                auto f = make();
                settings.apply(*f);
                return f;
            };
        } else {
            // A bare marker: an empty clip that only carries a name and a position.
            p.child.create = [settings]() -> DisplayObjectPtr {
                auto clip = std::make_shared<Clip>();
                settings.apply(*clip);
                return clip;
            };
        }
        {
            // Checked here and not with checkKeys(), which takes a fixed list, while the list here
            // depends on the kind of child.
            std::vector<std::string> names(allowed.begin(), allowed.end());
            for (auto it = c.begin(); it != c.end(); ++it)
                if (it.key() != "comment" && std::find(names.begin(), names.end(), it.key()) == names.end())
                    problem(where, "unknown key " + inQuotes(it.key()) + " (ignored)");
        }
        if (auto m = text(c, "mask", where)) p.child.maskName = *m;

        if (c.contains("frames")) {
            const json& f = c["frames"];
            std::vector<double> v;
            // A single whole number puts the child on that one frame: 5 gives first 5 and last 5.
            // The limit is checked before the number is turned into an int, which could not hold a
            // very large one.
            if (f.is_number_integer()) {
                if (within(f.get<double>(), MAX_FRAMES, "\"frames\"", where)) p.first = p.last = f.get<int>();
            } else if (numbers(f, 2, 2, "frames", where, v)) {
                if (within(v[0], MAX_FRAMES, "\"frames\"", where) &&
                    within(v[1], MAX_FRAMES, "\"frames\"", where)) {
                    p.first = static_cast<int>(v[0]);
                    p.last = static_cast<int>(v[1]);
                }
            }
            // A range that cannot be used is reported and replaced by the symbol's whole length,
            // so the child still shows.
            if (p.first < 1 || (p.last != 0 && p.last < p.first)) {
                problem(where, "\"frames\" must be a frame number or [first, last] with 1 <= first <= last");
                p.first = 1, p.last = 0;
            }
        }
        // The child's own x, y and so on act as a key on its first frame, so there is a pose
        // before the first entry of "keys" and something for that entry to build on.
        PoseKey start = poseKey(c, where);
        start.frame = p.first;
        p.keys.push_back(start);
        if (c.contains("keys")) {
            if (!c["keys"].is_array()) {
                problem(where, "\"keys\" must be a list");
            } else {
                int n = 0;
                for (const auto& k : c["keys"]) {
                    std::string kw = where + ", key " + std::to_string(++n);
                    if (!k.is_object()) {
                        problem(kw, "a key must be an object");
                        continue;
                    }
                    checkKeys(k,
                              {"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible",
                               "tween"},
                              kw);
                    auto frame = number(k, "frame", kw);
                    if (!frame) {
                        problem(kw, "a key needs its \"frame\"");
                        continue;
                    }
                    // The symbol is lost by now, but the remaining keys are still read so that
                    // their problems are reported too.
                    if (!within(*frame, MAX_FRAMES, "a key's \"frame\"", kw)) continue;
                    PoseKey key = poseKey(k, kw);
                    key.frame = static_cast<int>(*frame);
                    // The first frame belongs to the child's own values, so a key there is
                    // refused. The frame has been cut to a whole number before: for a child that
                    // starts on 1, a key on 1.5 counts as 1.
                    if (key.frame <= p.first) {
                        problem(kw, "a key's frame must come after the child's first frame " +
                                        std::to_string(p.first));
                        continue;
                    }
                    p.keys.push_back(key);
                }
            }
        }
        // poses() needs the keys in order of frame, whatever their order in the file. The sort is
        // stable, so of two keys on one frame the later one in the file is applied last and
        // counts.
        std::stable_sort(p.keys.begin(), p.keys.end(),
                         [](const PoseKey& a, const PoseKey& b) { return a.frame < b.frame; });
        out.push_back(std::move(p));
    }

    // Gives one pose for each frame from first to last, so element 0 belongs to frame first. The
    // keys must be sorted by frame and begin with the child's own values.
    static std::vector<ChildPose> poses(const std::vector<PoseKey>& keys, int first, int last) {
        // Each key changes what it names and keeps the rest of the key before it.
        std::vector<std::pair<PoseKey, ChildPose>> resolved;
        // Carried from key to key: after x 10 and y 5 on frame 1, a key on frame 4 that names just
        // x 20 resolves to 20 and 5.
        ChildPose cur;
        for (const auto& k : keys) {
            if (k.x) cur.x = *k.x;
            if (k.y) cur.y = *k.y;
            if (k.scaleX) cur.scaleX = *k.scaleX;
            if (k.scaleY) cur.scaleY = *k.scaleY;
            if (k.rotation) cur.rotation = *k.rotation;
            if (k.alpha) cur.alpha = *k.alpha;
            if (k.visible) cur.visible = *k.visible;
            resolved.emplace_back(k, cur);
        }
        std::vector<ChildPose> out;
        std::size_t at = 0;
        for (int f = first; f <= last; ++f) {
            while (at + 1 < resolved.size() && resolved[at + 1].first.frame <= f) ++at;
            // The last key at or before f. Without a tween its pose holds unchanged until the
            // frame of the next key.
            ChildPose p = resolved[at].second;
            if (resolved[at].first.tween && at + 1 < resolved.size()) {
                const ChildPose& q = resolved[at + 1].second;
                // From a tweening key on frame 1 with x 0 to a key on frame 11 with x 100, frame 6
                // gives t = 5 / 10 = 0.5 and x = 50.
                double t = double(f - resolved[at].first.frame) /
                           double(resolved[at + 1].first.frame - resolved[at].first.frame);
                auto mix = [t](double a, double b) { return a + (b - a) * t; };
                p.x = mix(p.x, q.x);
                p.y = mix(p.y, q.y);
                p.scaleX = mix(p.scaleX, q.scaleX);
                p.scaleY = mix(p.scaleY, q.scaleY);
                // Mixed as a plain number: from 350 to 10 it turns back through 180 rather than on
                // through 360. visible is not mixed at all and changes on the next key's frame.
                p.rotation = mix(p.rotation, q.rotation);
                p.alpha = mix(p.alpha, q.alpha);
            }
            out.push_back(p);
        }
        return out;
    }

    // Builds one symbol, or returns null when it is no object or a number in it lies beyond a
    // limit. Labels and children are read first, then the total of frames is settled, and the
    // poses come after that, because open ranges and cut ones depend on the total.
    std::shared_ptr<Symbol> symbol(const std::string& name, const json& s) {
        auto sym = std::make_shared<Symbol>();
        sym->name = name;
        sym->source = source;
        auto timeline = std::make_shared<Timeline>();
        timeline->symbolName = name;
        std::string where = "symbol " + inQuotes(name);
        if (!s.is_object()) {
            problem(where, "a symbol must be an object");
            return nullptr;
        }
        checkKeys(s,
                  {"frames", "labels", "children", "button", "stopped", "mouseEnabled", "mouseChildren",
                   "glow", "colorTransform", "mask"},
                  where);
        // One Loader reads all the symbols of a file, so without this a symbol that is left out
        // would take those after it along.
        leaveOut = false;
        int declared = 0;  // 0: as many as the children and labels use
        if (auto frames = number(s, "frames", where)) {
            // A refused count leaves declared at 0, and the total then comes from the labels and
            // children.
            if (*frames < 1)
                problem(where, "\"frames\" must be at least 1");
            else if (within(*frames, MAX_FRAMES, "\"frames\"", where))
                declared = static_cast<int>(*frames);
        }
        // The highest frame that anything names. It starts at 1, so a symbol without children
        // still has one frame.
        int used = 1;
        if (s.contains("labels")) {
            const json& labels = s["labels"];
            if (!labels.is_object()) {
                problem(where, "\"labels\" must be an object like {\"idle\": 1, \"talk\": 10}");
            } else {
                for (auto it = labels.begin(); it != labels.end(); ++it) {
                    std::vector<int> at;
                    const std::string what = "label " + inQuotes(it.key()) + "'s frame";
                    if (it->is_number_integer()) {
                        if (within(it->get<double>(), MAX_FRAMES, what, where)) at.push_back(it->get<int>());
                    } else if (it->is_array()) {
                        for (const auto& f : *it)
                            if (f.is_number_integer() && within(f.get<double>(), MAX_FRAMES, what, where))
                                at.push_back(f.get<int>());
                    }
                    // The frame beyond the limit has been reported, and the symbol is lost with
                    // it; a second report about the label would add nothing.
                    if (leaveOut) continue;
                    if (at.empty() || std::any_of(at.begin(), at.end(), [](int f) { return f < 1; })) {
                        problem(where,
                                "label " + inQuotes(it.key()) + " needs a frame number (or a list of them)");
                        continue;
                    }
                    // A label may stand on several frames: "talk": [5, 20] adds two entries of the
                    // same name.
                    for (int f : at) {
                        timeline->labels.push_back({it.key(), f});
                        used = std::max(used, f);
                    }
                }
                // Sorted by frame, with labels on the same frame left in the order of the file.
                std::stable_sort(timeline->labels.begin(), timeline->labels.end(),
                                 [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
            }
        }
        std::vector<PendingChild> pending;
        if (s.contains("children")) {
            if (!s["children"].is_array()) {
                problem(where, "\"children\" must be a list");
            } else if (within(static_cast<double>(s["children"].size()), MAX_CHILDREN,
                              "the number of children", where)) {
                int n = 0;
                for (const auto& c : s["children"]) child(c, *sym, pending, ++n);
            }
        }
        // Leaves before the totals are worked out, which could otherwise bring further reports
        // about a symbol that is dropped anyway.
        if (leaveOut) return nullptr;
        for (const auto& p : pending) {
            // An open range has last 0, so it adds just its first frame here and is stretched to
            // the total below.
            used = std::max(used, std::max(p.first, p.last));
            for (const auto& k : p.keys) used = std::max(used, k.frame);
        }
        // Children up to frame 12 and a label on 20 give a total of 20. With "frames": 10 the
        // total is 10, the excess is reported, and labels and ranges are cut to 10 below.
        int total = declared ? declared : used;
        if (used > total)
            problem(where, "uses frame " + std::to_string(used) + " but has only " + std::to_string(total));
        // Adds up the poses before making any. In a symbol of 20 frames, a child from frame 5 to
        // the end counts 20 - 5 + 1 = 16.
        double poseCount = 0;
        for (const auto& p : pending)
            poseCount += (p.last == 0 ? total : std::min(p.last, total)) - std::min(p.first, total) + 1;
        if (!within(poseCount, MAX_POSES, "the number of poses (a frame of a child each)", where))
            return nullptr;
        timeline->totalFrames = total;
        for (auto& l : timeline->labels) l.frame = std::min(l.frame, total);
        for (auto& p : pending) {
            int first = std::min(p.first, total);
            int last = p.last == 0 ? total : std::min(p.last, total);
            std::vector<PoseKey> keys;
            // A key after the child's last frame is reported and left out. A tween that leads to
            // it goes too, so the pose of the key before simply holds.
            for (const auto& k : p.keys)
                if (k.frame <= last)
                    keys.push_back(k);
                else
                    problem(p.where, "a key on frame " + std::to_string(k.frame) +
                                         " lies after the child's last frame " + std::to_string(last));
            p.child.firstFrame = first;
            p.child.lastFrame = last;
            p.child.poses = poses(keys, first, last);
            timeline->children.push_back(std::move(p.child));
        }
        sym->button = boolean(s, "button", where).value_or(false);
        sym->stopped = boolean(s, "stopped", where).value_or(false);
        sym->settings = settings(s, where);
        if (auto m = text(s, "mask", where)) sym->maskName = *m;
        // Asked once more, because the symbol's own glow, read just above, can lie beyond a limit
        // too.
        if (leaveOut) return nullptr;
        sym->timeline = timeline;
        return sym;
    }

    void file(const std::string& textOfFile) {
        // Duplicate keys in one object: JSON keeps the last silently, so say so.
        std::vector<std::set<std::string>> seen;
        bool tooDeep = false;
        // Called by the parser as it goes. depth is the number of containers around the one that
        // starts, so the 65th trips the limit. seen holds one set of keys for each open object,
        // pushed and popped along with it. Duplicates are reported on the way, so they come out
        // even when the text turns out invalid further on.
        json::parser_callback_t cb = [&](int depth, json::parse_event_t event, json& parsed) {
            if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
                depth >= MAX_DEPTH)
                tooDeep = true;
            if (tooDeep) return false;  // nothing more is kept
            if (event == json::parse_event_t::object_start) seen.emplace_back();
            if (event == json::parse_event_t::object_end && !seen.empty()) seen.pop_back();
            if (event == json::parse_event_t::key && !seen.empty() &&
                !seen.back().insert(parsed.get<std::string>()).second)
                problem("", "key " + inQuotes(parsed.get<std::string>()) +
                                " appears twice in one object; the last one counts");
            return true;
        };
        json doc;
        try {
            doc = json::parse(textOfFile, cb);
        } catch (const json::parse_error& e) {
            // The parser's position counts from 1 and lineAndColumn() from 0. The test keeps a
            // position of 0 from wrapping round to a huge number.
            auto [line, col] = lineAndColumn(textOfFile, e.byte > 0 ? e.byte - 1 : 0);
            std::string what = e.what();
            // Keeps what follows the last ": " of the parser's message, as the place already
            // stands at the front of the report.
            auto colon = what.rfind(": ");
            problem("line " + std::to_string(line) + ", column " + std::to_string(col),
                    "not valid JSON (" + (colon == std::string::npos ? what : what.substr(colon + 2)) + ")");
            return;
        }
        if (tooDeep) {
            problem("", tooDeepText());
            return;
        }
        document(doc, nullptr);
    }

    // Only outlines the file now, noting each symbol as in it; its symbols are built when one of
    // them is first needed. A text that is not valid JSON is read whole at once, so that it is
    // reported now.
    void outline(std::string textOfFile) {
        Outline o;
        json::sax_parse(textOfFile, &o);
        // Stopping for depth does not set failed, so without this check a partial outline would
        // pass for the whole file.
        if (o.tooDeep) {
            problem("", tooDeepText());
            return;
        }
        if (o.failed) {
            file(textOfFile);
            return;
        }
        for (const auto& k : o.twice)
            problem("", "key " + inQuotes(k) + " appears twice in one object; the last one counts");
        auto later = std::make_shared<File>();
        later->source = source;
        later->text = std::move(textOfFile);
        document(o.doc, later);
    }

    // Builds the symbols of a file that was outlined, in place of their notes.
    void readOutlined(std::shared_ptr<File> f) {  // a copy: the notes that hold it go here
        // All the file's symbols are built here, although just one was asked for, so the text has
        // to be parsed once and no more.
        const json doc = json::parse(f->text);    // valid: the outline found it so
        // The document holds all that is needed from here on, and each note of this file is
        // replaced or removed below, so nothing asks for the text again.
        f->text.clear();
        f->text.shrink_to_fit();
        // Notes are made just from an object under "symbols", so a file that has notes has this
        // key.
        const json& symbols = doc.at("symbols");
        for (auto it = symbols.begin(); it != symbols.end(); ++it) {
            if (!it->is_object()) continue;  // said when outlined
            auto sym = symbol(it.key(), *it);
            auto entry = lib.symbols_.find(it.key());
            // One defined earlier in another file counts instead (said when outlined).
            if (entry == lib.symbols_.end() || entry->second->file != f) continue;
            // A symbol that could not be built takes its note along, so from now on its name is as
            // unknown as one that was never defined.
            if (sym)
                entry->second = sym;
            else
                lib.symbols_.erase(entry);
        }
    }

    // A file's whole document, or with `later` its outline: the frame rate and the symbols. From
    // an outline each symbol is only noted as in that file.
    void document(const json& doc, const std::shared_ptr<File>& later) {
        if (!doc.is_object()) {
            problem("", "a library file holds one object with \"symbols\"");
            return;
        }
        checkKeys(doc, {"frameRate", "symbols"}, "");
        if (auto fps = number(doc, "frameRate", "")) {
            if (*fps <= 0) {
                problem("", "\"frameRate\" must be above 0");
            } else if (*fps > MAX_FRAME_RATE) {
                // Not checked with within(), whose message and leaveOut are about a symbol. A rate
                // too high leaves the present one and the file's symbols as they are.
                problem("", "\"frameRate\" " + numberText(*fps) + " is beyond the limit of " +
                                numberText(MAX_FRAME_RATE) + "; " + numberText(lib.frameRate_) + " stays");
            } else if (!lib.frameRateSource_.empty() && *fps != lib.frameRate_) {
                // dump() writes enough digits to tell two close rates apart, where numberText()
                // would round them to six.
                problem("", "\"frameRate\" " + json(*fps).dump() + " differs from " +
                                json(lib.frameRate_).dump() + " in " + lib.frameRateSource_ +
                                "; that one counts");
            } else {
                // The first file to name a usable rate settles it, and frameRateSource_ records
                // that one has. A later file may repeat the same rate without a report.
                lib.frameRate_ = *fps;
                lib.frameRateSource_ = source;
            }
        }
        if (!doc.contains("symbols")) return;
        const json& symbols = doc["symbols"];
        if (!symbols.is_object()) {
            problem("", "\"symbols\" must be an object of symbols by name");
            return;
        }
        for (auto it = symbols.begin(); it != symbols.end(); ++it) {
            std::shared_ptr<Symbol> sym;
            if (!later) {
                sym = symbol(it.key(), *it);
            } else if (!it->is_object()) {
                problem("symbol " + inQuotes(it.key()), "a symbol must be an object");
            } else {
                sym = std::make_shared<Symbol>();
                sym->name = it.key();
                sym->source = source;
                sym->file = later;
            }
            if (!sym) continue;
            // Looked up after the symbol was read, so problems inside a second definition are
            // reported as well. An earlier definition counts even if it is only a note so far.
            auto existing = lib.symbols_.find(it.key());
            if (existing != lib.symbols_.end()) {
                problem("symbol " + inQuotes(it.key()),
                        "already defined in " + existing->second->source + "; that one counts");
                continue;
            }
            lib.symbols_.emplace(it.key(), sym);
        }
    }
};

SymbolLibrary::SymbolLibrary() = default;
SymbolLibrary::~SymbolLibrary() = default;

// Gives a library owned by a shared_ptr, without which shared_from_this() in Loader::child() would
// throw while a symbol with child symbols is read.
std::shared_ptr<SymbolLibrary> SymbolLibrary::make() {
    return std::shared_ptr<SymbolLibrary>(new SymbolLibrary());
}

// Kept in problems_ as well as written out, which lets checkReferences() see what has been said
// before.
void SymbolLibrary::report(const std::string& line) {
    problems_.push_back(line);
    DebugOutput::write(line);
}

// The name is used in reports and to say where a symbol came from. References to other symbols are
// not checked here, as the text that defines them may be loaded later; loadFolder() checks after
// its last file.
bool SymbolLibrary::loadText(const std::string& text, const std::string& sourceName) {
    Loader loader{*this, sourceName};
    loader.file(text);
    return loader.ok;
}

bool SymbolLibrary::loadFile(const std::string& path) {
    const FileContents file = FileReader::read(path, FileKind::Library);
    if (!file.ok()) {
        report(path + ": cannot be read: it " + file.error);
        return false;
    }
    return loadText(file.bytes, path);
}

// The result covers what the outline can see. Problems inside a symbol come out when the file is
// read in full, through report() alone.
bool SymbolLibrary::outlineFile(const std::string& path) {
    FileContents file = FileReader::read(path, FileKind::Library);
    if (!file.ok()) {
        report(path + ": cannot be read: it " + file.error);
        return false;
    }
    Loader loader{*this, path};
    loader.outline(std::move(file.bytes));
    return loader.ok;
}

// Runs in the middle of a lookup, so the Loader's verdict is not passed on; its problems have gone
// to report().
void SymbolLibrary::readOutlined(std::shared_ptr<File> file) {
    Loader loader{*this, file->source};
    loader.readOutlined(file);
    checkReferences();
}

bool SymbolLibrary::loadFolder(const std::string& folder, Reading reading) {
    folder_ = folder;
    std::error_code ec;
    std::vector<std::string> files, notFiles;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        // A separate error code, so that an entry which cannot be examined lands in notFiles and
        // does not look like a failure of the folder.
        std::error_code kind;
        (entry.is_regular_file(kind) ? files : notFiles).push_back(entry.path().string());
    }
    if (ec) {
        report(folder + ": the library folder cannot be read (" + ec.message() + ")");
        return false;
    }
    // A directory lists its entries in no fixed order. Sorting settles which file comes first, and
    // with it whose symbol or frame rate counts when two files differ.
    std::sort(files.begin(), files.end());
    std::sort(notFiles.begin(), notFiles.end());
    bool ok = notFiles.empty();
    for (const auto& f : notFiles) report(f + ": not a file, so its symbols are missing");
    // The load stands to the left of ok, so each file is still loaded after an earlier one has
    // failed.
    for (const auto& f : files) ok = (reading == Reading::Now ? loadFile(f) : outlineFile(f)) && ok;
    // An outlined file's references are looked at when it is read.
    if (reading == Reading::WhenNeeded) return ok;
    return checkReferences() && ok;
}

// Goes through the names in sorted order, so that the reports come in a fixed order. It runs again
// after each outlined file is read, hence the search in problems_, which keeps a missing symbol
// from being reported twice; the result is false either way. Notes have no references yet and
// pass.
bool SymbolLibrary::checkReferences() {
    bool ok = true;
    std::vector<std::string> names;
    for (const auto& [name, sym] : symbols_) names.push_back(name);
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        const auto& sym = symbols_[name];
        for (const auto& [where, ref] : sym->references) {
            if (has(ref)) continue;
            ok = false;
            std::string line =
                sym->source + ": " + where + ": no symbol " + inQuotes(ref) + " in the library";
            if (std::find(problems_.begin(), problems_.end(), line) == problems_.end()) report(line);
        }
    }
    return ok;
}

// Includes symbols that are only noted, without reading their files. Such a name can still
// disappear if its symbol turns out to be left out when its file is read.
std::vector<std::string> SymbolLibrary::symbolNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sym] : symbols_) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// The one way from a name to a built symbol. It is const because it is a lookup to its callers,
// but the first request for an outlined symbol changes the library, hence the const_cast.
std::shared_ptr<SymbolLibrary::Symbol> SymbolLibrary::readSymbol(const std::string& name) const {
    auto it = symbols_.find(name);
    if (it != symbols_.end() && it->second->file) {
        const_cast<SymbolLibrary*>(this)->readOutlined(it->second->file);
        // Looked up afresh, since the entry now holds another Symbol or has been erased, which
        // would leave the old iterator dangling.
        it = symbols_.find(name);
    }
    return it == symbols_.end() ? nullptr : it->second;
}

// Null for an unknown name. Like create(), it may read a whole outlined file first.
TimelinePtr SymbolLibrary::timeline(const std::string& name) const {
    auto sym = readSymbol(name);
    return sym ? sym->timeline : nullptr;
}

// An empty factory takes the binding away. The symbol need not exist yet, and clips made earlier
// stay as they are, since create() looks at the binding as it makes each clip.
void SymbolLibrary::bindClass(const std::string& symbolName, ClipFactory factory) {
    if (factory)
        classes_[symbolName] = std::move(factory);
    else
        classes_.erase(symbolName);
}

// Hands back a clip even for an unknown name, so callers need no null check.
ClipPtr SymbolLibrary::create(const std::string& name) {
    std::shared_ptr<Symbol> sym = readSymbol(name);  // a factory may load more symbols meanwhile
    if (!sym) {
        DebugOutput::reportOnce("symbol:" + name,
                                "no symbol " + inQuotes(name) + " in the library; an empty clip stands in");
        return std::make_shared<Clip>();
    }
    // creating_ holds the names being made, the outermost first. If A holds B and B holds A,
    // making A asks for B, which asks for A again; that inner A becomes an empty clip, where the
    // calls would otherwise go on until the stack overflows.
    if (std::find(creating_.begin(), creating_.end(), name) != creating_.end()) {
        DebugOutput::reportOnce(
            "symbol-loop:" + name,
            "symbol " + inQuotes(name) + " contains itself; an empty clip stands in for the inner one");
        return std::make_shared<Clip>();
    }
    creating_.push_back(name);
    ClipPtr clip;
    auto cls = classes_.find(name);
    if (cls != classes_.end()) {
        // A copy, because the factory may call bindClass() for this very name and so replace the
        // function while it runs.
        ClipFactory factory = cls->second;
        try {
            clip = factory(sym->timeline);
        } catch (const std::exception& e) {
            DebugOutput::write("the class bound to symbol " + inQuotes(name) + " failed: " + e.what());
        } catch (...) {
            DebugOutput::write("the class bound to symbol " + inQuotes(name) + " failed");
        }
    }
    // Reached without a bound class, and also when the factory threw or returned null. The name
    // stays in creating_ until this is done, so that children made meanwhile meet the check above.
    if (!clip) clip = std::make_shared<Clip>(sym->timeline);
    creating_.pop_back();
    if (sym->button) {
        // A button takes the mouse as a whole instead of through its children. The symbol's own
        // settings are applied after this, so "mouseChildren": true there wins.
        clip->setMouseChildren(false);
        clip->setButtonMode(true);
        clip->setUseHandCursor(true);
    }
    sym->settings.apply(*clip);
    if (!sym->maskName.empty()) {
        // Looked for once, as the clip has just been made, so a child that appears on a later
        // frame is not found.
        if (auto mask = clip->getChildByName(sym->maskName))
            clip->setMask(mask);
        else
            DebugOutput::reportOnce("mask:" + name, "symbol " + inQuotes(name) + " has no child " +
                                                        inQuotes(sym->maskName) +
                                                        " on its first frame to be its mask");
    }
    // Without "stopped" the clip keeps whatever state its constructor or its class has left it in.
    if (sym->stopped) clip->stop();
    return clip;
}

namespace {
// Built on first use, so it does not depend on the order in which the program's globals are set
// up.
std::shared_ptr<SymbolLibrary>& currentLibrary() {
    static std::shared_ptr<SymbolLibrary> l;
    return l;
}
}  // namespace

std::shared_ptr<SymbolLibrary> SymbolLibrary::current() {
    // After setCurrent() with null, the next call here starts a new, empty library.
    if (!currentLibrary()) currentLibrary() = make();
    return currentLibrary();
}

// Exchanges the pointer and nothing more: whoever still holds the old library keeps it. Once the
// last holder lets go, children made from its timelines turn into empty clips, as their link to it
// is weak.
void SymbolLibrary::setCurrent(std::shared_ptr<SymbolLibrary> library) {
    currentLibrary() = std::move(library);
}

}  // namespace platform
