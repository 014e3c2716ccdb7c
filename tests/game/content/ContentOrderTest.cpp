// The orders that decide what happens: which item row a drop tries first, where the shared entries
// stand, how the scenes' records line up, and the sizes of the tables as the game was designed.

#include <gtest/gtest.h>

#include <map>

#include "tests/game/content/ContentWalk.h"

using namespace contenttest;
using engine::InteractionType;
using engine::SceneID;
using game::ContentTables;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts from its own freshly made
// tables. The tests name item rows by their 1-based number, and moving a row in the table means
// renumbering the expectations here.
class ContentOrderTest : public ::testing::Test {
  protected:
    ContentTables tables;

    // The row with this 1-based number.
    const engine::ItemInteractionPtr& row(int n) const { return tables.pickUpItemInteractions.at(n - 1); }
    // Turns a list of rows back into their 1-based numbers by looking each one up in the full
    // table. The input order is kept, so the result shows the order in which the rows would be
    // tried. A row that is not in the table adds no number, which leaves the result shorter than
    // the input.
    std::vector<int> rowNumbers(const std::vector<engine::ItemInteractionPtr>& rows) const {
        std::vector<int> numbers;
        for (const auto& r : rows) {
            for (std::size_t i = 0; i < tables.pickUpItemInteractions.size(); ++i) {
                // The pointers are compared, not the contents: two rows with equal fields still
                // count as different rows. Index 34 gives row 35.
                if (tables.pickUpItemInteractions[i] == r) numbers.push_back(static_cast<int>(i) + 1);
            }
        }
        return numbers;
    }
};

}  // namespace

TEST_F(ContentOrderTest, CombinationsAndUsesStandInTheirBlocks) {
    // rows 1-12 combine, 13-65 use, 66-67 combine, 68-103 use
    ASSERT_EQ(tables.pickUpItemInteractions.size(), 103u);
    // The size is asserted first because row() reads with at(), which throws past the end.
    for (int n = 1; n <= 103; ++n) {
        // Row 12 is still a combination and row 13 already a use; 66 and 67 are the two
        // combinations that stand inside the later block of uses.
        bool combination = n <= 12 || n == 66 || n == 67;
        EXPECT_EQ(row(n)->interactionType,
                  combination ? InteractionType::INVENTORY_ITEM : InteractionType::SCENE_ITEM)
            << "row " << n;
    }
}

// getInteractions gives the matching rows in table order, with the catch-all among them. For most
// of these items it comes last, but the Feather has a row of its own at 79, which follows it. An
// item that no row names is left with row 69 alone.
TEST_F(ContentOrderTest, ADropTriesTheItemsOwnRowsBeforeTheCannonsCatchAll) {
    struct Case {
        const char* item;
        std::vector<int> rows;
    } cases[] = {
        {"Gunpowder", {35, 69}},       {"Armadillo", {36, 69}}, {"Matches", {37, 69}},
        {"Cannonball", {31, 68, 69}},  {"Banana", {17, 69}},    {"Feather", {6, 9, 66, 69, 79}},
        {"SomethingNoRowNames", {69}},
    };
    // The expected lists rest on row 69 being the catch-all, so its two names are pinned before
    // the lists are compared.
    EXPECT_EQ(row(69)->itemName1, "*");
    EXPECT_EQ(row(69)->itemName2, "Cannon");
    // Comparing whole vectors checks the order as well as the members: {69, 35} would fail for the
    // Gunpowder.
    for (const auto& c : cases) EXPECT_EQ(rowNumbers(tables.getInteractions(c.item)), c.rows) << c.item;
}

// These comparisons are between pointers, so a separate copy with the same contents would fail.
// Sharing matters to the count of results in the last test, which takes each shared entry once.
TEST_F(ContentOrderTest, SharedEntriesAreOneObjectWhereverTheyStand) {
    // All five rows have the same shape: the shared entry first, then one without conditions,
    // which applies whatever the state of the game.
    for (int n = 13; n <= 17; ++n) {
        EXPECT_EQ(row(n)->itemName2, engine::CharacterName::MUSHROOM);
        EXPECT_EQ(row(n)->conditionalInteractionResults[0], tables.victoryCondition) << "row " << n;
        ASSERT_EQ(row(n)->conditionalInteractionResults.size(), 2u);
        EXPECT_TRUE(row(n)->conditionalInteractionResults[1]->isUnconditional());
    }
    // The same entry serves a dropped item, through row 43, and the character's own record,
    // checked below.
    EXPECT_EQ(row(43)->conditionalInteractionResults[0], tables.hairDyeInteraction);
    // Counts the records that matched, since the loop would pass without checking anything if none
    // carried this name.
    int marias = 0;
    for (const auto& r : tables.interactiveItemData) {
        if (r->itemName != engine::CharacterName::SKELLAN_LADY) continue;
        ++marias;
        EXPECT_EQ(r->conditionalInteractionResults[0], tables.hairDyeInteraction);
    }
    EXPECT_EQ(marias, 1);
}

TEST_F(ContentOrderTest, OverlaysBelongToTheListAndTheScroll) {
    EXPECT_EQ(tables.getOverlay("ShoppingList"), "Overlay_IngredientsList");
    EXPECT_EQ(tables.getOverlay("Scroll"), "Overlay_BookPuzzle");
    // An item without an overlay gives an empty optional, not an empty name.
    EXPECT_EQ(tables.getOverlay("Map"), std::nullopt);
}

TEST_F(ContentOrderTest, ScenesHoldTheirObjectsInListedOrder) {
    // The twelve counts add up to 130, the same total as the four categories in the last test. A
    // record added to a scene therefore changes a number in both places.
    const std::map<int, std::size_t> interactivePerScene = {{SceneID::MUSHROOM, 11},
                                                            {SceneID::INN, 12},
                                                            {SceneID::INN_MAIN, 15},
                                                            {SceneID::INN_SIDE, 8},
                                                            {SceneID::INN_UPSTAIRS, 6},
                                                            {SceneID::FOREST, 10},
                                                            {SceneID::TREEHOUSE, 9},
                                                            {SceneID::HARBOUR, 13},
                                                            {SceneID::DECK, 12},
                                                            {SceneID::BELOW_DECK, 12},
                                                            {SceneID::CAPTAINS_QUARTERS, 13},
                                                            {SceneID::ISLAND, 9}};
    std::map<int, std::vector<std::string>> names;
    // Appending keeps the table order within each scene, which the checks of front() and back()
    // below depend on.
    for (const auto& r : tables.interactiveItemData) names[r->sceneID].push_back(r->itemName);
    // For a scene without records the lookup makes an empty list, so the check reports 0 against
    // the expected count.
    for (const auto& [scene, count] : interactivePerScene)
        EXPECT_EQ(names[scene].size(), count) << "scene " << scene;

    // Entry orders a first match relies on.
    EXPECT_EQ(names[SceneID::MUSHROOM].front(), "Exit_Mushroom_1");
    // The nine records counted for this scene are the written ones only; the books are not in the
    // table yet when it is freshly built.
    EXPECT_EQ(names[SceneID::TREEHOUSE].back(), "HookHand") << "the generated books follow the hook";

    // The plain records come grouped by scene.
    std::vector<int> order;
    // Notes a scene number only where it differs from the one before, so each unbroken run leaves
    // one entry. Scenes 1, 1, 2 give {1, 2}, while 1, 2, 1 give {1, 2, 1}.
    for (const auto& r : tables.sceneItemData) {
        if (order.empty() || order.back() != r->sceneID) order.push_back(r->sceneID);
    }
    // A set drops repeats, so the sizes agree only if no scene comes back after another has begun:
    // {1, 2, 1} has three entries but two distinct scenes.
    std::set<int> distinct(order.begin(), order.end());
    EXPECT_EQ(order.size(), distinct.size());
    EXPECT_EQ(tables.sceneItemData.size(), 61u);
    ASSERT_EQ(tables.voidItems.size(), 1u);
    EXPECT_EQ(tables.voidItems[0]->itemName, "WindowLight");
}

// The sizes the game was designed with: a dropped, doubled or retyped rule shows up here.
TEST_F(ContentOrderTest, TablesHoldEveryRuleOfTheDesign) {
    // Each map counts by the exact name found in the data. As the maps are later compared whole,
    // an unexpected or misspelt name fails as surely as a wrong count.
    std::map<std::string, int> results, conditions, lines;
    int animations = 0, animationSounds = 0;
    // The walker reports what it meets through these callbacks. They hold the counters by
    // reference and are set before the walk begins.
    Visitor v;
    v.result = [&](const InteractionResult& r, const Place&) { ++results[r.resultType]; };
    v.condition = [&](const engine::Condition& c, const Place&) { ++conditions[c.conditionType]; };
    v.line = [&](const engine::SpeechData& s, const Place&) { ++lines[s.characterName]; };
    v.animation = [&](const engine::Animation& a, const Place&) {
        ++animations;
        // An animation may carry several sounds or none, so they are added up apart from the
        // animations themselves.
        animationSounds += static_cast<int>(a.sounds.size());
    };
    ContentWalk(tables, v).walkAll();
    // The two shared entries are counted once, as they are written once.
    const std::map<std::string, int> expectedResults = {{"Speech", 243},
                                                        {"SetState", 71},
                                                        {"Conversation", 49},
                                                        {"PlaySound", 48},
                                                        {"PlayAnimation", 35},
                                                        {"PickUpItem", 31},
                                                        {"GiveItem", 29},
                                                        {"SetVisible", 29},
                                                        {"UseExit", 27},
                                                        {"SetFrame", 20},
                                                        {"SetIdleState", 14},
                                                        {"SetTalkState", 13},
                                                        {"SetStandingPoint", 13},
                                                        {"RemoveInventoryItem", 8},
                                                        {"SaveItemCompleted", 5},
                                                        {"IncrementCounter", 5},
                                                        {"SpecialCharacterAnim", 1},
                                                        {"ShowOverlay", 1},
                                                        {"GivePatch", 1},
                                                        {"UpdateItemClip", 1},
                                                        {"GotoCredits", 1}};
    EXPECT_EQ(results, expectedResults);
    EXPECT_EQ(conditions,
              (std::map<std::string, int>{{"StateIs", 107}, {"OwnItem", 5}, {"CounterValueIs", 1}}));
    // The same number as the PlayAnimation results above, so the two have to change together when
    // an animation is added.
    EXPECT_EQ(animations, 35);
    EXPECT_EQ(animationSounds, 10);
    // Names are told apart by their full text: Bard and Drunk Bard, or Marvin and MarvinShip, are
    // separate speakers. The counts add up to 503, far more than the 243 Speech results, because
    // conversations carry lines too.
    const std::map<std::string, int> expectedLines = {{"Vandrosk", 299},
                                                      {"The Gorvash", 26},
                                                      {"Captain Doughnutface", 24},
                                                      {"The Wizard", 21},
                                                      {"Redaze-Zaz", 17},
                                                      {"The Popcorn Colonel", 14},
                                                      {"Drunk Bard", 14},
                                                      {"Colin", 12},
                                                      {"Red", 12},
                                                      {"Marshmallow Pirate", 11},
                                                      {"Maria", 10},
                                                      {"Wendy", 9},
                                                      {"The Barkeeper", 8},
                                                      {"Bonesy", 8},
                                                      {"Bard", 7},
                                                      {"Marvin", 5},
                                                      {"Nibbles", 4},
                                                      {"MarvinShip", 2}};
    EXPECT_EQ(lines, expectedLines);

    int hidden = 0, notWalkedTo = 0;
    std::map<std::string, int> categories;
    for (const auto& r : tables.interactiveItemData) {
        // A negated flag adds 1 or 0, so each sum counts the records whose flag is off.
        hidden += !r->visibleFromStart;
        notWalkedTo += !r->shouldMoveTowards;
        ++categories[r->itemCategory];
        // The Kettle is the one record whose standing point belongs to another object.
        EXPECT_EQ(r->standingPointContainer, r->itemName == "Kettle" ? "decor_InnStove" : "") << r->itemName;
        // All records begin with the same two state names, so one that starts out differently has
        // to be allowed for here.
        EXPECT_EQ(r->talkState, "talking");
        EXPECT_EQ(r->idleState, "idle");
    }
    EXPECT_EQ(hidden, 20);
    EXPECT_EQ(notWalkedTo, 1);
    EXPECT_EQ(categories, (std::map<std::string, int>{
                              {"Exit", 24}, {"Character", 18}, {"Standard", 86}, {"Invisible", 2}}));
}
