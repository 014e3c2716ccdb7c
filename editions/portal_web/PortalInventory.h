#pragma once

#include "engine/inventory/Inventory.h"

namespace portal_web {

// The engine's inventory bar; an ingredient entering it gives its award, every time (also when a
// saved game is loaded again).
class PortalInventory : public engine::Inventory {
  public:
    void addItem(const engine::InventoryItemPtr& item, double globalX, double globalY) override;
};

}  // namespace portal_web
