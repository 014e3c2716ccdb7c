/*
 * Builds the records for using one item with another, folding the default results into the list of
 * conditional entries. Each derived constructor fixes its interaction type, hands names and
 * results to the base, then keeps its own flags. As the first entry that holds wins, the defaults
 * apply only when no earlier entry does: after two conditional entries they stand at index 2,
 * after a null list at index 0.
 */
#include "engine/rules/ItemInteraction.h"

namespace engine {

// The given conditional entries stay as they are (another record may share the list); this record's
// list is a new one with the defaults appended as the last, unconditional entry.
ItemInteraction::ItemInteraction(std::string itemName1, std::string itemName2, std::string interactionType,
                                 std::vector<InteractionResult> defaultResults,
                                 const ConditionalResultsList& conditional)
    : itemName1(std::move(itemName1)),
      itemName2(std::move(itemName2)),
      interactionType(std::move(interactionType)),
      conditionalInteractionResults(conditional.followedBy(
          std::make_shared<const ConditionalInteractionResults>(std::move(defaultResults), nullptr))) {}

// Both flags are only stored here; they are adjacent bools, so swapped arguments would still
// compile.
SceneItemInteraction::SceneItemInteraction(std::string itemName1, std::string itemName2,
                                           std::vector<InteractionResult> defaultResults,
                                           const ConditionalResultsList& conditionalInteractionResults,
                                           bool removeTheInventoryItem, bool walkTowards)
    : ItemInteraction(std::move(itemName1), std::move(itemName2), InteractionType::SCENE_ITEM,
                      std::move(defaultResults), conditionalInteractionResults),
      removeTheInventoryItem(removeTheInventoryItem),
      walkTowards(walkTowards) {}

// The two removal flags are independent, so a record can mark either item, both or neither.
InventoryItemInteraction::InventoryItemInteraction(
    std::string itemName1, std::string itemName2, std::vector<InteractionResult> defaultResults,
    const ConditionalResultsList& conditionalInteractionResults, bool removeItem1, bool removeItem2)
    : ItemInteraction(std::move(itemName1), std::move(itemName2), InteractionType::INVENTORY_ITEM,
                      std::move(defaultResults), conditionalInteractionResults),
      removeItem1(removeItem1),
      removeItem2(removeItem2) {}

}  // namespace engine
