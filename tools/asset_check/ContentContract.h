#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentTables.h"
#include "platform/assets/SymbolLibrary.h"

namespace tools {

// What the content tables ask of the art, as contracts in the asset checker's format, read from
// the tables themselves so that the two cannot drift apart:
// - per scene (applied once its art symbol exists): the clip at every record's path, as one
//   instance over all frames of its parent; standing-point containers; the frame labels and frame
//   counts that animations, their sounds and "SetFrame" results use; the talk and idle labels on
//   each character's parts; the second standing points that rules select; re-bound clip paths;
// - for the whole game: every sound the rules play and every item picture they hand out.
// A scene whose art is a stand-in is asked for its exits only.
class ContentContract {
  public:
    struct Scene {
        int id;
        std::string symbol;
    };
    using StandInTest = std::function<bool(const std::string& sceneSymbol)>;

    static std::vector<nlohmann::json> make(const game::ContentTables& tables,
                                            const std::vector<Scene>& scenes, const StandInTest& isStandIn);

    // The game's twelve scenes and their art symbols.
    static std::vector<Scene> scenesOfTheGame();
    // A stand-in scene art holds a marker named "standIn".
    static StandInTest standInsOf(const platform::SymbolLibrary& library);
};

}  // namespace tools
