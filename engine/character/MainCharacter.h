#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/rules/InteractionResult.h"
#include "engine/scene/SceneItem.h"
#include "platform/display/Geometry.h"

namespace engine {

class GameScene;

// The player character: a scene object that draws his own clip (the only child of his node), so his
// node is what moves, inside the current scene's art, while scale and mirroring go on the clip. He
// walks over the current scene's walkable polygons in straight segments, through the connectors
// when the target lies in another polygon, and reports each move ("OnMove", not bubbling) and the
// end of every walk ("ActionEnd", bubbling). On arrival he turns toward the object he walked to and
// makes it react, or, after a drop, sends "HandleInteraction" for it with the drop's results.
//
// Art `Character_Skellan_Anims`: the labels "idle", "walk" and one per special animation; on each a
// child `character` whose last frame ends a special animation, holding `parts` (the idle, talk and
// results labels, and `eyepatch`); and a child `speechPoint`.
class MainCharacter : public SceneItem {
  public:
    static constexpr const char* SYMBOL = "Character_Skellan_Anims";
    // Scene-art units per second at scale 1.
    static constexpr double WALK_SPEED = 300;
    // Tween updates per step sound.
    static constexpr int STEP_EVERY = 5;

    // Without a clip, a new instance of his art symbol.
    explicit MainCharacter(platform::ClipPtr clip = nullptr);
    ~MainCharacter() override;

    // His clip goes to the label and stops; "idle" also puts his parts on `idleState`. The eyepatch
    // follows `wearingPatch` in every state. With returnToIdle he goes back to "idle" once the
    // state's `character` clip stands on its last frame.
    void setState(const std::string& label, bool returnToIdle = false);
    // Plays a special animation; its results are sent with "HandleInteraction" for him at its
    // results label, or at the last frame of his parts if the label never comes.
    void doSpecialAnim(const MainCharacterAnimation& animation);
    void givePatch();

    // Drops the points still to walk and forgets the target and its results.
    void clearPath();
    void addPathPoint(const platform::Point& point);
    void walkToNextPathPoint();
    // Starts a walk to (x, y) in scene-art coordinates, replacing a walk in progress.
    void moveTowards(double x, double y, const SceneItemPtr& target = nullptr,
                     ConditionalResultsList results = nullptr);

    // Both scales of his clip become his scale at his height in the current scene, facing right.
    void setScale();
    // (y + lowScale) / highScale of the current scene; 1 outside a scene.
    double scaleAt(double y) const;
    bool isMirrored() const { return itemClip && itemClip->scaleX() < 0; }
    bool isWalking() const;
    const std::deque<platform::Point>& path() const { return path_; }

    // His x at the previous update of a walk.
    double prevX = 0;
    // The scene he is in; set by the scene's entry. Not owned.
    GameScene* currentGameScene = nullptr;
    // Set by the driver before a walk to a drop target; cleared on arrival.
    bool performingAction = false;
    bool wearingPatch = false;

  private:
    void moveTo(double tx, double ty);
    void onMove();
    void onReachPoint();
    void finishWalking();
    void stopSegment();
    void onFrame();
    void updateFrameListener();
    void flip();

    std::deque<platform::Point> path_;
    // Weak: the target may be he himself, and a walk must not keep a torn-down game alive.
    std::weak_ptr<SceneItem> movingTowardsItem_;
    ConditionalResultsList movingToInteractionResults_;
    std::optional<MainCharacterAnimation> currentAnim_;
    bool returnToIdle_ = false;
    int stepCount_ = 0;
    int stepSpeed_ = 0;
    platform::ListenerId frameListener_ = 0;
};

using MainCharacterPtr = std::shared_ptr<MainCharacter>;

}  // namespace engine
