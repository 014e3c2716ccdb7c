#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/rules/InteractionResult.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneItem.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace engine {

class MainCharacter;

// One of the game's places: the scene art, its objects (the player character among them), the
// walkable area read out of the art, the perspective pair and the ambient loops. While current it
// follows the player character: on each of his moves it re-sorts his depth and moves its camera.
//
// The scene art holds by instance name:
// - `polyMap` (at the art's origin, unscaled): children named "...polyConnect_<a>_<b>" are
//   connectors joining the polygons poly<a> and poly<b>; every other child is a walkable polygon
//   whose drawn shape is the ground;
// - `boundsClip`: its size is the scene's extent;
// - `overlay`: the foreground, kept above the player character.
//
// Ambient loops play under their sound's own name: only the current scene plays its loops, its
// exit pauses them, and the next play of a paused name starts it afresh, so one name per sound
// serves every scene.
class GameScene : public platform::Container {
  public:
    // The ground found for a point: the polygon and the walkable point on it.
    struct Ground {
        std::shared_ptr<platform::DisplayObject> poly;
        platform::Point point;
    };

    GameScene(int ID, std::shared_ptr<MainCharacter> mainCharacter, platform::ClipPtr theScene,
              double lowScale, double highScale, std::vector<SoundInfo> loops = {});
    ~GameScene() override;

    // The object's node becomes a child of this scene and the object joins `sceneItems`.
    void initItem(const SceneItemPtr& item);

    // Write and read this scene's record in the store's `scenes` list.
    void saveScene();
    void loadScene();
    // The same on a given `scenes` list (indexed by scene number).
    void saveSceneTo(nlohmann::json& scenes) const;
    void loadSceneFrom(const nlohmann::json& scenes);

    // Puts the player character at the walk-to point of the first object with this item name, now
    // when the scene is on the stage, else when it next gets there.
    void enterScene(const std::string& entranceName);
    void exitScene();
    // Shows and plays (or hides and stops) the shimmer of every interactive, not "Invisible" object.
    void setHints(bool on);
    void onResize(double scaleFactor, double top, double left, double right, double stageWidth,
                  double stageHeight);
    // The depth sort, then the camera.
    void onMoveCharacter(platform::Event* event = nullptr);

    std::shared_ptr<platform::DisplayObject> getCurrentPoly() const;
    // The polygon at the point or, searching along its horizontal and vertical line, the nearest
    // walkable point; none within the scene's width.
    std::optional<Ground> getNearestPolyWithPoint(double x, double y) const;
    // The first polygon whose drawn shape holds the point (scene-art coordinates), or null.
    std::shared_ptr<platform::DisplayObject> getPolyAtPoint(double x, double y) const;

    int ID;
    platform::ClipPtr theScene;
    std::vector<SceneItemPtr> sceneItems;
    std::vector<Node> polyConnections;
    double lowScale;
    double highScale;
    std::vector<SoundInfo> loops;

  private:
    void readPolyMap();
    void primaryDepthSort();
    void runEntry();
    bool isSortable(const SceneItem& item) const;
    void depthSort();
    void moveCamera();
    std::shared_ptr<platform::DisplayObject> artChild(const char* name) const;

    std::shared_ptr<MainCharacter> mainCharacter_;
    double scaleFactor_ = 1, leftOfScreen_ = 0, rightOfScreen_ = 0, screenWidth_ = 0;
    std::vector<std::shared_ptr<platform::DisplayObject>> polys_;
    std::string enteredSceneViaEntranceName_;
    bool sorted_ = false;
    bool entryPending_ = false;
    bool followingCharacter_ = false;
};

using GameScenePtr = std::shared_ptr<GameScene>;

}  // namespace engine
