#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/inventory/InventoryItem.h"
#include "engine/rules/ItemInteraction.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/events/EventDispatcher.h"

namespace engine {

// The inventory bar along the bottom edge of the visible screen, in design units. It holds the
// owned items in the order in which they were gained, slides into and out of view with its toggle
// button, scrolls when the items do not fit between its scroll buttons, lets the player drag an
// item and reports the drop with "ItemInteractionCheck" (not bubbling, on the bar itself). An item
// with an overlay is not dragged: pressing it opens or closes its overlay on the stage.
//
// Art `Hud_Inventory`: `btnLeft` (its width is the strip's rest position), `btnRight` and
// `btnInventory` (frame 1 closed, 2 open; both placed with their origin on the right edge of the
// visible area), `background` and `overlay` (centred on the visible width).
class Inventory : public platform::Container {
  public:
    static constexpr const char* SYMBOL = "Hud_Inventory";
    // The height by which the bar rises into view.
    static constexpr int inventoryHudHeight = 118;
    static constexpr int squareSize = 100;
    static constexpr int maxScrollSpeed = 50;

    Inventory();
    ~Inventory() override;

    // The visible area's edges in whole design units.
    void onResize(int bottom, int left, int right);

    // The item starts at the stage point at its symbol's full size and flies into the last slot.
    // Editions add what follows an item's arrival.
    virtual void addItem(const InventoryItemPtr& item, double globalX, double globalY);
    // An item that is not owned is left alone.
    void removeItem(const InventoryItemPtr& item);
    InventoryItemPtr getInventoryItemFromName(const std::string& name) const;
    bool itemIsOwned(const std::string& name) const;
    // Does the dragged item lie on the partner of this combination? Removes the items that the
    // combination uses up before it answers true.
    bool doInventoryItemInteractionCheck(const InventoryItemPtr& dragged,
                                         const InventoryItemInteraction& interaction);

    // Shows the item's overlay centred on the stage above everything, in place of one that shows.
    void addOverlay(const InventoryItemPtr& item);
    void hideInventory();
    // While blocked a drag may start, but its drop is not reported.
    void blockActions();
    void unblockActions();
    // Writes the owned items under `inventoryItems` of the store.
    void saveInventory();
    // For a game's teardown: the buttons stop listening, and an open overlay, a drag and a scroll
    // end at once without sending anything.
    void destroy();

    std::vector<InventoryItemPtr> ownedItems;
    bool overlayShowing = false;
    // Set when an item overlay closes; the driver clears it.
    bool overlayWasJustShowing = false;
    platform::DisplayObjectPtr overlay;
    bool blocked = false;

    const platform::ClipPtr& inventoryHud() const { return inventoryHud_; }
    const std::shared_ptr<platform::Container>& scrollingSection() const { return scrollingSection_; }
    const InventoryItemPtr& itemBeingDragged() const { return itemBeingDragged_; }
    bool inventoryOnScreen() const { return inventoryOnScreen_; }
    bool scrolling() const { return scrolling_; }
    double inventoryWidth() const { return inventoryWidth_; }
    double inventoryStartX() const { return inventoryStartX_; }

  private:
    void toggleInventory();
    void showInventory();
    void reshuffleInventory(bool scrollToEnd = false);
    void constrain();
    // The right edge of `btnLeft`, where the scrolling area starts, and the left edge of
    // `btnRight`, where it ends.
    double scrollAreaStart() const;
    double scrollAreaEnd() const;
    void startScrolling(int direction);
    void onScrollFrame();
    void stopScrolling();
    void onItemPressed(const InventoryItemPtr& item);
    void startDrag(const InventoryItemPtr& item);
    void onDragFrame();
    void onDrop();
    void endDrag();
    void closeOverlay();
    void takeOverlayDown();
    void listenOnStage(platform::ListenerKey key, void (Inventory::*handler)());
    void stopListeningOnStage(platform::ListenerKey key);

    platform::ClipPtr inventoryHud_;
    std::shared_ptr<platform::Container> scrollingSection_;
    platform::DisplayObjectPtr btnLeft_, btnRight_, btnInventory_;
    InventoryItemPtr itemBeingDragged_;
    bool inventoryOnScreen_ = false;
    int bottomOfScreen_ = 0;
    double inventoryStartX_ = 0;
    double inventoryWidth_ = 0;
    int scrollDirection_ = 0;
    double scrollSpeed_ = 0;
    bool scrolling_ = false;
    // The stage that the drag's and the scroll's release listeners are on.
    std::weak_ptr<platform::DisplayObject> listeningStage_;
};

using InventoryPtr = std::shared_ptr<Inventory>;

}  // namespace engine
