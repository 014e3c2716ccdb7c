/*
 * Holds the data of one inventory item and builds its art only when asked, from the stored class
 * name.
 */
#include "engine/inventory/InventoryItem.h"

#include "engine/util/Common.h"

namespace engine {

InventoryItem::InventoryItem(std::string className, std::string itemName, std::string displayName,
                             std::string description, std::vector<ItemInteractionPtr> itemInteractions,
                             std::string overlayClassName)
    : className(std::move(className)),
      itemName(std::move(itemName)),
      displayName(std::move(displayName)),
      description(std::move(description)),
      itemInteractions(std::move(itemInteractions)),
      overlayClassName(std::move(overlayClassName)) {}

InventoryItem::~InventoryItem() = default;

// An earlier clip is taken off first, so a repeated call replaces the art instead of stacking a
// second copy.
void InventoryItem::addClip() {
    if (itemClip) removeChild(itemClip);
    itemClip = Common::getClipFromName(className);
    addChild(itemClip);
}

}  // namespace engine
