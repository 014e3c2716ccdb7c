#include "platform/host/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr std::size_t MIB = std::size_t(1) << 20;

std::string why(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Why a file of this kind and status is not read, or nothing.
std::string refusal(const struct stat& st, FileKind kind) {
    if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "is not a regular file (a pipe, device or socket), so it is not read";
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > FileReader::limit(kind))
        return "is larger than the " + std::to_string(FileReader::limit(kind) / MIB) + " MiB that a " +
               FileReader::kindName(kind) + " may have";
    return "";
}

}  // namespace

std::size_t FileReader::limit(FileKind kind) {
    // Far above what the game's own files need (the largest library file is under 0.5 MiB, a
    // face under 1 MiB, a save a few hundred KiB), yet small enough to hold in memory at once.
    switch (kind) {
        case FileKind::Font:
            return 16 * MIB;
        case FileKind::Library:
            return 16 * MIB;
        case FileKind::Sound:
            return 32 * MIB;  // three minutes of CD-quality WAV
        case FileKind::Save:
            return 16 * MIB;
        case FileKind::Script:
            return 4 * MIB;
    }
    return 0;
}

const char* FileReader::kindName(FileKind kind) {
    switch (kind) {
        case FileKind::Font:
            return "font";
        case FileKind::Library:
            return "library file";
        case FileKind::Sound:
            return "sound file";
        case FileKind::Save:
            return "save";
        case FileKind::Script:
            return "script";
    }
    return "file";
}

FileContents FileReader::read(const std::string& path, FileKind kind) {
    FileContents out;
    struct stat st;
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device can
    // have effects of its own.
    if (::stat(path.c_str(), &st) != 0) {
        out.missing = errno == ENOENT || errno == ENOTDIR;
        out.error = out.missing ? std::string("does not exist") : why("cannot be looked at");
        return out;
    }
    if (!(out.error = refusal(st, kind)).empty()) return out;
    // Non-blocking all the same, in case something else was put at the path in the meantime.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        out.error = why("cannot be opened");
        return out;
    }
    if (::fstat(fd, &st) != 0) {
        out.error = why("cannot be looked at");
    } else if ((out.error = refusal(st, kind)).empty()) {
        const std::size_t max = limit(kind);
        out.bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        for (;;) {
            // One byte beyond the limit is room enough to tell that the file grew past it.
            if (done == out.bytes.size()) out.bytes.resize(std::min(max + 1, done + 64 * 1024));
            if (done == out.bytes.size()) break;
            const ssize_t n = ::read(fd, &out.bytes[done], out.bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = why("cannot be read");
                break;
            }
            if (n == 0) break;
            done += static_cast<std::size_t>(n);
        }
        out.bytes.resize(done);
        if (out.error.empty() && done > max)
            out.error = "grew past the " + std::to_string(max / MIB) + " MiB that a " + kindName(kind) +
                        " may have while it was read";
    }
    ::close(fd);
    if (!out.error.empty()) out.bytes.clear();
    return out;
}

}  // namespace platform
