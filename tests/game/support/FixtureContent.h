/*
 * Takes default-built content tables, empties the lists of objects and pick-up rules and refills
 * them with a small hand-written set. The rules refer to objects by item name and to states by
 * text, so a name changed in one list has to be changed in the others. The caller owns the result
 * and can still edit it before a driver takes it.
 */
#pragma once

// A few rules over the fixture scenes (a wide village, the inn, the treehouse): enough to walk,
// talk, pick up, combine, hand over, change scenes and reach the ending.

#include <memory>

#include "game/content/ContentTables.h"
#include "game/content/Notation.h"

namespace rig {

inline std::unique_ptr<game::ContentTables> fixtureContent() {
    using namespace game::content;
    using T = engine::InteractionResultType;
    // Tables that are not replaced or cleared below keep what the default constructor gave them.
    auto c = std::make_unique<game::ContentTables>();
    c->overlays = {engine::Overlay("Scroll", "Overlay_BookPuzzle")};
    c->pickUpItemInteractions.clear();
    c->interactiveItemData.clear();
    c->sceneItemData.clear();
    c->voidItems.clear();
    // V is the scene that the inn's exit calls "Village", although its ID is MUSHROOM.
    const int V = SceneID::MUSHROOM, INN = SceneID::INN, TH = SceneID::TREEHOUSE;

    // Each exit names its counterpart in the other scene: Exit_Inn leads to Exit_Village and back.
    // No exit here leads to the treehouse.
    c->interactiveItemData = {
        object(V, CN::MUSHROOM, CN::MUSHROOM, CHARACTER, "char_Gorvash")
            .byDefault({conversation({line(CN::MUSHROOM, "Five things. Fetch them."),
                                      line(CN::MAIN_CHARACTER, "Five. Right. Off I go.")})}),
        object(V, "Apple", "Apple", STANDARD, "item_Apple")
            .byDefault({pickUp("Item_Inventory_Apple", "Apple")}),
        object(V, "Stick", "Stick", STANDARD, "item_Stick")
            .byDefault({InteractionResult(T::PICK_UP_ITEM, "Item_Inventory_BroomHandle", "", "",
                                          "A stick. Sticky.")}),
        object(V, "Bucket", "Bucket", STANDARD, "item_Bucket")
            .notWalkedTo()
            .byDefault({says(CN::MAIN_CHARACTER, "A bucket. I can see it from here.")}),
        object(V, "Exit_Inn", "Inn", EXIT, "exit_Inn")
            .byDefault({exitTo(INN, "Exit_Village"), hidden("Sign")}),
        object(INN, "Exit_Village", "Village", EXIT, "exit_Village").byDefault({exitTo(V, "Exit_Inn")}),
        object(INN, CN::BARKEEPER, CN::BARKEEPER, CHARACTER, "char_Barkeeper")
            .rules({when({is(CN::BARKEEPER, "Fed")}, {says(CN::BARKEEPER, "Full as a barrel.")})})
            .byDefault({says(CN::BARKEEPER, "I could eat a horse. A small one.")}),
        object(TH, "BookHighlight", "Bookcase", STANDARD, "decor_Bookcase.highlight")
            .hiddenAtStart()
            .byDefault({says(CN::MAIN_CHARACTER, game::ContentTables::bookcaseDoneLine())}),
        object(TH, "SecretDoor", "Door", STANDARD, "decor_SecretDoor")
            .hiddenAtStart()
            .byDefault({says(CN::MAIN_CHARACTER, "Locked tight.")}),
    };
    // The bookcase is a plain item, while BookHighlight above is a separate object on a clip
    // inside the same art.
    c->sceneItemData = {plain(V, "Sign", "Sign", "decor_Sign"),
                        plain(TH, "Bookcase", "Bookcase", "decor_Bookcase")};
    c->pickUpItemInteractions = {
        combine("Apple", "Stick", REMOVES_BOTH,
                {give("AppleOnAStick", "Apple on a stick", "Item_Inventory_HookBroom")}),
        use("Apple", CN::BARKEEPER, REMOVES_THE_ITEM,
            {pre(counterUp("fed", CN::BARKEEPER, 1)), state(CN::BARKEEPER, "Fed"),
             says(CN::BARKEEPER, "Crunchy!")}),
        use("Stick", CN::MUSHROOM, WALKS, {gotoCredits()}),
    };
    return c;
}

}  // namespace rig
