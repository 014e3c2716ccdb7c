#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/assets/SymbolLibrary.h"

namespace tools {

// Verifies the art library and the sounds against the names that the code addresses.
//
// The requirements are data: contract files (tools/contract/*.json), one per area of the code,
// each an object with any of
//   "editions": [...]            the file applies only to these editions (default: all)
//   "when": "Symbol"             the file applies only once the library holds this symbol
//   "symbols": ["Name", {"name": "Name", "editions": [...]}, ...]
//   "children": [{"symbol": S, "path": "a.b", ...checks}, ...]
//   "absent": [{"symbol": S, "path": "a.b", "editions": [...]}]   must not exist
//   "sounds": ["Click_Sound", ...]
// A path is dotted instance names, resolved like the game does (first child of that name); a
// step may name the frame it is looked for on: "character@walk.parts" or "book@2". An empty
// path is the symbol itself. Checks of a "children" entry:
//   "labels": [...]      frame labels the clip at the path carries
//   "frames": N          exactly N frames;  "minFrames": N  at least N
//   "kind": "clip" | "text"
//   "stopped": true      a fresh instance stands still (multi-frame controls)
//   "persistent": true   one instance over every frame of its parent (code-set state survives)
//   "centred": true      drawn centred on its origin (within a tenth of its size)
//   "maxSize": [w, h]    its drawing fits in w x h
class AssetChecker {
  public:
    // Reads every *.json file of the folder; false (with reasons in problems()) on bad files.
    bool loadContractFolder(const std::string& folder);
    bool loadContract(const nlohmann::json& contract, const std::string& source);

    // Checks one edition's library; the result lists everything missing or wrong, empty when
    // all is well. Problems the library itself reported while loading are included.
    std::vector<std::string> check(platform::SymbolLibrary& library, const std::string& soundsFolder,
                                   const std::string& edition) const;

    // Notes about contract files that did not apply (for instance, a "when" symbol not drawn yet).
    std::vector<std::string> notes(const platform::SymbolLibrary& library, const std::string& edition) const;

    // Problems with the contract files themselves.
    const std::vector<std::string>& problems() const { return problems_; }

    // The shared library folder plus the edition's own folder beside it (see assets/library/README.md).
    static platform::SymbolLibraryPtr loadEditionLibrary(const std::string& libraryFolder,
                                                         const std::string& edition);

    static const std::vector<std::string>& editions();

  private:
    struct File {
        std::string source;
        nlohmann::json contract;
    };
    std::vector<File> files_;
    std::vector<std::string> problems_;
};

}  // namespace tools
