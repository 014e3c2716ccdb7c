#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/rules/ItemInteraction.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace engine {

// One owned item in the inventory bar. It draws a new instance of its symbol at its origin (item
// symbols are drawn centred on their origin, so the bar lays items out by their origins).
class InventoryItem : public platform::Container {
  public:
    InventoryItem(std::string className, std::string itemName, std::string displayName,
                  std::string description, std::vector<ItemInteractionPtr> itemInteractions = {},
                  std::string overlayClassName = "");
    ~InventoryItem() override;

    // Adds a new instance of the symbol `className` as the item's child.
    void addClip();
    // The item opens an overlay when pressed instead of being dragged.
    bool hasOverlay() const { return !overlayClassName.empty(); }

    std::string className;
    std::string itemName;
    std::string displayName;
    // What the player character says when the item is dropped on him.
    std::string description;
    // The combinations and uses that name this item or "*", in table order.
    std::vector<ItemInteractionPtr> itemInteractions;
    // Symbol of the item's overlay; empty: the item is dragged.
    std::string overlayClassName;
    // The item's art, once added.
    platform::ClipPtr itemClip;
};

using InventoryItemPtr = std::shared_ptr<InventoryItem>;

}  // namespace engine
