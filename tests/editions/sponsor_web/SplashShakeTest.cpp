/*
 * Checks the shake that the splash's logo sets off when it lands on SHAKE_FRAME. The logo clip
 * counts the frames, but it is the preloader, the parent of the whole game, that is moved, so the
 * tests read the offsets there. The fixture goes through the real hand-over first, because logo,
 * driver and preloader have to be on one stage.
 */
#include <gtest/gtest.h>

#include <set>

#include "../support/EditionRig.h"
#include "editions/sponsor_web/SplashShake.h"

using sponsor_web::SplashShake;

namespace {

// The sponsor edition handed over, its splash just begun.
struct Splash {
    // Declared first, so it is destroyed last, after the objects that live on its stage.
    rig::Host host{1280, 768, "file:///game/vandrosk", rig::Art::Game, "sponsor_web"};
    std::shared_ptr<sponsor_web::Preloader> preloader;
    std::shared_ptr<game::Main> main;
    std::shared_ptr<SplashShake> logo;

    // An ASSERT cannot be used in a constructor, so a failed step leaves logo null, and the tests
    // assert it before they go on.
    Splash() {
        edition_rig::put(host, "sponsor_web");
        host.run(5.1);
        preloader = edition_rig::preloaderOf(host);
        edition_rig::click(host, preloader->preloaderScreen->getChildByName("btnContinue"));
        main = editions::driverOf(preloader);
        logo = main && main->splash
                   ? std::dynamic_pointer_cast<SplashShake>(main->splash->getChildByName("logoAnim"))
                   : nullptr;
    }
    // Runs frames until the logo stands on its 41st frame.
    void untilTheLogoLands() {
        // Gives up after 100 frames, so a logo that never lands fails the test instead of hanging
        // it. Needs logo to be set.
        for (int i = 0; i < 100 && logo->currentFrame() != SplashShake::SHAKE_FRAME; ++i) host.clock.tick();
        ASSERT_EQ(logo->currentFrame(), SplashShake::SHAKE_FRAME);
    }
};

}  // namespace

TEST(SplashShake, TheLogosLandingShakesTheWholeGameForTenFramesThenItRestsAgain) {
    Splash s;
    ASSERT_TRUE(s.logo) << "the splash's inner clip carries the shake";
    const double driverX = s.main->x();
    s.untilTheLogoLands();
    EXPECT_TRUE(s.logo->shaking());
    std::set<std::pair<double, double>> offsets;
    // The landing frame itself starts the count; the offsets are read on the ten frames after it.
    for (int step = 0; step < SplashShake::SHAKE_STEPS; ++step) {
        s.host.clock.tick();
        const double x = s.preloader->x(), y = s.preloader->y();
        EXPECT_EQ(x, std::floor(x));
        EXPECT_LE(std::abs(x), 6);
        EXPECT_LE(std::abs(y), 6);
        offsets.insert({x, y});
        EXPECT_EQ(s.main->x(), driverX) << "the driver keeps its own place inside the preloader";
    }
    // Ten frames give up to ten different pairs; more than three rules out a fixed offset or a
    // simple swing between two places.
    EXPECT_GT(offsets.size(), 3u) << "the offsets are drawn afresh each frame";
    // The eleventh frame after the landing puts the preloader back at 0, 0 and ends the shake.
    s.host.clock.tick();
    EXPECT_FALSE(s.logo->shaking());
    EXPECT_EQ(s.preloader->x(), 0);
    EXPECT_EQ(s.preloader->y(), 0);
    s.host.clock.runFrames(30);
    EXPECT_EQ(s.preloader->x(), 0);
}

TEST(SplashShake, ASecondLandingRestartsTheCountAndTakingTheSplashDownEndsIt) {
    Splash s;
    ASSERT_TRUE(s.logo);
    s.untilTheLogoLands();
    s.host.clock.runFrames(5);
    s.logo->gotoAndPlay(SplashShake::SHAKE_FRAME);
    // The count is back at its full value at once, before another frame has run.
    EXPECT_EQ(s.logo->framesFor, SplashShake::SHAKE_STEPS);
    // One listener: ten steps and the rest, not five.
    s.host.clock.runFrames(SplashShake::SHAKE_STEPS);
    EXPECT_TRUE(s.logo->shaking());
    // Still shaking after ten frames, at rest on the eleventh, just as after a first landing.
    s.host.clock.tick();
    EXPECT_FALSE(s.logo->shaking());

    s.logo->gotoAndPlay(SplashShake::SHAKE_FRAME);
    s.host.clock.runFrames(3);
    ASSERT_TRUE(s.logo->shaking());
    // No frame runs between the removal and the checks, so leaving the stage must itself stop the
    // shake and put the preloader back.
    s.main->splash->parent()->removeChild(s.main->splash);
    EXPECT_FALSE(s.logo->shaking());
    EXPECT_EQ(s.preloader->x(), 0);
    EXPECT_EQ(s.preloader->y(), 0);
}

// This edition has no preloader and no Continue, so the driver is there as soon as the edition is
// put up.
TEST(SplashShake, TheTouchEditionsSplashDoesNotShake) {
    rig::Host host(1024, 768, "file:///game/vandrosk", rig::Art::Game, "mobile");
    auto top = edition_rig::put(host, "mobile");
    auto main = editions::driverOf(top);
    ASSERT_TRUE(main && main->splash);
    EXPECT_FALSE(std::dynamic_pointer_cast<SplashShake>(main->splash->getChildByName("logoAnim")));
}
