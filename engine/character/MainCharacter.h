#pragma once

#include "engine/scene/SceneItem.h"

namespace engine {

class GameScene;

// The player character: a scene object that draws his own clip (the only child of his node), so his
// node is what moves, inside the current scene's art. Walking, special animations and the eyepatch
// build on this.
class MainCharacter : public SceneItem {
  public:
    static constexpr const char* SYMBOL = "Character_Skellan_Anims";

    // Without a clip, a new instance of his art symbol.
    explicit MainCharacter(platform::ClipPtr clip = nullptr);

    // Both scales of his clip become his scale at his height in the current scene, facing right.
    void setScale();
    // (y + lowScale) / highScale of the current scene; 1 outside a scene.
    double scaleAt(double y) const;

    // The scene he is in; set by the scene's entry. Not owned.
    GameScene* currentGameScene = nullptr;
};

using MainCharacterPtr = std::shared_ptr<MainCharacter>;

}  // namespace engine
