/*
 * Holds an art library and a sound folder against JSON contracts and lists what does not match.
 * Contracts are loaded first: loadContract tests the shape of one and keeps it only if it passes,
 * which lets check() read the lists and names without testing their types again. check() then
 * skips the contracts and entries meant for other editions, and for the rest follows each path
 * through the library's timelines with resolve() and tests the instance found there. Faults in the
 * contracts gather in problems_, while faults in the assets are returned as sorted text, so one
 * checker can serve several editions in turn.
 */
#include "tools/asset_check/AssetChecker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/sound/SoundRecipe.h"

namespace tools {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Serves whole contracts and single entries alike. A plain name or an entry without "editions"
// applies everywhere; an "editions" that is not a list applies nowhere.
bool appliesTo(const json& entry, const std::string& edition) {
    if (!entry.is_object() || !entry.contains("editions")) return true;
    const json& list = entry["editions"];
    if (!list.is_array()) return false;
    return std::any_of(list.begin(), list.end(),
                       [&](const json& e) { return e.is_string() && e == edition; });
}

// An empty path gives no steps at all, which is how it comes to mean the symbol itself.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> steps;
    std::stringstream ss(path);
    std::string step;
    while (std::getline(ss, step, '.')) steps.push_back(step);
    return steps;
}

// What a path leads to: the instance, and where it was placed in its parent's timeline.
struct Found {
    platform::DisplayObjectPtr object;
    // Points into the children of parent. Both stay null for an empty path, since the symbol
    // itself is placed nowhere.
    const platform::TimelineChild* placement = nullptr;
    platform::TimelinePtr parent;
    std::string error;
};

// Digits are taken as a frame number before any label is looked up, so a label such as "2" can't
// be reached by name. Frames count from 1, which leaves 0 free to mean a label that is not there.
int frameOf(const platform::Timeline& tl, const std::string& frameRef) {
    if (!frameRef.empty() && std::all_of(frameRef.begin(), frameRef.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::stoi(frameRef);
    for (const auto& l : tl.labels)
        if (l.name == frameRef) return l.frame;
    return 0;
}

Found resolve(platform::SymbolLibrary& library, const std::string& symbol, const std::string& path) {
    Found found;
    found.object = library.create(symbol);
    platform::TimelinePtr tl = library.timeline(symbol);
    std::string walked;
    for (const std::string& rawStep : split(path)) {
        std::string name = rawStep, frameRef;
        if (auto at = rawStep.find('@'); at != std::string::npos) {
            name = rawStep.substr(0, at);
            frameRef = rawStep.substr(at + 1);
        }
        std::string here = walked.empty() ? "" : " in " + walked;
        if (!tl) {
            found.error = "no child " + inQuotes(name) + here + " (" + walked + " is not a symbol instance)";
            return found;
        }
        int frame = 0;
        if (!frameRef.empty()) {
            frame = frameOf(*tl, frameRef);
            // An unknown label arrives here as 0 and fails along with numbers outside the
            // timeline. A step that names no frame skips this test and keeps 0, which matches a
            // child on any frame.
            if (frame < 1 || frame > tl->totalFrames) {
                found.error = "no frame " + inQuotes(frameRef) + here;
                return found;
            }
        }
        const platform::TimelineChild* match = nullptr;
        for (const auto& c : tl->children)
            if (c.name == name && (frame == 0 || (c.firstFrame <= frame && frame <= c.lastFrame))) {
                match = &c;
                break;
            }
        if (!match) {
            found.error =
                "no child " + inQuotes(name) + here + (frameRef.empty() ? "" : " on frame " + inQuotes(frameRef));
            return found;
        }
        found.placement = match;
        found.parent = tl;
        found.object = match->create ? match->create() : nullptr;
        walked += (walked.empty() ? "" : ".") + name;
        auto clip = std::dynamic_pointer_cast<platform::Clip>(found.object);
        // Only a clip made from a named symbol can be looked into further. Null here is no error
        // yet: it matters only if another step follows.
        tl = clip && !clip->symbolName().empty() ? library.timeline(clip->symbolName()) : nullptr;
    }
    return found;
}

std::string place(const std::string& symbol, const std::string& path) {
    return path.empty() ? symbol : symbol + ": " + path;
}

// Adds to out a line for each fault it finds. A missing symbol or path, or a non-clip where frames
// or labels are asked for, ends the entry at once, as the later checks would have nothing to look
// at.
void checkEntry(platform::SymbolLibrary& library, const json& e, std::vector<std::string>& out,
                const std::string& tag) {
    const std::string symbol = e.value("symbol", "");
    const std::string path = e.value("path", "");
    if (!library.has(symbol)) {
        out.push_back(tag + "no symbol " + inQuotes(symbol) +
                      (path.empty() ? "" : " (needed for " + path + ")"));
        return;
    }
    Found f = resolve(library, symbol, path);
    const std::string where = tag + place(symbol, path);
    if (!f.error.empty()) {
        out.push_back(tag + symbol + ": " + f.error);
        return;
    }
    auto clip = std::dynamic_pointer_cast<platform::Clip>(f.object);
    if (e.contains("kind")) {
        std::string kind = e["kind"];
        if (kind == "text" && !std::dynamic_pointer_cast<platform::TextField>(f.object))
            out.push_back(where + ": should be a text field");
        if (kind == "clip" && !clip) out.push_back(where + ": should be a clip");
    }
    bool needsClip =
        e.contains("labels") || e.contains("frames") || e.contains("minFrames") || e.contains("stopped");
    // The checks below call clip without testing it, so this return must stay ahead of them. With
    // "kind": "clip" the same line was already added above; check() drops the repeat.
    if (needsClip && !clip) {
        out.push_back(where + ": should be a clip");
        return;
    }
    if (e.contains("labels"))
        for (const auto& l : e["labels"])
            if (l.is_string() && clip->frameOfLabel(l.get<std::string>()) == 0)
                out.push_back(where + ": no frame label " + inQuotes(l.get<std::string>()));
    if (e.contains("frames") && clip->totalFrames() != e["frames"].get<int>())
        out.push_back(where + ": has " + std::to_string(clip->totalFrames()) + " frames, needs exactly " +
                      std::to_string(e["frames"].get<int>()));
    if (e.contains("minFrames") && clip->totalFrames() < e["minFrames"].get<int>())
        out.push_back(where + ": has " + std::to_string(clip->totalFrames()) + " frames, needs at least " +
                      std::to_string(e["minFrames"].get<int>()));
    // The instance is new and nothing here has told it to stop, so isPlaying shows what the art
    // does by itself. A clip of one frame has nothing to play and passes.
    if (e.value("stopped", false) && clip->totalFrames() > 1 && clip->isPlaying())
        out.push_back(where + ": plays by itself; it should stand still on frame 1 (\"stopped\")");
    // The child must span its parent from end to end: in a parent of 20 frames, one placed on 1-10
    // and again on 11-20 is reported as being on 1-10, since resolve() stops at the first match.
    // The symbol itself has no placement and is passed over.
    if (e.value("persistent", false) && f.placement && f.parent &&
        (f.placement->firstFrame != 1 || f.placement->lastFrame != f.parent->totalFrames))
        out.push_back(where + ": should be one instance over all " + std::to_string(f.parent->totalFrames) +
                      " frames of its parent, is on frames " + std::to_string(f.placement->firstFrame) + "-" +
                      std::to_string(f.placement->lastFrame));
    if (e.value("centred", false) || e.contains("maxSize")) {
        platform::Rectangle b = f.object->getBounds(f.object.get());
        if (e.value("centred", false)) {
            double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
            // The middle may be off by a tenth of the size plus 1, the 1 giving very small
            // drawings some room. A drawing 200 wide may be off by 21: with x at -70 its middle is
            // at 30, and it is reported.
            if (std::abs(cx) > b.width / 10 + 1 || std::abs(cy) > b.height / 10 + 1) {
                std::ostringstream s;
                s << where << ": should be drawn centred on its origin, its middle is at (" << std::lround(cx)
                  << ", " << std::lround(cy) << ")";
                out.push_back(s.str());
            }
        }
        if (e.contains("maxSize")) {
            double w = e["maxSize"][0], h = e["maxSize"][1];
            if (b.width > w || b.height > h) {
                std::ostringstream s;
                s << where << ": is " << std::lround(b.width) << " x " << std::lround(b.height)
                  << ", should fit in " << w << " x " << h;
                out.push_back(s.str());
            }
        }
    }
}

// The first file found decides: with a .json present the .wav is not looked at, even if the recipe
// fails to load.
void checkSound(const std::string& folder, const std::string& name, std::vector<std::string>& out,
                const std::string& tag) {
    for (const char* ext : {".json", ".wav"}) {
        fs::path p = fs::path(folder) / (name + ext);
        if (!fs::exists(p)) continue;
        std::string error;
        if (!platform::SoundRecipe::loadFile(p.string(), &error))
            out.push_back(tag + "sound " + inQuotes(name) + ": " + error);
        return;
    }
    out.push_back(tag + "no sound " + inQuotes(name) + " in " + folder);
}

}  // namespace

const std::vector<std::string>& AssetChecker::editions() {
    static const std::vector<std::string> list = {"mobile", "sponsor_web", "portal_web"};
    return list;
}

platform::SymbolLibraryPtr AssetChecker::loadEditionLibrary(const std::string& libraryFolder,
                                                            const std::string& edition) {
    auto library = platform::SymbolLibrary::make();
    library->loadFolder(libraryFolder);
    fs::path own = fs::path(libraryFolder) / edition;
    // An empty edition would make own the shared folder itself and load it twice.
    if (!edition.empty() && fs::is_directory(own)) library->loadFolder(own.string());
    return library;
}

bool AssetChecker::loadContractFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(entry.path().string());
    if (ec) {
        problems_.push_back(folder + ": cannot be read (" + ec.message() + ")");
        return false;
    }
    std::sort(paths.begin(), paths.end());
    bool ok = true;
    for (const auto& p : paths) {
        std::ifstream in(p);
        // Told not to throw, parse gives a discarded value for broken JSON, which loadContract
        // then refuses as not being an object.
        json contract = json::parse(in, nullptr, false);
        // loadContract stands before ok so that && can't skip it: after one bad file the rest are
        // still loaded and their problems reported.
        ok = loadContract(contract, fs::path(p).filename().string()) && ok;
    }
    return ok;
}

bool AssetChecker::loadContract(const json& contract, const std::string& source) {
    auto bad = [&](const std::string& why) {
        problems_.push_back(source + ": " + why);
        return false;
    };
    if (!contract.is_object()) return bad("not a JSON object");
    for (auto it = contract.begin(); it != contract.end(); ++it) {
        static const std::vector<std::string> keys = {"comment",  "editions", "when",  "symbols",
                                                      "children", "absent",   "sounds"};
        if (std::find(keys.begin(), keys.end(), it.key()) == keys.end())
            return bad("unknown key " + inQuotes(it.key()));
    }
    for (const char* list : {"symbols", "children", "absent", "sounds"})
        if (contract.contains(list) && !contract[list].is_array())
            return bad(inQuotes(list) + " should be a list");
    for (const char* list : {"children", "absent"})
        for (const auto& e : contract.value(list, json::array()))
            if (!e.is_object() || !e.contains("symbol") || !e["symbol"].is_string() ||
                (e.contains("path") && !e["path"].is_string()))
                return bad(inQuotes(list) +
                           " entries need a \"symbol\" and may have a \"path\": " + e.dump());
    static const std::vector<std::string> checks = {"symbol",     "path",      "editions", "labels",
                                                    "frames",     "minFrames", "kind",     "stopped",
                                                    "persistent", "centred",   "maxSize",  "comment"};
    for (const auto& e : contract.value("children", json::array())) {
        for (auto it = e.begin(); it != e.end(); ++it)
            if (std::find(checks.begin(), checks.end(), it.key()) == checks.end())
                return bad("unknown check " + inQuotes(it.key()) + " in " + e.dump());
        if ((e.contains("labels") && !e["labels"].is_array()) ||
            (e.contains("frames") && !e["frames"].is_number_integer()) ||
            (e.contains("minFrames") && !e["minFrames"].is_number_integer()) ||
            (e.contains("maxSize") && !(e["maxSize"].is_array() && e["maxSize"].size() == 2 &&
                                        e["maxSize"][0].is_number() && e["maxSize"][1].is_number())))
            return bad("malformed check in " + e.dump());
    }
    for (const char* list : {"symbols", "sounds"})
        for (const auto& e : contract.value(list, json::array()))
            if (!e.is_string() && !(e.is_object() && e.contains("name") && e["name"].is_string()))
                return bad(inQuotes(list) + " entries are names: " + e.dump());
    files_.push_back({source, contract});
    return true;
}

// Makes the same two tests as check(), so each note stands for a contract that check() passes over
// for want of its symbol. One meant for another edition gets no note.
std::vector<std::string> AssetChecker::notes(const platform::SymbolLibrary& library,
                                             const std::string& edition) const {
    std::vector<std::string> out;
    for (const auto& f : files_)
        if (appliesTo(f.contract, edition) && f.contract.contains("when") &&
            !library.has(f.contract["when"].get<std::string>()))
            out.push_back(f.source + " not checked: the library has no " +
                          f.contract["when"].get<std::string>() + " yet");
    return out;
}

std::vector<std::string> AssetChecker::check(platform::SymbolLibrary& library,
                                             const std::string& soundsFolder,
                                             const std::string& edition) const {
    const std::string tag = edition.empty() ? "" : "[" + edition + "] ";
    std::vector<std::string> out;
    for (const auto& p : library.problems()) out.push_back(tag + "library: " + p);
    for (const auto& f : files_) {
        const json& c = f.contract;
        if (!appliesTo(c, edition)) continue;
        if (c.contains("when") && !library.has(c["when"].get<std::string>())) continue;
        for (const auto& s : c.value("symbols", json::array())) {
            if (!appliesTo(s, edition)) continue;
            std::string name = s.is_string() ? s.get<std::string>() : s["name"].get<std::string>();
            if (!library.has(name)) out.push_back(tag + "no symbol " + inQuotes(name));
        }
        for (const auto& e : c.value("children", json::array()))
            if (appliesTo(e, edition)) checkEntry(library, e, out, tag);
        for (const auto& e : c.value("absent", json::array())) {
            // A symbol the library does not hold is absent already, and so is anything inside it.
            if (!appliesTo(e, edition) || !library.has(e["symbol"].get<std::string>())) continue;
            const std::string path = e.value("path", "");
            // Here success is the fault: no error means the path leads somewhere. An empty path
            // has no steps to fail, so the symbol's mere presence is reported.
            if (resolve(library, e["symbol"], path).error.empty())
                out.push_back(tag + place(e["symbol"], path) + ": must not be there in this edition");
        }
        for (const auto& s : c.value("sounds", json::array())) {
            if (!appliesTo(s, edition)) continue;
            checkSound(soundsFolder, s.is_string() ? s.get<std::string>() : s["name"].get<std::string>(), out,
                       tag);
        }
    }
    // unique drops only equal neighbours, so the sort must come first. Two contracts that need the
    // same missing symbol then give one line.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace tools
