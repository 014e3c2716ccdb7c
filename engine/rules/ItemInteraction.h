#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/rules/Enumerations.h"
#include "engine/rules/InteractionResult.h"

namespace engine {

// Base of the two item-interaction records; never built by itself. A name is an item or object
// name, an ItemCategory value, or "*" for any.
class ItemInteraction {
  public:
    virtual ~ItemInteraction() = default;

    std::string itemName1;
    std::string itemName2;
    std::string interactionType;
    // The conditional entries in order, then one unconditional entry of the default results.
    ConditionalResultsList conditionalInteractionResults;

  protected:
    ItemInteraction(std::string itemName1, std::string itemName2, std::string interactionType,
                    std::vector<InteractionResult> defaultResults, const ConditionalResultsList& conditional);
};

// Using an inventory item on a scene object or character.
class SceneItemInteraction : public ItemInteraction {
  public:
    SceneItemInteraction(std::string itemName1, std::string itemName2,
                         std::vector<InteractionResult> defaultResults,
                         const ConditionalResultsList& conditionalInteractionResults = nullptr,
                         bool removeTheInventoryItem = false, bool walkTowards = true);

    bool removeTheInventoryItem;
    bool walkTowards;
};

// Combining two inventory items.
class InventoryItemInteraction : public ItemInteraction {
  public:
    InventoryItemInteraction(std::string itemName1, std::string itemName2,
                             std::vector<InteractionResult> defaultResults,
                             const ConditionalResultsList& conditionalInteractionResults = nullptr,
                             bool removeItem1 = false, bool removeItem2 = false);

    bool removeItem1;
    bool removeItem2;
};

using ItemInteractionPtr = std::shared_ptr<const ItemInteraction>;

}  // namespace engine
