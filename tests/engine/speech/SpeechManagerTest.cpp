/*
 * Runs a real speech manager against a fixture game with one scene and two speakers, and checks
 * each line from its bubble on the stage to the events it sends on leaving. Lines wait in a queue;
 * the one that is up goes when its timer runs out, when `remove` is called or when a conversation
 * replaces it, and going hands over its results and brings up the next. "ActionEnd" tells the
 * listener that the queue has run empty. Time passes only through `game.frames.run`, so durations
 * are counted in frames. The bubble is a child of the scene art, and its place is checked in stage
 * coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "../support/GameFixtures.h"
#include "engine/scene/SceneManager.h"
#include "engine/speech/SpeechManager.h"
#include "engine/util/ScreenSizes.h"
#include "platform/display/TextField.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"

using namespace engine;
using fixtures::Game;
using fixtures::Heard;
using fixtures::SceneArt;
using platform::Point;

namespace {

// A character standing on its origin, with animated parts ("idle" on frame 1, "talking" on 2 to 5)
// and, optionally, a speech point above its head.
std::shared_ptr<SceneItem> character(const SceneArt& art, const std::string& name, double x, double y,
                                     std::optional<Point> speechPoint = Point(0, -80)) {
    // The clip's origin is at the feet. The drawn body reaches 80 up from there, which is where
    // the default speech point lies.
    auto c =
        fixtures::add(std::static_pointer_cast<platform::Container>(art.art), fixtures::clip(), name, x, y);
    c->graphics().beginFill(0xaa0000);
    c->graphics().drawRect(-20, -80, 40, 80);
    c->graphics().endFill();
    // "talking" covers frames 2 to 5 and "sulking" 6 to 8, so a talk that ran past its label would
    // land in "sulking" and be noticed.
    fixtures::add(std::static_pointer_cast<platform::Container>(c),
                  fixtures::clip(8, {{"idle", 1}, {"talking", 2}, {"sulking", 6}}), "parts");
    // Passing `std::nullopt` builds a speaker without the marker, for the case where the bubble
    // has to fall back on the clip's origin.
    if (speechPoint) fixtures::marker(c, "speechPoint", speechPoint->x, speechPoint->y);
    return std::make_shared<SceneItem>(c, name, name, true, ItemCategory::CHARACTER);
}

// The tag becomes the result's type, so a test can tell from `handed` which line's results
// arrived, even when several lines have the same speaker.
ConditionalResultsList results(const std::string& tag) {
    return {ConditionalInteractionResults({InteractionResult(tag)})};
}

// One scene with Red and the player character in it, entered and ready for speech. `heard` records
// the order of events by speaker, `handed` the tags of the results, and the tests need both, since
// the events of two lines by Red look alike.
struct Talk {
    Game game;
    SceneArt art{2048, 768};
    std::shared_ptr<SceneItem> red;
    std::shared_ptr<GameScene> scene;
    std::shared_ptr<SceneManager> scenes;
    std::shared_ptr<SpeechManager> speech;
    Heard heard;
    // Results handed over, by their first result's type, in order.
    std::vector<std::string> handed;

    explicit Talk(Point redAt = {500, 500}, std::optional<Point> speechPoint = Point(0, -80)) {
        // The factor is a static shared by all tests in the program, so it has to be set before
        // the scene is built. A test that wants another factor must set it after constructing
        // `Talk`.
        ScreenSizes::scaleFactor = 1;
        red = character(art, "Red", redAt.x, redAt.y, speechPoint);
        scene = game.scene(SceneID::HARBOUR, art, 500, 800);
        scene->initItem(red);
        scenes = std::make_shared<SceneManager>(game.gameScreen, game.pc);
        // The table is indexed by scene ID, so it needs one slot more than the highest ID. The
        // slots not filled stay null.
        std::vector<GameScenePtr> table(SceneID::TOTAL_SCENES + 1);
        table[SceneID::HARBOUR] = scene;
        scenes->addScenes(table);
        game.pc->setPosition(100, 300);
        // The first switch of a scene manager happens at once, without a fade, so the scene is
        // current before the speech manager is created and no frames have to run.
        scenes->gotoScene(SceneID::HARBOUR, "");
        speech = std::make_shared<SpeechManager>(game.stage, scenes);
        heard.listen(*speech);
        // Indexing the first result is fine here because lines without results send no interaction
        // event. The handler captures `this`, so a `Talk` must stay where it was constructed.
        speech->on(CustomEvent::HANDLE_INTERACTION, [this](platform::Event& e) {
            const auto& r = static_cast<CustomEvent&>(e).result->results;
            handed.push_back(r[0]->interactionResults[0].resultType);
        });
    }
    // Puts the shared factor back to NaN, so a later test that forgets to set its own computes NaN
    // positions and doesn't pass on a leftover value.
    ~Talk() { ScreenSizes::scaleFactor = std::numeric_limits<double>::quiet_NaN(); }

    // Null when no line is up. `text()` and the helpers built on it go through this pointer
    // without a check, so call them only while a bubble shows.
    platform::ClipPtr bubble() const { return speech->speechBubble(); }
    std::shared_ptr<platform::TextField> text() const {
        return bubble()->getChild<platform::TextField>("speechText");
    }
    // The text sits 10 in from the left, and the same margin is added on the right. The width is
    // in the bubble's own units: multiply by the scene's scale to get stage pixels.
    double bodyWidth() const { return text()->width() + 20; }
    // The body's corners on the stage.
    Point topLeft() const { return art.art->localToGlobal({bubble()->x(), bubble()->y()}); }
    Point topRight() const { return art.art->localToGlobal({bubble()->x() + bodyWidth(), bubble()->y()}); }
    platform::ClipPtr redParts() const { return red->itemClip->getChild<platform::Clip>("parts"); }
};

}  // namespace

// Half a second is 15 frames, so nine words take 135 and twelve take 180, while five would take 75
// and are raised to the minimum of 90. In the line with double spaces the three empty pieces count
// too: 8 * 15 = 120.
TEST(SpeechManager, ALineStaysUpForHalfASecondPerWordAndAtLeastThree) {
    struct Case {
        const char* line;
        int frames;  // at 30 frames a second
    } cases[] = {
        {"One two three four five.", 90},
        {"One two three four five six seven eight nine.", 135},
        {"One two three four five six seven eight nine ten eleven twelve.", 180},
        // Split at every single space: the double spaces add three empty pieces to five words.
        {"Well,  well,  well,  what now?", 120},
        {"a b c d e f g h i j k l m n", 210},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Talk t;
        t.speech->add(SpeechData("Red", c.line));
        EXPECT_TRUE(t.speech->speechInProgress);
        // Stops one frame short and then runs that frame, which pins the duration from both sides.
        t.game.frames.run(c.frames - 1);
        EXPECT_TRUE(t.speech->speechInProgress);
        t.game.frames.run(1);
        EXPECT_FALSE(t.speech->speechInProgress);
        EXPECT_EQ(t.heard.events, std::vector<std::string>{"ActionEnd"});
    }
}

TEST(SpeechManager, TheBubbleIsDrawnAroundItsTextAboveTheSpeaker) {
    // The two speakers differ in more than colour: Red's parts lie directly in his clip, the
    // player character's inside his `character`.
    for (const char* speaker : {"Red", "Vandrosk"}) {
        SCOPED_TRACE(speaker);
        Talk t;
        t.speech->add(SpeechData(speaker, "Mind the gap."));
        auto text = t.text();
        EXPECT_EQ(text->text(), "Mind the gap.");
        EXPECT_EQ(text->textColor(), std::string(speaker) == "Vandrosk" ? 0x333333u : 0x990000u);
        EXPECT_EQ(Point(text->x(), text->y()), Point(10, 10));
        // The field is made a little larger than the measured text, by 10 across and 5 down. The
        // body is drawn from the field's size and not from the text's.
        EXPECT_DOUBLE_EQ(text->width(), text->textWidth() + 10);
        EXPECT_DOUBLE_EQ(text->height(), text->textHeight() + 5);
        // The art's own body parts are hidden and the text lies above the drawn body.
        for (const char* part : {"background", "edge1", "edge2", "corner1", "corner2", "corner3", "corner4"})
            EXPECT_FALSE(t.bubble()->getChildByName(part)->visible()) << part;
        // The last child is drawn on top.
        EXPECT_EQ(t.bubble()->getChildIndex(text.get()), t.bubble()->numChildren() - 1);
        auto tail = t.bubble()->getChildByName("triangle");
        // The tail hangs from the lower edge of the body, which is the text height plus a margin
        // of 10 above and below, rounded down to a whole pixel.
        EXPECT_EQ(tail->y(), std::floor(text->height() + 20));
        EXPECT_EQ(t.bubble()->filters().size(), 1u);
        // The tail's tip marks the speech point; the body is centred above it.
        SceneItem& who = *t.scenes->getSpecificItem(speaker, SceneID::HARBOUR);
        // The marker is looked up through the item, and the reference stays valid because the
        // scene keeps the item after the returned pointer is gone.
        Point tip = who.itemClip->getChildByName("speechPoint")->localToGlobal({0, 0});
        // The tip lies 20 below the tail's own origin, so this point, and not the tail's position,
        // has to meet the speech point.
        Point tailTip = tail->localToGlobal({0, 20});
        EXPECT_NEAR(tailTip.x, tip.x, 1e-9);
        EXPECT_NEAR(tailTip.y, tip.y, 1e-9);
        EXPECT_NEAR(t.topLeft().x + t.bodyWidth() / 2, tip.x, 1e-9);
        // Bubbles lie in the scene art, under its foreground.
        EXPECT_EQ(t.bubble()->parent(), t.art.art.get());
        // The overlay must remain the last child after the bubble is added, or speech would cover
        // the foreground.
        EXPECT_EQ(t.art.art->getChildIndex(t.art.overlay.get()), t.art.art->numChildren() - 1);
    }
}

// On a stage 1024 wide the body keeps 20 from the left and right edges (1024 - 20 = 1004) and 5
// from the top, and under the top left corner it starts at 83. The corner's height grows with the
// scale factor, 83 * 2 = 166, while the right limit stays 1004. An edge without a value in the
// table isn't held in that case.
TEST(SpeechManager, TheBubbleIsHeldInsideTheStageAndOutOfTheCorner) {
    struct Case {
        const char* what;
        Point redAt;
        double sceneScale;  // the scene's own scale, with the stage's scale factor
        double scaleFactor;
        std::optional<double> left, right, top;  // expected stage edges of the body
    } cases[] = {
        {"in the open", {500, 500}, 1, 1, std::nullopt, std::nullopt, std::nullopt},
        {"near the right edge", {1010, 500}, 1, 1, std::nullopt, 1004, std::nullopt},
        {"near the left edge, below the corner", {15, 500}, 1, 1, 20, std::nullopt, std::nullopt},
        {"above the top, right of the corner", {500, 90}, 1, 1, std::nullopt, std::nullopt, 5},
        {"in the corner", {200, 120}, 1, 1, std::nullopt, std::nullopt, 83},
        // Moved in from the left edge, then judged by the corner with its old left edge.
        {"left of the corner", {10, 120}, 1, 1, 20, std::nullopt, 83},
        {"a scaled scene, right edge", {2020, 500}, 0.5, 2, std::nullopt, 1004, std::nullopt},
        {"a scaled scene, in the corner", {200, 200}, 0.5, 2, std::nullopt, std::nullopt, 166},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Talk t(c.redAt);
        // Has to follow the construction of `Talk`, which sets the factor to 1.
        ScreenSizes::scaleFactor = c.scaleFactor;
        t.scene->setScale(c.sceneScale);
        // Lines the scene up with the left edge of the stage, so that a speaker's x times the
        // scene scale is his place on the stage: 2020 * 0.5 = 1010, the same spot as in the
        // unscaled case near the right edge.
        t.scene->setX(0);
        t.speech->add(SpeechData("Red", "I could tell you a thing or two about herring."));
        Point tip = t.red->itemClip->getChildByName("speechPoint")->localToGlobal({0, 0});
        if (c.left) {
            EXPECT_NEAR(t.topLeft().x, *c.left, 1e-9);
        }
        if (c.right) {
            EXPECT_NEAR(t.topRight().x, *c.right, 1e-9);
        }
        if (c.top) {
            EXPECT_NEAR(t.topLeft().y, *c.top, 1e-9);
        }
        // Only a body that was not pushed sideways is centred on the tip. Its width is in art
        // units and needs the scene's scale here.
        if (!c.left && !c.right) {
            EXPECT_NEAR(t.topLeft().x + t.bodyWidth() * c.sceneScale / 2, tip.x, 1e-9);
        }
        // The tail points at the speaker as far as it can, 30 from either end of the body.
        auto tail = t.bubble()->getChildByName("triangle");
        // In the bubble's coordinates. The upper limit subtracts the tail's own width, since x is
        // its origin and not its far end.
        double x = tail->x();
        EXPECT_GE(x, 30);
        EXPECT_LE(x, t.bodyWidth() - 30 - tail->width());
        double wanted = t.art.art->globalToLocal(tip).x - t.bubble()->x();
        // When the speaker is beyond that range the tail stops at the limit, so an exact match is
        // asked for only within it.
        if (wanted >= 30 && wanted <= t.bodyWidth() - 30 - tail->width()) {
            EXPECT_NEAR(x, wanted, 1e-9);
        }
        // Held every frame, not only when shown.
        t.game.frames.run(1);
        if (c.top) {
            EXPECT_NEAR(t.topLeft().y, *c.top, 1e-9);
        }
    }
}

// A scale of -1 flips the tail. What counts is the side of the clip's origin on which the speech
// point appears after mirroring: the point at 10 gives 1, the same point in a mirrored clip gives
// -1. Without a speech point there is no side to judge by, and the tail keeps 1 even when the
// speaker is mirrored.
TEST(SpeechManager, TheTailFollowsTheSpeechPointOrKeepsItsDrawnDirection) {
    struct Case {
        const char* what;
        std::optional<Point> speechPoint;
        bool mirrored;
        double tailScale;
    } cases[] = {
        {"speech point on the right", Point(10, -80), false, 1},
        {"speech point on the left", Point(-10, -80), false, -1},
        {"mirrored speaker", Point(10, -80), true, -1},
        {"no speech point, mirrored", std::nullopt, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Talk t({500, 500}, c.speechPoint);
        // Mirrored before the line is added, because the direction is read as soon as the bubble
        // is up.
        if (c.mirrored) t.red->itemClip->setScaleX(-1);
        t.speech->add(SpeechData("Red", "Herring."));
        EXPECT_EQ(t.bubble()->getChildByName("triangle")->scaleX(), c.tailScale);
        if (!c.speechPoint) {
            // The tip is at the clip's origin.
            Point tailTip = t.bubble()->getChildByName("triangle")->localToGlobal({0, 20});
            EXPECT_NEAR(tailTip.y, t.red->itemClip->localToGlobal({0, 0}).y, 1e-9);
        }
    }
}

// The parts run through the talking label while a line is up and afterwards rest on the speaker's
// idle label of the moment, which a test or the game can change beforehand.
TEST(SpeechManager, TheSpeakerTalksWhileHisLineIsUp) {
    Talk t;
    t.red->updateIdleState("sulking");
    t.speech->add(SpeechData("Red", "Hmph."));
    EXPECT_EQ(t.redParts()->currentLabel(), "talking");
    // The talk loops within its label.
    for (int i = 0; i < 12; ++i) {
        // The label has four frames, so twelve make three rounds. Without the jump back from frame
        // 5 to 2, the parts would reach "sulking" on frame 6.
        t.game.frames.run(1);
        EXPECT_EQ(t.redParts()->currentLabel(), "talking");
    }
    t.speech->remove();
    EXPECT_EQ(t.redParts()->currentLabel(), "sulking");
    EXPECT_FALSE(t.redParts()->isPlaying());
    // More frames, to show that the parts are really at rest and that no talk loop is left
    // running.
    t.game.frames.run(5);
    EXPECT_EQ(t.redParts()->currentLabel(), "sulking");

    // The player character's parts lie inside his `character`.
    t.speech->add(SpeechData("Vandrosk", "My turn."));
    // `partsOf` finds the parts at either depth, which the helper `redParts` does not. His labels
    // also carry the suffix "Normal".
    auto parts = SceneItem::partsOf(*t.game.pc->itemClip);
    EXPECT_EQ(parts->currentLabel(), "talkingNormal");
    t.speech->remove();
    EXPECT_EQ(SceneItem::partsOf(*t.game.pc->itemClip)->currentLabel(), "idleNormal");
}

// Three lines, one "ActionEnd". The second line has no results and so leaves no event of its own.
// The signal comes before the last line's results, so a listener can get "ActionEnd" first and
// those results after it.
TEST(SpeechManager, OneActionEndEachTimeTheQueueRunsEmpty) {
    Talk t;
    t.speech->add(SpeechData("Red", "One.", results("first")));
    t.speech->add(SpeechData("Vandrosk", "Two."));
    t.speech->add(SpeechData("Red", "Three.", results("third")));
    EXPECT_EQ(t.speech->queuedLines(), 2u);
    t.speech->remove();
    EXPECT_EQ(t.heard.events, std::vector<std::string>{"HandleInteraction:Red"});
    // One word, so the minimum of 90 frames applies.
    t.game.frames.run(90);  // "Two." times out
    t.speech->remove();
    EXPECT_EQ(t.heard.events,
              (std::vector<std::string>{"HandleInteraction:Red", "ActionEnd", "HandleInteraction:Red"}));
    EXPECT_EQ(t.handed, (std::vector<std::string>{"first", "third"}));

    // Taking down nothing changes nothing and sends nothing; nor does a late timer.
    t.heard.clear();
    t.speech->remove();
    // Far longer than the 90 frames of a one-word line, so a timer left over from a line removed
    // by hand would have fired by now.
    t.game.frames.run(200);
    EXPECT_TRUE(t.heard.events.empty());
    EXPECT_FALSE(t.speech->speechInProgress);
}

TEST(SpeechManager, AConversationReplacesTheQueueAndHandsOverTheLineThatWasUp) {
    Talk t;
    t.speech->add(SpeechData("Red", "Up now.", results("wasUp")));
    t.speech->add(SpeechData("Red", "Waiting.", results("dropped")));
    // The line that is up is treated as finished and its results are handed over, but the one
    // still waiting is discarded along with its results: "dropped" must not turn up in `handed`.
    // The first new line is up when the call returns.
    t.speech->haveConversation({SpeechData("Vandrosk", "Hello.", results("a")), SpeechData("Red", "Bye.")});
    EXPECT_EQ(t.heard.events, std::vector<std::string>{"HandleInteraction:Red"});
    EXPECT_EQ(t.text()->text(), "Hello.");
    t.speech->remove();
    t.speech->remove();
    EXPECT_EQ(t.handed, (std::vector<std::string>{"wasUp", "a"}));
    EXPECT_EQ(t.heard.events.back(), "ActionEnd");
    EXPECT_FALSE(t.speech->speechInProgress);
}

TEST(SpeechManager, ASkipTakesDownEveryRemainingLineInOrder) {
    // A tap on the skip button: the driver's release handler takes the line up down first.
    Talk t;
    // Stands in for the driver, which takes the current line down on any release. The same tap
    // therefore acts twice: this handler removes "Two." and brings up "Three.", then the skip
    // removes "Three." and "Four.". Each tag must still arrive exactly once.
    t.game.stage->on(platform::PointerEvent::UP, [&](platform::Event&) {
        if (t.speech->speechInProgress) t.speech->remove();
    });
    t.speech->haveConversation(
        {SpeechData("Red", "One.", results("1")), SpeechData("Vandrosk", "Two.", results("2")),
         SpeechData("Red", "Three.", results("3")), SpeechData("Red", "Four.", results("4"))});
    ASSERT_TRUE(t.speech->skipButtonOnScreen());
    auto skip = t.speech->skipButton();
    EXPECT_EQ(skip->parent(), t.game.stage.get());
    // The button's origin is at its right edge, so its x equals the stage width, and the tap at
    // 1000, 20 falls on it.
    EXPECT_EQ(Point(skip->x(), skip->y()), Point(1024, 0));

    t.speech->remove();  // a tap shows the next line at once
    EXPECT_EQ(t.text()->text(), "Two.");
    t.game.stage->pointerDown(1000, 20);
    t.game.stage->pointerUp(1000, 20);
    EXPECT_EQ(t.handed, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(t.heard.events,
              (std::vector<std::string>{"HandleInteraction:Red", "HandleInteraction:Vandrosk",
                                        "HandleInteraction:Red", "ActionEnd", "HandleInteraction:Red"}));
    EXPECT_FALSE(t.speech->speechInProgress);
    EXPECT_FALSE(t.speech->skipButtonOnScreen());
    // The local pointer keeps the button alive, so its parent can still be examined after the
    // manager has taken it off the stage.
    EXPECT_EQ(skip->parent(), nullptr);
}

TEST(SpeechManager, TheSkipButtonShowsWhileMoreThanOneLineRemains) {
    Talk t;
    // A conversation of a single line gets no button, since there is nothing to skip to.
    t.speech->haveConversation({SpeechData("Red", "Alone.")});
    EXPECT_FALSE(t.speech->skipButtonOnScreen());
    t.speech->remove();

    // Once shown, the button stays until the last line has gone. It is not taken away when the
    // queue empties with the third line still up.
    t.speech->haveConversation(
        {SpeechData("Red", "One."), SpeechData("Red", "Two."), SpeechData("Red", "Three.")});
    EXPECT_TRUE(t.speech->skipButtonOnScreen());
    t.speech->remove();
    t.speech->remove();
    EXPECT_TRUE(t.speech->skipButtonOnScreen());  // the third line is up
    t.speech->remove();
    EXPECT_FALSE(t.speech->skipButtonOnScreen());
}

TEST(SpeechManager, TheSkipButtonKeepsToTheTopRightCornerWhenTheStageIsResized) {
    Talk t;
    t.speech->haveConversation({SpeechData("Red", "One."), SpeechData("Red", "Two.")});
    auto skip = t.speech->skipButton();
    for (auto size : {std::pair<int, int>{1600, 900}, {800, 600}}) {
        // Setting the size alone moves the button, without a frame being run, and its own scale
        // stays 1 for the larger and the smaller stage.
        t.game.stage->setSize(size.first, size.second);
        EXPECT_EQ(Point(skip->x(), skip->y()), Point(size.first, 0));
        EXPECT_EQ(Point(skip->scaleX(), skip->scaleY()), Point(1, 1));
    }
    // A manager that has gone leaves nothing behind on the stage that a resize could reach.
    t.speech.reset();
    // The pointer was reset, which destroys the manager; that is not the manager's own `reset`.
    // The button keeps x = 800 from the last size in the loop although the stage is now 1024 wide,
    // so nothing reacts to the resize any more.
    t.game.stage->setSize(1024, 768);
    EXPECT_EQ(skip->parent(), nullptr);
    EXPECT_EQ(skip->x(), 800);
}

TEST(SpeechManager, LinesThatCannotBeShownArePassedOver) {
    Talk t;
    // Catches the debug output, where the unknown speaker is reported.
    platform::DebugCapture debug;
    t.speech->add(SpeechData("Red", "First.", results("first")));
    t.speech->add(SpeechData("Red", "", results("empty")));
    t.speech->add(SpeechData("Nobody Here", "Who said that?", results("lost")));
    t.speech->add(SpeechData("Red", "Last."));
    // One call passes three lines: "First." goes, the empty one and the one without a speaker are
    // skipped, and "Last." is up on return.
    t.speech->remove();
    // The empty line's results are handed over; the unknown speaker's line is reported and dropped.
    EXPECT_EQ(t.text()->text(), "Last.");
    EXPECT_EQ(t.handed, (std::vector<std::string>{"first", "empty"}));
    EXPECT_TRUE(debug.contains("Nobody Here"));
    t.speech->remove();
    EXPECT_EQ(t.heard.events.back(), "ActionEnd");

    // Alone in the queue, such a line still ends the action.
    t.heard.clear();
    // With nothing to show and nothing queued, the end has to be sent from within `add`, or
    // whoever waits for it would wait forever.
    t.speech->add(SpeechData("Red", ""));
    EXPECT_EQ(t.heard.events, std::vector<std::string>{"ActionEnd"});
    EXPECT_FALSE(t.speech->speechInProgress);
}

TEST(SpeechManager, AConversationThatCannotStartStillEndsTheLineUpAndTheAction) {
    // No lines at all: the action ends at once.
    {
        Talk t;
        t.speech->haveConversation({});
        EXPECT_EQ(t.heard.events, std::vector<std::string>{"ActionEnd"});
        EXPECT_FALSE(t.speech->skipButtonOnScreen());
    }
    // A first line that cannot be shown, while a line is up: that line goes with its results, and
    // the conversation goes on with the next.
    for (const char* speaker : {"Red", "Nobody Here"}) {
        SCOPED_TRACE(speaker);
        Talk t;
        platform::DebugCapture debug;
        t.speech->add(SpeechData("Red", "Up now.", results("wasUp")));
        t.speech->haveConversation({SpeechData(speaker, "", results("passed")), SpeechData("Red", "Next.")});
        // Only the first tag is checked. "wasUp" has to be handed over before the new conversation
        // is looked at, for either speaker.
        EXPECT_EQ(t.handed.front(), "wasUp");
        // Stops the test if no bubble is up, because `text()` would go through a null pointer.
        ASSERT_TRUE(t.bubble());
        EXPECT_EQ(t.text()->text(), "Next.");
        t.speech->remove();
        EXPECT_EQ(t.heard.events.back(), "ActionEnd");
        // The old line, the skipped one and the new one together count as one action.
        EXPECT_EQ(std::count(t.heard.events.begin(), t.heard.events.end(), "ActionEnd"), 1);
        EXPECT_FALSE(t.bubble());
    }
}

TEST(SpeechManager, ResetEndsEverythingWithoutAWord) {
    Talk t;
    t.speech->haveConversation(
        {SpeechData("Red", "One.", results("1")), SpeechData("Red", "Two.", results("2"))});
    // Kept so that the bubble can be checked for having left the scene after the manager has let
    // go of it.
    auto bubble = t.bubble();
    t.heard.clear();
    // Unlike `remove`, this hands over no results and sends no "ActionEnd", so whoever calls it
    // must not wait for either.
    t.speech->reset();
    EXPECT_FALSE(t.speech->speechInProgress);
    EXPECT_EQ(t.speech->queuedLines(), 0u);
    EXPECT_EQ(bubble->parent(), nullptr);
    EXPECT_FALSE(t.speech->skipButtonOnScreen());
    EXPECT_EQ(t.speech->skipButton()->parent(), nullptr);
    EXPECT_FALSE(t.redParts()->isPlaying());
    // Longer than both lines together, 2 * 90 frames, so a timer that survived would be heard.
    t.game.frames.run(300);
    EXPECT_TRUE(t.heard.events.empty());
    // It can speak again afterwards.
    t.speech->add(SpeechData("Red", "Still here."));
    EXPECT_TRUE(t.speech->speechInProgress);
}

// A line's results may queue another line (the driver's "Speech") or start a conversation while the
// line goes: every line is then shown for its time, in turn, and only one bubble is ever up.
TEST(SpeechManager, LinesStartedByALinesResultsWaitTheirTurn) {
    const struct {
        const char* what;
        std::function<void(Talk&)> start;
        std::vector<std::string> shown;
    } cases[] = {
        {"a line queued by a conversation's first line",
         [](Talk& t) {
             // When "One." goes, "Two." and "Three." are already waiting, so the line its results
             // add comes last.
             t.speech->haveConversation({SpeechData("Red", "One.", results("queue")),
                                         SpeechData("Red", "Two."), SpeechData("Red", "Three.")});
         },
         {"One.", "Two.", "Three.", "Queued."}},
        {"a line queued by the line that a bubble of its own takes down",
         [](Talk& t) {
             // "One." is taken down by the bubble before the counting loop starts and is therefore
             // missing from the expected list. The line it queues must wait behind "Two." and not
             // replace it.
             t.speech->add(SpeechData("Red", "One.", results("queue")));
             t.speech->addSpeechBubble(SpeechData("Red", "Two."));
         },
         {"Two.", "Queued."}},
        {"a conversation started by a line",
         [](Talk& t) { t.speech->add(SpeechData("Red", "One.", results("talk"))); },
         {"One.", "Talk one.", "Talk two."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Talk t;
        // Calls back into the speech manager while that is still taking a line down, which is the
        // situation under test. The lines added here have no results, so they don't trigger the
        // handler again.
        t.speech->on(CustomEvent::HANDLE_INTERACTION, [&t](platform::Event& e) {
            const auto& tag =
                static_cast<CustomEvent&>(e).result->results[0]->interactionResults[0].resultType;
            if (tag == "queue") t.speech->add(SpeechData("Red", "Queued."));
            if (tag == "talk")
                t.speech->haveConversation({SpeechData("Red", "Talk one."), SpeechData("Red", "Talk two.")});
        });
        c.start(t);
        // Each bubble as it comes, with the frames it stays up; taken down by its timer alone.
        std::vector<std::string> shown;
        std::vector<int> frames;
        // Holding the last bubble also keeps its address from being reused, so comparing pointers
        // reliably tells a new bubble from the old one.
        platform::ClipPtr up;
        // Looks for bubbles in the art itself, since the manager knows just its current one and
        // could not reveal one left behind.
        auto bubblesInTheScene = [&t] {
            int n = 0;
            for (const auto& child : t.art.art->children())
                if (auto b = std::dynamic_pointer_cast<platform::Container>(child);
                    b && b->getChildByName("speechText"))
                    ++n;
            return n;
        };
        int most = 0;
        // Twenty seconds at most, so a queue that never empties can't hang the test. The longest
        // case needs about 4 * 90 = 360 frames.
        for (int i = 0; i < 30 * 20 && t.speech->speechInProgress; ++i) {
            if (t.bubble() != up) {
                up = t.bubble();
                shown.push_back(t.text()->text());
                frames.push_back(0);
            }
            // Counted before each frame, so two bubbles up together at any of these moments would
            // raise the maximum above 1.
            most = std::max(most, bubblesInTheScene());
            t.game.frames.run(1);
            ++frames.back();
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(most, 1);
        EXPECT_EQ(bubblesInTheScene(), 0);
        // One frame less than the minimum of 90 is accepted, because a line that comes up while a
        // frame is running is first counted in the next one.
        for (int f : frames) EXPECT_GE(f, 89) << "every line stays up for its time";
        EXPECT_EQ(t.heard.events.back(), "ActionEnd");
    }
}
