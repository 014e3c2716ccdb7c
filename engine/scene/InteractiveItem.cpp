/*
 * Joins an object's conditional and default results into one list when it is built, and sends that
 * list out through the display tree when the object is reached.
 */
#include "engine/scene/InteractiveItem.h"

#include "engine/rules/CustomEvent.h"

namespace engine {

InteractiveItem::InteractiveItem(platform::ClipPtr clip, std::string name, std::string display,
                                 const std::vector<InteractionResult>& defaults,
                                 const ConditionalResultsList& conditional, bool visibleFromStart,
                                 bool moveTowards, std::string category, std::string talk, std::string idle,
                                 std::shared_ptr<platform::DisplayObject> standingPointContainer)
    : SceneItem(std::move(clip), std::move(name), std::move(display), visibleFromStart, std::move(category),
                std::move(talk), std::move(idle), std::move(standingPointContainer)),
      conditionalInteractionResults(
          conditional.followedBy(std::make_shared<const ConditionalInteractionResults>(defaults, nullptr))) {
    // Set in the body because they are members of the base class; GameScene::setHints goes by
    // isInteractive.
    shouldMoveTowards = moveTowards;
    isInteractive = true;
}

void InteractiveItem::onReached() {
    // The list goes out whole: no condition is tested here, so choosing an entry is left to
    // whoever handles the event.
    dispatchEvent(CustomEvent(CustomEvent::HANDLE_INTERACTION,
                              CustomEvent::interaction(self(), conditionalInteractionResults), true));
}

}  // namespace engine
