/*
 * Runs the sponsor edition's preloader on a test host whose clock moves just when a test ticks or
 * runs it. A test puts the edition on the stage, lets five seconds of game time pass, clicks
 * Continue and looks at what took the place of the screen. The load source and the class registry
 * are global: a source has to be set before the edition is put up and cleared at the end of the
 * test, while the class "Main" can still be swapped or removed after that, because its name is
 * looked up at the click.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../support/EditionRig.h"
#include "editions/sponsor_web/DisplayAd.h"
#include "editions/sponsor_web/SponsorLinks.h"
#include "platform/assets/ClassRegistry.h"
#include "platform/display/TextField.h"
#include "platform/host/DebugOutput.h"
#include "platform/host/LoadProgress.h"

using edition_rig::preloaderOf;
using edition_rig::put;

namespace {

// At the default height of 768 the preloader's screen has scale 1, since the scale is the stage
// height over 768.
rig::Host sponsorHost(int width = 1024, int height = 768) {
    return rig::Host(width, height, "file:///game/vandrosk", rig::Art::Game, "sponsor_web");
}

// Goes through preloaderScreen, which is null once Continue has handed over, so call it before
// that click.
platform::ClipPtr progressClip(const std::shared_ptr<sponsor_web::Preloader>& p) {
    return p->preloaderScreen->getChild<platform::Clip>("preloader");
}

// The text of the message the preloader shows over its screen, or empty.
std::string bannerText(sponsor_web::Preloader& p) {
    // The message is a child of the preloader itself, not of its screen. A missing child and one
    // that is no container both give the empty text.
    auto banner = std::dynamic_pointer_cast<platform::Container>(p.getChildByName("message"));
    if (!banner) return "";
    // Takes the first text field among the children, so whatever else the message draws, before or
    // behind its text, does not matter.
    for (int i = 0; i < banner->numChildren(); ++i)
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(banner->getChildAt(i)))
            return field->text();
    return "";
}

}  // namespace

// The frame shown is the smaller of two percentages, time out of 5000 ms and bytes out of the
// file's size, with the fraction dropped, and it never goes back. Continue comes when both are
// full.
TEST(Preloader, ProgressFollowsTheSlowerOfTimeAndLoadingAndContinueWaitsForBoth) {
    struct Case {
        const char* what;
        // The file's size and how much of it has arrived at a moment (milliseconds).
        std::function<platform::LoadProgress(double)> file;
        // Moments must ascend and fall on frame times: the loop below looks at the front entry
        // alone, so one that is missed blocks those after it and fails the check at the end.
        std::vector<std::pair<double, int>> frameAt;  // moment, progress frame shown
        double readyAt;                               // the first frame update at or after it
    } cases[] = {
        {"all there from the start",
         [](double) {
             // With the file complete, time alone counts: 1000 of 5000 ms is frame 20, 4900 ms is
             // frame 98.
             return platform::LoadProgress{1000, 1000};
         },
         {{1000, 20}, {2500, 50}, {4900, 98}},
         5000},
        {"loaded in three seconds",
         [](double t) {
             // At 1000 ms a third of the file is there but a fifth of the time has passed, so time
             // decides: 20. At 3000 ms the file is complete and time still holds the bar at 60.
             return platform::LoadProgress{std::min(1000.0, t / 3), 1000};
         },
         {{1000, 20}, {3000, 60}},
         5000},
        {"a slow load",
         [](double t) {
             // Loading is the slower side here: at 1000 ms 125 of 1000 bytes give 12.5, shown as
             // 12, and at 7900 ms 98.75 is shown as 98. The five seconds are long over when the
             // last byte comes at 8000 ms.
             return platform::LoadProgress{std::min(1000.0, t / 8), 1000};
         },
         {{1000, 12}, {6000, 75}, {7900, 98}},
         8000},
        {"nothing to load",
         [](double) {
             // A size of 0 must count as loaded; a plain 0 / 0 would give no usable share. Time
             // then runs the bar as usual, 50 at 2500 ms.
             return platform::LoadProgress{0, 0};
         },
         {{2500, 50}},
         5000},
        // The size grows when the rest of the file is announced: the bar holds where it was.
        {"a file that grows",
         [](double t) {
             // At 3900 ms time gives 78 and the file 97.5, so 78 shows. From 4000 ms the same 1000
             // bytes are a quarter of the file, and at 6000 ms 1500 of 4000 is still 37.5, so the
             // bar stays at the 79 it had reached. At 14000 ms 3500 of 4000 gives 87.
             return platform::LoadProgress{std::min(t < 4000 ? 1000.0 : 4000.0, t / 4),
                                           t < 4000 ? 1000.0 : 4000.0};
         },
         {{3900, 78}, {6000, 79}, {14000, 87}},
         16000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto host = sponsorHost();
        // The page's packages as they arrive; the source goes with the case.
        struct Source {
            // Clears the global source even when an ASSERT leaves the test early. It is declared
            // after the host and so goes first, before the host that the source's lambda refers
            // to.
            ~Source() { platform::LoadProgress::setSource(nullptr); }
        } restore;
        // Rounded to whole milliseconds, so that a clock a hair under 8000 ms still makes t / 8
        // the full 1000.
        platform::LoadProgress::setSource([&]() { return c.file(std::round(host.clock.now())); });
        put(host, "sponsor_web");
        auto p = preloaderOf(host);
        auto clip = progressClip(p);
        auto button = p->preloaderScreen->getChildByName("btnContinue");
        ASSERT_TRUE(clip && button);
        EXPECT_FALSE(button->visible());
        auto checks = c.frameAt.begin();
        int last = 1;
        double readyAt = -1;
        // The limit lies beyond the latest expected moment, 16000 ms. If Continue never comes,
        // readyAt stays -1 and the comparison after the loop fails instead of the test hanging.
        while (host.clock.now() < 20000 && readyAt < 0) {
            host.clock.tick();
            const double now = host.clock.now();
            // Asked before the frame checks, because the progress clip is hidden as soon as
            // Continue shows.
            if (button->visible()) {
                readyAt = now;
                break;
            }
            EXPECT_GE(clip->currentFrame(), last) << "at " << now << " ms";
            EXPECT_LE(clip->currentFrame(), 100);
            last = clip->currentFrame();
            // The window of 1 ms is much shorter than a frame, so no more than one frame matches a
            // moment.
            if (checks != c.frameAt.end() && std::abs(now - checks->first) < 1) {
                EXPECT_EQ(clip->currentFrame(), checks->second) << "at " << now << " ms";
                ++checks;
            }
        }
        EXPECT_EQ(checks, c.frameAt.end()) << "every moment was checked";
        // Continue may come up to one frame late, as progress moves on with the frames; the 1e-6
        // allows for rounding in the clock's sum.
        EXPECT_GE(readyAt, c.readyAt - 1e-6);
        EXPECT_LE(readyAt, c.readyAt + host.clock.frameMs() + 1e-6);
        EXPECT_TRUE(p->ready());
        EXPECT_FALSE(clip->visible()) << "the progress goes when Continue comes";
        // It waits for Continue as long as it takes.
        host.run(60);
        // A minute later the screen is still up and no driver exists: the hand-over needs the
        // click.
        EXPECT_TRUE(p->preloaderScreen);
        EXPECT_FALSE(p->driver());
    }
}

// 600 / 768 is 0.78125 on both axes. The width of 1366 would give about 1.33, so the test also
// shows that width plays no part.
TEST(Preloader, TheScreenIsScaledOnceToTheStageHeightWithTheAdAndTheMakerLink) {
    auto host = sponsorHost(1366, 600);
    put(host, "sponsor_web");
    auto p = preloaderOf(host);
    ASSERT_TRUE(p->preloaderScreen);
    // The screen is the one child: neither a message nor a driver is there yet.
    EXPECT_EQ(p->numChildren(), 1);
    EXPECT_DOUBLE_EQ(p->preloaderScreen->scaleX(), 600.0 / 768);
    EXPECT_DOUBLE_EQ(p->preloaderScreen->scaleY(), 600.0 / 768);
    EXPECT_EQ(p->preloaderScreen->x(), 0);
    EXPECT_EQ(p->preloaderScreen->y(), 0);
    host.stage->setSize(1024, 768);
    EXPECT_DOUBLE_EQ(p->preloaderScreen->scaleX(), 600.0 / 768) << "the scale does not follow the stage";

    ASSERT_TRUE(p->displayAd());
    EXPECT_EQ(p->displayAd()->parent(), p->preloaderScreen->getChildByName("container").get());
    EXPECT_EQ(p->displayAd()->contentSpot(), sponsor_web::SponsorLinks::AD_CONTENT_SPOT);
    // Measured in stage coordinates, so the screen's scale is included. An ad without any drawing
    // would have no width.
    EXPECT_GT(p->displayAd()->getBounds(host.stage.get()).width, 100) << "the house ad is drawn";

    EXPECT_EQ(p->branding()->getSponsorString(), "Pellmark");
    EXPECT_TRUE(p->branding()->getShowAds());

    // The maker's button opens his page; no tracker exists yet, so nothing else happens.
    edition_rig::click(host, p->preloaderScreen->getChildByName("btnVandrosk"));
    // Must stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(host.links->opened.size(), 1u);
    // The constant holds the address without its scheme, which is put in front when the link is
    // opened.
    EXPECT_EQ(host.links->opened[0], std::string("http://") + sponsor_web::SponsorLinks::MAKER_HOME);
    EXPECT_FALSE(p->driver());
}

TEST(Preloader, ContinueMakesTheDriverByItsClassNameAndPutsItInThePlaceOfTheScreen) {
    auto host = sponsorHost();
    put(host, "sponsor_web");
    // Whatever the registry hands out under "Main" is the driver.
    int made = 0;
    // Registered after the edition was put up and before the click, so this maker is the one the
    // preloader finds.
    platform::ClassRegistry::global().add<platform::DisplayObject>("Main", [&made]() {
        ++made;
        return std::make_shared<game::Main>(rig::fixtureContent());
    });
    auto p = preloaderOf(host);
    // Just past the five seconds; no load source is set, so time is what Continue waits for.
    host.run(5.1);
    // Kept here because the preloader lets go of its screen at the hand-over and the test still
    // asks for its parent.
    auto screen = p->preloaderScreen;
    // Weak, so that the test does not itself keep the ad alive.
    std::weak_ptr<sponsor_web::DisplayAd> ad = p->displayAd();
    auto button = screen->getChildByName("btnContinue");
    edition_rig::click(host, button);
    // The button has left the stage with its screen by now, and a second click must not make a
    // second driver.
    edition_rig::click(host, button);
    EXPECT_EQ(made, 1) << "Continue hands over once";

    auto main = std::dynamic_pointer_cast<game::Main>(p->driver());
    ASSERT_TRUE(main);
    // The maker above returns a plain game::Main, so a sponsor driver here would mean that the
    // registry was passed over.
    EXPECT_FALSE(std::dynamic_pointer_cast<sponsor_web::Main>(p->driver()));
    EXPECT_EQ(main->branding, "Pellmark");
    EXPECT_FALSE(p->preloaderScreen);
    EXPECT_EQ(screen->parent(), nullptr);
    ASSERT_EQ(p->numChildren(), 1);
    EXPECT_EQ(p->getChildAt(0), main);
    // The screen is still held above and may hold the ad as well, so being off the stage is
    // enough.
    EXPECT_TRUE(ad.expired() || !ad.lock()->stage()) << "the ad left with the screen";
    EXPECT_TRUE(main->splash) << "on the stage, the driver started";
}

TEST(Preloader, TheEditionsDriverStartsWithItsTrackerAfterTheHandOver) {
    auto host = sponsorHost();
    put(host, "sponsor_web");
    host.run(5.1);
    auto p = preloaderOf(host);
    edition_rig::click(host, p->preloaderScreen->getChildByName("btnContinue"));
    auto main = std::dynamic_pointer_cast<sponsor_web::Main>(p->driver());
    ASSERT_TRUE(main);
    auto tracker = edition_rig::trackerOf(main);
    ASSERT_TRUE(tracker);
    using E = sponsor_web::LocalAnalyticsTracker::Event;
    // The whole list is compared: nothing but "init" has been reported when the splash begins.
    EXPECT_EQ(tracker->events, (std::vector<E>{{"Game", "init", ""}}));
    EXPECT_EQ(tracker->mode(), sponsor_web::LocalAnalyticsTracker::Mode::Standalone);
    EXPECT_TRUE(main->splash);
}

TEST(Preloader, WithoutADriverClassContinueSaysSoAndNothingBreaks) {
    auto host = sponsorHost();
    put(host, "sponsor_web");
    // The preloader already exists, but it asks for the class at the click, so removing it now is
    // early enough.
    platform::ClassRegistry::global().remove("Main");
    platform::DebugCapture debug;
    host.run(5.1);
    auto p = preloaderOf(host);
    edition_rig::click(host, p->preloaderScreen->getChildByName("btnContinue"));
    EXPECT_TRUE(debug.contains("no class \"Main\""));
    EXPECT_TRUE(p->preloaderScreen) << "the screen stays";
    EXPECT_FALSE(p->driver());
    EXPECT_EQ(bannerText(*p), sponsor_web::Preloader::NO_DRIVER_TEXT);
    // Frames must go on running after the failed hand-over.
    host.run(1);
}

TEST(Preloader, APartOfTheGameThatWillNeverArriveIsSaidAndContinueNeverShows) {
    auto host = sponsorHost();
    struct Source {
        ~Source() { platform::LoadProgress::setSource(nullptr); }
    } restore;
    platform::LoadProgress::setSource([]() {
        // 300 of 1000 bytes have arrived, and the error text says that the rest will not come.
        return platform::LoadProgress{300, 1000, "package game.data not loaded: 404 Not Found"};
    });
    // Opened before the edition is put up, so a failure reported on the very first frame is caught
    // too.
    platform::DebugCapture debug;
    put(host, "sponsor_web");
    // Well past five seconds, so it is the load and not the time that holds Continue back.
    host.run(8);
    auto p = preloaderOf(host);
    ASSERT_TRUE(p->preloaderScreen);
    EXPECT_FALSE(p->ready());
    EXPECT_FALSE(p->preloaderScreen->getChildByName("btnContinue")->visible());
    // The player reads a fixed text, while the cause is looked for in the debug output.
    EXPECT_EQ(bannerText(*p), sponsor_web::Preloader::LOAD_FAILED_TEXT);
    EXPECT_TRUE(debug.contains("404 Not Found"));
}
