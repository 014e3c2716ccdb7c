/*
 * Checks Pimu, an avatar that loads a module and passes calls and reads on to the movie inside it.
 * ModuleRegistry maps an address to a factory, and frames of the clock deliver the content to the
 * avatar. The movie's own completion event then makes the avatar ready, so most tests advance the
 * clock first and call complete() second. Until the content is there, and again after destroy,
 * members give empty answers. The fixture keeps the movie in hand, so a test can set it up before
 * loading and inspect it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "platform/host/DebugOutput.h"
#include "platform/time/FrameClock.h"
#include "portal_sdk/avatars/Pimu.h"
#include "portal_sdk/avatars/TelvarinAvatars.h"
#include "portal_sdk/contract/TelvarinAPI.h"
#include "tests/portal_sdk/SdkTestSupport.h"

using namespace portal_sdk;
using platform::DebugCapture;
using platform::Event;

namespace {
// An in-process avatar module: a movie with the members a test gives it.
class StandInMovie : public AvatarMovie {
  public:
    // A name that is missing here reads as an empty Payload, the same as a movie without that
    // member.
    std::map<std::string, Payload> members;
    // The avatar forwards a call only when its name is listed here, so leaving one out tests the
    // silent skip.
    std::set<std::string> functions;
    // Entries have the form name/argument count: hide with two arguments is logged as "hide/2".
    std::vector<std::string> calls;
    Payload member(const std::string& name) const override {
        auto it = members.find(name);
        return it == members.end() ? Payload() : it->second;
    }
    bool hasFunction(const std::string& name) const override { return functions.count(name) != 0; }
    Payload call(const std::string& name, const std::vector<Payload>& args) override {
        calls.push_back(name + "/" + std::to_string(args.size()));
        if (name == "getExtra") return Payload::of(std::make_shared<platform::Container>());
        return {};
    }
    // A movie may report a size of its own rather than its drawing's.
    std::optional<double> ownWidth, ownHeight;
    // With no size set, the base class answers, so only tests that set one see a number
    // independent of the drawing.
    double width() const override { return ownWidth ? *ownWidth : AvatarMovie::width(); }
    double height() const override { return ownHeight ? *ownHeight : AvatarMovie::height(); }
    // Dispatched on the movie itself. The avatar can hear it only once frames have delivered the
    // content and before it has been destroyed.
    void complete() { dispatchEvent(Event(Event::COMPLETE)); }
    void fail(const char* what) {
        AvatarEvent e(AvatarEvent::ERROR, Value(what));
        dispatchEvent(e);
    }
};

// Each event adds one entry to both vectors, so payloads[i] belongs to events[i]. The cast is
// unchecked and relies on Pimu sending ready and error as AvatarEvent objects.
struct Heard {
    std::vector<std::string> events;
    std::vector<Payload> payloads;
    void on(Pimu& p) {
        for (const char* t : {AvatarEvent::READY, AvatarEvent::ERROR})
            p.addEventListener(t, listenerOf(this, [this](Event& e) {
                                   events.push_back(e.type());
                                   payloads.push_back(static_cast<AvatarEvent&>(e).data());
                               }));
    }
};

class PimuTest : public ::testing::Test {
  protected:
    // The factory returns the same movie on each call, so the avatar under test loads exactly the
    // object the test holds. It captures a copy of the pointer, not the fixture, so giving movie a
    // new value later doesn't change what is registered.
    void SetUp() override {
        movie = std::make_shared<StandInMovie>();
        auto m = movie;
        ModuleRegistry::registerModule("avatar://movie", [m] { return m; });
    }
    // The registry outlasts the fixture and its factory owns the movie, so the entry has to be
    // removed to release it.
    void TearDown() override { ModuleRegistry::unregisterModule("avatar://movie"); }
    platform::FrameClock clock{1000};
    std::shared_ptr<StandInMovie> movie;
};
}  // namespace

// The queries are compared as vectors, so the order glow, loader, userid counts as well as the
// values. Flags are sent as 1 or 0, and the request is complete as soon as the avatar is built,
// before any frame runs.
TEST_F(PimuTest, RequestCarriesTheQuery) {
    struct Case {
        AvatarConfigData config;
        std::vector<std::pair<std::string, std::string>> query;
    };
    const Case cases[] = {
        {AvatarConfigData(std::string("avatar://movie"), 7),
         {{"glow", "1"}, {"loader", "0"}, {"userid", "7"}}},
        {AvatarConfigData(std::string(""), -1, false, true),
         {{"glow", "0"}, {"loader", "1"}, {"userid", "-1"}}},
    };
    for (const auto& c : cases) {
        Pimu p(c.config);
        EXPECT_EQ(p.moduleLoader()->request().query, c.query);
        EXPECT_EQ(p.id(), static_cast<std::uint32_t>(c.config.userID()));
    }
    // The id is unsigned: -1 wraps to 2^32 - 1 = 4294967295, while the query above still says
    // "-1".
    EXPECT_EQ(Pimu(AvatarConfigData(std::string(""), -1)).id(), 4294967295u);
    // The number is random, so several draws test its range, 0 to 9999, and not a particular
    // value.
    for (int i = 0; i < 20; ++i) {
        Pimu p(AvatarConfigData(std::string(""), 1, true, false, true));
        const std::string* rnd = p.moduleLoader()->request().param("rnd");
        ASSERT_NE(rnd, nullptr);
        int n = std::stoi(*rnd);
        EXPECT_TRUE(n >= 0 && n < 10000) << n;
    }
}

TEST_F(PimuTest, DevelopmentServiceDuplicates) {
    // The cast is unchecked: it relies on the API handing out the development service here.
    auto avatars = std::static_pointer_cast<TelvarinAvatars>(TelvarinAPI::avatars());
    EXPECT_TRUE(avatars->allowDuplicates());
    DebugCapture out;
    // Duplicates are allowed at first, so two loads of the same id give two separate avatars.
    auto a = avatars->load(7), b = avatars->load(7);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->config().url(), Text(""));
    avatars->setAllowDuplicates(false);
    avatars->setDebugMarkers(true);
    // Without duplicates the second load returns the first one's avatar. Its glow argument of
    // false then has no effect: the request still carries the "1" from the load that made it.
    auto c = avatars->load(7, true), d = avatars->load(7, false);
    EXPECT_EQ(c, d);
    EXPECT_EQ(*c->moduleLoader()->request().param("glow"), "1");
    EXPECT_TRUE(c->config().debugMarker());
    EXPECT_EQ(sdk_test::messages(out),
              (std::vector<std::string>{"TelvarinAvatars.load()", "TelvarinAvatars.load()",
                                        "TelvarinAvatars.load()", "Pimu refid: 7", "TelvarinAvatars.load()",
                                        "Pimu refid: 7"}));
    // A destroyed avatar is never handed out again.
    c->destroy();
    // The id is the same and duplicates are still off, so only the destroyed state of c can make
    // the service build a new avatar.
    auto e = avatars->load(7);
    EXPECT_NE(e, c);
    EXPECT_FALSE(e->destroyed());
}

// Before the movie, every member answers none, NaN or "" and forwards nothing.
TEST_F(PimuTest, AnswersBeforeTheMovie) {
    auto p = std::make_shared<Pimu>(AvatarConfigData(std::string("avatar://movie"), 3));
    EXPECT_TRUE(std::isnan(p->width()));
    EXPECT_TRUE(std::isnan(p->height()));
    const platform::DisplayObject& plain = *p;  // as a layout of display objects sees it
    EXPECT_TRUE(std::isnan(plain.width()));
    EXPECT_TRUE(std::isnan(plain.height()));
    EXPECT_EQ(p->version(), Text(""));
    EXPECT_EQ(p->hair(), nullptr);
    EXPECT_EQ(p->getExtra(2), nullptr);
    // There is nothing to resize yet. The value is dropped, not kept for the movie that the frames
    // below deliver.
    p->setWidth(50);
    p->hide();
    p->show();
    p->setSize(1, 2);
    EXPECT_FALSE(p->ready());
    EXPECT_TRUE(p->skeleton().isNone());
    clock.advance(10);
    EXPECT_TRUE(movie->calls.empty());
    // NaN differs from every number, so this holds whether the avatar still has no width or
    // already reports the movie's.
    EXPECT_NE(p->width(), 50);
}

// Opening, HTTP status and I/O error each write their name and a description to the log. No error
// event follows, so a caller can't learn from events that the module is missing.
TEST_F(PimuTest, AMissingModuleOnlyLogsItsSignals) {
    auto p = std::make_shared<Pimu>(AvatarConfigData(std::string("avatar://nowhere"), 3));
    Heard heard;
    heard.on(*p);
    DebugCapture out;
    clock.advance(10);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_FALSE(p->ready());
    EXPECT_EQ(
        sdk_test::messages(out),
        (std::vector<std::string>{
            "Pimu.onOpen()", "Dispatched when a load operation starts.", "Pimu.onHTTPStatus()",
            "Dispatched when a network request is made over HTTP and an HTTP status code can be detected.",
            "Pimu.onIOError()",
            "Dispatched when an input or output error occurs that causes a load operation to fail."}));
}

// Errors from the movie are passed on; a later completion still makes the avatar ready.
TEST_F(PimuTest, ErrorsThenReady) {
    movie->members["version"] = Value("2.1");
    movie->members["hair"] = Payload::of(std::make_shared<platform::Container>());
    // The wrong type on purpose: a text where a container is expected has to read as nullptr, not
    // as a failure.
    movie->members["eyes"] = Value("not a container");
    movie->members["skeleton"] = Value{{"bones", 12}};
    // "show" is left out, so p->show() below must leave no entry in calls.
    movie->functions = {"getExtra", "hide", "setSize", "destroy"};
    auto p = std::make_shared<Pimu>(AvatarConfigData(std::string("avatar://movie"), 3));
    Heard heard;
    heard.on(*p);
    clock.advance(10);
    EXPECT_EQ(*p->skeleton().value(), (Value{{"bones", 12}}));  // there as soon as the content is
    // Opened after the frames, which keeps the entries of the load itself out of the comparison.
    DebugCapture out;
    // Two failures in a row show that the avatar goes on listening after the first, and the
    // completion after them still counts.
    movie->fail("first");
    movie->fail("second");
    movie->complete();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"error", "error", "ready"}));
    EXPECT_EQ(*heard.payloads[0].value(), Value("first"));
    // The ready event carries the avatar itself as a shared pointer, which is why the test creates
    // it with make_shared.
    EXPECT_EQ(heard.payloads[2].as<Pimu>(), p);
    EXPECT_EQ(
        sdk_test::messages(out),
        (std::vector<std::string>{
            "Pimu.onAvatarError( [AvatarEvent type=\"error\" bubbles=false cancelable=false] )", "first",
            "Pimu.onAvatarError( [AvatarEvent type=\"error\" bubbles=false cancelable=false] )", "second",
            "Pimu.onAvatarComplete()"}));
    EXPECT_TRUE(p->ready());
    EXPECT_EQ(p->version(), Text("2.1"));
    EXPECT_NE(p->hair(), nullptr);
    EXPECT_EQ(p->eyes(), nullptr);
    EXPECT_NE(p->getExtra(2), nullptr);
    p->hide({Value(1), Value(2)});
    p->show();
    p->setSize(10, 20);
    // getExtra(2) passes its one argument on, hide its two and setSize its two. The calls appear
    // in the order they were made.
    EXPECT_EQ(movie->calls, (std::vector<std::string>{"getExtra/1", "hide/2", "setSize/2"}));
    movie->complete();  // nothing listens any more
    EXPECT_EQ(heard.events.size(), 3u);
}

// The avatar's size is the movie's own, as the movie reports it.
TEST_F(PimuTest, SizeIsTheMoviesOwn) {
    movie->ownWidth = 180;
    movie->ownHeight = 240;
    auto p = std::make_shared<Pimu>(AvatarConfigData(std::string("avatar://movie"), 3));
    clock.advance(10);
    movie->complete();
    ASSERT_TRUE(p->ready());
    // Reading through the base class shows that the size is overridden there too, so a layout that
    // knows only display objects gets 180 by 240.
    const platform::DisplayObject& plain = *p;
    EXPECT_EQ(plain.width(), 180);
    EXPECT_EQ(plain.height(), 240);
}

// The module loads, but a bare DisplayObject can't hold the movie's parts. Unlike a missing
// module, this does reach the caller, as an error event with an empty payload and without any
// signal from the content.
TEST_F(PimuTest, ContentThatIsNoContainerIsAnError) {
    ModuleRegistry::registerModule("avatar://shape",
                                   [] { return std::make_shared<platform::DisplayObject>(); });
    auto p = std::make_shared<Pimu>(AvatarConfigData(std::string("avatar://shape"), 3));
    Heard heard;
    heard.on(*p);
    clock.advance(10);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"error"}));
    EXPECT_TRUE(heard.payloads[0].isNone());
}

TEST_F(PimuTest, RegistrationPointsAndMarkers) {
    EXPECT_EQ(AvatarRegistration::head.toString(), "AvatarRegistration.head");
    EXPECT_EQ(AvatarRegistration::head.valueOf(), 1);
    EXPECT_EQ(AvatarRegistration::head.x(), 295);
    EXPECT_EQ(AvatarRegistration::center.y(), 100);
    // The last argument turns on the debug markers, which add two children beside the module
    // loader.
    auto p =
        std::make_shared<Pimu>(AvatarConfigData(std::string("avatar://movie"), 3, true, false, false, true));
    p->setRegistration(AvatarRegistration::feet);
    // Registration is stored negated: the feet point (295, 190) becomes an offset of (-295, -190),
    // which brings that point of the module to the avatar's origin.
    EXPECT_EQ(p->registration(), platform::Point(-295, -190));
    // One number alone is neither a point nor a pair, so the earlier registration stays.
    p->setRegistration(Payload(Value(5)));
    EXPECT_EQ(p->registration(), platform::Point(-295, -190));
    p->setRegistration(Payload(Value(1)), Payload(Value(2)));
    EXPECT_EQ(p->registration(), platform::Point(-1, -2));
    // A point object is negated like the others, and it is the module loader that moves, to x =
    // -3, not the avatar.
    p->setRegistration(Payload::of(std::make_shared<platform::Point>(3, 4)));
    EXPECT_EQ(p->moduleLoader()->x(), -3);
    // The registration marker sits at the origin, on top; the origin marker at the module's origin.
    auto top = p->getChildAt(p->numChildren() - 1);
    EXPECT_EQ(top->x(), 0);
    EXPECT_EQ(p->numChildren(), 3);
    clock.advance(10);
    movie->complete();
    // The movie arrives after the markers were added, and it must not cover the top one.
    EXPECT_EQ(p->getChildAt(p->numChildren() - 1), top);
    // Position moves the avatar as a whole and is separate from the registration offset inside it.
    p->setPosition(40, 50);
    EXPECT_EQ(p->x(), 40);
}

// After destroy every member answers as before the movie, and destroy may come again.
TEST_F(PimuTest, DestroyEndsTheAvatar) {
    movie->functions = {"destroy", "hide"};
    auto p = std::make_shared<Pimu>(AvatarConfigData(std::string("avatar://movie"), 3));
    clock.advance(10);
    movie->complete();
    ASSERT_TRUE(p->ready());
    p->destroy();
    // The movie's own destroy is called once, with no arguments, before the avatar lets go of it.
    EXPECT_EQ(movie->calls, (std::vector<std::string>{"destroy/0"}));
    EXPECT_FALSE(p->ready());
    EXPECT_EQ(p->numChildren(), 0);
    EXPECT_TRUE(std::isnan(p->width()));
    EXPECT_EQ(p->version(), Text(""));
    EXPECT_TRUE(p->skeleton().isNone());
    // The movie does offer hide, so the unchanged call count below shows that the avatar no longer
    // forwards. The second destroy isn't passed on either.
    p->hide();
    p->setRegistration(AvatarRegistration::head);
    p->destroy();
    EXPECT_EQ(movie->calls.size(), 1u);
    // The fixture still owns the movie, so it outlives the avatar, but it must have been taken out
    // of the display tree.
    EXPECT_EQ(movie->parent(), nullptr);
}

// The avatar takes back only its own listening: what the movie or a caller registered on the movie
// and on the module loader still hears its events once the avatar is ready, destroyed or gone.
TEST_F(PimuTest, StopsOnlyItsOwnListening) {
    enum class End { Ready, Destroyed, Gone };
    for (End end : {End::Ready, End::Destroyed, End::Gone}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Each round needs a fresh movie, since the listeners of the round before are still on the
        // old one. Registering the address again makes the new avatar load it.
        movie = std::make_shared<StandInMovie>();
        auto m = movie;
        ModuleRegistry::registerModule("avatar://movie", [m] { return m; });
        std::vector<std::string> heard;
        // The listeners refer to this round's heard, so nothing may dispatch on this movie or
        // loader after the round ends.
        auto hear = [&heard](const char* what) { return [&heard, what](Event&) { heard.push_back(what); }; };
        // These are attached before the avatar exists and the loader's after it, so the test
        // covers listeners on both sides of the avatar's own.
        movie->on(Event::COMPLETE, hear("movie complete"));
        movie->on(AvatarEvent::ERROR, hear("movie error"));
        auto p = std::make_shared<Pimu>(AvatarConfigData(std::string("avatar://movie"), 3));
        // Held separately, so the loader survives p.reset() and can still dispatch in the last
        // round.
        auto loader = p->moduleLoader();
        loader->on(Event::COMPLETE, hear("loader complete"));
        loader->on(Event::UNLOAD, hear("loader unload"));
        clock.advance(10);
        if (end == End::Ready) {
            movie->complete();
            ASSERT_TRUE(p->ready());
        } else if (end == End::Destroyed) {
            p->destroy();
        } else {
            p.reset();
        }
        // Loading and completing have already triggered some of the listeners. Clearing leaves
        // only the four events sent below, which have to arrive once each and in order.
        heard.clear();
        movie->complete();
        movie->fail("later");
        loader->dispatchEvent(Event(Event::COMPLETE));
        loader->dispatchEvent(Event(Event::UNLOAD));
        EXPECT_EQ(heard, (std::vector<std::string>{"movie complete", "movie error", "loader complete",
                                                   "loader unload"}));
    }
}

TEST(AvatarEvent, CopyKeepsEverything) {
    AvatarEvent e(AvatarEvent::READY, Value(1), true, true);
    // The dynamic cast gives null if clone returns a plain Event, which would lose the payload.
    // Equal identity shows that the copy shares the payload and does not duplicate it.
    auto copy = std::dynamic_pointer_cast<AvatarEvent>(e.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "ready");
    EXPECT_EQ(copy->data().identity(), e.data().identity());
    EXPECT_TRUE(copy->bubbles() && copy->cancelable());
}
