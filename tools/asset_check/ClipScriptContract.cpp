/*
 * Turns clip scripts into contracts that require each scripted symbol, once the library holds it,
 * to have at least the highest frame its script names.
 */
#include "tools/asset_check/ClipScriptContract.h"

#include <algorithm>

namespace tools {

int ClipScriptContract::framesNeeded(const game::ClipScript& script) {
    int n = std::max(1, script.backFrame);
    // The end frame counts only when the script has a start: backFrame 0, to 12 and a pointerOff
    // of 15 give 15.
    if (script.start != game::ClipScript::Start::None) n = std::max(n, script.to);
    for (int f : script.pointerOff) n = std::max(n, f);
    return n;
}

std::vector<nlohmann::json> ClipScriptContract::make(const std::vector<game::ClipScript>& scripts) {
    std::vector<nlohmann::json> out;
    for (const auto& s : scripts) {
        out.push_back({{"comment", "the clip script of " + s.symbol},
                       {"when", s.symbol},
                       {"children", {{{"symbol", s.symbol}, {"minFrames", framesNeeded(s)}}}}});
    }
    return out;
}

}  // namespace tools
