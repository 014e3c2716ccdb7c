/*
 * Keeps a store's bytes by name in one of two places: a file per store in a data folder, or a map
 * in memory that can be told to fail. For files, path() turns the store name into one fixed file,
 * which reading, writing, removing and setting aside all share. A write fills a temporary file
 * first, and a rename then puts it in place of the old save. PersistentStore reads before it
 * flushes, and calls setAside when the bytes found are of no use to it.
 */
#include "platform/store/StoreMedium.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <system_error>

#include "platform/host/FileReader.h"

namespace platform {
namespace {

// Reads errno, so it has to be called right after the system call that failed, before another one
// changes the value.
std::string sysError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// mkdir -p
bool makeFolders(const std::string& folder, std::string& error) {
    // Grows by one folder per round: "/a//b" makes "/a/" and then "/a/b/", and the empty part
    // between the two slashes is skipped.
    std::string at;
    std::stringstream parts(folder);
    std::string part;
    if (!folder.empty() && folder[0] == '/') at = "/";
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        at += part + "/";
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) {
            error = sysError("cannot make the folder", at);
            return false;
        }
        // EEXIST also comes back when something other than a folder has this name, so the kind is
        // checked before going deeper.
        struct stat st;
        if (::stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            error = "not a folder: " + at;
            return false;
        }
    }
    return true;
}

// A rename or removal changes the folder's entries, not the file's contents, so syncing the file
// alone does not make it last through a power cut.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// Trailing slashes go because path() adds its own; the size check keeps "/" from shrinking to the
// empty text that means no folder.
FileStoreMedium::FileStoreMedium(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

std::string FileStoreMedium::defaultFolder() {
    // The XDG base directory rules: XDG_DATA_HOME counts only when it is an absolute path.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/vandrosk";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/vandrosk";
    return "";
}

std::string FileStoreMedium::fileName(const std::string& storeName) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a byte from 0x80 up could otherwise be negative and index outside the hex
    // digits below.
    for (unsigned char c : storeName) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then the low half: '/' is 0x2F, so the store "a/b" becomes
            // "a%2Fb.json".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    // No other name gives a lone '%', since an escaped byte always has two hex digits after it.
    if (out.empty()) out = "%";  // the empty name, still a file of its own
    // Keep far from the file system's name limit; the hash keeps long names apart.
    if (out.size() > 120) {
        std::uint64_t h = 1469598103934665603ull;
        // Hashes the whole original name, so two long names that share their first 100 characters
        // still get different tails.
        for (unsigned char c : storeName) h = (h ^ c) * 1099511628211ull;
        char tail[20];
        std::snprintf(tail, sizeof tail, "-%016llx", static_cast<unsigned long long>(h));
        // 100 characters plus a dash and 16 hex digits make 117, or 122 with ".json". The cut may
        // split a %XX, which does no harm as names are never decoded here.
        out = out.substr(0, 100) + tail;
    }
    return out + ".json";
}

std::string FileStoreMedium::path(const std::string& storeName) const {
    return folder_.empty() ? std::string() : folder_ + "/" + fileName(storeName);
}

StoreMedium::Read FileStoreMedium::read(const std::string& name) {
    Read r;
    const std::string p = path(name);
    if (p.empty()) return r;
    FileContents file = FileReader::read(p, FileKind::Save);
    // Neither found nor error is set, which PersistentStore::load takes as nothing saved yet; an
    // error would make it set the file aside.
    if (file.missing) return r;
    if (!file.ok()) {
        r.error = "it " + file.error;
        return r;
    }
    r.found = true;
    r.bytes = std::move(file.bytes);
    return r;
}

bool FileStoreMedium::write(const std::string& name, const std::string& bytes, std::string& error) {
    if (folder_.empty()) {
        error = "no data folder (neither XDG_DATA_HOME nor HOME is set)";
        return false;
    }
    // What could not be read back would be set aside at the next start: better to keep the last save.
    if (bytes.size() > FileReader::limit(FileKind::Save)) {
        // The shift by 20 turns the limit from bytes into MiB for the message.
        error = "the save is larger than the " + std::to_string(FileReader::limit(FileKind::Save) >> 20) +
                " MiB that can be read back";
        return false;
    }
    if (!makeFolders(folder_, error)) return false;
    const std::string p = path(name);
    auto crash = [&](const char* step) {
        if (crashBefore && crashBefore(step)) {
            error = std::string("simulated crash before ") + step;
            return true;
        }
        return false;
    };
    if (crash("open")) return false;
    // A new file of our own beside the save: never one that is already there, nor whatever a link
    // of that name points to.
    std::string tmp = p + ".tmp-XXXXXX";
    // Replaces the six X's in tmp with the name it chose, so the later messages, unlink and rename
    // use the real name. It lies in the save's own folder because a rename cannot cross file
    // systems.
    const int fd = ::mkstemp(&tmp[0]);
    if (fd < 0) {
        error = sysError("cannot create", tmp);
        return false;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    // The reason is already built when this runs, so close and unlink cannot disturb the errno it
    // was made from.
    auto fail = [&](const std::string& why) {
        error = why;
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    if (crash("write")) return (::close(fd), false);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // May take only part of the bytes: if 4096 of 10000 are written, the next round starts at
        // 4096 and offers the other 5904.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(sysError("cannot write", tmp));
        done += static_cast<std::size_t>(n);
    }
    if (crash("sync")) return (::close(fd), false);
    // Must come before the rename, or a power cut could leave the save's name on a file whose
    // contents never reached the disk.
    if (::fsync(fd) != 0) return fail(sysError("cannot sync", tmp));
    // Does not go through fail(), which would close the descriptor a second time.
    if (::close(fd) != 0) {
        error = sysError("cannot close", tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    if (crash("rename")) return false;
    // Replaces the old save in one step, so a reader sees either the whole old file or the whole
    // new one.
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        error = sysError("cannot replace", p);
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(folder_);  // the rename itself reaches the disk; a failure here loses nothing
    return true;
}

bool FileStoreMedium::remove(const std::string& name, std::string& error) {
    const std::string p = path(name);
    if (p.empty()) return true;
    // A file that is already gone counts as removed.
    if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
        error = sysError("cannot remove", p);
        return false;
    }
    syncFolder(folder_);
    return true;
}

bool FileStoreMedium::setAside(const std::string& name, std::string& movedTo, std::string& error) {
    const std::string p = path(name);
    for (int n = 1; n < 1000; ++n) {
        movedTo = p + ".unreadable" + (n > 1 ? "-" + std::to_string(n) : "");
        // A rename would silently replace an earlier set-aside file, so the first free name is
        // looked for: ".unreadable", then ".unreadable-2", up to "-999".
        if (exists(movedTo)) continue;
        if (::rename(p.c_str(), movedTo.c_str()) == 0) return true;
        // A failed move ends the search at once; PersistentStore then leaves the save alone and
        // refuses to write over it.
        error = sysError("cannot move aside", p);
        return false;
    }
    error = "too many set-aside files beside " + p;
    return false;
}

StoreMedium::Read MemoryStoreMedium::read(const std::string& name) {
    Read r;
    auto it = device.find(name);
    // The simulated error shows only for a name the device holds; any other name still reads as
    // nothing saved.
    if (it != device.end() && !readError.empty()) {
        r.error = readError;
    } else if (it != device.end()) {
        r.found = true, r.bytes = it->second;
    }
    return r;
}

bool MemoryStoreMedium::write(const std::string& name, const std::string& bytes, std::string& error) {
    if (failWrites) {
        error = "the simulated device refuses writes";
        return false;
    }
    device[name] = bytes;
    return true;
}

bool MemoryStoreMedium::remove(const std::string& name, std::string& error) {
    if (failWrites) {
        error = "the simulated device refuses writes";
        return false;
    }
    device.erase(name);
    return true;
}

bool MemoryStoreMedium::setAside(const std::string& name, std::string& movedTo, std::string& error) {
    // Checked first because device[name] below would create an empty entry for a name that is not
    // there.
    if (failSetAside || device.find(name) == device.end()) {
        error = "the simulated device cannot move it aside";
        return false;
    }
    movedTo = "memory:" + name + ".unreadable";
    setAsideImages[name] = device[name];
    device.erase(name);
    return true;
}

}  // namespace platform
