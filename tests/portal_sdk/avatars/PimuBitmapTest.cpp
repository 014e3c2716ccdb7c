/*
 * Checks how PimuBitmap finds, fetches, scales and hands out an avatar picture. A loader starts
 * work inside create: a record in its config gives an image address to rewrite and fetch, and
 * without one it asks the host's proxy or else the direct service. LocalFetcher records the
 * requests and serves scripted bytes, while frames of the clock bring the outcome to listeners, so
 * tests attach these before advancing. The request list, the loader registry and the class domain
 * are reached through static calls, so a test can see what an earlier one left in them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/host/DebugOutput.h"
#include "platform/time/FrameClock.h"
#include "portal_sdk/avatars/PimuBitmap.h"
#include "portal_sdk/avatars/TelvarinAvatars.h"
#include "portal_sdk/util/ClassDomain.h"
#include "portal_sdk/util/HostApplication.h"
#include "tests/portal_sdk/PngFixture.h"
#include "tests/portal_sdk/SdkTestSupport.h"

using namespace portal_sdk;
using platform::DebugCapture;
using platform::Event;

namespace {
// The host's proxy: records what the loaders register and ask, and answers when the test says.
class StandInProxy : public host::ProxyUtil {
  public:
    // Stays empty until a loader registers under "avatar_data". A test then calls it with a value,
    // or with nullptr, to play the host's answer.
    Handler handler;
    std::vector<Value> asked;
    // False models a host that accepts the callback but has no function to ask, which is a
    // different case from having no proxy at all.
    bool offersFunction = true;
    void addCallback(const std::string& name, Handler h) override {
        if (name == "avatar_data") handler = std::move(h);
    }
    // The returned function holds a bare this, so the proxy has to outlive it. It only records the
    // question; no answer comes until the test calls handler itself.
    HostFunction getFunction(const std::string& name) override {
        if (!offersFunction || name != "player.getAvatarData") return nullptr;
        return [this](const Value& v) { asked.push_back(v); };
    }
};

// The listeners write through this, so a Heard must stay at its address for as long as the bitmap
// can still dispatch to it.
struct Heard {
    std::vector<std::string> events;
    void on(PimuBitmap& b) {
        for (const char* t : {AvatarEvent::READY, AvatarEvent::ERROR})
            b.addEventListener(t, listenerOf(this, [this](Event& e) { events.push_back(e.type()); }));
    }
};

class PimuBitmapTest : public ::testing::Test {
  protected:
    // Requests and scripts live in LocalFetcher rather than in the fixture, so without this the
    // exact request lists below would include those of an earlier test.
    void SetUp() override { LocalFetcher::clear(); }
    std::vector<std::string> fetched() const {
        std::vector<std::string> out;
        for (const auto& r : LocalFetcher::requests()) out.push_back(r.toString());
        return out;
    }
    // The default etag is where the "?e=v1" in the expected addresses comes from.
    Value record(const std::string& url, const char* etag = "v1") {
        return Value{{"url_string", url}, {"etag", etag}};
    }
    // A thousand frames a second makes one frame a millisecond, so advance(10) runs ten frames.
    platform::FrameClock clock{1000};
};
}  // namespace

// Without the host, the direct service is asked; a failure there has no fallback.
TEST_F(PimuBitmapTest, DevelopmentLoaderGoesToTheDirectService) {
    TelvarinAvatars avatars;
    DebugCapture out;
    auto b = avatars.loadBitmap(321);
    Heard heard;
    heard.on(*b);
    clock.advance(10);
    // No size was passed, so both sides fall back to 200. Nothing is scripted for this address,
    // which makes the fetch fail.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"?uid=321&w=200&h=200&type=2"}));
    EXPECT_EQ(sdk_test::messages(out),
              (std::vector<std::string>{"TelvarinAvatars.loadBitmap()",
                                        "Could not load ?uid=321&w=200&h=200&type=2"}));
    // Failure of the direct request reaches the log only. A caller that waits for an error event
    // here would wait for ever.
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(b->id(), 321u);
    EXPECT_EQ(b->bitmap(), nullptr);
}

// The size in the stored image's address becomes the requested width and is written back into the
// record; the version tag always has its place; host values are encoded.
TEST_F(PimuBitmapTest, RecordAddressRewrite) {
    // A discarded value serves as a mark for "no etag key at all". Null can't do that job, because
    // a key that is present and holds null is a case of its own in the table.
    const Value missing = Value::value_t::discarded;
    struct Case {
        std::string url;
        Value datetime;
        std::string fetchedAddress;
        Value etag = "v1";
    };
    // The expected addresses show the rule: after the id and "-", the digits are replaced but the
    // one character that follows them is kept. "321-200.png" keeps the dot and gives "321-64.png".
    // In "321-200" the last 0 has to be that character, hence "321-640", and "321-2" has none to
    // spare and stays as it is. The id may also be the tail of a longer number, as in 4321. A null
    // or absent etag still leaves an empty "e=", while an absent datetime adds nothing.
    const Case cases[] = {
        {"http://img.example/a/321-200.png", Value(), "http://img.example/a/321-64.png?e=v1"},
        {"http://img.example/a/321-200.png", Value("2024 01&x=1"),
         "http://img.example/a/321-64.png?e=v1&datetime=2024%2001%26x%3D1"},
        {"http://img.example/a/321-200", Value(), "http://img.example/a/321-640?e=v1"},
        {"http://img.example/a/321-2", Value(), "http://img.example/a/321-2?e=v1"},
        {"http://img.example/a/4321-200.png", Value(), "http://img.example/a/4321-64.png?e=v1"},
        {"http://img.example/a/avatar.png", Value(), "http://img.example/a/avatar.png?e=v1"},
        {"http://img.example/a/321-200.png", Value(), "http://img.example/a/321-64.png?e=", missing},
        {"http://img.example/a/321-200.png", Value(7), "http://img.example/a/321-64.png?e=&datetime=7",
         Value()},
    };
    for (const auto& c : cases) {
        LocalFetcher::clear();
        Value r = record(c.url);
        if (c.etag.is_discarded())
            r.erase("etag");
        else
            r["etag"] = c.etag;
        // Null in the table means that the record gets no datetime key.
        if (!c.datetime.is_null()) r["datetime"] = c.datetime;
        auto b = PimuBitmap::create(
            AvatarConfigData(std::string("http://direct.example/"), 321, true, false, false, false, r), 64,
            64);
        // The request is there without a single frame run, since create starts it. The assertion
        // also protects front() from an empty list.
        ASSERT_FALSE(LocalFetcher::requests().empty());
        EXPECT_EQ(LocalFetcher::requests().front().toString(), c.fetchedAddress) << c.url;
    }
    // A record handed over directly shows the resized address afterwards.
    auto loader = PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 321), 64, 64);
    // onAvatarData takes a pointer and writes the new address through it, so the caller's own
    // value changes.
    Value handed = record("http://img.example/a/321-200.png");
    loader->onAvatarData(&handed);
    EXPECT_EQ(handed["url_string"], "http://img.example/a/321-64.png");
    // An etag that would add parameters is encoded; an address that is not a web address is never
    // fetched and takes the failure path (one direct request).
    LocalFetcher::clear();
    // With the default width of 200, "5-9x" becomes "5-200x": 9 is the run of digits and x the
    // character kept. Unencoded, the etag would end the parameter at & and the query at #.
    PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 5, true, false, false, false,
                                        record("http://img.example/5-9x", "a&b=c#d")));
    EXPECT_EQ(fetched().front(), "http://img.example/5-200x?e=a%26b%3Dc%23d");
    LocalFetcher::clear();
    DebugCapture out;
    PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 5, true, false, false, false,
                                        record("file:///etc/5-200.png")));
    // The address is still resized and tagged before it is refused, as the log entry shows, but
    // only the direct request reaches the fetcher.
    EXPECT_EQ(fetched(), (std::vector<std::string>{"http://direct.example/?uid=5&w=200&h=200&type=2"}));
    EXPECT_TRUE(out.contains("Could not load file:///etc/5-200.png?e=v1"));
}

// Fit and centre: one dimension filled, the other centred, margins transparent.
TEST_F(PimuBitmapTest, FitAndCentre) {
    struct Case {
        int cw, ch;
        std::vector<std::string> log;
        int filledX, filledY, marginX, marginY;
    };
    // The smaller of the two ratios wins, so the picture fits whole. For 100x50 in 200x200 they
    // are 200/100 = 2 and 200/50 = 4; scale 2 draws 200x100, and ty is (200 - 100) / 2 = 50. Rows
    // 50 to 149 are then filled, which leaves (100, 25) and (100, 175) in the margins. An exact
    // fit has no margin, and -1 skips that check.
    const Case cases[] = {
        {100,
         50,
         {" PimuBitmap size transform matrix ", "wScale 2", "hScale 4", "scale 2", "tx 0", "ty 50",
          " =============== "},
         100,
         100,
         100,
         25},
        {400,
         200,
         {" PimuBitmap size transform matrix ", "wScale 0.5", "hScale 1", "scale 0.5", "tx 0", "ty 50",
          " =============== "},
         100,
         100,
         100,
         175},
        {200, 200, {" PimuBitmap the size is correnct - transform not applied "}, 10, 190, -1, -1},
    };
    for (const auto& c : cases) {
        const std::string url = "http://img.example/p" + std::to_string(c.cw) + ".png";
        // The script is keyed by the plain address, although the request adds "?e=v1" to it.
        LocalFetcher::script(url, LocalFetcher::data(sdk_test::pngOf(c.cw, c.ch, 0xFFCC3300)));
        auto b = PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 9, true, false,
                                                     false, false, record(url)));
        Heard heard;
        heard.on(*b);
        // Opened after create, so it holds only what the frames below log.
        DebugCapture out;
        clock.advance(10);
        EXPECT_EQ(heard.events, (std::vector<std::string>{"ready"})) << c.cw;
        EXPECT_TRUE(b->ready());
        EXPECT_EQ(sdk_test::messages(out), c.log) << c.cw;
        auto shot = b->bitmap();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->bitmapData()->width(), 200);
        // The top byte of an ARGB pixel is its alpha, so 0xFF means picture and 0 means margin.
        EXPECT_EQ(shot->bitmapData()->getPixel32(c.filledX, c.filledY) >> 24, 0xFFu) << c.cw;
        if (c.marginX >= 0) {
            EXPECT_EQ(shot->bitmapData()->getPixel32(c.marginX, c.marginY) >> 24, 0u) << c.cw;
        }
        // Each call answers a copy of its own.
        shot->bitmapData()->setPixel32(c.filledX, c.filledY, 0);
        EXPECT_EQ(b->bitmap()->bitmapData()->getPixel32(c.filledX, c.filledY) >> 24, 0xFFu);
    }
    // Loaders that have delivered their picture are no longer registered, so a later answer from
    // the host can't set them off again.
    EXPECT_EQ(PimuBitmap::registeredCount(), 0u);
}

// One byte is refused at once, while two are enough for a decoding attempt. A size of 0, 0.5, 9000
// or NaN gives an error even though the 4x4 picture itself is sound.
TEST_F(PimuBitmapTest, TooFewBytesOrABadSizeFail) {
    LocalFetcher::script("http://img.example/one", LocalFetcher::data({7}));
    LocalFetcher::script("http://img.example/two", LocalFetcher::data({7, 8}));
    LocalFetcher::script("http://img.example/ok", LocalFetcher::data(sdk_test::pngOf(4, 4, 0xFF000000)));
    struct Case {
        const char* url;
        double w, h;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"http://img.example/one", 200, 200, {"error"}},
        {"http://img.example/two", 200, 200, {}},  // decoding is tried; bytes that are no picture say nothing
        {"http://img.example/ok", 0, 200, {"error"}},
        {"http://img.example/ok", 200, 0.5, {"error"}},
        {"http://img.example/ok", 9000, 10, {"error"}},
        {"http://img.example/ok", std::nan(""), 10, {"error"}},
    };
    for (const auto& c : cases) {
        auto b = PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 9, true, false,
                                                     false, false, record(c.url)),
                                    c.w, c.h);
        Heard heard;
        // Listening starts only after create has returned, so a bad size must be reported during
        // the frames that follow, or no caller could hear it.
        heard.on(*b);
        clock.advance(10);
        EXPECT_EQ(heard.events, c.events) << c.url << " " << c.w << "x" << c.h;
        if (!c.events.empty()) {
            EXPECT_EQ(b->bitmap(), nullptr) << c.url;
        }
    }
}

// A failed record download is followed by one direct request; when that fails too, only the log.
TEST_F(PimuBitmapTest, OneFallbackToTheDirectService) {
    // The fifth argument asks for the rnd parameter. Neither address is scripted, so the record's
    // download and the direct one both fail.
    auto b = PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 9, true, false, true,
                                                 false, record("http://img.example/9-200.png")));
    Heard heard;
    heard.on(*b);
    DebugCapture out;
    clock.advance(10);
    ASSERT_EQ(LocalFetcher::requests().size(), 2u);
    EXPECT_EQ(LocalFetcher::requests()[1].url, "http://direct.example/");
    const std::string* rnd = LocalFetcher::requests()[1].param("rnd");
    ASSERT_NE(rnd, nullptr);
    EXPECT_LT(std::stoi(*rnd), 10000);
    // The rnd value differs from run to run, and with it the address, so the entries are counted
    // rather than compared.
    EXPECT_EQ(out.lines().size(), 2u);
    EXPECT_TRUE(heard.events.empty());
    // Unlike a loader that succeeded, one whose downloads both failed stays registered while its
    // owner holds it.
    EXPECT_EQ(PimuBitmap::registeredCount(), 1u);
}

// Through the host's proxy: the loader asks, and answers reach the loaders they are for.
TEST_F(PimuBitmapTest, HostAnswersReachTheirLoaders) {
    auto proxy = std::make_shared<StandInProxy>();
    // Must come before the loaders are made, because they look for the proxy and ask it inside
    // create.
    ClassDomain::current().define<host::ProxyUtil>(host::PROXY_UTIL, proxy);
    LocalFetcher::script("http://img.example/7-64.png",
                         LocalFetcher::data(sdk_test::pngOf(64, 64, 0xFF00AA00)));
    auto seven = PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 7), 64, 64);
    auto eight = PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 8), 64, 64);
    Heard heardSeven;
    heardSeven.on(*seven);
    ASSERT_TRUE(proxy->handler);
    // The question names the user and the width only; the height is not sent.
    EXPECT_EQ(proxy->asked,
              (std::vector<Value>{Value{{"userID", 7}, {"w", 64}}, Value{{"userID", 8}, {"w", 64}}}));
    EXPECT_TRUE(LocalFetcher::requests().empty());

    // The answer gives the id as text under "uid", while the question had a number under "userID",
    // and the two still have to match. Only loader 7 fetches; loader 8 goes on waiting.
    Value forSeven = {{"uid", "7"}, {"result", record("http://img.example/7-200.png")}};
    proxy->handler(&forSeven);
    EXPECT_EQ(fetched(), (std::vector<std::string>{"http://img.example/7-64.png?e=v1"}));
    EXPECT_EQ(forSeven["result"]["url_string"], "http://img.example/7-64.png");
    // Loader 7 must finish before the empty answer below. It then leaves the registry, so loader 8
    // alone turns to the direct service.
    clock.advance(10);
    EXPECT_EQ(heardSeven.events, (std::vector<std::string>{"ready"}));

    proxy->handler(nullptr);  // none: every loader still registered goes to the direct service
    EXPECT_EQ(fetched().back(), "http://direct.example/?uid=8&w=64&h=64&type=2");
    EXPECT_EQ(LocalFetcher::requests().size(), 2u);
}

// The callback is registered even when there is no function to ask, but the loader doesn't wait
// for it and sends the direct request at once. The id keeps its sign in the address, and fullbody
// is sent as type=1 where the default is type=2.
TEST_F(PimuBitmapTest, AProxyWithoutTheFunctionMeansTheDirectRequest) {
    auto proxy = std::make_shared<StandInProxy>();
    proxy->offersFunction = false;
    ClassDomain::current().define<host::ProxyUtil>(host::PROXY_UTIL, proxy);
    PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), -2), 10, 20,
                       AvatarBitmapType::fullbody);
    EXPECT_TRUE(proxy->handler);
    EXPECT_EQ(fetched(), (std::vector<std::string>{"http://direct.example/?uid=-2&w=10&h=20&type=1"}));
    EXPECT_EQ(AvatarBitmapType::fullbody.toString(), "AvatarBitmapType.fullbody");
    EXPECT_EQ(AvatarBitmapType::cropped.valueOf(), 2u);
}

// The returned pointer is dropped at once, so a count of 0 shows that neither the registry nor the
// fetch owns the loader. The frames afterwards let the started download end with its loader
// already gone.
TEST_F(PimuBitmapTest, TheRegistryKeepsNoLoaderAlive) {
    PimuBitmap::create(AvatarConfigData(std::string("http://direct.example/"), 1));
    EXPECT_EQ(PimuBitmap::registeredCount(), 0u);
    clock.advance(10);
}
