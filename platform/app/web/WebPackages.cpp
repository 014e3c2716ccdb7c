/*
 * Loads the late packages of files over XMLHttpRequest, writes each one's files into the module's
 * file system once it has arrived whole, and adds up the bytes for a loading display. The state
 * sits on the page in Module.vpackages; C++ asks for it through progress(), and failures come back
 * the other way through vpackages_failed().
 */
#include "platform/app/web/WebPackages.h"

#include <emscripten.h>

#include <string>

#include "platform/host/DebugOutput.h"

namespace {
// The first package that failed, in words.
std::string& firstFailure() {
    static std::string failure;
    return failure;
}
}  // namespace

extern "C" {
// Keepalive exports this, so the script below can call it as _vpackages_failed(). The script frees
// the message right after the call, hence the copy into a string.
EMSCRIPTEN_KEEPALIVE void vpackages_failed(const char* message) {
    platform::DebugOutput::write(message);
    if (firstFailure().empty()) firstFailure() = message;
}
}

// clang-format off
// Module.latePackages (written into the module by the build): [{url, size, files: [[path, start,
// end], ...]}].
EM_JS(void, vpackages_start, (), {
    if (Module.vpackages) return;
    const P = Module.vpackages = { late: [] };
    const report = function(text) {
        // One byte more for the closing zero that stringToUTF8() writes.
        const len = lengthBytesUTF8(text) + 1;
        const p = _malloc(len);
        stringToUTF8(text, p, len);
        _vpackages_failed(p);
        _free(p);
    };
    (Module.latePackages || []).forEach(function(pkg) {
        const entry = { loaded: 0, total: pkg.size, done: false };
        // Listed before the request goes out, so its size belongs to the total from the start.
        P.late.push(entry);
        const url = Module.locateFile ? Module.locateFile(pkg.url, "") : pkg.url;
        const xhr = new XMLHttpRequest();
        xhr.open("GET", url, true);
        xhr.responseType = "arraybuffer";
        xhr.onprogress = function(e) { entry.loaded = Math.min(e.loaded, entry.total); };
        xhr.onerror = function() { report("package " + pkg.url + " not loaded: the download failed"); };
        xhr.onload = function() {
            if (xhr.status !== 200 || !xhr.response || xhr.response.byteLength !== pkg.size) {
                report("package " + pkg.url + " not loaded: " + xhr.status + " " + xhr.statusText);
                return;
            }
            const bytes = new Uint8Array(xhr.response);
            try {
                // Each entry is path, start, end: ["/a/b.png", 100, 250] makes the folder /a and
                // writes 150 bytes.
                pkg.files.forEach(function(f) {
                    const slash = f[0].lastIndexOf("/");
                    if (slash > 0) FS.mkdirTree(f[0].substring(0, slash));
                    FS.writeFile(f[0], bytes.subarray(f[1], f[2]));
                });
            } catch (e) {
                report("package " + pkg.url + " not loaded: " + e);
                return;
            }
            entry.loaded = entry.total;
            entry.done = true;
        };
        xhr.send(null);
    });
});

EM_JS(double, vpackages_bytes, (int total), {
    let sum = 0;
    const pre = Module.dataFileDownloads || {};
    for (const url in pre) sum += pre[url].total;
    const late = Module.vpackages ? Module.vpackages.late : [];
    late.forEach(function(e) {
        // A package counts whole only once its files are there.
        sum += total ? e.total : e.done ? e.total : Math.min(e.loaded, e.total - 1);
    });
    return sum;
});
// clang-format on

namespace platform {

void WebPackages::start() {
    vpackages_start();
}

LoadProgress WebPackages::progress() {
    LoadProgress p;
    p.bytesLoaded = vpackages_bytes(0);
    p.bytesTotal = vpackages_bytes(1);
    p.failure = firstFailure();
    return p;
}

}  // namespace platform
