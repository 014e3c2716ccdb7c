#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

// Where a persistent store keeps its bytes: a file natively, the page's storage on the web, a
// simulated device in tests. Stores are addressed by their name.
class StoreMedium {
  public:
    struct Read {
        bool found = false;  // false: nothing saved under the name (or it could not be read: see error)
        std::string bytes;
        std::string error;  // set when something is there but could not be read
    };

    virtual ~StoreMedium() = default;
    virtual Read read(const std::string& name) = 0;
    // Replaces the saved bytes as one step: after a failure or a crash the old bytes remain.
    virtual bool write(const std::string& name, const std::string& bytes, std::string& error) = 0;
    // Removes the saved bytes; nothing saved is not a failure.
    virtual bool remove(const std::string& name, std::string& error) = 0;
    // Moves unreadable bytes out of the way, never deleting them; says where to in `movedTo`.
    virtual bool setAside(const std::string& name, std::string& movedTo, std::string& error) = 0;
    // Where the store lives, for messages.
    virtual std::string where(const std::string& name) const = 0;
};

// A JSON file per store in a data folder: <folder>/<store name>.json, written atomically
// (a freshly made temporary file beside it, fsync, rename, fsync of the folder). Store names are turned into
// safe file names, so no name reaches outside the folder.
class FileStoreMedium : public StoreMedium {
  public:
    // An empty folder means there is none: reads find nothing and writes fail.
    explicit FileStoreMedium(std::string folder);

    // $XDG_DATA_HOME/vandrosk, else ~/.local/share/vandrosk; empty when neither is known.
    static std::string defaultFolder();
    // The file name of a store: letters, digits, '-' and '_' kept, every other byte as %XX.
    static std::string fileName(const std::string& storeName);
    std::string path(const std::string& storeName) const;

    Read read(const std::string& name) override;
    bool write(const std::string& name, const std::string& bytes, std::string& error) override;
    bool remove(const std::string& name, std::string& error) override;
    bool setAside(const std::string& name, std::string& movedTo, std::string& error) override;
    std::string where(const std::string& name) const override { return path(name); }

    // Tests: asked before each step of a write ("open", "write", "sync", "rename"); answering
    // true fails that step as a crash would, leaving whatever the earlier steps left on disk.
    std::function<bool(const std::string& step)> crashBefore;

  private:
    std::string folder_;
};

// A simulated device in memory (tests, headless runs): the device image survives a "restart",
// that is a new store on the same medium.
class MemoryStoreMedium : public StoreMedium {
  public:
    std::map<std::string, std::string> device;
    std::map<std::string, std::string> setAsideImages;
    bool failWrites = false;
    // A device that holds the store but will not hand it over, and one that cannot move it aside.
    std::string readError;
    bool failSetAside = false;

    Read read(const std::string& name) override;
    bool write(const std::string& name, const std::string& bytes, std::string& error) override;
    bool remove(const std::string& name, std::string& error) override;
    bool setAside(const std::string& name, std::string& movedTo, std::string& error) override;
    std::string where(const std::string& name) const override { return "memory:" + name; }
};

}  // namespace platform
