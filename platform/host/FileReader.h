#pragma once

#include <cstddef>
#include <string>

namespace platform {

// What the game reads from files, each kind with the largest size it will take.
enum class FileKind {
    Font,     // a TrueType face
    Library,  // one file of the symbol library
    Sound,    // a sound recipe or a WAV file
    Save,     // a persistent store's saved image
    Script,   // a play script of the headless player
};

struct FileContents {
    bool missing = false;  // nothing at all at the path
    std::string bytes;
    std::string error;  // empty when the bytes were read; otherwise why not, without the path
    bool ok() const { return error.empty(); }
};

// The one way the game reads a whole file. Only a regular file no larger than its kind's limit is
// read: a folder, a FIFO, a device or a socket at the path is refused before it is opened, so the
// read never blocks and never runs on without end, and a file that grows while it is read is cut
// off at the limit and refused.
class FileReader {
  public:
    FileReader() = delete;

    static std::size_t limit(FileKind kind);
    // "font", "library file", ...: for messages.
    static const char* kindName(FileKind kind);
    static FileContents read(const std::string& path, FileKind kind);
};

}  // namespace platform
