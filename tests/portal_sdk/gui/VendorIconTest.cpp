#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/time/FrameClock.h"
#include "portal_sdk/gui/VendorIcon.h"
#include "tests/portal_sdk/PngFixture.h"

using namespace portal_sdk;
using platform::Event;
using platform::TextEvent;

namespace {
// Records what an icon sends.
struct Watch {
    std::vector<std::string> heard;
    void on(VendorIcon& icon, bool errors = true) {
        icon.addEventListener(Event::COMPLETE,
                              listenerOf(this, [this](Event&) { heard.push_back("complete"); }));
        if (errors)
            icon.addEventListener(TextEvent::ERROR, listenerOf(this, [this](Event& e) {
                                      heard.push_back("error:" + static_cast<TextEvent&>(e).text());
                                  }));
    }
};

class VendorIconTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LocalFetcher::clear();
        LocalFetcher::script("http://cdn.example/big.png",
                             LocalFetcher::data(sdk_test::pngOf(60, 30, 0xFF112233)));
        LocalFetcher::script("http://cdn.example/small.png",
                             LocalFetcher::data(sdk_test::pngOf(10, 10, 0xFF00FF00)));
        LocalFetcher::script("http://cdn.example/empty", LocalFetcher::data({}));
        LocalFetcher::script("http://cdn.example/refused", LocalFetcher::securityRefusal("no"));
        LocalFetcher::script("http://cdn.example/junk", LocalFetcher::data({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
    size_t requestsFor(const std::string& url) {
        size_t n = 0;
        for (const auto& r : LocalFetcher::requests()) n += r.url == url;
        return n;
    }
    platform::FrameClock clock{1000};
};
}  // namespace

// The box: half-transparent green without an address, invisible with one; it measures w by h.
TEST_F(VendorIconTest, PlaceholderBoxFromTheStart) {
    auto blank = std::make_shared<VendorIcon>("", 45, 45);
    auto addressed = std::make_shared<VendorIcon>("http://cdn.example/big.png", 200, 45);
    const auto& blankFill = blank->graphics().paths().at(0).fill;
    ASSERT_TRUE(blankFill.has_value());
    EXPECT_EQ(blankFill->color, 0x00FF00u);
    EXPECT_EQ(blankFill->alpha, 0.5);
    EXPECT_EQ(addressed->graphics().paths().at(0).fill->alpha, 0);
    EXPECT_EQ(addressed->width(), 200);
    EXPECT_EQ(addressed->height(), 45);
    clock.advance(50);
    EXPECT_TRUE(LocalFetcher::requests().empty());  // building starts no download
}

TEST_F(VendorIconTest, DownloadsDecodesAndShowsThePicture) {
    auto icon = std::make_shared<VendorIcon>("http://cdn.example/big.png", 40, 40);
    Watch w;
    w.on(*icon);
    icon->init();
    clock.advance(10);
    EXPECT_EQ(w.heard, (std::vector<std::string>{"complete"}));
    ASSERT_NE(icon->bytes(), nullptr);
    ASSERT_NE(icon->loader()->content(), nullptr);
    EXPECT_EQ(icon->loader()->content()->bitmapData()->getPixel32(5, 5), 0xFF112233u);
    // Larger than the box: it overlaps it, neither scaled nor clipped.
    EXPECT_EQ(icon->width(), 60);
    EXPECT_EQ(icon->height(), 40);
}

// One download for a root and the icons built on it, before and after the root's picture shows.
TEST_F(VendorIconTest, IconsOnARootShareItsDownload) {
    auto root = std::make_shared<VendorIcon>("http://cdn.example/small.png", 45, 45);
    auto early = std::make_shared<VendorIcon>("http://cdn.example/small.png", 45, 45, root);
    Watch rootWatch, earlyWatch, lateWatch;
    rootWatch.on(*root);
    earlyWatch.on(*early);
    early->init();
    clock.advance(10);
    EXPECT_TRUE(earlyWatch.heard.empty());  // waits for its root, which nobody has started yet
    root->init();
    clock.advance(10);
    EXPECT_EQ(rootWatch.heard, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(earlyWatch.heard, (std::vector<std::string>{"complete"}));
    auto late = std::make_shared<VendorIcon>("http://cdn.example/small.png", 45, 45, root);
    lateWatch.on(*late);
    late->init();
    clock.advance(10);
    EXPECT_EQ(lateWatch.heard, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(requestsFor("http://cdn.example/small.png"), 1u);
    EXPECT_EQ(early->bytes(), nullptr);
    EXPECT_EQ(late->bytes(), nullptr);
    ASSERT_NE(late->loader()->content(), nullptr);
}

// Every failure ends in one error, " Icon not loaded", sent only to someone listening for it.
TEST_F(VendorIconTest, FailuresEndInOneErrorEvent) {
    for (const char* url : {"http://cdn.example/missing", "http://cdn.example/empty",
                            "http://cdn.example/refused", "http://cdn.example/junk"}) {
        auto icon = std::make_shared<VendorIcon>(url, 45, 45);
        Watch w;
        w.on(*icon);
        icon->init();
        clock.advance(10);
        EXPECT_EQ(w.heard, (std::vector<std::string>{"error: Icon not loaded"})) << url;
        EXPECT_EQ(icon->graphics().paths().size(), 1u) << url;
    }
    auto quiet = std::make_shared<VendorIcon>("http://cdn.example/missing", 45, 45);
    Watch w;
    w.on(*quiet, false);
    quiet->init();
    clock.advance(10);
    EXPECT_TRUE(w.heard.empty());
}

TEST_F(VendorIconTest, ARootsFailureReachesWaitingIconsOnly) {
    auto root = std::make_shared<VendorIcon>("http://cdn.example/missing", 45, 45);
    auto waiting = std::make_shared<VendorIcon>("http://cdn.example/missing", 45, 45, root);
    Watch rootWatch, waitingWatch;
    rootWatch.on(*root);
    waitingWatch.on(*waiting);
    waiting->init();
    root->init();
    clock.advance(10);
    EXPECT_EQ(waitingWatch.heard, (std::vector<std::string>{"error: Icon not loaded"}));

    // Once shown, a later error of the former root does not reach the icon.
    auto goodRoot = std::make_shared<VendorIcon>("http://cdn.example/small.png", 45, 45);
    auto shown = std::make_shared<VendorIcon>("", 45, 45, goodRoot);
    Watch goodRootWatch, shownWatch;
    goodRootWatch.on(*goodRoot);
    shownWatch.on(*shown);
    goodRoot->init();
    shown->init();
    clock.advance(10);
    TextEvent late(TextEvent::ERROR, "late");
    goodRoot->dispatchEvent(late);
    EXPECT_EQ(shownWatch.heard, (std::vector<std::string>{"complete"}));
}

TEST_F(VendorIconTest, DisposeReleasesEverythingAndIgnoresALateDownload) {
    auto icon = std::make_shared<VendorIcon>("http://cdn.example/small.png", 45, 45);
    Watch w;
    w.on(*icon);
    icon->init();
    icon->dispose();
    clock.advance(10);
    EXPECT_TRUE(w.heard.empty());
    EXPECT_TRUE(icon->isDisposed());
    EXPECT_EQ(icon->numChildren(), 0);
    EXPECT_EQ(icon->bytes(), nullptr);
    EXPECT_EQ(icon->graphics().paths().size(), 1u);  // the box remains

    auto shown = std::make_shared<VendorIcon>("http://cdn.example/small.png", 45, 45);
    shown->init();
    clock.advance(10);
    ASSERT_EQ(shown->numChildren(), 1);
    shown->dispose();
    shown->dispose();
    EXPECT_EQ(shown->numChildren(), 0);
    EXPECT_EQ(shown->width(), 45);
}
