/*
 * Drives an inventory bar through simulated pointer input and counted frames, then compares
 * positions, sounds, reported drops and saved data with exact numbers. Each test builds its own
 * Bar, which sizes the inventory, puts it on the game screen and collects the names of dropped
 * items from ITEM_INTERACTION_CHECK events. Flights, slides and scrolling advance with the frames,
 * so a test acts, runs frames and only then compares resting coordinates. Save, ScreenSizes and
 * Orvanel are static state that lives outside the Bar.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../support/GameFixtures.h"
#include "engine/inventory/Inventory.h"
#include "engine/util/Orvanel.h"
#include "engine/util/Save.h"
#include "engine/util/ScreenSizes.h"
#include "platform/events/PointerEvent.h"

using namespace engine;
using fixtures::Game;
using platform::Point;

namespace {

// Derives the shown name and the description from the name, so "Fish" gets "Fish shown" and "About
// Fish."; the save test compares these exact texts. The interaction list stays empty because the
// tests pass their combinations to the bar directly.
std::shared_ptr<InventoryItem> item(const std::string& name,
                                    const std::string& symbol = "Item_Inventory_Small",
                                    const std::string& overlay = "") {
    return std::make_shared<InventoryItem>(symbol, name, name + " shown", "About " + name + ".",
                                           std::vector<ItemInteractionPtr>{}, overlay);
}

// A bar on a 1024 by 768 stage in the game screen, shown: its art's top edge at stage y 650. The
// strip rests at x 60 and the scrolling area ends at 964.
struct Bar {
    Game game;
    std::shared_ptr<Inventory> bar = std::make_shared<Inventory>();
    std::vector<std::string> checks;

    // The bar is sized before it joins the screen, and the listener is in place before any item
    // exists. The listener captures this, so a Bar must stay where it was built and not be copied
    // or moved. The final ten frames outlast the slide of nine frames that showing the bar takes.
    explicit Bar(bool shown = true) {
        bar->onResize(768, 0, 1024);
        game.gameScreen->addChild(bar);
        // The event carries the dropped object in its result as a general display object; the cast
        // relies on this bar sending nothing but inventory items with this event.
        bar->on(CustomEvent::ITEM_INTERACTION_CHECK, [this](platform::Event& e) {
            auto* dropped = static_cast<InventoryItem*>(static_cast<CustomEvent&>(e).result->item.get());
            checks.push_back(dropped->itemName);
        });
        if (shown) click(bar->inventoryHud()->getChildByName("btnInventory"));
        game.frames.run(10);
    }
    // Adds the item as if it came from stage position (0, 0). No frames run here, so on return the
    // item is still at the start of its flight; call settle before relying on its slot.
    std::shared_ptr<InventoryItem> add(const std::string& name,
                                       const std::string& symbol = "Item_Inventory_Small",
                                       const std::string& overlay = "") {
        auto i = item(name, symbol, overlay);
        bar->addItem(i, 0, 0);
        return i;
    }
    // At 30 frames a second (9 frames are 0.3 s), 31 frames are just over a second, by which time
    // flights into slots, returns after a drop and the closing of gaps have ended.
    void settle() { game.frames.run(31); }
    Point onStage(const platform::DisplayObjectPtr& o) const { return o->localToGlobal({0, 0}); }
    // Presses exactly on the object's origin, so a dragged item has no offset from the pointer and
    // its stage position can be compared with the pointer's. The pointer stays down until release.
    void press(const platform::DisplayObjectPtr& o) {
        Point p = onStage(o);
        game.stage->pointerDown(p.x, p.y);
    }
    // Aims ten units up and left of the origin, not at it: the toggle's origin lies on the right
    // edge of the bar, so a press there would be at the very border of the stage.
    void click(const platform::DisplayObjectPtr& o) {
        Point p = o->localToGlobal({-10, -10});
        game.stage->pointerDown(p.x, p.y);
        game.stage->pointerUp(p.x, p.y);
    }
    // The extra frame lets work done once per frame, such as scrolling near an end, see the new
    // pointer position before a test looks at the result.
    void moveTo(Point p) {
        game.stage->pointerMove(p.x, p.y);
        game.frames.run(1);
    }
    // Lets go wherever the pointer was last put, so a drop lands at the target of the preceding
    // moveTo, or at the press itself if there was no move.
    void release() { game.stage->pointerUp(game.stage->pointerX(), game.stage->pointerY()); }
    double stripX() const { return bar->scrollingSection()->x(); }
};

}  // namespace

// Slots are 100 wide with their centres at 50, 150, 250 and so on. The width counts one slot more
// than there are items: six items give 100 * (6 + 1) = 700.
TEST(Inventory, ItemsFlyIntoTheirSlotsAtTheirFittingScale) {
    Bar b;
    EXPECT_EQ(b.bar->inventoryWidth(), 0);
    EXPECT_EQ(b.bar->inventoryStartX(), 60);
    struct Case {
        const char* symbol;
        double scale;
    } cases[] = {
        {"Item_Inventory_Small", 1},   // 80 by 60
        {"Item_Inventory_Wide", 0.5},  // 190 by 50
        {"Item_Inventory_Ring", 1},    // 90 by 90 fits as it is
        {"Item_Inventory_Small", 1},  {"Item_Inventory_Wide", 0.5}, {"Item_Inventory_Small", 1},
    };
    std::vector<std::shared_ptr<InventoryItem>> items;
    for (const auto& c : cases) items.push_back(b.add("Thing" + std::to_string(items.size()), c.symbol));
    // The newest starts where the driver says it came from, at its symbol's full size.
    Point start = b.bar->scrollingSection()->globalToLocal({0, 0});
    // Compared before any frame runs. The item is a child of the strip, so the stage origin it was
    // added from has to be converted to the strip's coordinates first.
    EXPECT_EQ(Point(items.back()->x(), items.back()->y()), start);
    EXPECT_EQ(items.back()->scaleX(), 1);
    b.settle();
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->x(), 50 + 100.0 * i);
        EXPECT_EQ(items[i]->y(), 56);
        EXPECT_DOUBLE_EQ(items[i]->scaleX(), cases[i].scale);
        EXPECT_EQ(items[i]->scaleY(), items[i]->scaleX());
    }
    EXPECT_EQ(b.bar->inventoryWidth(), 700);
    EXPECT_EQ(b.bar->ownedItems, items);

    // The items behind a removed one slide one slot to the left.
    b.bar->removeItem(items[1]);
    b.settle();
    // With items[1] gone, items[2] has index 1 and rests at 50 + 100 * 1 = 150, while items[5] has
    // index 4 and rests at 450.
    EXPECT_EQ(items[2]->x(), 150);
    EXPECT_EQ(items[5]->x(), 450);
    EXPECT_EQ(items[1]->parent(), nullptr);
    while (!b.bar->ownedItems.empty()) b.bar->removeItem(b.bar->ownedItems.front());
    // An emptied bar keeps the width of the one extra slot, 100 * (0 + 1), unlike a new bar, which
    // reports 0 until something is added.
    EXPECT_EQ(b.bar->inventoryWidth(), 100);
}

// The art rests at the stage's bottom edge while hidden and 118 above it while shown, so 768 - 118
// = 650. The flag and the toggle's frame change at the click, before the slide has run.
TEST(Inventory, ShowingAndHidingSlidesTheBarAndKeepsItThroughAResize) {
    Bar b(false);
    auto art = b.bar->inventoryHud();
    auto toggle = std::static_pointer_cast<platform::Clip>(art->getChildByName("btnInventory"));
    EXPECT_EQ(art->y(), 768);
    EXPECT_EQ(toggle->currentFrame(), 1);
    b.click(toggle);
    EXPECT_TRUE(b.bar->inventoryOnScreen());
    EXPECT_EQ(toggle->currentFrame(), 2);
    b.game.frames.run(9);  // 0.3 s
    EXPECT_EQ(art->y(), 650);
    EXPECT_EQ(b.game.sounds.played(), std::vector<std::string>{"InventoryInOut_Sound@1.00"});

    // A wider, taller stage: the bar stays in view along the new bottom edge.
    b.bar->onResize(900, -100, 1124);
    // The arguments are the bottom, left and right edges. The bar moves to the left edge, -100, so
    // its children are placed from there: the right edge is at 1124 + 100 = 1224 and the centre at
    // 612. No frames run in between, so the resize must place everything at once.
    EXPECT_EQ(b.bar->x(), -100);
    EXPECT_EQ(art->y(), 900 - 118);
    EXPECT_EQ(art->getChildByName("btnRight")->x(), 1224);
    EXPECT_EQ(toggle->x(), 1224);
    EXPECT_EQ(art->getChildByName("background")->x(), 612);
    EXPECT_EQ(art->getChildByName("overlay")->x(), 612);

    b.bar->hideInventory();
    b.game.frames.run(9);
    EXPECT_EQ(art->y(), 900);
    EXPECT_EQ(toggle->currentFrame(), 1);
    b.bar->hideInventory();  // only while shown
    // One sound for showing and one for hiding. The second hideInventory call adds none, because
    // the bar is already hidden.
    EXPECT_EQ(b.game.sounds.played().size(), 2u);
}

TEST(Inventory, ScrollingSpeedsUpToFiftyAndStaysInRange) {
    {
        SCOPED_TRACE("items that fit between the buttons keep the strip at rest");
        Bar b;
        // Five items make a strip 600 wide, which fits into the 904 between 60 and 964, so holding
        // the right button has nothing to bring into view.
        for (int i = 0; i < 5; ++i) b.add("Thing" + std::to_string(i));
        b.settle();
        b.press(b.bar->inventoryHud()->getChildByName("btnRight"));
        b.game.frames.run(10);
        EXPECT_EQ(b.stripX(), 60);
        b.release();
        EXPECT_FALSE(b.bar->scrolling());
    }
    Bar b;
    for (int i = 0; i < 40; ++i) b.add("Thing" + std::to_string(i));
    b.settle();
    // A strip wider than the scrolling area has scrolled to its end.
    EXPECT_EQ(b.bar->inventoryWidth(), 4100);
    // The strip rests at -3076, showing the newest items. It is 3136 away from its start at 60,
    // more than the 40 frames below can cover at about 50 a frame, so no step is cut short by
    // reaching the start.
    EXPECT_EQ(b.stripX(), 60 + 964 - 4100);
    b.game.stage->pointerDown(30, 700);  // on btnLeft: earlier items come into view
    std::vector<double> steps;
    for (int f = 0; f < 40; ++f) {
        double before = b.stripX();
        b.game.frames.run(1);
        steps.push_back(b.stripX() - before);
    }
    // The step grows by 1 a frame on the way from 13.5 to 49.5, 36 frames later. The next one
    // still passes the limit at 50.5, and only after that is the step held at 50. The exact values
    // pin this order of moving and limiting.
    EXPECT_EQ(steps[0], 13.5);
    EXPECT_EQ(steps[36], 49.5);
    EXPECT_EQ(steps[37], 50.5);
    EXPECT_EQ(steps[38], 50);
    EXPECT_EQ(steps[39], 50);
    b.release();
    // The strip may still move just after the release, so it gets five frames to come to rest
    // before its position is taken.
    b.game.frames.run(5);
    double stopped = b.stripX();
    b.game.frames.run(5);
    EXPECT_EQ(b.stripX(), stopped);

    // Scrolled beyond the end, the strip snaps back so that its end meets the scrolling area's.
    b.game.stage->pointerDown(1000, 700);  // on btnRight
    // Long enough to run from the middle back past the end; the 16 frames after the release are
    // for the way back.
    b.game.frames.run(120);
    b.release();
    b.game.frames.run(16);
    EXPECT_EQ(b.stripX(), 60 + 964 - 4100);
}

// Thirty items give a width of 3100 and a strip at 60 + 964 - 3100 = -2076. The last item, at 2950
// in the strip, is therefore at stage x 874, between the buttons, where it can be pressed.
TEST(Inventory, DraggingAnItemToEitherEndScrollsTheStrip) {
    Bar b;
    std::vector<std::shared_ptr<InventoryItem>> items;
    for (int i = 0; i < 30; ++i) items.push_back(b.add("Thing" + std::to_string(i)));
    b.settle();
    double end = b.stripX();
    b.press(items.back());
    b.moveTo({500, 700});
    EXPECT_EQ(b.bar->itemBeingDragged(), items.back());
    EXPECT_EQ(b.onStage(items.back()), Point(500, 700));  // its origin follows the pointer
    EXPECT_FALSE(b.bar->scrolling());
    b.moveTo({30, 700});  // over the left button
    b.game.frames.run(5);
    EXPECT_TRUE(b.bar->scrolling());
    EXPECT_GT(b.stripX(), end);
    b.moveTo({500, 700});
    EXPECT_FALSE(b.bar->scrolling());
    b.moveTo({500, 200});  // above the bar: no scrolling at either end
    // The pointer is level with the right button sideways but far above the bar's top edge at 650,
    // so both coordinates count in deciding whether a drag scrolls.
    b.moveTo({1000, 200});
    EXPECT_FALSE(b.bar->scrolling());
    b.release();
    // The whole drag, with its scrolling and its detour above the bar, yields a single report,
    // sent at the release. As nothing uses the item up, it then returns to its own slot at 2950.
    EXPECT_EQ(b.checks, std::vector<std::string>{"Thing29"});
    b.settle();
    EXPECT_EQ(items.back()->x(), 50 + 100 * 29);
}

// The removal flags belong to the names in the combination, not to the roles in the drag:
// removeItem1 concerns Apple and removeItem2 Bucket, whichever of the two is dragged onto the
// other.
TEST(Inventory, ACombinationRemovesItsItemsBeforeTheResultsApply) {
    struct Case {
        const char* what;
        bool removeItem1, removeItem2;
        bool dragB;  // drag B onto A instead of A onto B
        bool overlap;
        bool matches;
        std::vector<std::string> left;
    } cases[] = {
        {"both used up", true, true, false, true, true, {"Other"}},
        {"only the second goes, A dragged", false, true, false, true, true, {"Apple", "Other"}},
        {"only the second goes, B dragged", false, true, true, true, true, {"Apple", "Other"}},
        {"only the first goes, B dragged", true, false, true, true, true, {"Bucket", "Other"}},
        {"nothing used up", false, false, false, true, true, {"Apple", "Bucket", "Other"}},
        {"dropped beside the partner", true, true, false, false, false, {"Apple", "Bucket", "Other"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bar b;
        auto apple = b.add("Apple");
        auto bucket = b.add("Bucket");
        b.add("Other");
        b.settle();
        InventoryItemInteraction combine("Apple", "Bucket", {InteractionResult("GiveItem")}, nullptr,
                                         c.removeItem1, c.removeItem2);
        auto dragged = c.dragB ? bucket : apple;
        auto partner = c.dragB ? apple : bucket;
        std::vector<std::string> ownedDuringCheck;
        bool answered = false;
        // The check is called from inside the drop event, while the release is still being
        // handled. Recording the owned items straight after it returns shows that used-up items
        // have already left, so results applied next, such as a given item, meet the shortened
        // list.
        b.bar->on(CustomEvent::ITEM_INTERACTION_CHECK, [&](platform::Event&) {
            answered = b.bar->doInventoryItemInteractionCheck(dragged, combine);
            for (const auto& i : b.bar->ownedItems) ownedDuringCheck.push_back(i->itemName);
        });
        b.press(dragged);
        Point target = b.onStage(partner);
        // Raising the target by 300 keeps the same x but leaves the two items apart, so the check
        // answers false and must not remove anything, although both removal flags are set.
        b.moveTo(c.overlap ? target : Point(target.x, target.y - 300));
        b.release();
        EXPECT_EQ(answered, c.matches);
        EXPECT_EQ(ownedDuringCheck, c.left);
        b.settle();
        // Whatever is left closes up without gaps, including a dragged item that was not used up
        // and has to travel back.
        for (std::size_t i = 0; i < b.bar->ownedItems.size(); ++i)
            EXPECT_EQ(b.bar->ownedItems[i]->x(), 50 + 100.0 * i);
    }
}

TEST(Inventory, ACombinationNeedsDrawnPixelsToOverlap) {
    Bar b;
    auto ring = b.add("Ring", "Item_Inventory_Ring");
    auto pebble = b.add("Pebble", "Item_Inventory_Small");
    b.settle();
    InventoryItemInteraction combine("Pebble", "Ring", {InteractionResult("GiveItem")});
    // Inside the ring's empty middle the boxes overlap but no drawn pixels do.
    pebble->setScale(0.2);
    // At scale 0.2 the 80 by 60 pebble is only 16 by 12, small enough to sit in the hole of the 90
    // by 90 ring. Moved 40 to the side it reaches the ring's band. Both are children of the strip,
    // so their coordinates can be mixed.
    pebble->setPosition(ring->x(), ring->y());
    EXPECT_FALSE(b.bar->doInventoryItemInteractionCheck(pebble, combine));
    pebble->setPosition(ring->x() + 40, ring->y());
    EXPECT_TRUE(b.bar->doInventoryItemInteractionCheck(pebble, combine));
}

// Blocking does not prevent the drag itself. The item is dimmed to 0.5 and can be moved, but its
// release sends no check, restores its alpha and returns it to its slot even though the bar is
// still blocked.
TEST(Inventory, ADropWhileBlockedIsNotReported) {
    Bar b;
    auto fish = b.add("Fish");
    b.add("Net");
    b.settle();
    b.bar->blockActions();
    b.press(fish);
    EXPECT_EQ(fish->alpha(), 0.5);
    b.moveTo({500, 300});
    b.release();
    EXPECT_TRUE(b.checks.empty());
    EXPECT_EQ(fish->alpha(), 1);
    b.settle();
    EXPECT_EQ(fish->x(), 50);
    EXPECT_EQ(fish->y(), 56);

    // Blocking and unblocking during a drag dim and restore the dragged item at once.
    b.bar->unblockActions();
    b.press(fish);
    EXPECT_EQ(fish->alpha(), 1);
    b.bar->blockActions();
    EXPECT_EQ(fish->alpha(), 0.5);
    b.bar->unblockActions();
    EXPECT_EQ(fish->alpha(), 1);
    b.release();
    // The item was not moved between press and release, yet the release is reported: what counts
    // is that the bar is unblocked at that moment, not the distance travelled.
    EXPECT_EQ(b.checks, std::vector<std::string>{"Fish"});
}

// The overlay is placed at the centre of the stage, (1024, 768) for 2048 by 1536, is scaled by the
// screen's factor and becomes the topmost child. The two saved entries put two of its five marks
// on frame 2; the others stay on frame 1.
TEST(Inventory, TheShoppingListOverlayShowsWhatHasBeenHandedIn) {
    Bar b;
    ScreenSizes::scaleFactor = 2;
    b.game.stage->setSize(2048, 1536);
    Save::data()["HotSauce"] = true;
    Save::data()["DragonEgg"] = true;
    auto list = b.add("ShoppingList", "Item_Inventory_Small", "Overlay_IngredientsList");
    b.settle();
    b.press(list);
    b.release();
    ASSERT_TRUE(b.bar->overlayShowing);
    auto overlay = std::static_pointer_cast<platform::Clip>(b.bar->overlay);
    EXPECT_EQ(overlay->parent(), b.game.stage.get());
    EXPECT_EQ(b.game.stage->getChildIndex(overlay.get()), b.game.stage->numChildren() - 1);
    EXPECT_EQ(Point(overlay->x(), overlay->y()), Point(1024, 768));
    EXPECT_EQ(overlay->scaleX(), 2);
    std::vector<int> frames;
    for (int k = 1; k <= 5; ++k)
        frames.push_back(overlay->getChild<platform::Clip>("item" + std::to_string(k))->currentFrame());
    EXPECT_EQ(frames, (std::vector<int>{2, 1, 2, 1, 1}));
    EXPECT_EQ(b.bar->itemBeingDragged(), nullptr);  // an item with an overlay is never dragged

    // A press on the list again closes it, and so does a press on the overlay itself.
    b.press(list);
    EXPECT_FALSE(b.bar->overlayShowing);
    EXPECT_TRUE(b.bar->overlayWasJustShowing);
    EXPECT_EQ(overlay->parent(), nullptr);
    b.release();
    // Cleared by hand so that the true expected below can only come from the press on the overlay
    // itself.
    b.bar->overlayWasJustShowing = false;
    b.bar->addOverlay(list);
    b.press(b.bar->overlay);
    EXPECT_FALSE(b.bar->overlayShowing);
    EXPECT_TRUE(b.bar->overlayWasJustShowing);
    b.release();
    // The factor is static and outlives this Bar, so it must not be left at 2 for tests that run
    // later.
    ScreenSizes::scaleFactor = std::numeric_limits<double>::quiet_NaN();
}

TEST(Inventory, OnlyOneOverlayIsEverOnTheStage) {
    Bar b;
    auto list = b.add("ShoppingList", "Item_Inventory_Small", "Overlay_IngredientsList");
    auto map = b.add("Map", "Item_Inventory_Small", "Overlay_Map");
    b.settle();
    const int before = b.game.stage->numChildren();
    b.bar->addOverlay(list);
    b.bar->addOverlay(map);  // the driver's request while one shows replaces it
    // One child more than before, not two: the first overlay has left the stage. Replacing it does
    // not count as closing it by a press, so overlayWasJustShowing stays false.
    EXPECT_EQ(b.game.stage->numChildren(), before + 1);
    EXPECT_EQ(std::static_pointer_cast<platform::Clip>(b.bar->overlay)->symbolName(), "Overlay_Map");
    EXPECT_FALSE(b.bar->overlayWasJustShowing);
    // This works while blocked, and a press on an item with an overlay never starts a drag.
    b.bar->blockActions();
    // The list is pressed while the map's overlay shows. The press only closes what is showing and
    // does not open the list's own overlay, so the child count is back at its start.
    b.press(list);
    EXPECT_FALSE(b.bar->overlayShowing);
    EXPECT_EQ(b.game.stage->numChildren(), before);
    b.release();
    EXPECT_TRUE(b.checks.empty());
}

// Of the three items only Banana and DragonEgg are submitted, each with the value 1; Fish is not.
// Without a connection nothing is sent, even though a module is set.
TEST(Inventory, IngredientsAreReportedToTheStatisticsPortalWhenConnected) {
    for (bool connected : {true, false}) {
        SCOPED_TRACE(connected);
        Bar b;
        auto module = std::make_shared<LocalOrvanelModule>();
        Orvanel::orvanel = module;
        Orvanel::orvaConnected = connected;
        b.add("Banana");
        b.add("Fish");
        b.add("DragonEgg");
        std::vector<std::string> sent;
        for (const auto& s : module->submissions) sent.push_back(s.name + "=" + std::to_string(int(s.value)));
        std::vector<std::string> expected;
        if (connected) expected = {"Banana=1", "DragonEgg=1"};
        EXPECT_EQ(sent, expected);
        // Both statics are reset in each round, so neither the module nor the connected state
        // carries over into other tests.
        Orvanel::orvanel = nullptr;
        Orvanel::orvaConnected = false;
    }
}

TEST(Inventory, SavesItsItemsInBarOrder) {
    Bar b;
    b.bar->saveInventory();
    // An empty bar is saved as an empty array, not as null or a missing entry.
    EXPECT_EQ(Save::data()["inventoryItems"], nlohmann::json::array());
    b.add("Fish", "Item_Inventory_Small");
    b.add("Map", "Item_Inventory_Wide", "Overlay_Map");
    b.bar->saveInventory();
    // The Map has an overlay, but the saved record has no field for it; the four texts are the
    // whole record. Lookup by name is exact, so "fish" does not find "Fish".
    EXPECT_EQ(Save::data()["inventoryItems"], nlohmann::json::parse(R"([
        {"className": "Item_Inventory_Small", "itemName": "Fish", "displayName": "Fish shown", "description": "About Fish."},
        {"className": "Item_Inventory_Wide", "itemName": "Map", "displayName": "Map shown", "description": "About Map."}
    ])"));
    EXPECT_EQ(b.bar->getInventoryItemFromName("Map"), b.bar->ownedItems[1]);
    EXPECT_EQ(b.bar->getInventoryItemFromName("Rum"), nullptr);
    EXPECT_TRUE(b.bar->itemIsOwned("Fish"));
    EXPECT_FALSE(b.bar->itemIsOwned("fish"));
}

// Twenty-one items make the strip long enough to scroll, so an overlay, a held item and a running
// scroll can be set up before destroy has to end them.
TEST(Inventory, DestroyEndsAnOverlayADragAndAScrollWithoutAWord) {
    Bar b;
    auto list = b.add("ShoppingList", "Item_Inventory_Small", "Overlay_IngredientsList");
    std::vector<std::shared_ptr<InventoryItem>> items;
    for (int i = 0; i < 20; ++i) items.push_back(b.add("Thing" + std::to_string(i)));
    b.settle();
    b.bar->addOverlay(list);
    auto overlay = b.bar->overlay;
    b.press(items.back());
    b.moveTo({30, 700});  // dragging it over the left button scrolls the strip
    ASSERT_TRUE(b.bar->scrolling());
    b.bar->destroy();
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_FALSE(b.bar->overlayShowing);
    EXPECT_FALSE(b.bar->scrolling());
    EXPECT_EQ(b.bar->itemBeingDragged(), nullptr);
    double strip = b.stripX();
    Point held = b.onStage(items.back());
    b.moveTo({600, 300});
    b.game.frames.run(30);
    b.release();
    EXPECT_EQ(b.stripX(), strip);
    // A drag still alive would follow the pointer, and a normal drop would fly back to its slot
    // within the 30 frames. The item does neither, and no check is sent.
    EXPECT_EQ(b.onStage(items.back()), held);
    EXPECT_TRUE(b.checks.empty());
    // The buttons no longer answer.
    b.click(b.bar->inventoryHud()->getChildByName("btnInventory"));
    // The bar was showing, so a toggle that still answered would have hidden it.
    EXPECT_TRUE(b.bar->inventoryOnScreen());
}

// The item under the pointer can leave the bar (a rule removes it) before it is let go: the drag
// ends with it, the rest close up, and the release drops nothing.
TEST(Inventory, AnItemRemovedWhileDraggedEndsTheDrag) {
    Bar b;
    auto fish = b.add("Fish");
    auto net = b.add("Net");
    b.settle();
    b.press(fish);
    b.moveTo({500, 300});
    ASSERT_EQ(b.bar->itemBeingDragged(), fish);
    b.bar->removeItem(fish);
    EXPECT_EQ(b.bar->itemBeingDragged(), nullptr);
    EXPECT_EQ(fish->parent(), nullptr);
    // Taken after the removal, because without a parent the coordinates no longer refer to the
    // strip.
    const Point held(fish->x(), fish->y());
    b.moveTo({600, 200});
    EXPECT_EQ(Point(fish->x(), fish->y()), held) << "it no longer follows the pointer";
    b.release();
    EXPECT_TRUE(b.checks.empty());
    b.settle();
    EXPECT_EQ(b.bar->ownedItems, std::vector<std::shared_ptr<InventoryItem>>{net});
    // Net moves up from 150 to the first slot at 50, although the removal happened in the middle
    // of a drag.
    EXPECT_EQ(net->x(), 50);
}
