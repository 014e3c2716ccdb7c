#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneItem.h"

namespace engine {

// A scene object that reacts when the player character reaches it or when it is tapped, by sending
// its list of conditional results to the driver.
class InteractiveItem : public SceneItem {
  public:
    // The default results and the conditional list come before `visibleFromStart`, and
    // `shouldMoveTowards` stands between `visibleFromStart` and the category.
    InteractiveItem(platform::ClipPtr itemClip, std::string itemName, std::string displayName,
                    const std::vector<InteractionResult>& defaultInteractionResults,
                    const ConditionalResultsList& conditionalInteractionResults, bool visibleFromStart,
                    bool shouldMoveTowards, std::string itemCategory, std::string talkState = "talking",
                    std::string idleState = "idle",
                    std::shared_ptr<platform::DisplayObject> standingPointContainer = nullptr);

    // Sends "HandleInteraction" (bubbling) with this object and its list.
    void onReached() override;

    // The conditional entries in order, then one unconditional entry of the default results.
    ConditionalResultsList conditionalInteractionResults;
};

}  // namespace engine
