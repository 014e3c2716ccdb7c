/*
 * Checks what Branding derives from the address the game was loaded from, and how it wires clips
 * as buttons. The constructor takes a default key, a list of host rules and the host's info; the
 * first rule whose host fits decides the key and the flags, and the key decides the link and how
 * the buttons behave. Some rules keep the default key and only change flags. Clicks are checked
 * through a recording link opener installed for the whole process, so the test removes it at the
 * end.
 */
#include <gtest/gtest.h>

#include "editions/sponsor_web/Branding.h"
#include "platform/display/Clip.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/LinkOpener.h"

using sponsor_web::Branding;

namespace {
platform::HostInfo loadedFrom(const std::string& url) {
    platform::HostInfo info;
    info.loaderUrl = url;
    // The parameter only has to come through unchanged into Branding's params.
    info.parameters = {{"level", "3"}};
    return info;
}
}  // namespace

TEST(Branding, TheFirstHostRuleThatMatchesTheAddressDecidesTheKeyTheAdsAndTheLink) {
    // The order matters: the short host stands first and also fits its games subdomain, so the
    // last rule, though more exact, is not reached for that address.
    const std::vector<Branding::HostRule> rules = {
        {"velbric.example", "Velbric"}, {"quill.example", "Quillhatch"},
        {"orvanel.example", "Orvanel"}, {"pellmark.example", "Pellmark"},
        {"odd.example", "Nobody"},      {"games.velbric.example", "Yarvo"}};
    struct Case {
        const char* url;
        std::vector<Branding::HostRule> rules;
        std::string key;
        bool ads, adsQh, orva, pell;
        const char* link;
    } cases[] = {
        // The edition itself passes no rules: always the default key with ads.
        {"https://www.velbric.example/game",
         {},
         "Pellmark",
         true,
         false,
         false,
         false,
         "http://www.pellmark.example/more-games/"},
        {"https://www.velbric.example/game", rules, "Velbric", false, false, false, false,
         "http://www.velbric.example/arcade/"},
        {"https://games.velbric.example/game", rules, "Velbric", false, false, false, false,
         "http://www.velbric.example/arcade/"},
        {"https://quill.example/", rules, "Pellmark", true, true, false, true,
         "http://www.pellmark.example/more-games/"},
        {"https://orvanel.example/x", rules, "Pellmark", false, false, true, false,
         "http://www.pellmark.example/more-games/"},
        {"https://pellmark.example/", rules, "Pellmark", false, false, false, true,
         "http://www.pellmark.example/more-games/"},
        // A key without a link of its own leads to the sponsor's page.
        {"https://odd.example/", rules, "Nobody", false, false, false, false,
         "http://www.pellmark.example/more-games/"},
        // The host counts, not the text of the address.
        {"https://evil.example/?from=velbric.example", rules, "Pellmark", true, false, false, false,
         "http://www.pellmark.example/more-games/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Branding b("Pellmark", c.rules, loadedFrom(c.url));
        EXPECT_EQ(b.getSponsorString(), c.key);
        EXPECT_EQ(b.getShowAds(), c.ads);
        EXPECT_EQ(b.getShowAdsQh(), c.adsQh);
        EXPECT_EQ(b.toConnectToOrva, c.orva);
        EXPECT_EQ(b.toConnectToPell, c.pell);
        EXPECT_EQ(b.getSponsorUrl(), c.link);
        EXPECT_EQ(b.params.at("level"), "3");
        // The constructor only decides what should be connected; nothing counts as connected yet,
        // even when toConnectToOrva is true.
        EXPECT_FALSE(b.orvaConnected || b.onOrva || b.onPell || b.pellConnected);
    }
}

TEST(Branding, ButtonsOpenTheSponsorLinkUnlessTheKeyHidesThem) {
    auto links = std::make_shared<platform::RecordingLinkOpener>();
    platform::LinkOpener::install(links);
    // The event goes straight to the object, without a hit test, so only the listeners registered
    // on it matter.
    auto clickOn = [](platform::DisplayObject& o) {
        platform::PointerEvent e(platform::PointerEvent::CLICK, 0, 0);
        o.dispatchEvent(e);
    };
    // The clip starts at frame 1 and has labelled frames for two keys, so frame 3 means it went to
    // the default key's label and frame 1 that it stayed where it was.
    auto clipWithFrames = []() {
        auto timeline = std::make_shared<platform::Timeline>();
        timeline->totalFrames = 3;
        timeline->labels = {{"Velbric", 2}, {"Pellmark", 3}};
        return std::make_shared<platform::Clip>(timeline);
    };

    Branding pell("Pellmark", {}, loadedFrom("https://a.example/"));
    auto sponsorButton = clipWithFrames();
    pell.setAsSponsorButton(*sponsorButton);
    EXPECT_EQ(sponsorButton->currentFrame(), 3) << "it shows the sponsor's frame";
    EXPECT_TRUE(sponsorButton->buttonMode());
    clickOn(*sponsorButton);
    auto moreGames = clipWithFrames();
    pell.setAsMoreGamesButton(*moreGames);
    EXPECT_EQ(moreGames->currentFrame(), 1);
    clickOn(*moreGames);
    EXPECT_EQ(links->opened, (std::vector<std::string>{"http://www.pellmark.example/more-games/",
                                                       "http://www.pellmark.example/more-games/"}));

    // Here a rule replaces the default key with one that hides the more-games button and leaves
    // the name button without a click.
    Branding yarvo("Pellmark", {{"yarvo.example", "Yarvo"}}, loadedFrom("https://yarvo.example/"));
    auto hidden = clipWithFrames();
    yarvo.setAsMoreGamesButton(*hidden);
    EXPECT_FALSE(hidden->visible());
    auto name = clipWithFrames();
    yarvo.setAsNameButton(*name);
    clickOn(*name);
    EXPECT_EQ(links->opened.size(), 2u) << "no click for a name button of that key";
    // The opener is global, so later tests must not find this recorder.
    platform::LinkOpener::install(nullptr);
}
