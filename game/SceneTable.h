#pragma once

#include <string>
#include <vector>

#include "engine/rules/InteractionResult.h"

namespace game {

// The twelve scenes of a game, in the order in which they are built: number, art, the two
// perspective numbers (the hero's scale at height y is (y + lowScale) / highScale) and the ambient
// loops in the order they start.
struct SceneTable {
    struct Row {
        int id;
        const char* symbol;
        double lowScale;
        double highScale;
        std::vector<engine::SoundInfo> loops;
    };
    static const std::vector<Row>& rows();
};

}  // namespace game
