#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "game/clips/ClipScripts.h"
#include "platform/display/Container.h"
#include "platform/time/Random.h"

namespace {

using game::ClipScript;

// Stand-ins for the decorations that the scenes will draw: the real names, small drawings.
const char* FIXTURE = R"({"symbols": {
  "Graphic_Star_Animated_BITMAP_677": {"frames": 90, "children": [{"shape": {"circle": [0, 0, 5], "fill": "#ff0"}}]},
  "Character_Bee_Anim_UpDown1_283": {"frames": 30, "children": [{"shape": {"circle": [0, 0, 20], "fill": "#fc0"}}]},
  "Smoke_Particle_Single_Animated_3": {"frames": 121, "children": []},
  "Decor_Torch_Fire_202": {"frames": 25, "children": []},
  "Decor_Torch_Flame_BITMAP_112": {"frames": 80, "children": [{"shape": {"rect": [-10, -30, 20, 30], "fill": "#f80"}}]},
  "Skellan_Side_Head_Face_01_Normal_BITMAP_66": {"frames": 60, "children": []},
  "Book": {"button": true, "children": [{"shape": {"rect": [0, 0, 40, 60], "fill": "#a00"}}]},
  "Scene_CapQ_Table_Front_519": {"children": [
    {"shape": {"rect": [0, 0, 300, 100], "fill": "#850"}},
    {"name": "decor_Book_Pirating101", "symbol": "Book", "x": 100, "y": 20}]},
  "Scene_Test": {"children": [{"name": "torch", "symbol": "Decor_Torch_Flame_BITMAP_112", "x": 50, "y": 50}]}
}})";

class ClipScriptsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        library_ = platform::SymbolLibrary::make();
        ASSERT_TRUE(library_->loadText(FIXTURE, "clips-fixture.json"));
        game::bindClipScripts(*library_);
        platform::Random::setSeed(SEED);
    }
    // A fresh instance inside a holder, with its first frame's script run.
    platform::ClipPtr show(const std::string& symbol) {
        auto clip = library_->create(symbol);
        holder_->addChild(clip);
        platform::Clip::runFrameScripts();
        return clip;
    }
    void tick() {
        platform::Clip::advanceTimelines(*holder_);
        platform::Clip::runFrameScripts();
    }
    static const ClipScript& script(const std::string& symbol) {
        for (const auto& s : ClipScript::table())
            if (s.symbol == symbol) return s;
        throw std::runtime_error("no script for " + symbol);
    }

    static constexpr std::uint64_t SEED = 20260101;
    platform::SymbolLibraryPtr library_;
    std::shared_ptr<platform::Container> holder_ = std::make_shared<platform::Container>();
};

TEST_F(ClipScriptsTest, TheTableHoldsTwentySevenSymbolsOnce) {
    std::set<std::string> names;
    for (const auto& s : ClipScript::table()) names.insert(s.symbol);
    EXPECT_EQ(names.size(), ClipScript::table().size());
    EXPECT_EQ(names.size(), 27u);
}

// The start frames at the ends of r's range and the two members whose rule differs.
TEST_F(ClipScriptsTest, RandomStartsCoverTheirRanges) {
    struct Case {
        const char* symbol;
        double r;
        int frame;
    };
    const std::vector<Case> cases = {
        {"Character_Bee_Anim_UpDown1_283", 0.0, 1},
        {"Character_Bee_Anim_UpDown1_283", 0.99999, 30},
        {"Graphic_Star_Animated_BITMAP_677", 0.0, 35},
        {"Graphic_Star_Animated_BITMAP_677", 0.99999, 90},
        {"Smoke_Particle_Single_Animated_3", 0.0, 2},
        {"Smoke_Particle_Single_Animated_3", 0.99999, 121},  // one past its loop-back frame
        {"Decor_Torch_Fire_202", 0.0, 0},                    // nearest whole number to r * 20
        {"Decor_Torch_Fire_202", 0.024, 0},
        {"Decor_Torch_Fire_202", 0.026, 1},
        {"Decor_Torch_Fire_202", 0.974, 19},
        {"Decor_Torch_Fire_202", 0.976, 20},
        {"Item_InGame_MushroomVillage_BlackFabric_Shimmer_BITMAP_9", 0.99999, 170},
    };
    for (const auto& c : cases)
        EXPECT_EQ(script(c.symbol).startFrame(c.r), c.frame) << c.symbol << " r=" << c.r;
}

// Each instance draws its own start from the run's random source; a start of 0 is frame 1.
TEST_F(ClipScriptsTest, EachInstanceDrawsItsOwnStart) {
    platform::Random expected(SEED);
    for (const char* symbol : {"Graphic_Star_Animated_BITMAP_677", "Graphic_Star_Animated_BITMAP_677",
                               "Decor_Torch_Fire_202", "Smoke_Particle_Single_Animated_3"}) {
        int want = std::max(1, script(symbol).startFrame(expected.next()));
        auto clip = show(symbol);
        EXPECT_EQ(clip->currentFrame(), want) << symbol;
        EXPECT_TRUE(clip->isPlaying()) << symbol;
    }
}

TEST_F(ClipScriptsTest, AfterItsFirstPassTheAnimationRepeatsFromFrameTwo) {
    auto star = show("Graphic_Star_Animated_BITMAP_677");
    ASSERT_GE(star->currentFrame(), 35);
    while (star->currentFrame() < 89) tick();
    tick();  // arrives on 90, which sends it back to 2
    EXPECT_EQ(star->currentFrame(), 2);
    tick();
    EXPECT_EQ(star->currentFrame(), 3);

    // A face without a loop back plays to its end, wraps to 1 and picks a new start.
    auto face = show("Skellan_Side_Head_Face_01_Normal_BITMAP_66");
    face->gotoAndPlay(60);
    platform::Random::setSeed(7);
    platform::Random expected(7);
    tick();
    EXPECT_EQ(face->currentFrame(),
              std::max(1, script("Skellan_Side_Head_Face_01_Normal_BITMAP_66").startFrame(expected.next())));
}

// The engine's own go-and-stop to frame 1 runs the start too, and the clip plays on.
TEST_F(ClipScriptsTest, AnEngineGotoToFrameOneStartsAfresh) {
    auto star = show("Graphic_Star_Animated_BITMAP_677");
    star->gotoAndStop(50);
    platform::Random::setSeed(99);
    platform::Random expected(99);
    star->gotoAndStop(1);
    EXPECT_EQ(star->currentFrame(), script("Graphic_Star_Animated_BITMAP_677").startFrame(expected.next()));
    EXPECT_TRUE(star->isPlaying());
}

// A start on the loop-back frame itself is sent on to frame 2 at once.
TEST_F(ClipScriptsTest, AStartOnTheLoopBackFrameGoesToFrameTwo) {
    platform::Random probe(0);
    std::uint64_t seed = 0;
    for (std::uint64_t s = 1; s < 100000; ++s) {
        probe = platform::Random(s);
        if (script("Character_Bee_Anim_UpDown1_283").startFrame(probe.next()) == 30) {
            seed = s;
            break;
        }
    }
    ASSERT_NE(seed, 0u);
    platform::Random::setSeed(seed);
    auto bee = show("Character_Bee_Anim_UpDown1_283");
    EXPECT_EQ(bee->currentFrame(), 2);
}

// Pointer-transparent clips let taps through to what lies beneath, children included, also
// when they sit inside another symbol.
TEST_F(ClipScriptsTest, PointerOffClipsLetTapsThrough) {
    auto table = library_->create("Scene_CapQ_Table_Front_519");
    platform::Point onBook{110, 30};
    ASSERT_NE(table->pick(onBook), nullptr);  // before its first frame's script
    holder_->addChild(table);
    platform::Clip::runFrameScripts();
    EXPECT_EQ(table->pick(onBook), nullptr);
    EXPECT_FALSE(table->mouseEnabled());

    auto scene = show("Scene_Test");
    auto torch = scene->getChildByName("torch");
    ASSERT_NE(torch, nullptr);
    EXPECT_FALSE(torch->mouseEnabled());
    EXPECT_EQ(scene->pick({50, 40}), nullptr);
    // Drops test drawn shapes, not the pointer: the torch still has its pixels.
    EXPECT_TRUE(torch->hitTestPoint(50, 40, true));
}

}  // namespace
