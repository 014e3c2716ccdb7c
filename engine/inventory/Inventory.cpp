/*
 * Keeps the owned items on a strip that scrolls sideways inside a bar that slides up and down. A
 * press on an item either toggles its overlay or starts a drag. While a drag runs, a frame handler
 * moves the item and starts or stops scrolling near the ends; a release on the stage ends it,
 * sends the check event unless the bar is blocked, and lays the strip out again. Drag and scroll
 * each pair a frame listener on the bar with a release listener on the stage. onResize supplies
 * the edges for sliding and scrolling, so it must run before the bar is shown.
 */
#include "engine/inventory/Inventory.h"

#include <algorithm>
#include <cmath>

#include "engine/rules/CustomEvent.h"
#include "engine/util/Common.h"
#include "engine/util/KeyedListener.h"
#include "engine/util/Orvanel.h"
#include "engine/util/Save.h"
#include "engine/util/ScreenSizes.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/PointerEvent.h"
#include "platform/time/Tween.h"

namespace engine {

using platform::Event;
using platform::ListenerKey;
using platform::memberKey;
using platform::PointerEvent;
using platform::Prop;
using platform::Tween;

namespace {

constexpr const char* SLIDE_SOUND = "InventoryInOut_Sound";
constexpr double SLIDE_SECONDS = 0.3;
constexpr double RESHUFFLE_SECONDS = 1;
constexpr double SNAP_SECONDS = 0.5;
// An item fits its slot with a margin of 5.
constexpr double FIT_SIZE = Inventory::squareSize - 5;
// Works out to 118 / 2 - 3 = 56, slightly above the middle of the bar.
constexpr double SLOT_Y = Inventory::inventoryHudHeight / 2 - 3;
constexpr const char* SHOPPING_LIST = "ShoppingList";

// A null object, or one that is not a Clip, fails the cast and is skipped, so callers may pass a
// child that the art lacks.
void gotoFrame(const platform::DisplayObjectPtr& object, int frame) {
    if (auto clip = std::dynamic_pointer_cast<platform::Clip>(object)) clip->gotoAndStop(frame);
}

}  // namespace

Inventory::Inventory() {
    inventoryHud_ = Common::getClipFromName(SYMBOL);
    addChild(inventoryHud_);
    btnLeft_ = inventoryHud_->getChildByName("btnLeft");
    btnRight_ = inventoryHud_->getChildByName("btnRight");
    btnInventory_ = inventoryHud_->getChildByName("btnInventory");
    inventoryStartX_ = btnLeft_ ? btnLeft_->width() : 0;

    // Scrolled items pass under the scroll buttons and the bar's top layer; there is no mask.
    scrollingSection_ = std::make_shared<platform::Container>();
    scrollingSection_->setPosition(inventoryStartX_, 0);
    inventoryHud_->addChild(scrollingSection_);
    // Adding a child again brings it to the front, so these three end up above the strip, with
    // `overlay` topmost.
    for (const char* name : {"btnLeft", "btnRight", "overlay"}) {
        if (auto child = inventoryHud_->getChildByName(name)) inventoryHud_->addChild(child);
    }

    gotoFrame(btnInventory_, 1);
    if (btnLeft_) {
        btnLeft_->addEventListener(
            PointerEvent::DOWN, [this](Event&) { startScrolling(1); },
            keyedListener(this, memberKey<&Inventory::startScrolling>()));
    }
    if (btnRight_) {
        btnRight_->addEventListener(
            PointerEvent::DOWN, [this](Event&) { startScrolling(-1); },
            keyedListener(this, memberKey<&Inventory::startScrolling>()));
    }
    if (btnInventory_) {
        btnInventory_->addEventListener(
            PointerEvent::CLICK, [this](Event&) { toggleInventory(); },
            keyedListener(this, memberKey<&Inventory::toggleInventory>()));
    }
}

// Items are shared and can outlive the bar, while their press handlers capture `this`. destroy()
// leaves those handlers in place, so they have to go here.
Inventory::~Inventory() {
    destroy();
    for (const auto& item : ownedItems)
        item->removeEventListener(PointerEvent::DOWN, {this, memberKey<&Inventory::onItemPressed>()});
}

// ---- size and sliding ----

void Inventory::onResize(int bottom, int left, int right) {
    bottomOfScreen_ = bottom;
    setX(left);
    // A shown bar stays in view at the new bottom edge.
    Tween::killTweensOf(inventoryHud_.get());
    // A slide still running would carry on to the old edge, hence the jump straight to the
    // position that inventoryOnScreen_ calls for.
    inventoryHud_->setY(inventoryOnScreen_ ? bottom - inventoryHudHeight : bottom);
    double width = right - left;
    for (const auto& child : {btnRight_, btnInventory_}) {
        if (child) child->setX(width);
    }
    for (const char* name : {"background", "overlay"}) {
        if (auto child = inventoryHud_->getChildByName(name)) child->setX(width / 2);
    }
}

void Inventory::toggleInventory() {
    if (inventoryOnScreen_) {
        hideInventory();
    } else {
        showInventory();
    }
}

// The flag flips when the slide starts, not when it ends, so a toggle within those 0.3 seconds
// turns the bar round.
void Inventory::showInventory() {
    if (inventoryOnScreen_) return;
    Tween::to(inventoryHud_, SLIDE_SECONDS, {{Prop::Y, double(bottomOfScreen_ - inventoryHudHeight)}});
    gotoFrame(btnInventory_, 2);
    inventoryOnScreen_ = true;
    Common::playSound(SoundInfo(SLIDE_SOUND, 1));
}

void Inventory::hideInventory() {
    if (!inventoryOnScreen_) return;
    Tween::to(inventoryHud_, SLIDE_SECONDS, {{Prop::Y, double(bottomOfScreen_)}});
    gotoFrame(btnInventory_, 1);
    inventoryOnScreen_ = false;
    Common::playSound(SoundInfo(SLIDE_SOUND, 1));
}

// ---- layout ----

double Inventory::scrollAreaStart() const {
    return btnLeft_ ? btnLeft_->x() + btnLeft_->width() : 0;
}

// `btnRight` extends left from its origin: at x 1000 and 80 wide, the area ends at 920.
double Inventory::scrollAreaEnd() const {
    return btnRight_ ? btnRight_->x() - btnRight_->width() : 0;
}

// The item at index i is centred at 100 * (i + 0.5), so index 2 goes to 250. A dragged item still
// counts, which leaves its slot open as a gap.
void Inventory::reshuffleInventory(bool scrollToEnd) {
    for (std::size_t i = 0; i < ownedItems.size(); ++i) {
        const auto& item = ownedItems[i];
        // The item under the pointer stays there until it is dropped.
        if (item == itemBeingDragged_) continue;
        // Dividing by the current scale recovers the unscaled size, so repeated layouts do not
        // shrink an item further. A width of 190 gives s = 95 / 190 = 0.5; next time 95 / 0.5 is
        // 190 again. Since s starts at 1, small items are not enlarged.
        double w = item->scaleX() != 0 ? item->width() / std::abs(item->scaleX()) : 0;
        double h = item->scaleY() != 0 ? item->height() / std::abs(item->scaleY()) : 0;
        double s = 1;
        if (w > 0) s = std::min(s, FIT_SIZE / w);
        if (h > 0) s = std::min(s, FIT_SIZE / h);
        Tween::to(
            item, RESHUFFLE_SECONDS,
            {{Prop::X, squareSize * (i + 0.5)}, {Prop::Y, SLOT_Y}, {Prop::ScaleX, s}, {Prop::ScaleY, s}});
    }
    double n = static_cast<double>(ownedItems.size());
    // Equals (n + 1) * 100, one slot more than the items fill; the spare slot offsets the strip's
    // start that is added to `end` below.
    inventoryWidth_ = squareSize * 0.5 + (n + 0.5) * squareSize;
    // With a start of 80 and an area ending at 920, `end` is 1000. Twelve items make the width
    // 1300, so the strip goes to -300 and the last slot ends at 1200 - 300 = 900, short of the
    // right button.
    double end = inventoryStartX_ + scrollAreaEnd();
    if (scrollToEnd && inventoryWidth_ > end)
        Tween::to(scrollingSection_, RESHUFFLE_SECONDS, {{Prop::X, end - inventoryWidth_}});
    constrain();
}

// Pulls the strip back to rest if it lies too far right or the items are too few to scroll, and
// otherwise to its right-hand limit. scrollDirection_ keeps its value after a scroll ends, so that
// limit is tested only when the latest scroll ran leftward.
void Inventory::constrain() {
    double x = scrollingSection_->x();
    double end = inventoryStartX_ + scrollAreaEnd();
    if (x > inventoryStartX_ || inventoryWidth_ < scrollAreaEnd()) {
        Tween::to(scrollingSection_, SNAP_SECONDS, {{Prop::X, inventoryStartX_}});
    } else if (scrollDirection_ < 0 && x + inventoryWidth_ < end) {
        Tween::to(scrollingSection_, SNAP_SECONDS, {{Prop::X, end - inventoryWidth_}});
    }
}

// ---- scrolling ----

void Inventory::startScrolling(int direction) {
    // A drag calls this on every frame spent in an end zone; without the guard the speed would
    // start over each time.
    if (scrolling_) return;
    scrolling_ = true;
    listenOnStage({this, memberKey<&Inventory::stopScrolling>()}, &Inventory::stopScrolling);
    addEventListener(
        Event::ENTER_FRAME, [this](Event&) { onScrollFrame(); },
        keyedListener(this, memberKey<&Inventory::onScrollFrame>()));
    scrollDirection_ = direction;
    // Starts at 12.5 and gains 1 per frame, so the first frame moves the strip by 13.5 and a long
    // press settles at 50.
    scrollSpeed_ = maxScrollSpeed / 4.0;
}

void Inventory::onScrollFrame() {
    // Everything fits between the buttons, so the strip is held at rest; the frame listener stays
    // until the release.
    if (inventoryWidth_ < scrollAreaEnd() - scrollAreaStart()) {
        scrollingSection_->setX(inventoryStartX_);
        return;
    }
    scrollSpeed_ = scrollSpeed_ < maxScrollSpeed ? scrollSpeed_ + 1 : maxScrollSpeed;
    scrollingSection_->setX(scrollingSection_->x() + scrollDirection_ * scrollSpeed_);
    constrain();
}

void Inventory::stopScrolling() {
    // onDragFrame calls this on each frame outside the end zones, when there is often no scroll to
    // stop.
    if (!scrolling_) return;
    scrolling_ = false;
    stopListeningOnStage({this, memberKey<&Inventory::stopScrolling>()});
    removeEventListener(Event::ENTER_FRAME, {this, memberKey<&Inventory::onScrollFrame>()});
}

// ---- items ----

void Inventory::addItem(const InventoryItemPtr& item, double globalX, double globalY) {
    if (!item) return;
    item->addClip();
    scrollingSection_->addChild(item);
    // The item owns this listener, so a strong pointer in it would make the item keep itself
    // alive.
    std::weak_ptr<InventoryItem> weakItem = item;
    item->addEventListener(
        PointerEvent::DOWN,
        [this, weakItem](Event&) {
            if (auto pressed = weakItem.lock()) onItemPressed(pressed);
        },
        keyedListener(this, memberKey<&Inventory::onItemPressed>()));
    // The strip is now the parent, so the stage point must be expressed in its coordinates,
    // whatever its present scroll offset.
    platform::Point local = scrollingSection_->globalToLocal({globalX, globalY});
    item->setPosition(local.x, local.y);
    ownedItems.push_back(item);
    reshuffleInventory(true);
    const auto& ingredients = Orvanel::INGREDIENTS();
    if (std::find(ingredients.begin(), ingredients.end(), item->itemName) != ingredients.end() &&
        Orvanel::orvaConnected)
        Orvanel::submitOrvaStat(item->itemName, 1);
}

void Inventory::removeItem(const InventoryItemPtr& item) {
    auto it = std::find(ownedItems.begin(), ownedItems.end(), item);
    if (it == ownedItems.end()) return;
    // Ending the drag and the tween first keeps both from moving an item that has left the strip.
    // No drop is reported for it.
    if (item == itemBeingDragged_) endDrag();
    Tween::killTweensOf(item.get());
    ownedItems.erase(it);
    item->removeEventListener(PointerEvent::DOWN, {this, memberKey<&Inventory::onItemPressed>()});
    scrollingSection_->removeChild(item);
    reshuffleInventory();
}

InventoryItemPtr Inventory::getInventoryItemFromName(const std::string& name) const {
    for (const auto& item : ownedItems) {
        if (item->itemName == name) return item;
    }
    return nullptr;
}

bool Inventory::itemIsOwned(const std::string& name) const {
    return getInventoryItemFromName(name) != nullptr;
}

// The partner is the first other owned item, in order of gain, that bears either name of the
// combination and overlaps the dragged one. Removal waits until the search is over, as it changes
// ownedItems. Either item may be the dragged one: if itemName1 is "B" and "A" is dragged onto "B",
// removeItem1 takes the partner and removeItem2 the dragged item.
bool Inventory::doInventoryItemInteractionCheck(const InventoryItemPtr& dragged,
                                                const InventoryItemInteraction& interaction) {
    if (!dragged) return false;
    InventoryItemPtr partner;
    for (const auto& other : ownedItems) {
        if (other == dragged) continue;
        if (other->itemName != interaction.itemName1 && other->itemName != interaction.itemName2) continue;
        if (Common::detectIntersection(*dragged, *other)) {
            partner = other;
            break;
        }
    }
    if (!partner) return false;
    // Used-up items leave before the driver applies the results, so their conditions see them gone.
    if (interaction.removeItem1) removeItem(dragged->itemName == interaction.itemName1 ? dragged : partner);
    if (interaction.removeItem2) removeItem(dragged->itemName == interaction.itemName2 ? dragged : partner);
    return true;
}

void Inventory::blockActions() {
    // onDrop reads this at the release, so a block set in mid-drag silences the drop, and one
    // lifted in time lets it be reported.
    blocked = true;
    if (itemBeingDragged_) itemBeingDragged_->setAlpha(0.5);
}

void Inventory::unblockActions() {
    blocked = false;
    if (itemBeingDragged_) itemBeingDragged_->setAlpha(1);
}

// ---- pressing and dragging ----

void Inventory::onItemPressed(const InventoryItemPtr& item) {
    // Items with an overlay ignore `blocked`. While any overlay shows, pressing such an item only
    // closes it, even if it belongs to another item.
    if (item->hasOverlay()) {
        if (overlayShowing) {
            closeOverlay();
        } else {
            addOverlay(item);
        }
        return;
    }
    if (!itemBeingDragged_) startDrag(item);
}

void Inventory::startDrag(const InventoryItemPtr& item) {
    itemBeingDragged_ = item;
    if (blocked) item->setAlpha(0.5);
    // Following the pointer per frame keeps the item under it even when the pointer rests and the
    // strip scrolls beneath.
    addEventListener(
        Event::ENTER_FRAME, [this](Event&) { onDragFrame(); },
        keyedListener(this, memberKey<&Inventory::onDragFrame>()));
    listenOnStage({this, memberKey<&Inventory::onDrop>()}, &Inventory::onDrop);
    // It stops wherever it was flying and passes above the other items.
    Tween::killTweensOf(item.get());
    scrollingSection_->addChild(item);
}

void Inventory::onDragFrame() {
    if (!itemBeingDragged_) return;
    itemBeingDragged_->setPosition(scrollingSection_->mouseX(), scrollingSection_->mouseY());
    // Near either end of the bar the strip scrolls; the direction chosen on entering a zone holds.
    double x = mouseX(), y = mouseY();
    bool overBar = y > bottomOfScreen_ - inventoryHudHeight;
    if (overBar && x < scrollAreaStart()) {
        startScrolling(1);
    } else if (overBar && x > scrollAreaEnd()) {
        startScrolling(-1);
    } else {
        stopScrolling();
    }
}

// Sends nothing and leaves the item's alpha and any scroll alone; callers see to those.
void Inventory::endDrag() {
    removeEventListener(Event::ENTER_FRAME, {this, memberKey<&Inventory::onDragFrame>()});
    stopListeningOnStage({this, memberKey<&Inventory::onDrop>()});
    itemBeingDragged_ = nullptr;
}

void Inventory::onDrop() {
    // Copied because endDrag clears the member. Ending the drag before the event means that
    // handlers, and the layouts they trigger, no longer find an item in hand.
    InventoryItemPtr item = itemBeingDragged_;
    endDrag();
    if (!item) return;
    if (blocked) {
        item->setAlpha(1);
    } else {
        // The driver handles the drop at once and may remove items.
        CustomEvent check(CustomEvent::ITEM_INTERACTION_CHECK, CustomEvent::interaction(item, nullptr));
        dispatchEvent(check);
    }
    // The dropped item is no longer skipped, so if it is still owned it flies back to its slot.
    reshuffleInventory();
}

// Drag and scroll both wait for the same release event, and the key tells their listeners apart.
// Off the stage nothing is registered.
void Inventory::listenOnStage(ListenerKey key, void (Inventory::*handler)()) {
    platform::Stage* stage = this->stage();
    if (!stage) return;
    listeningStage_ = stage->self();
    stage->addEventListener(
        PointerEvent::UP, [this, handler](Event&) { (this->*handler)(); },
        keyedListener(key.object, key.member));
}

void Inventory::stopListeningOnStage(ListenerKey key) {
    // Uses the remembered stage, not stage(), so the listener can be removed even after the bar
    // has left it.
    if (auto stage = listeningStage_.lock()) stage->removeEventListener(PointerEvent::UP, key);
}

// ---- overlays ----

void Inventory::addOverlay(const InventoryItemPtr& item) {
    if (!item || !item->hasOverlay()) return;
    platform::Stage* stage = this->stage();
    if (!stage) return;
    // One overlay at a time: a new request replaces the one on the stage.
    takeOverlayDown();
    auto clip = Common::getClipFromName(item->overlayClassName);
    if (item->itemName == SHOPPING_LIST) {
        // The clip's children count from 1: the flag at index 0 sets `item1`, to frame 2 if saved
        // and frame 1 if not.
        const auto& flags = Orvanel::INGREDIENTS();
        for (std::size_t k = 0; k < flags.size(); ++k)
            gotoFrame(clip->getChildByName("item" + std::to_string(k + 1)), Save::flag(flags[k]) ? 2 : 1);
    }
    // An infinite or undefined factor would ruin the clip's scale, so 1 is used instead.
    double scale = std::isfinite(ScreenSizes::scaleFactor) ? ScreenSizes::scaleFactor : 1;
    clip->setPosition(stage->stageWidth() / 2.0, stage->stageHeight() / 2.0);
    clip->setScale(scale);
    stage->addChild(clip);
    clip->addEventListener(
        PointerEvent::DOWN, [this](Event&) { closeOverlay(); },
        keyedListener(this, memberKey<&Inventory::closeOverlay>()));
    overlay = clip;
    overlayShowing = true;
}

// Unlike closeOverlay, this leaves overlayWasJustShowing untouched, so replacing an overlay or
// tearing down does not count as the player closing one.
void Inventory::takeOverlayDown() {
    if (!overlay) return;
    overlay->removeEventListener(PointerEvent::DOWN, {this, memberKey<&Inventory::closeOverlay>()});
    Common::remove(overlay);
    overlay = nullptr;
    overlayShowing = false;
}

void Inventory::closeOverlay() {
    if (!overlayShowing) return;
    takeOverlayDown();
    overlayWasJustShowing = true;
}

// ---- store and teardown ----

void Inventory::saveInventory() {
    // The array keeps the order of gain, and an empty bar stores an empty array over the previous
    // one. Interactions and the overlay's class name are not written, so restoring an item needs
    // them from elsewhere.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : ownedItems) {
        items.push_back({{"className", item->className},
                         {"itemName", item->itemName},
                         {"displayName", item->displayName},
                         {"description", item->description}});
    }
    Save::data()["inventoryItems"] = std::move(items);
}

// May run more than once, as the destructor calls it again: each step does nothing when its work
// is already done. Owned items stay in the bar.
void Inventory::destroy() {
    if (btnLeft_)
        btnLeft_->removeEventListener(PointerEvent::DOWN, {this, memberKey<&Inventory::startScrolling>()});
    if (btnRight_)
        btnRight_->removeEventListener(PointerEvent::DOWN, {this, memberKey<&Inventory::startScrolling>()});
    if (btnInventory_)
        btnInventory_->removeEventListener(PointerEvent::CLICK,
                                           {this, memberKey<&Inventory::toggleInventory>()});
    takeOverlayDown();
    if (itemBeingDragged_) {
        itemBeingDragged_->setAlpha(1);
        endDrag();
    }
    stopScrolling();
}

}  // namespace engine
