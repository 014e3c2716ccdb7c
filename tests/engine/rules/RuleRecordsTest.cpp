/*
 * Builds the rule records the way content tables write them and checks that each argument, default
 * and shared entry ends up where it belongs. Interaction records own lists of conditional results,
 * whose results and conditions carry an InteractionParam that remembers the kind of its value. The
 * later tests read these parameters back, match frame positions, and send a list of results up a
 * container tree inside a CustomEvent. Identity matters as much as content here: several checks
 * compare shared pointers to prove that entries or payloads were passed on and not copied.
 */
#include <gtest/gtest.h>

#include "engine/rules/CustomEvent.h"
#include "engine/rules/Enumerations.h"
#include "engine/rules/ItemInteraction.h"
#include "engine/rules/SceneItemData.h"
#include "platform/display/Container.h"

using namespace engine;

namespace {

// Shortens the common case of results that depend on one STATE_IS condition, with the state as the
// condition's parameter and the item as its name.
ConditionalInteractionResults when(const char* state, const char* item,
                                   std::vector<InteractionResult> results) {
    return ConditionalInteractionResults(std::move(results),
                                         {Condition(ConditionType::STATE_IS, state, item)});
}

}  // namespace

// The records are written positionally, as the content tables write them; these constructions must
// compile and land every argument in its field.
TEST(RuleRecords, ConstructorsTakeTheirFieldsInTheFixedOrder) {
    // The optional arguments all differ from their defaults: the flags are false where the default
    // is true, and the talk and idle states are not "talking" and "idle". An argument that was
    // dropped on the way would show up as a default.
    InteractiveItemData door(
        SceneID::INN, "Exit_Inn_1", "Door", "exit_Door",
        {InteractionResult(InteractionResultType::USE_EXIT, SceneID::INN_MAIN, "Exit_Inn_Main_2")},
        {when("Locked", "Exit_Inn_1",
              {InteractionResult(InteractionResultType::SPEECH, SpeechData("Vandrosk", "Locked."))})},
        ItemCategory::EXIT, false, false, "talk2", "idle2", "decor_Stove");
    EXPECT_EQ(door.sceneID, SceneID::INN);
    EXPECT_EQ(door.itemName, "Exit_Inn_1");
    EXPECT_EQ(door.displayName, "Door");
    EXPECT_EQ(door.clipNameInScene, "exit_Door");
    ASSERT_EQ(door.defaultInteractionResults.size(), 1u);
    // A scene is stored as a plain integer parameter; the exit to arrive at goes into itemName.
    EXPECT_EQ(door.defaultInteractionResults[0].param.asInt(), SceneID::INN_MAIN);
    EXPECT_EQ(door.defaultInteractionResults[0].itemName, "Exit_Inn_Main_2");
    ASSERT_EQ(door.conditionalInteractionResults.size(), 1u);
    EXPECT_EQ(door.conditionalInteractionResults[0]->conditions[0].param.asString(), "Locked");
    EXPECT_EQ(door.itemCategory, "Exit");
    EXPECT_FALSE(door.visibleFromStart);
    EXPECT_FALSE(door.shouldMoveTowards);
    EXPECT_EQ(door.talkState, "talk2");
    EXPECT_EQ(door.idleState, "idle2");
    EXPECT_EQ(door.standingPointContainer, "decor_Stove");

    // The trailing arguments differ from those of InteractiveItemData: category, visibility and
    // then directly the standing point, with no walking flag or talk states in between.
    SceneItemData table(SceneID::CAPTAINS_QUARTERS, "CaptainsTable", "Table", "decor_TableSide", "", false,
                        "box");
    EXPECT_EQ(table.itemCategory, "");  // the scene object, not the record, turns "" into "Standard"
    EXPECT_FALSE(table.visibleFromStart);
    EXPECT_EQ(table.standingPointContainer, "box");

    // For a given item the parameter holds the symbol's class name, while the name used by the
    // rules, the shown name and the description follow as three separate texts, which are easy to
    // swap.
    InteractionResult give(InteractionResultType::GIVE_ITEM, "Item_Inventory_Key", "Key", "Rusty key",
                           "It smells of old locks.", true);
    EXPECT_EQ(give.param.asString(), "Item_Inventory_Key");
    EXPECT_EQ(give.itemName, "Key");
    EXPECT_EQ(give.displayName, "Rusty key");
    EXPECT_EQ(give.description, "It smells of old locks.");
    EXPECT_TRUE(give.preAction);

    MainCharacterAnimation throwIt("throw", "hitPoint", nullptr);
    EXPECT_EQ(throwIt.label, "throw");
    EXPECT_EQ(throwIt.applyResultsLabel, "hitPoint");
    // A null results list stays null in this record, whereas InteractiveItemData replaces a null
    // list of conditional results with an empty one.
    EXPECT_TRUE(throwIt.results.isNull());

    Overlay list("ShoppingList", "Overlay_IngredientsList");
    EXPECT_EQ(list.overlayClassName, "Overlay_IngredientsList");
}

TEST(RuleRecords, TrailingDefaults) {
    SceneItemData plain(SceneID::MUSHROOM, "TreesVillage", "Trees", "decor_FrontTrees");
    EXPECT_EQ(plain.itemCategory, "");
    EXPECT_TRUE(plain.visibleFromStart);
    EXPECT_EQ(plain.standingPointContainer, "");

    // Leaving out the conditional results must give a list that can be read and counted without a
    // null check.
    InteractiveItemData stone(SceneID::FOREST, "Stone", "Stone", "item_Stone",
                              {InteractionResult("GivePatch")});
    EXPECT_FALSE(stone.conditionalInteractionResults.isNull());  // null becomes a new empty list
    EXPECT_EQ(stone.conditionalInteractionResults.size(), 0u);
    EXPECT_EQ(stone.itemCategory, "");
    EXPECT_TRUE(stone.visibleFromStart);
    EXPECT_TRUE(stone.shouldMoveTowards);
    EXPECT_EQ(stone.talkState, "talking");
    EXPECT_EQ(stone.idleState, "idle");

    InteractionResult bare("GotoCredits");
    // Without a parameter the value is of the null kind, not an empty text, so the two can be told
    // apart.
    EXPECT_TRUE(bare.param.isNull());
    EXPECT_EQ(bare.itemName, "");
    EXPECT_EQ(bare.displayName, "");
    EXPECT_EQ(bare.description, "");
    EXPECT_FALSE(bare.preAction);

    EXPECT_EQ(SoundInfo("Ding_Sound").volume, 1);

    // Start and end may be written differently, here a frame number and a label. Null results stay
    // null, which keeps "no results" distinct from an empty list.
    Animation open(1, "open", nullptr);
    EXPECT_FALSE(open.loop);
    EXPECT_TRUE(open.sounds.empty());
    EXPECT_TRUE(open.results.isNull());

    SpeechData line("Red", "Hm.");
    EXPECT_TRUE(line.interactionResults.isNull());

    SceneItemInteraction use("Key", "Door", {});
    EXPECT_FALSE(use.removeTheInventoryItem);
    EXPECT_TRUE(use.walkTowards);
    // The type is set by the record's class and is not an argument, so code holding only the base
    // ItemInteraction can tell the two apart.
    EXPECT_EQ(use.interactionType, InteractionType::SCENE_ITEM);
    InventoryItemInteraction combine("Rope", "Hook", {});
    EXPECT_FALSE(combine.removeItem1);
    EXPECT_FALSE(combine.removeItem2);
    EXPECT_EQ(combine.interactionType, InteractionType::INVENTORY_ITEM);
}

// The defaults need no separate path when rules are evaluated: they become one more entry without
// conditions. Two given entries therefore make a list of three, with the defaults in last place
// behind the conditional ones.
TEST(RuleRecords, ItemInteractionsAppendTheirDefaultsAsTheLastUnconditionalEntry) {
    ConditionalResultsList twoEntries = {when("A", "Door", {InteractionResult("GivePatch")}),
                                         when("B", "Door", {InteractionResult("GotoCredits")})};
    std::vector<InteractionResult> defaults = {InteractionResult(InteractionResultType::SET_STATE, "Open")};

    SceneItemInteraction use("Key", "Door", defaults, twoEntries, true, false);
    InventoryItemInteraction combine("Rope", "Hook", defaults, twoEntries, true, true);
    // Going through the base pointer lets one set of checks cover both classes, which have to
    // build the list in the same way.
    for (const ItemInteraction* rec :
         {static_cast<const ItemInteraction*>(&use), static_cast<const ItemInteraction*>(&combine)}) {
        const auto& list = rec->conditionalInteractionResults;
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0], twoEntries[0]);  // the same entry objects, not copies
        EXPECT_EQ(list[1], twoEntries[1]);
        EXPECT_TRUE(list[2]->isUnconditional());
        ASSERT_EQ(list[2]->interactionResults.size(), 1u);
        EXPECT_EQ(list[2]->interactionResults[0].param.asString(), "Open");
    }
    // Both records were built from this list. Had each appended its defaults in place, the list
    // would now hold four entries, and the second record would have received the first one's
    // defaults.
    EXPECT_EQ(twoEntries.size(), 2u);  // a list shared with other records is left as it was
    EXPECT_TRUE(use.removeTheInventoryItem);
    EXPECT_FALSE(use.walkTowards);
    EXPECT_TRUE(combine.removeItem1);
    EXPECT_TRUE(combine.removeItem2);

    SceneItemInteraction withoutConditions("Key", "*", defaults);
    // With no conditional entries given, the defaults alone form the list, so it is never empty
    // even then.
    ASSERT_EQ(withoutConditions.conditionalInteractionResults.size(), 1u);
    EXPECT_TRUE(withoutConditions.conditionalInteractionResults[0]->isUnconditional());
}

// A list takes ready-made shared entries as well as entries written in place. Comparing the
// pointers shows that both records refer to the single victory object, although their lists differ
// in length.
TEST(RuleRecords, SharedEntriesStayOneObject) {
    auto victory = std::make_shared<const ConditionalInteractionResults>(
        std::vector<InteractionResult>{InteractionResult("GotoCredits")},
        std::vector<Condition>{Condition(ConditionType::OWN_ITEM, true, "Banana")});
    InteractiveItemData a(1, "A", "A", "a", {}, {victory, when("X", "A", {})});
    InteractiveItemData b(2, "B", "B", "b", {}, {victory});
    EXPECT_EQ(a.conditionalInteractionResults[0], b.conditionalInteractionResults[0]);
}

// No condition list and an empty one mean the same thing: nothing can fail, so the entry holds.
TEST(RuleRecords, EmptyOrNullConditionsAlwaysHold) {
    EXPECT_TRUE(ConditionalInteractionResults({}, nullptr).isUnconditional());
    EXPECT_TRUE(ConditionalInteractionResults({}, std::vector<Condition>{}).isUnconditional());
    EXPECT_FALSE(when("S", "X", {}).isUnconditional());
}

// Every way in which a table writes a result's or a condition's value, and how the engine reads it back.
TEST(RuleRecords, ParamsKeepTheKindTheyWereWrittenAs) {
    using K = InteractionParam::Kind;
    // The rows rely on implicit conversion, as the tables do. The text row matters most: in C++ a
    // string literal converts to bool more readily than to std::string, so without a constructor
    // of its own for text it would silently become a Boolean.
    struct Case {
        InteractionParam param;
        K kind;
    } cases[] = {
        {nullptr, K::Null},
        {true, K::Bool},
        {SceneID::HARBOUR, K::Int},
        {"Visited", K::String},  // a text, never a Boolean
        {{"Tries", 2}, K::Counter},
        {SoundInfo("Ding_Sound", 0.3), K::Sound},
        {Animation(5, 40, nullptr), K::Animation},
        {SpeechData("Red", "Hi."), K::Speech},
        {{SpeechData("Red", "Hi."), SpeechData("Vandrosk", "Hello.")}, K::Conversation},
        {MainCharacterAnimation("throw", "hitPoint", nullptr), K::CharacterAnimation},
    };
    for (const auto& c : cases) EXPECT_EQ(c.param.kind(), c.kind) << static_cast<int>(c.kind);

    // The checks from here on pick rows by index, 4 being the counter and 8 the conversation. A
    // new row belongs at the end of the table, or these numbers must be adjusted.
    EXPECT_EQ(cases[4].param.asCounter()->name, "Tries");
    EXPECT_EQ(cases[4].param.asCounter()->value, 2);
    EXPECT_DOUBLE_EQ(cases[5].param.asSound()->volume, 0.3);
    EXPECT_EQ(cases[6].param.asAnimation()->endFrame, FramePos(40));
    EXPECT_EQ(cases[8].param.asConversation()->size(), 2u);
    EXPECT_EQ((*cases[8].param.asConversation())[1].characterName, "Vandrosk");

    // Reading a value as another kind gives nothing rather than failing.
    EXPECT_EQ(cases[3].param.asSpeech(), nullptr);
    // Numbers take a fallback from the caller, which is returned when the kind does not match; the
    // text "Visited" is not parsed as a number.
    EXPECT_EQ(cases[3].param.asInt(-1), -1);
    EXPECT_FALSE(cases[2].param.asBool());
    EXPECT_EQ(cases[1].param.asString(), "");
    // Frames are the one reading here that accepts two kinds: an integer becomes a frame number
    // and a text becomes a label.
    EXPECT_EQ(cases[2].param.asFrame(), FramePos(SceneID::HARBOUR));
    EXPECT_EQ(cases[3].param.asFrame(), FramePos("Visited"));
}

// A numeric position ignores the label, and a label ignores the number. Labels must match in full,
// so "open" does not match "opened", and an empty label does not match a frame without one,
// although the two texts are equal.
TEST(RuleRecords, FramePositionsCompareByNumberOrByTheLabelOnTheFrame) {
    struct Case {
        FramePos pos;
        int frame;
        const char* labelOnFrame;
        bool matches;
    } cases[] = {
        {3, 3, "", true},       {3, 4, "open", false}, {"open", 7, "open", true},
        {"open", 7, "", false}, {"", 7, "", false},    {"open", 3, "opened", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pos.matches(c.frame, c.labelOnFrame), c.matches) << c.frame << " " << c.labelOnFrame;
}

TEST(RuleRecords, CustomEventDefaultsAndBubbling) {
    CustomEvent bare(CustomEvent::ON_MOVE);
    EXPECT_EQ(bare.result, nullptr);
    EXPECT_FALSE(bare.bubbles());
    EXPECT_FALSE(bare.cancelable());

    // A bubbling event reaches the sender's ancestors with its payload.
    auto driver = std::make_shared<platform::Container>();
    auto scene = std::make_shared<platform::Container>();
    auto object = std::make_shared<platform::Container>();
    driver->addChild(scene);
    scene->addChild(object);
    std::shared_ptr<CustomEventResult> heard;
    // A failed assertion inside the lambda leaves only the lambda, not the test. In that case
    // heard stays null, and the check after the dispatch stops the test.
    driver->on(CustomEvent::HANDLE_INTERACTION, [&](platform::Event& e) {
        auto* ce = dynamic_cast<CustomEvent*>(&e);
        ASSERT_NE(ce, nullptr);
        heard = ce->result;
    });
    ConditionalResultsList results = {ConditionalInteractionResults({InteractionResult("GivePatch")})};
    // The last argument turns bubbling on. It is off by default, and without it the event sent by
    // object would not reach the listener two levels up on driver.
    CustomEvent e(CustomEvent::HANDLE_INTERACTION, CustomEvent::interaction(object, results), true);
    object->dispatchEvent(e);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->item, object);
    // Compares the identity of the list, not its contents: the receiver works on the very list
    // that the sender passed.
    EXPECT_TRUE(heard->results.sameListAs(results));

    auto copy = std::dynamic_pointer_cast<CustomEvent>(e.clone());
    ASSERT_NE(copy, nullptr);
    // A clone shares the payload instead of copying it, so a change made through one event's
    // result is visible through the other. The cast checks that cloning keeps the derived type,
    // without which the payload would be lost.
    EXPECT_EQ(copy->result, e.result);
    EXPECT_TRUE(copy->bubbles());
}
