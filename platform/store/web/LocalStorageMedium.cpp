/*
 * Keeps each store's text as one item of the page's localStorage. The C++ methods pass an
 * operation number, key and value to one JavaScript function, which does the work and answers with
 * a single text. The first character of a read or set-aside answer tells the outcomes apart, while
 * for a write or removal the text is simply the error, empty on success.
 */
#include "platform/store/web/LocalStorageMedium.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// clang-format off
// Each call answers with a text made by _malloc (the caller frees it): "" for success, else the
// error; reads answer "+" and the value, "-" for nothing saved, or "!" and the error.
EM_JS(char*, vstore_call, (int op, const char* key, const char* value, int valueLength), {
    const answer = function(text) {
        // Counts UTF-8 bytes, not characters, plus the closing zero: "é" is one character but
        // needs 3 bytes here.
        const len = lengthBytesUTF8(text) + 1;
        const p = _malloc(len);
        stringToUTF8(text, p, len);
        return p;
    };
    let storage;
    try {
        // Merely reaching for localStorage can throw when the browser blocks storage, so this
        // stands inside the try.
        storage = globalThis.localStorage;
        if (!storage) throw new Error("this page has no localStorage");
    } catch (e) {
        return answer(op === 0 ? "!" + e.message : e.message || String(e));
    }
    const k = UTF8ToString(key);
    try {
        if (op === 0) {
            const v = storage.getItem(k);
            // getItem gives null only for a missing key; an empty saved text answers "+" and so
            // still counts as found.
            return answer(v === null ? "-" : "+" + v);
        }
        if (op === 1) {
            storage.setItem(k, UTF8ToString(value, valueLength));
            return answer("");
        }
        if (op === 2) {
            storage.removeItem(k);
            return answer("");
        }
        // op 3: moves the value aside to the first free key of "<key>.unreadable", "-2", "-3", ...
        const v = storage.getItem(k);
        if (v === null) return answer("=");
        for (let n = 1; n < 1000; ++n) {
            const to = k + ".unreadable" + (n > 1 ? "-" + n : "");
            if (storage.getItem(to) !== null) continue;
            // Copies before removing: if the storage is full this throws, and the original is
            // still under its key.
            storage.setItem(to, v);
            storage.removeItem(k);
            return answer("=" + to);
        }
        return answer("too many set-aside values beside " + k);
    } catch (e) {
        return answer((op === 0 ? "!" : "") + (e && e.name ? e.name + ": " : "") + (e && e.message || e));
    }
});
// clang-format on

namespace platform {
namespace {

// The values must match the op numbers tested in vstore_call.
enum Op { READ = 0, WRITE, REMOVE, SET_ASIDE };

// Takes ownership of the answer and releases it with free, the partner of the page's _malloc, once
// the text is copied.
std::string call(Op op, const std::string& key, const std::string& value = std::string()) {
    std::unique_ptr<char, decltype(&std::free)> answer(
        vstore_call(op, key.c_str(), value.data(), static_cast<int>(value.size())), &std::free);
    return answer ? std::string(answer.get()) : std::string("no answer from the page");
}

}  // namespace

StoreMedium::Read LocalStorageMedium::read(const std::string& name) {
    Read r;
    const std::string answer = call(READ, key(name));
    if (answer.empty() || answer[0] == '-') return r;
    if (answer[0] == '!') {
        r.error = answer.substr(1);
        return r;
    }
    r.found = true;
    r.bytes = answer.substr(1);
    return r;
}

bool LocalStorageMedium::write(const std::string& name, const std::string& bytes, std::string& error) {
    // On success this also empties whatever text the caller had in error.
    error = call(WRITE, key(name), bytes);
    return error.empty();
}

bool LocalStorageMedium::remove(const std::string& name, std::string& error) {
    error = call(REMOVE, key(name));
    return error.empty();
}

bool LocalStorageMedium::setAside(const std::string& name, std::string& movedTo, std::string& error) {
    const std::string answer = call(SET_ASIDE, key(name));
    // Without the "=" the whole answer is the error; a bare "=" means there was nothing to move.
    if (!answer.empty() && answer[0] == '=') {
        movedTo = answer.size() > 1 ? "localStorage \"" + answer.substr(1) + "\"" : std::string();
        return true;
    }
    error = answer;
    return false;
}

}  // namespace platform
