#pragma once

#include <string>
#include <vector>

#include "engine/rules/InteractionResult.h"

namespace engine {

// A plain scene object that does not react to being reached. The constructor takes `itemCategory`
// before `visibleFromStart`.
class SceneItemData {
  public:
    SceneItemData(int sceneID, std::string itemName, std::string displayName, std::string clipNameInScene,
                  std::string itemCategory = "", bool visibleFromStart = true,
                  std::string standingPointContainer = "")
        : sceneID(sceneID),
          itemName(std::move(itemName)),
          displayName(std::move(displayName)),
          clipNameInScene(std::move(clipNameInScene)),
          itemCategory(std::move(itemCategory)),
          visibleFromStart(visibleFromStart),
          standingPointContainer(std::move(standingPointContainer)) {}
    virtual ~SceneItemData() = default;

    int sceneID;
    std::string itemName;
    std::string displayName;
    // Dotted path of instance names from the scene's art down to the object's clip.
    std::string clipNameInScene;
    // Empty means "Standard".
    std::string itemCategory;
    bool visibleFromStart;
    // Dotted path of a clip whose `standingPoint` (or the clip itself) is the walk-to point; empty: none.
    std::string standingPointContainer;
};

// A scene object that reacts when the player character reaches it or when it is tapped. Unlike the
// item interactions, it keeps its default results apart from its conditional entries.
class InteractiveItemData : public SceneItemData {
  public:
    InteractiveItemData(int sceneID, std::string itemName, std::string displayName,
                        std::string clipNameInScene, std::vector<InteractionResult> defaultInteractionResults,
                        ConditionalResultsList conditionalInteractionResults = nullptr,
                        std::string itemCategory = "", bool visibleFromStart = true,
                        bool shouldMoveTowards = true, std::string talkState = "talking",
                        std::string idleState = "idle", std::string standingPointContainer = "")
        : SceneItemData(sceneID, std::move(itemName), std::move(displayName), std::move(clipNameInScene),
                        std::move(itemCategory), visibleFromStart, std::move(standingPointContainer)),
          defaultInteractionResults(std::move(defaultInteractionResults)),
          conditionalInteractionResults(conditionalInteractionResults
                                            ? std::move(conditionalInteractionResults)
                                            : ConditionalResultsList::empty()),
          shouldMoveTowards(shouldMoveTowards),
          talkState(std::move(talkState)),
          idleState(std::move(idleState)) {}

    std::vector<InteractionResult> defaultInteractionResults;
    ConditionalResultsList conditionalInteractionResults;  // never null
    bool shouldMoveTowards;
    std::string talkState;
    std::string idleState;
};

// An inventory item that shows a picture over the whole game when pressed instead of being dragged.
class Overlay {
  public:
    Overlay(std::string itemName, std::string overlayClassName)
        : itemName(std::move(itemName)), overlayClassName(std::move(overlayClassName)) {}

    std::string itemName;
    std::string overlayClassName;
};

}  // namespace engine
