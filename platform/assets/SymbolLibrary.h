#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/Clip.h"

namespace platform {

// The art library: symbols loaded from JSON asset files (the format is described in
// assets/README.md), each made into a fresh clip by name.
//
// - Files are loaded whole, at once or when first needed; several files merge into one library. A
//   symbol name defined twice is reported and the first definition counts.
// - A file that cannot be read or parsed, and every part of it that does not fit the format, is
//   reported with the file and the place; the rest still loads.
// - create() of a name the library does not hold reports the name once and gives an empty clip.
// - bindClass() makes every instance of a symbol, nested ones included, with the given factory,
//   typically a clip subclass whose constructor adds frame scripts.
//
// Reports go to the debug output and are kept in problems() for the asset checker.
class SymbolLibrary : public std::enable_shared_from_this<SymbolLibrary> {
  public:
    static std::shared_ptr<SymbolLibrary> make();
    ~SymbolLibrary();

    // How a folder's files are read: whole at once, or (for a quick start) only outlined now for
    // their symbols' names and read whole when one of their symbols is first made. Outlined, a file
    // that is not valid JSON is still reported at once; what its symbols' own definitions get
    // wrong, only when it is read.
    enum class Reading { Now, WhenNeeded };

    // Loads every *.json file of the folder, in name order. False when anything was reported.
    bool loadFolder(const std::string& folder, Reading reading = Reading::Now);
    bool loadFile(const std::string& path);
    // Loads one file's text; sourceName stands for the file in reports.
    bool loadText(const std::string& json, const std::string& sourceName);

    // The last folder loaded (other asset kinds, such as sounds, sit beside it).
    const std::string& folder() const { return folder_; }
    // Frames per second the art is drawn for: 30 unless a file says otherwise.
    double frameRate() const { return frameRate_; }

    bool has(const std::string& name) const { return symbols_.count(name) != 0; }
    std::vector<std::string> symbolNames() const;
    // The shared timeline of a symbol (null when missing), for tools.
    TimelinePtr timeline(const std::string& name) const;

    // A fresh instance of the symbol.
    ClipPtr create(const std::string& name);
    // Every instance of the symbol, nested ones included, is made by this factory from now on.
    void bindClass(const std::string& symbolName, ClipFactory factory);

    // Reports every child that names a symbol the library does not hold (loadFolder does this
    // after the last file). False when there was one.
    bool checkReferences();
    const std::vector<std::string>& problems() const { return problems_; }

    // The library that the game's static helpers use.
    static std::shared_ptr<SymbolLibrary> current();
    static void setCurrent(std::shared_ptr<SymbolLibrary> library);

    struct Symbol;
    struct Loader;
    struct File;

  private:
    SymbolLibrary();
    void report(const std::string& line);
    bool outlineFile(const std::string& path);
    void readOutlined(std::shared_ptr<File> file);
    // The symbol of this name, its file read first when it was only outlined; null when there is
    // none (also when reading its file left it out). Reading a file changes what the library holds,
    // not what it is.
    std::shared_ptr<Symbol> readSymbol(const std::string& name) const;

    std::string folder_;
    double frameRate_ = 30;
    std::string frameRateSource_;
    std::unordered_map<std::string, std::shared_ptr<Symbol>> symbols_;
    std::unordered_map<std::string, ClipFactory> classes_;
    std::vector<std::string> problems_;
    std::vector<std::string> creating_;  // symbols being made now, to catch symbols that hold themselves
};

using SymbolLibraryPtr = std::shared_ptr<SymbolLibrary>;

}  // namespace platform
