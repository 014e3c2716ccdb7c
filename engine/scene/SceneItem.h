#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/rules/InteractionResult.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/Geometry.h"

namespace engine {

// A scene object: one clip of a scene's art tied to the names and the run-time state by which the
// rules address it. The object draws nothing itself (the clip stays where it is in the art); it is a
// child of its scene's node, through which its events bubble up to the driver.
//
// Optional children of the clip, each tolerated when missing: `standingPoint` and
// `standingPoint<n>` (walk-to points), `speechPoint`, `shimmer`, and for characters `parts` or
// `character.parts` with the talk and idle labels.
class SceneItem : public platform::Container {
  public:
    SceneItem(platform::ClipPtr itemClip, std::string itemName, std::string displayName,
              bool visibleFromStart, std::string itemCategory, std::string talkState = "talking",
              std::string idleState = "idle",
              std::shared_ptr<platform::DisplayObject> standingPointContainer = nullptr);
    ~SceneItem() override;

    // Shows the clip and hides its markers, the first time only.
    void initialise();
    // 1 restores the default point; any other n selects the clip's `standingPoint<n>` (none when the
    // clip lacks it, which also means the default).
    void updateStandingPoint(int n = 2);
    // The labels are only stored; the speech manager applies them.
    void updateTalkState(const std::string& label) { talkState = label; }
    void updateIdleState(const std::string& label) { idleState = label; }
    // Counters count what the player did (the rules test for 5 at most). A saved counter beyond this
    // is damage and is not loaded, which also keeps the rules' small additions far from overflowing.
    static constexpr std::int32_t COUNTER_LIMIT = 1000000;
    // Adds n to a counter that is set and not 0; otherwise sets it to n.
    void incrementCounter(const std::string& name, std::int32_t n);
    // True only for a counter that is set, not 0 and equal to the value.
    bool counterValueIs(const std::string& name, std::int32_t value) const;
    // Where the player character stands to use the object, in the given clip's coordinates.
    platform::Point getWalkToPoint(const platform::DisplayObject& sceneArt) const;
    // The player character has walked up to the object (or a tapped object is not walked to).
    virtual void onReached() {}
    // Binds the object to another clip; nothing else changes.
    void updateItemClip(platform::ClipPtr clip) { itemClip = std::move(clip); }
    // Plays a stretch of the clip's timeline, one frame per stage frame from the next frame on, then
    // sends "ActionEnd" and, when the animation has results, "HandleInteraction". A new animation
    // replaces a running one, which then sends nothing.
    void doAnimation(const Animation& animation);
    bool isAnimating() const { return animation_.has_value(); }

    // The `parts` clip of a character: the clip's child `parts`, else `character.parts`, else null.
    static platform::ClipPtr partsOf(const platform::Clip& clip);

    bool initialised = false;
    platform::ClipPtr itemClip;
    std::string itemName;
    std::string displayName;
    // Replaces the clip's own `standingPoint`; null means the default.
    std::shared_ptr<platform::DisplayObject> updatedStandingPoint;
    bool isInteractive = false;
    bool shouldMoveTowards = false;
    std::string state;
    std::string itemCategory;
    std::string talkState;
    std::string idleState;
    std::map<std::string, std::int32_t> counters;

  private:
    void stepAnimation();
    std::optional<Animation> animation_;
    platform::ListenerId stepListener_ = 0;
};

using SceneItemPtr = std::shared_ptr<SceneItem>;

}  // namespace engine
