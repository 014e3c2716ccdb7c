/*
 * Places a speaker on a stage and checks where its speech bubble ends up under the engine's own
 * speech manager and the two web editions' versions of it. Each case builds a fresh scene per
 * edition, asks for a bubble at a wanted stage point and compares the corner it really gets, first
 * at once and then after a frame. The boxes that push bubbles away from the top left shrink with
 * ScreenSizes::scaleFactor, a static value that the fixture sets and resets.
 */
#include <gtest/gtest.h>

#include <limits>

#include "../engine/support/GameFixtures.h"
#include "editions/portal_web/PortalSpeechManager.h"
#include "editions/sponsor_web/SponsorSpeechManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/ScreenSizes.h"
#include "platform/display/TextField.h"

using engine::ScreenSizes;
using platform::Point;

namespace {

enum class Edition { Mobile, Sponsor, Portal };

// One speaker in a scene at the stage's scale, and the speech manager of an edition.
struct Bubble {
    fixtures::Game game;
    fixtures::SceneArt art{1024, 768};
    std::shared_ptr<engine::SceneItem> speaker;
    std::shared_ptr<engine::SceneManager> scenes;
    std::shared_ptr<engine::SpeechManager> speech;

    Bubble(Edition edition, double scaleFactor) {
        ScreenSizes::scaleFactor = scaleFactor;
        auto clip = fixtures::add(std::static_pointer_cast<platform::Container>(art.art), fixtures::clip(),
                                  "Red", 500, 500);
        // The anchor sits on the clip's own origin, so moving the clip to a point moves the
        // bubble's anchor to the same point.
        fixtures::marker(clip, "speechPoint", 0, 0);
        speaker =
            std::make_shared<engine::SceneItem>(clip, "Red", "Red", true, engine::ItemCategory::CHARACTER);
        auto scene = game.scene(engine::SceneID::HARBOUR, art, 500, 800);
        scene->initItem(speaker);
        scenes = std::make_shared<engine::SceneManager>(game.gameScreen, game.pc);
        // The table is indexed by scene id, hence the extra slot; the other entries stay null.
        std::vector<engine::GameScenePtr> table(engine::SceneID::TOTAL_SCENES + 1);
        table[engine::SceneID::HARBOUR] = scene;
        scenes->addScenes(table);
        scenes->gotoScene(engine::SceneID::HARBOUR, "");
        switch (edition) {
            case Edition::Mobile:
                speech = std::make_shared<engine::SpeechManager>(game.stage, scenes);
                break;
            case Edition::Sponsor:
                speech = std::make_shared<sponsor_web::SponsorSpeechManager>(game.stage, scenes);
                break;
            case Edition::Portal:
                speech = std::make_shared<portal_web::PortalSpeechManager>(game.stage, scenes);
                break;
        }
    }
    // The factor is static and would leak into the next test; as NaN it makes any position
    // computed from it fail a comparison.
    ~Bubble() { ScreenSizes::scaleFactor = std::numeric_limits<double>::quiet_NaN(); }

    // Shows a line whose bubble, left alone, would have its top-left corner at the stage point.
    Point showAt(double left, double top) {
        // The first bubble is only measured, since its size must be known before the speaker can
        // be placed.
        speech->add(engine::SpeechData("Red", "Arr."));
        auto b = speech->speechBubble();
        const double w = b->getChild<platform::TextField>("speechText")->width() + 20, h = b->height();
        speech->remove(false);
        // The bubble is centred above the speaker, so for a size of 100 by 50 a wanted corner of
        // (10, 40) puts the clip at (60, 90): 60 - 50 = 10 and 90 - 50 = 40.
        speaker->itemClip->setPosition(left + w / 2, top + h);
        speech->add(engine::SpeechData("Red", "Arr."));
        b = speech->speechBubble();
        return art.art->localToGlobal({b->x(), b->y()});
    }
};

}  // namespace

TEST(BubbleZones, EachEditionKeepsBubblesOutOfItsOwnCorner) {
    // At scale 1 a bubble wanted at (180, 50) stays for mobile but drops to 83 in both web
    // editions. At 0.5 the drop ends at 83 * 0.5 = 41.5 and the portal's push to the right at 100
    // * 0.5 = 50.
    struct Case {
        double s, left, top;
        Point mobile, sponsor, portal;  // where the bubble's top-left corner ends on the stage
    } cases[] = {
        {1, 10, 40, {20, 83}, {20, 83}, {100, 83}},
        {1, -30, -10, {20, 83}, {20, 83}, {100, 83}},  // beyond the stage's top left corner
        {1, 150, 90, {150, 90}, {150, 90}, {150, 90}},
        {1, 180, 50, {180, 50}, {180, 83}, {180, 83}},
        {1, 200, 50, {200, 50}, {200, 50}, {200, 83}},
        {1, 400, 2, {400, 5}, {400, 5}, {400, 5}},
        // In the side-push box but below the corner: only the portal pushes it right.
        {1, 60, 95, {60, 95}, {60, 95}, {100, 95}},
        // Half the scale: the boxes shrink, the margins stay.
        {0.5, 30, 30, {30, 41.5}, {30, 41.5}, {50, 41.5}},
        {0.5, 120, 30, {120, 30}, {120, 30}, {120, 41.5}},
    };
    for (const auto& c : cases) {
        for (auto [edition, want] :
             {std::pair{Edition::Mobile, c.mobile}, std::pair{Edition::Sponsor, c.sponsor},
              std::pair{Edition::Portal, c.portal}}) {
            SCOPED_TRACE("scale " + std::to_string(c.s) + " at " + std::to_string(c.left) + ", " +
                         std::to_string(c.top) + " edition " + std::to_string(static_cast<int>(edition)));
            Bubble b(edition, c.s);
            Point at = b.showAt(c.left, c.top);
            EXPECT_NEAR(at.x, want.x, 1e-9);
            EXPECT_NEAR(at.y, want.y, 1e-9);
            // Held there on every frame.
            b.game.frames.run(1);
            Point again =
                b.art.art->localToGlobal({b.speech->speechBubble()->x(), b.speech->speechBubble()->y()});
            EXPECT_NEAR(again.x, want.x, 1e-9);
            EXPECT_NEAR(again.y, want.y, 1e-9);
        }
    }
}
