/*
 * Loads the regular and bold font files into the page as FontFace objects and tells waiting
 * callers when both have settled. load() queues its callback, reads each file and hands the bytes
 * to vwebfonts_add; the outcome of each comes back through vwebfonts_loaded, which counts
 * `pending` down and runs the queue at zero. One function-local State carries the stage, the count
 * and the callbacks through all of it.
 */
#include "platform/render/web/WebFonts.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "platform/display/Font.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/FileReader.h"

namespace platform {
namespace {

enum class Stage { NotStarted, Loading, Ready };

struct State {
    Stage stage = Stage::NotStarted;
    int pending = 0;
    std::vector<std::function<void()>> callbacks;
};

State& state() {
    static State s;
    return s;
}

}  // namespace
}  // namespace platform

extern "C" {
EMSCRIPTEN_KEEPALIVE void vwebfonts_loaded(int ok, const char* message) {
    using namespace platform;
    State& s = state();
    if (!ok) DebugOutput::reportOnce("web-font", std::string("text drawn without its font: ") + message);
    // Failures count down too, so a face that cannot be loaded does not hold the callers back.
    if (--s.pending > 0) return;
    s.stage = Stage::Ready;
    // Moved out after the stage is set, so a callback that calls load() again is run at once and
    // does not grow the list being walked.
    auto callbacks = std::move(s.callbacks);
    for (auto& c : callbacks)
        if (c) c();
}
}

// clang-format off
EM_JS(void, vwebfonts_add, (const char* family, const char* bytes, int size, int bold, const char* name), {
    const fam = UTF8ToString(family);
    const label = UTF8ToString(name);
    const done = function(ok, message) {
        const text = message || "";
        const len = lengthBytesUTF8(text) + 1;
        const p = _malloc(len);
        stringToUTF8(text, p, len);
        _vwebfonts_loaded(ok, p);
        _free(p);
    };
    try {
        const scope = typeof document !== "undefined" ? document : self;
        // slice() copies the bytes out of the module's heap, because the face goes on loading
        // after the C++ string behind `bytes` is gone.
        const face = new FontFace(fam, HEAPU8.slice(bytes, bytes + size), { weight: bold ? "bold" : "normal" });
        scope.fonts.add(face);
        face.load().then(function() {
            if (Module.vcanvas) Module.vcanvas.family = JSON.stringify(fam) + ", sans-serif";
            done(1, "");
        }, function(e) { done(0, label + ": " + e); });
    } catch (e) {
        done(0, label + ": " + e);
    }
});
// clang-format on

namespace platform {

void WebFonts::load(std::function<void()> ready) {
    State& s = state();
    if (s.stage == Stage::Ready) {
        if (ready) ready();
        return;
    }
    s.callbacks.push_back(std::move(ready));
    if (s.stage == Stage::Loading) return;
    s.stage = Stage::Loading;
    // Set to the full count before the loop: an unreadable file reports back synchronously, and
    // counting up per face would reach zero after the first one.
    s.pending = 2;
    for (int bold = 0; bold < 2; ++bold) {
        // The face the layout measured with, a stand-in included (its own file when none could be read).
        const std::string& path = Font::get(bold != 0).path();
        const FileContents file = FileReader::read(path, FileKind::Font);
        const std::string& bytes = file.bytes;
        if (!file.ok() || bytes.empty()) {
            vwebfonts_loaded(0,
                             (path + " cannot be read: it " + (file.ok() ? "is empty" : file.error)).c_str());
            continue;
        }
        vwebfonts_add(FAMILY, bytes.data(), static_cast<int>(bytes.size()), bold, path.c_str());
    }
}

bool WebFonts::ready() {
    return state().stage == Stage::Ready;
}

}  // namespace platform
