/*
 * Runs the rules of a game in progress and reads back what they changed. A test builds a Playing,
 * feeds interaction results to its main object, directly or through condition lists and events,
 * then looks at objects, inventory, stored flags, sounds and the line on screen. What ties the
 * tests together is the busy count: speech, animations and exits block input, and the end of an
 * action lowers the count again. Results with a duration therefore need the clock run or their
 * lines dismissed before the released state can be checked.
 */
#include <gtest/gtest.h>

#include "../support/Playing.h"
#include "game/content/Notation.h"

using engine::InteractionResult;
using engine::Save;
using rig::Playing;
namespace c = game::content;
namespace E = engine;
using RT = engine::InteractionResultType;

namespace {

// The two speakers of the tests. The second is also the default actor of apply(), so a result that
// names no object, such as c::state("Cross"), changes that one.
const char* const VANDROSK = E::CharacterName::MAIN_CHARACTER;
const char* const GORVASH = E::CharacterName::MUSHROOM;

// Hands the results straight to applyResults with the actor's own names and object, so no
// condition is checked on the way. Pass another actor when a result must land on a different
// object.
void apply(Playing& p, std::vector<InteractionResult> results, const std::string& actor = GORVASH) {
    auto item = p.object(actor);
    p.main->applyResults(item->itemName, item->displayName, results, item);
}

}  // namespace

TEST(Rules, TheBusyCountHasAFloorAndInputReturnsAtZero) {
    Playing p;
    engine::CustomEvent end(engine::CustomEvent::ACTION_END, engine::CustomEvent::emptyResult());
    // An end with nothing running must leave the count at 0. Were it to drop to -1, the two blocks
    // below would reach just 1 and the first end after them would release input too early.
    p.main->dispatchEvent(end);
    EXPECT_EQ(p.main->actionsPerforming, 0);
    EXPECT_FALSE(p.main->actionsBlocked);
    p.main->blockActions();
    p.main->blockActions();
    EXPECT_TRUE(p.main->actionsBlocked);
    // The inventory carries its own blocked flag, which has to follow the count in both
    // directions.
    EXPECT_TRUE(p.main->inventory->blocked);
    // Two blocks need two ends: the count goes from 2 to 1 here and input stays blocked, then the
    // second end brings it to 0.
    p.main->dispatchEvent(end);
    EXPECT_TRUE(p.main->actionsBlocked);
    p.main->dispatchEvent(end);
    EXPECT_FALSE(p.main->actionsBlocked);
    EXPECT_FALSE(p.main->inventory->blocked);
}

TEST(Rules, InputIsNotLeftBlockedOnceNothingRuns) {
    Playing p;
    // A line and an animation of one rule, the animation's end adding a second line while the first
    // is up: the speech sends one "ActionEnd" for the two lines.
    apply(p,
          {c::says(GORVASH, "First."),
           c::animate("Apple", 1, 1, c::then({c::says(GORVASH, "Second, while the first is still up.")}))});
    p.host.clock.runFrames(3);
    // Checked in the middle of the rule, so that the release after settle() is a real change and
    // not the state the game started in.
    EXPECT_TRUE(p.main->actionsBlocked);
    p.settle();
    EXPECT_EQ(p.main->actionsPerforming, 0);
    EXPECT_FALSE(p.main->actionsBlocked);
}

// One table row per result or variant. All rows share a single game, so a row sees what earlier
// rows left behind and their order matters.
TEST(Rules, EveryResultTypeDoesWhatItSays) {
    Playing p;
    struct Case {
        // The predicate runs right after the results are applied, before lines are dismissed or
        // time passes. That is how the speech and animation rows can still see a blocked game.
        const char* what;
        std::vector<InteractionResult> results;
        std::function<bool(Playing&)> holds;
        // A row that leaves this out also asserts that it makes no such sound.
        int dings = 0;  // "Ding_Sound" plays that the row makes
    };
    // Keep the three inventory rows in order: the first gives the Apple, the second removes it,
    // and the third needs it to be gone already, which is why it expects 0 sounds where the second
    // expects 1. The counter row adds 3 and then 2 to reach 5, so increments accumulate.
    const std::vector<Case> cases = {
        {"SetState on the acting object",
         {c::state("Cross")},
         [](Playing& q) { return q.object(GORVASH)->state == "Cross"; }},
        {"SetState on another",
         {c::state("Apple", "Shiny")},
         [](Playing& q) { return q.object("Apple")->state == "Shiny"; }},
        {"SetFrame by label",
         {c::frame("talking")},
         [](Playing& q) { return q.object(GORVASH)->itemClip->currentFrame() == 1; }},
        {"SetVisible false",
         {c::hidden("Sign")},
         [](Playing& q) { return !q.object("Sign")->itemClip->visible(); }},
        {"SetVisible true initialises",
         {c::shown("SecretDoor")},
         [](Playing& q) {
             // Being visible is not enough: an object that is shown must have been initialised as
             // well.
             return q.object("SecretDoor")->initialised && q.object("SecretDoor")->itemClip->visible();
         }},
        {"IncrementCounter",
         {c::counterUp("coins", "Sign", 3), c::counterUp("coins", "Sign", 2)},
         [](Playing& q) { return q.object("Sign")->counters["coins"] == 5; }},
        {"SetTalkState",
         {c::talk(GORVASH, "talkingCross")},
         [](Playing& q) { return q.object(GORVASH)->talkState == "talkingCross"; }},
        {"SetIdleState",
         {c::idle(GORVASH, "idleCross")},
         [](Playing& q) { return q.object(GORVASH)->idleState == "idleCross"; }},
        {"SetStandingPoint",
         {c::standingPoint("Sign", 1)},
         [](Playing& q) { return !q.object("Sign")->updatedStandingPoint; }},
        {"GiveItem",
         {c::give("Apple", "Apple", "Item_Inventory_Apple")},
         [](Playing& q) { return q.owns("Apple"); },
         1},
        {"RemoveInventoryItem", {c::removeItem("Apple")}, [](Playing& q) { return !q.owns("Apple"); }, 1},
        {"RemoveInventoryItem of an item not owned",
         {c::removeItem("Apple")},
         [](Playing&) { return true; },
         0},
        {"GivePatch", {c::givePatch()}, [](Playing& q) { return q.main->mainCharacter->wearingPatch; }},
        {"SaveItemCompleted", {c::completed("Banana")}, [](Playing&) { return Save::flag("Banana"); }},
        {"PlaySound", {c::sound("Ding_Sound", 0.5)}, [](Playing&) { return true; }, 1},
        {"UpdateItemClip",
         {c::updateItemClip("decor_Sign", "Apple")},
         [](Playing& q) { return q.object("Apple")->itemClip == q.object("Sign")->itemClip; }},
        {"Speech",
         {c::says(GORVASH, "Hm.")},
         [](Playing& q) { return q.lineShown() == "Hm." && q.main->actionsBlocked; }},
        {"Conversation",
         {c::conversation({c::line(GORVASH, "Well?"), c::line(VANDROSK, "Well what?")})},
         [](Playing& q) {
             // A conversation counts as one action however many lines it has: two lines are queued
             // here, the first is up, and the count is 1.
             return q.lineShown() == "Well?" && q.main->actionsPerforming == 1 &&
                    q.main->speechManager->skipButtonOnScreen();
         }},
        {"PlayAnimation",
         {c::animate("Apple", 1, 1)},
         [](Playing& q) { return q.main->actionsPerforming == 1; }},
        {"an unknown type does nothing",
         {InteractionResult("Dance")},
         [](Playing& q) { return !q.main->actionsBlocked; }},
    };
    for (const auto& k : cases) {
        // The play count runs on through the whole table, so the row's own sounds are the
        // difference from this value.
        const int dings = p.host.plays("Ding_Sound");
        apply(p, k.results);
        EXPECT_TRUE(k.holds(p)) << k.what;
        EXPECT_EQ(p.host.plays("Ding_Sound") - dings, k.dings) << k.what;
        // Brings the game back to rest for the next row. A line or animation left running would
        // spoil the later rows that expect a count of exactly 1 or unblocked input.
        p.dismissLines();
        p.settle();
    }
}

TEST(Rules, AnItemAndALineRaiseOnceAndTheTutorialFollowsTheLine) {
    Playing p;
    // A false flag means that the tutorial is still to come. Giving the item sets it at once,
    // although the tutorial's text has to wait until the line of the same rule is gone.
    Save::data()["itemTutorial"] = false;
    apply(p, {c::give("Apple", "Apple", "Item_Inventory_Apple"), c::says(GORVASH, "Take it.")});
    // The item and the line came in one list and raise the count to 1, not 2.
    EXPECT_EQ(p.main->actionsPerforming, 1);
    EXPECT_EQ(p.lineShown(), "Take it.");
    EXPECT_TRUE(Save::flag("itemTutorial"));
    // This tap closes "Take it." and the tutorial line takes its place. Input must stay blocked
    // across the change from one line to the other; the next tap closes the tutorial.
    p.host.tap(500, 200);
    EXPECT_NE(p.lineShown().find("that was the tutorial bit"), std::string::npos) << p.lineShown();
    EXPECT_TRUE(p.main->actionsBlocked);
    p.host.tap(500, 200);
    p.settle();
    EXPECT_EQ(p.main->actionsPerforming, 0);
    // Once said, it never comes again.
    apply(p, {c::give("Pear", "Pear", "Item_Inventory_Apple")});
    EXPECT_EQ(p.lineShown(), "");
}

TEST(Rules, PickingUpWhatIsOwnedHidesTheObjectAndAddsNothing) {
    Playing p;
    // Makes the Apple owned before the pick-up. The sound count below is taken after this has
    // settled, so the sound of the first gift is not part of the comparison.
    apply(p, {c::give("Apple", "Apple", "Item_Inventory_Apple")});
    p.dismissLines();
    p.settle();
    const int dings = p.host.plays("Ding_Sound");
    apply(p, {c::pickUp("Item_Inventory_Apple", "Apple")}, "Apple");
    EXPECT_FALSE(p.object("Apple")->itemClip->visible());
    // Still one entry: picking up an item that is already owned must not add a duplicate.
    EXPECT_EQ(p.main->inventory->ownedItems.size(), 1u);
    EXPECT_EQ(p.host.plays("Ding_Sound"), dings);
    EXPECT_EQ(p.lineShown(), "I already have one of those.");
}

TEST(Rules, ConditionsAndTheFirstEntryThatHolds) {
    Playing p;
    p.object("Sign")->state = "Wet";
    struct Case {
        std::vector<E::Condition> conditions;
        bool holds;
    };
    // An empty list holds, and several conditions must all hold: in the last row the first is
    // true, the second false, and the result is false. A condition of an unknown type counts as
    // holding.
    const std::vector<Case> cases = {
        {{}, true},
        {{c::is("Sign", "Wet")}, true},
        {{c::is("Sign", "Dry")}, false},
        {{c::owns("Apple")}, false},
        {{c::doesNotOwn("Apple")}, true},
        {{c::counterIs("coins", "Sign", 0)}, false},  // a value of 0 never holds
        {{E::Condition("Astrology", true, "Sign")}, true},
        {{c::is("Sign", "Wet"), c::owns("Apple")}, false},
    };
    for (const auto& k : cases) EXPECT_EQ(p.main->checkConditions(k.conditions), k.holds);

    // With the sign wet, the second and the third entry both hold. The expected "two" shows that
    // the search stops at the first match; "three" would mean that the later entry had been
    // applied too.
    engine::ConditionalResultsList list{c::when({c::is("Sign", "Dry")}, {c::state("Apple", "one")}),
                                        c::when({c::is("Sign", "Wet")}, {c::state("Apple", "two")}),
                                        c::when({}, {c::state("Apple", "three")})};
    p.main->dealWithInteractionResults("Sign", "Sign", list, p.object("Sign"));
    EXPECT_EQ(p.object("Apple")->state, "two");
    // A pre-action pass takes the first entry that holds and applies only its marked results.
    engine::ConditionalResultsList mixed{
        c::when({c::is("Sign", "Wet")}, {c::state("Apple", "later"), c::pre(c::state("Sign", "Dry"))})};
    // The last argument asks for the pre-action pass. The sign turns "Dry" through the marked
    // result, while the Apple keeps "two" because "later" is not marked.
    p.main->dealWithInteractionResults("Sign", "Sign", mixed, p.object("Sign"), true);
    EXPECT_EQ(p.object("Sign")->state, "Dry");
    EXPECT_EQ(p.object("Apple")->state, "two");
}

TEST(Rules, AnObjectThatIsHiddenIgnoresItsInteraction) {
    Playing p;
    auto sign = p.object("Apple");
    const std::string before = sign->state;
    sign->itemClip->setVisible(false);
    // The entry has no conditions, so for a visible object it would set the state to "Seen". The
    // unchanged state therefore comes from the object being hidden.
    engine::CustomEvent e(engine::CustomEvent::HANDLE_INTERACTION,
                          engine::CustomEvent::interaction(sign, {c::when({}, {c::state("Seen")})}));
    p.main->dispatchEvent(e);
    EXPECT_EQ(sign->state, before);
}

// Whether the exit comes in a list or as a single result, the save is written once the list that
// holds it is done, and the switch releases input at the fade's middle.
TEST(Rules, UseExitBlocksAtOnceSavesAndTheSwitchReleasesInput) {
    const auto exit = c::exitTo(E::SceneID::INN, "Exit_Village");
    // The two ways in, applyResults with a list and applyResult with a single result, have to end
    // in the same state.
    const struct {
        const char* what;
        std::function<void(Playing&)> apply;
    } cases[] = {
        {"in a list",
         [&](Playing& p) {
             apply(p, {exit, c::hidden("Sign")});
         }},
        {"on its own", [&](Playing& p) { p.main->applyResult(GORVASH, GORVASH, exit, p.object(GORVASH)); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Each case needs a new game, because the exit leaves the old one in another scene.
        Playing p;
        k.apply(p);
        EXPECT_TRUE(p.main->actionsBlocked);
        EXPECT_TRUE(Save::flag("saveExists"));
        // The save already names the destination and its entrance while the old scene is still the
        // current one.
        EXPECT_EQ(Save::data()["currentSceneID"], E::SceneID::INN);
        EXPECT_EQ(Save::data()["lastEntranceName"], "Exit_Village");
        EXPECT_EQ(p.host.device->device.count(Save::STORE_NAME), 1u) << "written to the device at once";
        EXPECT_EQ(p.scene(), E::SceneID::MUSHROOM) << "the switch comes at the fade's middle";
        p.settle();
        EXPECT_EQ(p.scene(), E::SceneID::INN);
        EXPECT_FALSE(p.main->actionsBlocked);
    }
}

TEST(Rules, TheEndingZoomsToTheCreditsAndTheSettingsWaitForIt) {
    Playing p;
    // Far enough to the right that the camera follows him: scene and screen no longer coincide.
    p.host.tap(1000, 650);
    p.settle();
    // With an offset of 0, scene and screen coordinates would agree and the check of the circle's
    // centre could not notice a missing conversion.
    ASSERT_NE(p.main->scenes[E::SceneID::MUSHROOM]->x(), 0);
    apply(p, {c::gotoCredits()});
    // The circle closes on the point halfway between him and The Gorvash, at half his height.
    auto hero = p.main->mainCharacter;
    auto gorvash = p.object(GORVASH)->itemClip;
    // The positions are relative to the hero's parent, hence the conversion through it. With x at
    // 600 and 400, y at 650 and a height of 200, the local point would be (500, 550).
    const auto centre =
        hero->parent()->localToGlobal({(hero->x() + gorvash->x()) / 2, hero->y() - hero->height() / 2});
    ASSERT_TRUE(p.main->mask());
    // The mask's own origin is the centre of the circle, so converting (0, 0) gives its place on
    // the screen.
    const auto at = p.main->mask()->localToGlobal({0, 0});
    EXPECT_NEAR(at.x, centre.x, 1e-6);
    EXPECT_NEAR(at.y, centre.y, 1e-6);
    EXPECT_TRUE(Save::flag("completed"));
    // The current screen changes at once, but the display tree follows later: until the middle of
    // the zoom the game screen is still the attached one.
    EXPECT_EQ(p.main->currentScreen, p.main->creditsScreen);
    EXPECT_EQ(p.main->gameScreen->parent(), p.main.get()) << "the game shows until the zoom's middle";
    EXPECT_TRUE(p.host.playing("MainTheme_Loop"));
    // During the zoom the panel's buttons do nothing, and taps reach nothing of the game.
    p.host.tap(p.host.find(p.main->settings, "btnSettings"));
    EXPECT_FALSE(p.main->settingsShowing);
    p.host.tap(500, 600);
    EXPECT_FALSE(p.main->mainCharacter->isWalking());
    // Long enough to pass the middle, where the credits replace the game screen and the game
    // counts as over.
    p.host.run(3.2);
    EXPECT_FALSE(p.main->inGame);
    EXPECT_EQ(p.main->creditsScreen->parent(), p.main.get());
    EXPECT_EQ(p.main->gameScreen->parent(), nullptr);
    // Lets the rest of the zoom finish. The same button that was ignored above has to work again
    // once endingRunning is false.
    p.host.run(3);
    EXPECT_FALSE(p.main->endingRunning);
    p.host.tap(p.host.find(p.main->settings, "btnSettings"));
    EXPECT_TRUE(p.main->settingsShowing);
}
