// A frame composed from only what changed must be, pixel for pixel, the frame composed whole. The
// real game plays the moments that change the picture in every way (a walk with the camera
// following, a speech bubble up and down, the inventory bar filling and scrolling, the settings
// panel turning, a scene's fade, a screen slide, a resize, the ending's zoom), and every frame is
// composed both ways and compared.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

#include "apps/vandrosk-play/HeadlessGame.h"
#include "apps/vandrosk-play/Player.h"
#include "engine/character/MainCharacter.h"
#include "engine/inventory/Inventory.h"
#include "game/Main.h"
#include "game/content/Notation.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/cairo/CairoBackend.h"
#include "platform/render/cairo/CairoPictures.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

// Two renderers on the same frames: one composes on a picture that it keeps (only what changed),
// the other on a fresh picture every frame (always whole).
class TwoWays {
  public:
    explicit TwoWays(FrameClock& clock, const StagePtr& stage) : clock_(clock), stage_(stage) {
        hook_ = clock_.addHook(FrameClock::Phase::Render, [this] { frame(); });
    }
    ~TwoWays() { clock_.removeHook(hook_); }

    int frames = 0, partial = 0, skipped = 0, differing = 0;
    std::string firstDifference;

  private:
    void frame() {
        const int w = stage_->stageWidth(), h = stage_->stageHeight();
        if (!kept_ || kept_->width() != w || kept_->height() != h) {
            // A new window size: a new picture, as the window's screen makes one.
            keptScreen_.reset();
            kept_ = std::make_unique<CairoLayer>(w, h);
            keptScreen_ = std::make_unique<CanvasScreen>(kept_->canvas(), true);
        }
        CairoLayer whole(w, h);
        CanvasScreen wholeScreen(whole.canvas());
        incremental_.renderFrame(*stage_, *keptScreen_);
        const auto& stats = incremental_.lastFrame();
        partial += stats.regions > 0;
        skipped += !stats.composed;
        full_.renderFrame(*stage_, wholeScreen);
        ++frames;
        const std::uint32_t *a = kept_->pixels(), *b = whole.pixels();
        const int sa = kept_->stride(), sb = whole.stride();
        int wrong = 0, left = w, top = h, right = -1, bottom = -1, first = -1;
        for (int y = 0; y < h; ++y) {
            if (std::memcmp(a + y * sa, b + y * sb, w * 4) == 0) continue;
            for (int x = 0; x < w; ++x)
                if (a[y * sa + x] != b[y * sb + x]) {
                    if (wrong++ == 0) first = y * w + x;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        }
        if (wrong == 0) return;
        if (++differing == 1) {
            std::ostringstream what;
            what << "frame " << frames << " at " << clock_.now() / 1000 << " s: " << wrong
                 << " pixels differ, within (" << left << "," << top << ")-(" << right << "," << bottom
                 << "), e.g. " << std::hex << a[first / w * sa + first % w] << " for "
                 << b[first / w * sb + first % w];
            firstDifference = what.str();
            kept_->writePng(::testing::TempDir() + "/incremental-frame.png");
            whole.writePng(::testing::TempDir() + "/whole-frame.png");
        }
    }

    FrameClock& clock_;
    StagePtr stage_;
    FrameClock::HookId hook_;
    CairoBackend backend_;
    DisplayRenderer incremental_{backend_}, full_{backend_};
    std::unique_ptr<CairoLayer> kept_;
    std::unique_ptr<CanvasScreen> keptScreen_;
};

struct Game {
    Game() {
        store = fs::temp_directory_path() / ("vandrosk-frames-" + std::to_string(::getpid()));
        fs::remove_all(store);
        fs::create_directories(store);
        play::HeadlessGame::Options o;
        o.storeFolder = store.string();
        o.seeded = true;
        o.seed = 1;
        // Not 1:1: the letterbox puts the art at fractions of pixels.
        o.width = 1280;
        o.height = 720;
        game = std::make_unique<play::HeadlessGame>(o);
        player = std::make_unique<play::Player>(*game);
        CairoPictures::install();
        game->start();
    }
    ~Game() {
        player.reset();
        game.reset();
        CairoPictures::uninstall();
        fs::remove_all(store);
    }
    void run(const std::string& script) {
        std::ostringstream out;
        EXPECT_TRUE(player->runScript(play::Script::parseText(script), out)) << out.str();
    }
    // A tap at a stage pixel (the player's taps are in design units, placed by the letterbox).
    void tapAt(double x, double y) {
        const double scale = game->stage->stageHeight() / game::Main::DESIGN_HEIGHT;
        const double left = (game->stage->stageWidth() - game::Main::DESIGN_WIDTH * scale) / 2;
        run("tap " + std::to_string((x - left) / scale) + " " + std::to_string(y / scale) + "\nidle\n");
    }
    // A tap on the middle of what the object shows.
    void tap(const DisplayObjectPtr& object) {
        ASSERT_TRUE(object);
        const Rectangle b = object->getBounds(game->stage.get());
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Walks the hero to an edge of the screen at his own height, the camera following.
    void walkTo(bool right) {
        auto& hero = *game->main->mainCharacter;
        const Point feet = hero.parent()->localToGlobal({hero.x(), hero.y()});
        tapAt(right ? game->stage->stageWidth() - 4 : 4, feet.y - 2);
    }

    fs::path store;
    std::unique_ptr<play::HeadlessGame> game;
    std::unique_ptr<play::Player> player;
};

}  // namespace

TEST(IncrementalFrames, AreTheFramesComposedWhole) {
    Game g;
    TwoWays frames(g.game->clock, g.game->stage);
    g.run("idle\ntap btnNewGame\nidle\n");                      // the title slides away
    g.run("tap \"The Gorvash\"\nwait 1\ntap btnSkip\nidle\n");  // bubbles up and down
    g.run("tap ShoppingList\nidle\ntap 512 384\nidle\n");       // the list's picture, up and gone
    g.walkTo(true);
    g.walkTo(false);
    g.run("tap btnSettings\nidle\ntap btnSettings\nidle\n");  // the panel turns open and shut
    auto& m = *g.game->main;
    for (const char* item :
         {"Corn", "Banana", "GunPowder", "CannonBall", "MugWithCoffee", "LureFull", "HairDye", "KeyCage"})
        m.applyResult("", "", game::content::give(item, item, std::string("Item_Inventory_") + item));
    g.run("idle\n");
    g.tap(game::Main::path(m.inventory->inventoryHud().get(), "btnInventory"));
    g.tap(game::Main::path(m.inventory->inventoryHud().get(), "btnRight"));
    g.tap(game::Main::path(m.inventory->inventoryHud().get(), "btnLeft"));
    g.game->stage->setSize(1024, 768);
    g.run("wait 0.5\n");
    g.game->stage->setSize(1280, 720);
    g.run("tap Exit_Mushroom_1\nidle\nexpect scene 7\n");  // the fade
    m.applyResult("", "", game::content::gotoCredits());   // the ending's zoom
    g.run("idle\nexpect screen credits\n");

    EXPECT_EQ(frames.differing, 0) << frames.firstDifference << " (pictures in " << ::testing::TempDir()
                                   << ")";
    EXPECT_GT(frames.frames, 500);
    EXPECT_GT(frames.partial, frames.frames / 4) << "most frames change only a little";
    EXPECT_GT(frames.skipped, 0) << "some change nothing at all";
}
