#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/SymbolLibrary.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"
#include "tests/support/FixtureLibrary.h"

using namespace platform;

namespace {

// A clip class whose scripts write into a log, as the art's clip classes do.
class LoggingClip : public Clip {
  public:
    explicit LoggingClip(TimelinePtr t, std::vector<std::string>* log) : Clip(std::move(t)), log_(log) {
        addFrameScript(1, [this] { log_->push_back("script 1 at " + std::to_string(currentFrame())); });
        addFrameScript(5, [this] { log_->push_back("script 5"); });
    }

  private:
    std::vector<std::string>* log_;
};

}  // namespace

TEST(Clip, LabelInForceAndLabelOnTheFrame) {
    auto lib = fixtureLibrary();
    struct Case {
        const char* symbol;
        int frame;
        const char* inForce;
        const char* onFrame;
    };
    const Case cases[] = {
        {"Walker", 1, "idle", "idle"},       {"Walker", 3, "idle", ""},
        {"Walker", 4, "talk", "talk"},       {"Walker", 7, "talk", ""},
        {"Walker", 10, "blink", ""},         {"Late_Label", 2, "", ""},
        {"Late_Label", 3, "start", "start"}, {"Late_Label", 4, "start", ""},
        {"Late_Label", 5, "again", "again"},
    };
    for (const auto& c : cases) {
        auto clip = lib->create(c.symbol);
        clip->gotoAndStop(c.frame);
        EXPECT_EQ(clip->currentLabel(), c.inForce) << c.symbol << " frame " << c.frame;
        EXPECT_EQ(clip->currentFrameLabel(), c.onFrame) << c.symbol << " frame " << c.frame;
    }
    // With one label on two frames, a goto takes the first.
    auto late = lib->create("Late_Label");
    EXPECT_TRUE(late->gotoAndStop("again"));
    EXPECT_EQ(late->currentFrame(), 3);
}

TEST(Clip, GotoClampsNumbersAndIgnoresMissingLabels) {
    auto lib = fixtureLibrary();
    auto clip = lib->create("Walker");
    EXPECT_EQ(clip->totalFrames(), 10);
    const std::pair<int, int> numbers[] = {{0, 1}, {-3, 1}, {4, 4}, {10, 10}, {99, 10}};
    for (auto [asked, landed] : numbers) {
        clip->gotoAndStop(asked);
        EXPECT_EQ(clip->currentFrame(), landed) << asked;
    }
    clip->gotoAndPlay("talk");
    EXPECT_TRUE(clip->isPlaying());
    DebugCapture debug;
    EXPECT_FALSE(clip->gotoAndStop("no such label"));
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_TRUE(clip->isPlaying()) << "a failed goto changes nothing";
    EXPECT_TRUE(debug.contains("no such label"));

    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndStop(10);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 10);
    clip->gotoAndStop(1);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

// Children come with their frames and are reachable as soon as the goto returns; an instance
// keeps its identity over its span, so what code set on it stays; children added by code stay.
TEST(Clip, ChildrenFollowTheFramesAndKeepIdentityWithinTheirSpan) {
    auto lib = fixtureLibrary();
    auto clip = lib->create("Walker");
    auto eye = clip->getChildByName("eye");
    ASSERT_TRUE(eye);
    EXPECT_EQ(clip->getChildByName("mouth"), nullptr);
    auto byCode = std::make_shared<Clip>();
    byCode->setName("byCode");
    clip->addChild(byCode);
    eye->setVisible(false);  // code hides a marker

    clip->gotoAndStop(5);
    EXPECT_EQ(clip->getChildByName("eye"), eye);
    EXPECT_FALSE(eye->visible());
    auto mouth = clip->getChild<Clip>("mouth");
    ASSERT_TRUE(mouth);
    EXPECT_EQ(mouth->symbolName(), "Blinker");

    clip->gotoAndStop(6);  // the second "eye" placement: a new instance
    auto eye2 = clip->getChildByName("eye");
    ASSERT_TRUE(eye2);
    EXPECT_NE(eye2, eye);
    EXPECT_EQ(eye->parent(), nullptr);
    EXPECT_TRUE(eye2->visible());
    EXPECT_DOUBLE_EQ(eye2->x(), 4);
    EXPECT_EQ(clip->getChildByName("mouth"), mouth);

    clip->gotoAndStop(8);
    EXPECT_EQ(clip->getChildByName("mouth"), nullptr);
    EXPECT_EQ(clip->getChildByName("byCode"), byCode);
    // Stacking follows the layers: body, eye, mouth, badge; code's child stays on top.
    clip->gotoAndStop(4);
    std::vector<std::string> order;
    for (auto& c : clip->children()) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"body", "eye", "mouth", "badge", "byCode"}));
}

// Key values: held between keys, tweened linearly after a key marked so, and applied only where
// they change, so a property set by code survives frames on which the art does not animate it.
TEST(Clip, KeyValuesHoldTweenAndLeaveCodeChangesAlone) {
    auto lib = fixtureLibrary();
    auto clip = lib->create("Walker");
    struct Case {
        int frame;
        double mouthX, mouthAlpha;
    };
    const Case cases[] = {{4, 0, 1}, {5, 10, 5.0 / 6}, {6, 20, 2.0 / 3}, {7, 30, 0.5}};
    for (const auto& c : cases) {
        clip->gotoAndStop(c.frame);
        auto mouth = clip->getChildByName("mouth");
        ASSERT_TRUE(mouth);
        EXPECT_NEAR(mouth->x(), c.mouthX, 1e-9) << c.frame;
        EXPECT_NEAR(mouth->alpha(), c.mouthAlpha, 1e-9) << c.frame;
    }
    clip->gotoAndStop(1);
    auto badge = clip->getChildByName("badge");
    badge->setY(50);
    clip->gotoAndStop(8);
    EXPECT_DOUBLE_EQ(badge->y(), 50);
    EXPECT_TRUE(badge->visible());
    clip->gotoAndStop(9);  // the art hides it here
    EXPECT_FALSE(badge->visible());
    EXPECT_DOUBLE_EQ(badge->y(), 50);
}

// Playing clips on the stage move a frame per tick and wrap; clips off the stage, stopped clips
// and one-frame clips stay. A stopped parent does not stop its children.
TEST(Clip, AdvanceMovesPlayingClipsOnTheStageOnly) {
    auto lib = fixtureLibrary();
    auto stage = std::make_shared<Stage>();
    auto onStage = lib->create("Walker");
    auto offStage = lib->create("Walker");
    auto stopped = lib->create("Walker");
    auto single = std::make_shared<Clip>();
    stopped->stop();
    stage->addChild(onStage);
    stage->addChild(stopped);
    stage->addChild(single);
    auto badge = onStage->getChild<Clip>("badge");
    onStage->gotoAndStop(9);  // the parent stops; its child plays on

    for (int i = 0; i < 3; ++i) Clip::advanceTimelines(*stage);
    EXPECT_EQ(onStage->currentFrame(), 9);
    EXPECT_EQ(badge->currentFrame(), 1) << "three frames: 1 -> 2 -> 3 -> 1";
    EXPECT_EQ(offStage->currentFrame(), 1);
    EXPECT_EQ(stopped->currentFrame(), 1);
    EXPECT_EQ(single->currentFrame(), 1);

    onStage->gotoAndPlay(9);
    Clip::advanceTimelines(*stage);
    EXPECT_EQ(onStage->currentFrame(), 10);
    Clip::advanceTimelines(*stage);
    EXPECT_EQ(onStage->currentFrame(), 1);
    EXPECT_TRUE(onStage->isPlaying());
}

// Frame scripts run when the playhead arrives: on first display (in the frame-script phase),
// after a goto from code (before the goto returns), and after a tick.
TEST(Clip, FrameScriptsRunOnFirstDisplayGotoAndTick) {
    auto lib = fixtureLibrary();
    std::vector<std::string> log;
    lib->bindClass("Walker",
                   [&log](TimelinePtr t) { return std::make_shared<LoggingClip>(std::move(t), &log); });
    auto stage = std::make_shared<Stage>();
    auto clip = lib->create("Walker");
    stage->addChild(clip);
    EXPECT_TRUE(log.empty());
    Clip::runFrameScripts();
    EXPECT_EQ(log, (std::vector<std::string>{"script 1 at 1"}));
    Clip::runFrameScripts();
    EXPECT_EQ(log.size(), 1u) << "once per arrival";

    log.clear();
    clip->gotoAndStop(5);
    EXPECT_EQ(log, (std::vector<std::string>{"script 5"}));
    clip->gotoAndStop(5);  // already there: nothing arrives
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    clip->gotoAndPlay(4);
    Clip::advanceTimelines(*stage);
    EXPECT_TRUE(log.empty()) << "scripts of ticks wait for their phase";
    Clip::runFrameScripts();
    EXPECT_EQ(log, (std::vector<std::string>{"script 5"}));

    // A nested instance of a bound symbol gets its class too.
    log.clear();
    lib->bindClass("Blinker",
                   [&log](TimelinePtr t) { return std::make_shared<LoggingClip>(std::move(t), &log); });
    auto outer = lib->create("Walker");
    EXPECT_TRUE(std::dynamic_pointer_cast<LoggingClip>(outer->getChildByName("badge")));
}

// The two script kinds of the art: a random start on frame 1 (which may pick frame 1 itself)
// and a jump back to frame 2 from a later frame. Neither loops on itself.
TEST(Clip, StartAndLoopBackScripts) {
    auto lib = fixtureLibrary();
    auto stage = std::make_shared<Stage>();
    struct Case {
        int start;
        std::vector<int> frames;  // after each tick
    };
    const Case cases[] = {
        {1, {2, 3, 4, 5, 2, 3}},  // starts on 1 without a second pick, then loops 2..5
        {4, {5, 2, 3, 4, 5, 2}},
    };
    for (const auto& c : cases) {
        int picks = 0;
        lib->bindClass("Walker", [&](TimelinePtr t) {
            auto clip = std::make_shared<Clip>(std::move(t));
            Clip* self = clip.get();
            clip->addFrameScript(1, [self, &picks, &c] {
                ++picks;
                self->gotoAndPlay(c.start);
            });
            clip->addFrameScript(6, [self] { self->gotoAndPlay(2); });
            return clip;
        });
        auto clip = lib->create("Walker");
        stage->addChild(clip);
        clip->gotoAndStop(1);  // code sends a fresh clip to frame 1: the start runs, and it plays on
        EXPECT_EQ(picks, 1);
        EXPECT_TRUE(clip->isPlaying());
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Clip::advanceTimelines(*stage);
            Clip::runFrameScripts();
            seen.push_back(clip->currentFrame());
        }
        EXPECT_EQ(seen, c.frames) << "start " << c.start;
        EXPECT_EQ(picks, 1);
        stage->removeChild(clip);
    }
}

TEST(Clip, ScriptsThatSendEachOtherAroundAreStopped) {
    DebugCapture debug;
    auto clip = std::make_shared<Clip>(std::make_shared<Timeline>(Timeline{"PingPong", 2, {}, {}}));
    Clip* self = clip.get();
    int runs = 0;
    clip->addFrameScript(1, [self, &runs] {
        ++runs;
        self->gotoAndStop(2);
    });
    clip->addFrameScript(2, [self, &runs] {
        ++runs;
        self->gotoAndStop(1);
    });
    clip->gotoAndStop(2);
    EXPECT_GT(runs, 1);
    EXPECT_LT(runs, 100);
    EXPECT_TRUE(debug.contains("PingPong"));
}
