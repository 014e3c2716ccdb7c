/*
 * Wraps hand-made clips in scene items and checks what each item does to its clip, where it sends
 * the player to stand and which events it sends. Construction comes first, because it settles the
 * frame and hides the markers. Animations move only when the `Frames` fixture runs the stage, so
 * those tests start one, run frames and then read the clip, the sounds or the events. Events are
 * recorded by a `Heard` on the parent container, so an item has to be added to that container
 * before anything is triggered on it.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixtures.h"
#include "engine/rules/CustomEvent.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/InteractiveItem.h"
#include "engine/scene/SceneItem.h"

using namespace engine;
using fixtures::clip;
using fixtures::Heard;
using fixtures::marker;
using platform::Point;

namespace {

// Both names are "Thing", which is why the events below read "HandleInteraction:Thing". The labels
// "talking" and "idle" are the ones the character tests put on their clips. An empty category
// comes out of the constructor as "Standard".
std::shared_ptr<SceneItem> plain(platform::ClipPtr c, bool visible = true, std::string category = "",
                                 std::shared_ptr<platform::DisplayObject> container = nullptr) {
    return std::make_shared<SceneItem>(std::move(c), "Thing", "Thing", visible, std::move(category),
                                       "talking", "idle", std::move(container));
}

}  // namespace

TEST(SceneItem, ConstructionShowsOrHidesTheClipAndSettlesItsFrame) {
    auto shown = clip(5);
    // Moves the clip off frame 1 and sets it playing, so that the later checks for frame 1 and a
    // stopped clip can only pass if the constructor did the work.
    shown->gotoAndPlay(3);
    auto sp = marker(shown, "standingPoint", 0, 0);
    auto sp2 = marker(shown, "standingPoint2", 0, 0);
    auto talk = marker(shown, "speechPoint", 0, 0);
    auto item = plain(shown);
    EXPECT_EQ(item->itemCategory, "Standard");
    EXPECT_EQ(item->state, "Normal");
    EXPECT_TRUE(item->initialised);
    EXPECT_EQ(shown->currentFrame(), 1);
    EXPECT_FALSE(shown->isPlaying());
    EXPECT_FALSE(sp->visible());
    EXPECT_FALSE(sp2->visible());
    EXPECT_FALSE(talk->visible());

    auto hidden = clip(2);
    auto hiddenMarker = marker(hidden, "standingPoint", 0, 0);
    // With `visible` false the constructor hides the clip but leaves the rest undone. The marker
    // inside keeps its own visible flag until `initialise` runs.
    auto later = plain(hidden, false);
    EXPECT_FALSE(later->initialised);
    EXPECT_FALSE(hidden->visible());
    EXPECT_TRUE(hiddenMarker->visible());
    later->initialise();
    EXPECT_TRUE(hidden->visible());
    EXPECT_FALSE(hiddenMarker->visible());
    // Shown again by visibility alone: initialise does nothing twice.
    hiddenMarker->setVisible(true);
    // The marker was switched on by hand as a probe: if a second call did its work again, the
    // marker would be hidden once more.
    later->initialise();
    EXPECT_TRUE(hiddenMarker->visible());
}

TEST(SceneItem, CharactersPutTheirPartsOnTheIdleLabel) {
    // Parts directly in the clip: the outer clip keeps playing.
    auto direct = clip(4);
    // "idle" is the second label, on frame 5, so landing there shows that the label was looked up
    // and that the clip did not just go to its first frame or first label.
    auto parts = fixtures::add(std::static_pointer_cast<platform::Container>(direct),
                               clip(6, {{"talking", 2}, {"idle", 5}}), "parts");
    // The item is a temporary and is gone after this statement. What it did to the clip stays, and
    // the test's own pointers keep the clips alive for the checks.
    plain(direct, true, ItemCategory::CHARACTER);
    EXPECT_EQ(parts->currentFrame(), 5);
    EXPECT_FALSE(parts->isPlaying());
    EXPECT_TRUE(direct->isPlaying());

    // Parts inside `character`: the outer clip goes to frame 1 and stops.
    auto outer = clip(4);
    outer->gotoAndPlay(3);
    auto character =
        fixtures::add(std::static_pointer_cast<platform::Container>(outer), clip(3), "character");
    // Same lookup one level deeper. Here the item goes to frame 4 of the inner parts, while the
    // outer clip, unlike in the first case, is sent back from frame 3 and stopped.
    auto nested = fixtures::add(std::static_pointer_cast<platform::Container>(character),
                                clip(6, {{"idle", 4}}), "parts");
    plain(outer, true, ItemCategory::CHARACTER);
    EXPECT_EQ(outer->currentFrame(), 1);
    EXPECT_FALSE(outer->isPlaying());
    EXPECT_EQ(nested->currentFrame(), 4);

    // No idle label, or no parts at all: left as they are.
    auto noLabel = clip(2);
    auto unlabelled = fixtures::add(std::static_pointer_cast<platform::Container>(noLabel), clip(3), "parts");
    // Frame 2 is neither the start nor a label, so any attempt to settle these parts would show.
    unlabelled->gotoAndPlay(2);
    plain(noLabel, true, ItemCategory::CHARACTER);
    EXPECT_EQ(unlabelled->currentFrame(), 2);
    auto bare = clip(3);
    bare->gotoAndPlay(2);
    plain(bare, true, ItemCategory::CHARACTER);
    EXPECT_EQ(bare->currentFrame(), 2);
}

// A value of 0 counts as no value: `counterValueIs` is false for 0 whether the counter is absent,
// was set to 0 or has come down to 0. Conditions therefore can't test for zero this way.
TEST(SceneItem, Counters) {
    auto item = plain(clip());
    EXPECT_FALSE(item->counterValueIs("tries", 0));  // absent
    item->counters["zero"] = 0;
    EXPECT_FALSE(item->counterValueIs("zero", 0));  // set, but 0

    item->incrementCounter("tries", 3);
    EXPECT_EQ(item->counters["tries"], 3);
    EXPECT_TRUE(item->counterValueIs("tries", 3));
    item->counters["two"] = 2;
    // An existing value is added to: 2 + 3 = 5. The later -5 brings it to 0, and even then the
    // comparison with 0 is false.
    item->incrementCounter("two", 3);
    EXPECT_EQ(item->counters["two"], 5);
    item->incrementCounter("zero", 4);  // a counter at 0 is set, not added to
    EXPECT_EQ(item->counters["zero"], 4);
    item->incrementCounter("two", -5);
    EXPECT_FALSE(item->counterValueIs("two", 0));
}

TEST(SceneItem, WalkToPointFollowsTheStandingPointInForce) {
    auto art = clip();
    auto c = fixtures::add(std::static_pointer_cast<platform::Container>(art), clip(), "door", 100, 50);
    // The scale makes the marker's own coordinates differ from those of the scene art. The first
    // point is 100 + 10 * 2 = 120 and 50 + 5 * 2 = 60, the second 100 - 10 * 2 = 80 and 50 + 20 *
    // 2 = 90.
    c->setScale(2);
    marker(c, "standingPoint", 10, 5);
    marker(c, "standingPoint2", -10, 20);
    auto item = plain(c);
    EXPECT_EQ(item->getWalkToPoint(*art), Point(120, 60));
    // Without an argument the second standing point comes into force.
    item->updateStandingPoint();
    EXPECT_EQ(item->getWalkToPoint(*art), Point(80, 90));
    item->updateStandingPoint(7);  // no such point: the default
    EXPECT_EQ(item->getWalkToPoint(*art), Point(120, 60));
    // Goes to the second point and back, to show that the choice can be undone and that the last
    // call decides.
    item->updateStandingPoint(2);
    item->updateStandingPoint(1);
    EXPECT_EQ(item->getWalkToPoint(*art), Point(120, 60));

    // Without any standing point: the clip's origin.
    auto bareClip = fixtures::add(std::static_pointer_cast<platform::Container>(art), clip(), "rock", 7, 8);
    EXPECT_EQ(plain(bareClip)->getWalkToPoint(*art), Point(7, 8));

    // A container without its own standingPoint is the point; objects that share it share the point.
    auto shelf = fixtures::add(std::static_pointer_cast<platform::Container>(art), clip(), "shelf", 300, 200);
    // The two books lie 50 apart, so equal results can only come from the shelf's origin and not
    // from their own clips.
    auto book1 = plain(fixtures::add(std::static_pointer_cast<platform::Container>(art), clip(), "b1", 0, 0),
                       true, "", shelf);
    auto book2 = plain(fixtures::add(std::static_pointer_cast<platform::Container>(art), clip(), "b2", 50, 0),
                       true, "", shelf);
    EXPECT_EQ(book1->getWalkToPoint(*art), Point(300, 200));
    EXPECT_EQ(book2->getWalkToPoint(*art), Point(300, 200));
    // A container with a standingPoint lends that.
    auto stove = fixtures::add(std::static_pointer_cast<platform::Container>(art), clip(), "stove", 400, 100);
    // The marker's offset is added to the stove's position: 100 + 30 = 130. The kettle's own place
    // at 0, 0 plays no part.
    marker(stove, "standingPoint", 0, 30);
    auto kettle = plain(fixtures::add(std::static_pointer_cast<platform::Container>(art), clip(), "k", 0, 0),
                        true, "", stove);
    EXPECT_EQ(kettle->getWalkToPoint(*art), Point(400, 130));
}

// An item doesn't choose among its results. It sends its conditional entries first and its
// defaults last, wrapped as one unconditional entry, so a receiver that goes through the list in
// order meets the defaults only after the special cases.
TEST(SceneItem, InteractiveObjectsReactWithTheirEntriesThenTheirDefaults) {
    std::vector<InteractionResult> defaults = {InteractionResult(InteractionResultType::SET_STATE, "Open")};
    // Nothing in this test puts the chest in the "Locked" state, yet the entry is still expected
    // in the list: its condition travels with it and is not evaluated by the item.
    ConditionalResultsList conditional = {ConditionalInteractionResults(
        {InteractionResult("GivePatch")}, {Condition(ConditionType::STATE_IS, "Locked", "Chest")})};
    auto scene = std::make_shared<platform::Container>();
    auto chest =
        std::make_shared<InteractiveItem>(clip(), "Chest", "Chest", defaults, conditional, true, false, "");
    // A null list of conditional results is allowed and leaves just the defaults, hence the single
    // entry checked at the end.
    auto stone =
        std::make_shared<InteractiveItem>(clip(), "Stone", "Stone", defaults, nullptr, true, true, "");
    auto decor = plain(clip());
    scene->addChild(chest);
    scene->addChild(stone);
    scene->addChild(decor);
    EXPECT_TRUE(chest->isInteractive);
    EXPECT_FALSE(chest->shouldMoveTowards);
    EXPECT_TRUE(stone->shouldMoveTowards);
    EXPECT_FALSE(decor->isInteractive);

    Heard heard;
    heard.listen(*scene);
    chest->onReached();
    stone->onReached();
    decor->onReached();
    // An assertion that stops the test, because the lines below index `payloads`. The plain item
    // adds no event, even though `onReached` was called on it too.
    ASSERT_EQ(heard.events, (std::vector<std::string>{"HandleInteraction:Chest", "HandleInteraction:Stone"}));
    const auto& chestList = heard.payloads[0]->results;
    EXPECT_EQ(heard.payloads[0]->item, chest);
    ASSERT_EQ(chestList.size(), 2u);
    EXPECT_EQ(chestList[0], conditional[0]);
    EXPECT_TRUE(chestList[1]->isUnconditional());
    EXPECT_EQ(chestList[1]->interactionResults[0].param.asString(), "Open");
    ASSERT_EQ(heard.payloads[1]->results.size(), 1u);
    EXPECT_TRUE(heard.payloads[1]->results[0]->isUnconditional());
}

// Steps until the animation sends "ActionEnd"; each frame of the stage moves the clip one frame.
TEST(SceneItem, AnimationSteppingEndsOnTheEndFrameOrTheLastFrame) {
    // `steps` is the number of stage frames until "ActionEnd" and `endsOn` the frame then shown.
    // From 5 to 40 in 40 frames takes 35 steps; with 30 frames the end is out of reach and it
    // stops on 30 after 25. A missing label also runs to the last frame. With `loop`, 12 to 3
    // wraps through 1 and 2 in 3 steps; without it, a clip already on its last frame ends there
    // after one step.
    struct Case {
        int frames;
        FramePos start, end;
        bool loop;
        int steps;
        int endsOn;
    } cases[] = {
        {2, 1, 2, true, 1, 2},
        {2, 2, 1, true, 1, 1},
        {2, 2, 1, false, 1, 2},
        {40, 5, 40, false, 35, 40},
        {30, 5, 40, false, 25, 30},
        {20, 3, "shut", false, 7, 10},
        {20, 3, "missing", false, 17, 20},
        {12, 12, 3, true, 3, 3},
        {8, 4, 4, false, 1, 4},
    };
    for (const auto& c : cases) {
        fixtures::Frames frames;
        auto scene = std::make_shared<platform::Container>();
        auto item = plain(clip(c.frames, {{"shut", 10}}));
        scene->addChild(item);
        Heard heard;
        heard.listen(*scene);
        item->doAnimation(Animation(c.start, c.end, nullptr, c.loop));
        int startFrame = c.start.isLabel() ? item->itemClip->frameOfLabel(c.start.label()) : c.start.number();
        EXPECT_EQ(item->itemClip->currentFrame(), startFrame);  // shown for one frame before the first step
        int steps = 0;
        // The cap keeps an animation that never ends from hanging the test; the longest case needs
        // 35 steps.
        while (heard.events.empty() && steps < 100) {
            frames.run();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.frames << " frames, to " << c.end.number() << c.end.label();
        EXPECT_EQ(item->itemClip->currentFrame(), c.endsOn) << c.frames << " frames";
        EXPECT_EQ(heard.events, (std::vector<std::string>{"ActionEnd"}));  // no results: no HandleInteraction
        // Further frames must neither send a second "ActionEnd" nor restart the stepping.
        frames.run(3);
        EXPECT_EQ(heard.events.size(), 1u);
        EXPECT_FALSE(item->isAnimating());
    }
}

TEST(SceneItem, AnimationResultsFollowTheActionEndAndAReplacedAnimationEndsOnce) {
    fixtures::Frames frames;
    auto scene = std::make_shared<platform::Container>();
    auto item = plain(clip(10));
    scene->addChild(item);
    Heard heard;
    heard.listen(*scene);
    ConditionalResultsList results = {ConditionalInteractionResults({InteractionResult("GivePatch")})};
    item->doAnimation(Animation(1, 8, nullptr));
    frames.run(2);
    item->doAnimation(Animation(2, 4, results));  // replaces the running one
    // Ten frames are more than either animation needs, so the replaced one, which had the higher
    // end frame 8, would have shown itself by a second "ActionEnd" or a frame other than 4.
    frames.run(10);
    ASSERT_EQ(heard.events, (std::vector<std::string>{"ActionEnd", "HandleInteraction:Thing"}));
    EXPECT_EQ(item->itemClip->currentFrame(), 4);
    // `payloads` runs in step with `events`: index 0 belongs to "ActionEnd", index 1 to the
    // interaction.
    EXPECT_EQ(heard.payloads[1]->item, item);
    EXPECT_TRUE(heard.payloads[1]->results.sameListAs(results));
}

// A record whose clip was not found must not keep the driver waiting for the animation's end.
TEST(SceneItem, AnAnimationWithoutAClipEndsAtItsFirstStep) {
    fixtures::Frames frames;
    auto scene = std::make_shared<platform::Container>();
    auto item = plain(nullptr);
    scene->addChild(item);
    Heard heard;
    heard.listen(*scene);
    item->doAnimation(Animation(1, 9, {ConditionalInteractionResults({InteractionResult("GivePatch")})}));
    // The end isn't sent from inside `doAnimation`; it waits for the next frame, as with a real
    // clip.
    EXPECT_TRUE(heard.events.empty());
    frames.run();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"ActionEnd", "HandleInteraction:Thing"}));
}

// Sounds are tested after each step against the frame then shown.
TEST(SceneItem, AnimationSoundsPlayWhenTheSteppingLandsOnTheirFrame) {
    fixtures::MemoryStore store;
    fixtures::Sounds sounds({"Start_Sound", "Mid_Sound", "End_Sound", "Label_Sound"});
    fixtures::Frames frames;
    auto item = plain(clip(10, {{"creak", 4}}));
    // The sounds sit on frames 2, 3, 4 (by the label "creak") and 5. The animation starts on 2 and
    // its first step lands on 3, so the sound of the start frame is not heard, while that of the
    // end frame is.
    std::vector<AnimationSound> keyed = {
        AnimationSound(SoundInfo("Start_Sound"), 2), AnimationSound(SoundInfo("Mid_Sound", 0.5), 3),
        AnimationSound(SoundInfo("Label_Sound"), "creak"), AnimationSound(SoundInfo("End_Sound"), 5)};
    item->doAnimation(Animation(2, 5, nullptr, false, keyed));
    frames.run(10);
    EXPECT_EQ(sounds.played(),
              (std::vector<std::string>{"Mid_Sound@0.50", "Label_Sound@1.00", "End_Sound@1.00"}));

    // A start frame that is already the end: the first step leaves the clip there.
    sounds.out->clear();
    // Here the clip is still on frame 2 after the first step, so the sound that was skipped before
    // now plays, and just once over three frames.
    item->doAnimation(Animation(2, 2, nullptr, false, keyed));
    frames.run(3);
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"Start_Sound@1.00"}));
}
