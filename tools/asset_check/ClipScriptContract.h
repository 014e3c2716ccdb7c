#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/clips/ClipScripts.h"

namespace tools {

// What the clip scripts of the art (game/clips) ask of their symbols, read from the scripts'
// own table: as many frames as the frames the scripts name (the last random start, the loop back,
// the pointer-off frames). One contract per symbol, applied once the library holds the symbol.
class ClipScriptContract {
  public:
    static std::vector<nlohmann::json> make(const std::vector<game::ClipScript>& scripts);

    // The frames a symbol needs so that its script runs as written.
    static int framesNeeded(const game::ClipScript& script);
};

}  // namespace tools
