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
    Holding() {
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

}  // namespace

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
