/*
 * Lets the base inventory take the item first, then gives the award of each table row whose name
 * equals the item's.
 */
#include "editions/portal_web/PortalInventory.h"

#include "editions/portal_web/Awards.h"

namespace portal_web {

void PortalInventory::addItem(const engine::InventoryItemPtr& item, double globalX, double globalY) {
    Inventory::addItem(item, globalX, globalY);
    if (!item) return;
    for (const auto& row : Awards::table())
        if (item->itemName == row.itemName) Awards::give(row.award);
}

}  // namespace portal_web
