#include <gtest/gtest.h>

#include <set>
#include "../support/Playing.h"

#include "engine/util/InteractionAttemptsLog.h"
#include "game/content/Notation.h"

using engine::Save;
using rig::Playing;
namespace c = game::content;
namespace E = engine;

namespace {

// A game with the apple and the stick in the bar.
struct Holding : Playing {
    explicit Holding(const Edit& edit = nullptr) : Playing(true, edit) {
        auto gorvash = object(E::CharacterName::MUSHROOM);
        Save::data()["itemTutorial"] = true;
        main->applyResults(
            gorvash->itemName, gorvash->displayName,
            {c::give("Apple", "Apple", "Item_Inventory_Apple"),
             engine::InteractionResult(engine::InteractionResultType::GIVE_ITEM, "Item_Inventory_BroomHandle",
                                       "Stick", "Stick", "A stick. Sticky.")},
            gorvash);
        settle();
    }
};

// The objects of the village that a rule has marked "Matched".
std::vector<std::string> matched(Playing& p) {
    std::vector<std::string> names;
    for (const auto& item : p.main->scenes[E::SceneID::MUSHROOM]->sceneItems)
        if (item->state == "Matched") names.push_back(item->itemName);
    return names;
}

}  // namespace

// Which object of the scene a drop matches: a category row never matches the hero, no object
// matches an item of its own name, and of two that qualify under the item the first in scene
// order wins.
TEST(Drops, WhichObjectADropMatches) {
    const struct {
        const char* what;
        engine::ItemInteractionPtr rule;
        const char* dropped;
        const char* onto;    // nullptr: onto the hero
        bool signOverApple;  // laid over it, after it in scene order
        std::vector<std::string> matched;
    } cases[] = {
        {"a Character row and the hero",
         c::use("Apple", c::CHARACTER, c::NO_WALK, {c::state("Matched")}),
         "Apple",
         nullptr,
         false,
         {}},
        {"an object of the item's own name",
         c::use("Apple", c::STANDARD, c::NO_WALK, {c::state("Matched")}),
         "Apple",
         "Apple",
         false,
         {}},
        {"two that qualify",
         c::use("Stick", c::STANDARD, c::NO_WALK, {c::state("Matched")}),
         "Stick",
         "Apple",
         true,
         {"Apple"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Holding p([&](game::ContentTables& t) { t.pickUpItemInteractions.push_back(k.rule); });
        // Away from The Gorvash, so that only the hero lies under a drop on him.
        p.host.tap(700, 650);
        p.settle();
        auto apple = p.object("Apple")->itemClip;
        if (k.signOverApple) p.object("Sign")->itemClip->setPosition(apple->x(), apple->y());
        if (k.onto) {
            p.dragOnto(k.dropped, k.onto);
        } else {
            auto hero = p.main->mainCharacter->itemClip->getBounds(p.host.stage.get());
            p.drag(k.dropped, hero.x + hero.width / 2, hero.y + hero.height / 2);
        }
        EXPECT_EQ(matched(p), k.matched);
        EXPECT_FALSE(p.main->mainCharacter->performingAction) << "no other rule of the item took it";
        if (!k.onto) {
            EXPECT_EQ(p.lineShown(), p.main->inventory->getInventoryItemFromName(k.dropped)->description)
                << "he describes it instead";
        }
    }
}

// A drop that walks to its target slides the bar away when the walk ends under it, and while he is
// on his way no second drop is matched.
TEST(Drops, ADropThatWalksHidesTheBarOnlyOverItsGoalAndTakesNoSecondDrop) {
    for (double standingY : {30.0, 100.0}) {  // the sign's walk-to point at y 590, or at 660 (under the bar)
        SCOPED_TRACE(standingY);
        Holding p([](game::ContentTables& t) {
            t.pickUpItemInteractions.push_back(c::use(
                "Apple", "Sign", c::WALKS, {c::pre(c::counterUp("drops", "Sign", 1)), c::state("Visited")}));
        });
        auto sign = p.object("Sign");
        sign->itemClip->getChildByName("standingPoint")->setY(standingY);
        p.dragOnto("Apple", "Sign");
        ASSERT_TRUE(p.main->mainCharacter->performingAction);
        EXPECT_EQ(p.main->inventory->inventoryOnScreen(), standingY < 90);
        // The bar stays blocked meanwhile; a check that comes all the same is not matched.
        auto apple = p.main->inventory->getInventoryItemFromName("Apple");
        auto b = sign->itemClip->getBounds(p.host.stage.get());
        auto at = apple->parent()->globalToLocal({b.x + b.width / 2, b.y + b.height / 2});
        apple->setPosition(at.x, at.y);
        engine::CustomEvent again(engine::CustomEvent::ITEM_INTERACTION_CHECK,
                                  engine::CustomEvent::interaction(apple, {}));
        p.main->inventory->dispatchEvent(again);
        p.settle();
        EXPECT_EQ(sign->state, "Visited");
        EXPECT_EQ(sign->counters["drops"], 1);
    }
}

// A new item flies into the bar from the middle of the object it came from, or, from a
// combination in the bar, from the pointer.
TEST(Drops, ANewItemFliesInFromTheObjectOrThePointer) {
    Playing p;
    Save::data()["itemTutorial"] = true;
    auto apple = p.object("Apple");
    auto b = apple->itemClip->getBounds(p.host.stage.get());
    p.main->applyResults("Apple", "Apple", {c::give("Pear", "Pear", "Item_Inventory_Apple")}, apple);
    auto from = p.main->inventory->getInventoryItemFromName("Pear")->localToGlobal({0, 0});
    EXPECT_NEAR(from.x, b.x + b.width / 2, 1e-6);
    EXPECT_NEAR(from.y, b.y + b.height / 2, 1e-6);

    p.host.stage->pointerMove(321, 234);
    p.main->applyResults("Pear", "Pear", {c::give("Plum", "Plum", "Item_Inventory_Apple")});
    from = p.main->inventory->getInventoryItemFromName("Plum")->localToGlobal({0, 0});
    EXPECT_NEAR(from.x, 321, 1e-6);
    EXPECT_NEAR(from.y, 234, 1e-6);
}

TEST(Drops, TwoItemsCombineAndTheNewOneFliesInFromThePointer) {
    Holding p;
    auto stick = p.main->inventory->getInventoryItemFromName("Stick");
    p.openBar();
    auto b = stick->getBounds(p.host.stage.get());
    p.drag("Apple", b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_FALSE(p.owns("Apple"));
    EXPECT_FALSE(p.owns("Stick"));
    ASSERT_TRUE(p.owns("AppleOnAStick"));
    auto made = p.main->inventory->getInventoryItemFromName("AppleOnAStick");
    EXPECT_EQ(made->displayName, "Apple on a stick");
}

TEST(Drops, AUseThatWalksAppliesItsPreActionAtTheDropAndTheRestOnArrival) {
    Holding p;
    p.main->applyResults("x", "x", {c::exitTo(E::SceneID::INN, "Exit_Village")});
    p.settle();
    auto barkeeper = p.object(E::CharacterName::BARKEEPER);
    p.dragOnto("Apple", E::CharacterName::BARKEEPER);
    EXPECT_EQ(barkeeper->counters["fed"], 1) << "the pre-action comes with the drop";
    EXPECT_NE(barkeeper->state, "Fed");
    EXPECT_FALSE(p.owns("Apple")) << "the item leaves the bar at the drop";
    EXPECT_TRUE(p.main->actionsBlocked);
    EXPECT_TRUE(p.main->mainCharacter->performingAction);
    // A tap during the walk to a drop target is ignored.
    p.host.tap(200, 600);
    EXPECT_TRUE(p.main->mainCharacter->performingAction);
    p.untilLine();
    EXPECT_EQ(barkeeper->state, "Fed");
    EXPECT_EQ(barkeeper->counters["fed"], 1) << "the pre-action is not applied again on arrival";
    EXPECT_EQ(p.lineShown(), "Crunchy!");
}

TEST(Drops, TheReleaseOfADropIsNoTapEvenWhereTheItemLeavesThePointerBare) {
    Holding p;
    p.main->applyResults("x", "x", {c::exitTo(E::SceneID::INN, "Exit_Village")});
    p.settle();
    // He stands at the barkeeper already, so a tap there would make him talk at once.
    p.tapObject(E::CharacterName::BARKEEPER);
    p.settle();
    p.dismissLines();
    p.settle();
    // An item drawn beside the point where the pointer holds it (a curved banana, say): the
    // pointer lets go over the barkeeper, and so does the drawing.
    auto apple = p.main->inventory->getInventoryItemFromName("Apple");
    ASSERT_GT(apple->numChildren(), 0);
    auto drawing = apple->getChildAt(0);
    drawing->setScaleX(0.3);
    drawing->setScaleY(0.3);
    drawing->setX(30);
    const auto held = apple->localToGlobal({0, 0});
    ASSERT_FALSE(drawing->hitTestPoint(held.x, held.y, true)) << "the item is held where it is bare";
    auto b = p.object(E::CharacterName::BARKEEPER)->itemClip->getBounds(p.host.stage.get());
    p.drag("Apple", b.x + b.width / 2 - 15, b.y + b.height / 2);
    EXPECT_FALSE(p.owns("Apple")) << "the drop was taken";
    p.untilLine();
    EXPECT_EQ(p.lineShown(), "Crunchy!");
}

TEST(Drops, RefusalsDescriptionsAndNothing) {
    Holding p;
    // On the hero: he describes the item, and nothing is counted.
    auto hero = p.main->mainCharacter->itemClip->getBounds(p.host.stage.get());
    p.drag("Stick", hero.x + hero.width / 2, hero.y + hero.height / 2);
    EXPECT_EQ(p.lineShown(), "A stick. Sticky.");
    p.dismissLines();
    p.settle();
    // On a plain object: a refusal line.
    p.dragOnto("Stick", "Sign");
    EXPECT_NE(p.lineShown(), "");
    EXPECT_NE(p.lineShown(), "A stick. Sticky.");
    EXPECT_TRUE(p.owns("Stick"));
    p.dismissLines();
    p.settle();
    // On an exit, or on empty ground: nothing.
    p.dragOnto("Stick", "Exit_Inn");
    EXPECT_EQ(p.lineShown(), "");
    p.drag("Stick", 980, 120);
    EXPECT_EQ(p.lineShown(), "");
}

TEST(Drops, RefusalLinesCountTheAttemptsOfAPair) {
    Playing p;
    platform::Random::setSeed(3);
    const std::string counting1 = "You've tried that ", counting2 = "You've tried doing that ";
    for (int n = 1; n <= 13; ++n) {
        // Either order of the names counts for the same pair.
        std::string line =
            n % 2 ? p.main->getRandomBadInteraction("Old Boot", "The Barkeeper", E::ItemCategory::CHARACTER)
                  : p.main->getRandomBadInteraction("The Barkeeper", "Old Boot", E::ItemCategory::CHARACTER);
        SCOPED_TRACE("attempt " + std::to_string(n) + ": " + line);
        if (n > 10) {
            EXPECT_EQ(line, "Stop it.");
        } else if (line.rfind(counting1, 0) == 0) {
            EXPECT_GE(n, 8);
            EXPECT_EQ(line, counting1 + std::to_string(n) + " times now...");
        } else if (line.rfind(counting2, 0) == 0) {
            EXPECT_TRUE(n >= 3 && n <= 6);
        } else {
            EXPECT_NE(line, "Stop it.");
        }
    }
    // A character keeps its capitals in a character line, the item goes lower case.
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        p.main->attemptsLog = std::make_shared<engine::InteractionAttemptsLog>();
        seen.insert(
            p.main->getRandomBadInteraction("Old Boot", "Captain Doughnutface", E::ItemCategory::CHARACTER));
    }
    EXPECT_TRUE(seen.count("Captain Doughnutface doesn't want that."));
    EXPECT_TRUE(seen.count("Captain Doughnutface wouldn't be interested in the old boot."));
    EXPECT_TRUE(seen.count("I'm not giving the old boot to Captain Doughnutface."));
    EXPECT_TRUE(seen.count("I think I'll just hang onto that thanks."));
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(p.main->getRandomBadInteraction("Old Boot", "Vandrosk", E::ItemCategory::CHARACTER, "Smelly."),
              "Smelly.");
    std::set<std::string> combos;
    for (int i = 0; i < 300; ++i) {
        p.main->attemptsLog = std::make_shared<engine::InteractionAttemptsLog>();
        combos.insert(p.main->getRandomBadInventoryInteraction("Old Boot", "Fish"));
    }
    EXPECT_EQ(combos.size(), 6u);
    EXPECT_TRUE(combos.count("The old boot. With the fish. Really?"));
}

TEST(Drops, TheBookcaseOpensForExactlyItsFiveBooks) {
    Playing p;
    p.main->applyResults("x", "x", {c::exitTo(E::SceneID::TREEHOUSE, "Bookcase")});
    p.settle();
    ASSERT_EQ(p.scene(), E::SceneID::TREEHOUSE);
    auto tapBook = [&](int n) {
        p.tapObject("Book" + std::to_string(n));
        p.settle();
    };
    // A sixth book out first, then pushed back in: the solution comes at the end of that push.
    for (int n : {5, 10, 3, 11, 15, 17}) tapBook(n);
    EXPECT_NE(p.object("BookHighlight")->state, "Done");
    EXPECT_EQ(p.object("Book3")->state, "Out");
    EXPECT_EQ(p.object("Book3")->itemClip->currentFrame(), 2);
    tapBook(3);
    EXPECT_EQ(p.object("Book3")->itemClip->currentFrame(), 1);
    EXPECT_EQ(p.object("BookHighlight")->state, "Done");
    EXPECT_EQ(p.object("SecretDoor")->state, "ReadyToOpen");
    EXPECT_TRUE(p.object("SecretDoor")->itemClip->visible());
    EXPECT_EQ(p.object("BookHighlight")->itemClip->currentFrame(), 40);
    // From now on a book only gets the remark.
    p.tapObject("Book1");
    p.untilLine();
    EXPECT_EQ(p.lineShown(), game::ContentTables::bookcaseDoneLine());
    EXPECT_EQ(p.object("Book1")->state, "Normal");
}
