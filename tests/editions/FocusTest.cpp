/*
 * Starts each edition up to a game, takes the stage's focus away and gives it back. Only mobile
 * drops its output volume to 0 meanwhile, while the save store is written in all three.
 */
#include <gtest/gtest.h>

#include "support/EditionRig.h"

TEST(Focus, OnlyTheTouchEditionFallsSilentWhenItLosesFocus) {
    const struct {
        const char* edition;
        rig::Playing::Starter toTitle;
        double volumeWhileAway;
    } cases[] = {
        {"mobile",
         [](rig::Host& host) {
             edition_rig::put(host, "mobile");
             return edition_rig::untilTitle(host);
         },
         0},
        {"sponsor_web", edition_rig::sponsorToTitle, 1},
        {"portal_web", edition_rig::portalToTitle, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        rig::Playing g(c.edition, c.toTitle);
        ASSERT_TRUE(g.main->inGame);
        g.host.stage->setActive(false);
        EXPECT_EQ(g.host.sound.outputVolume(), c.volumeWhileAway);
        EXPECT_FALSE(g.host.sound.muted()) << "the effects switch is another matter";
        EXPECT_EQ(g.host.device->device.count(engine::Save::STORE_NAME), 1u) << "going away writes the store";
        g.host.stage->setActive(true);
        // For mobile this shows the volume restored from 0; for the web editions it shows that
        // coming back changes nothing.
        EXPECT_EQ(g.host.sound.outputVolume(), 1);
    }
}
