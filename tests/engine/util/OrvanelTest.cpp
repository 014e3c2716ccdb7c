/*
 * Drives the statistics client through connecting, failing, timing out and submitting, with a
 * local module that records what reaches it. The client's state is static and outlasts a test, so
 * each test resets what it relies on before it connects or submits. Connection takes the place of
 * the module source and holds back the completion function, which lets a test decide when the
 * module arrives, if at all.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixtures.h"
#include "engine/util/Orvanel.h"
#include "engine/util/Save.h"

using engine::Orvanel;

namespace {

// One connection attempt under the test's control. Its lambdas capture this, so the object must
// stay in place for as long as the client may still call them.
struct Connection {
    std::shared_ptr<engine::LocalOrvanelModule> module = std::make_shared<engine::LocalOrvanelModule>();
    std::function<void(std::shared_ptr<engine::OrvanelModule>)> pending;
    std::string address;
    int callbacks = 0;
    bool connectedAtCallback = false;

    void start(std::map<std::string, std::string> parameters = {}) {
        Orvanel::orvaConnected = false;  // the client's state is the run's; start each case afresh
        Orvanel::orvanel = nullptr;
        Orvanel::setModuleSource(
            [this](const std::string& a, std::function<void(std::shared_ptr<engine::OrvanelModule>)> done) {
                address = a;
                // Kept instead of called: passing a module to pending later means success, passing
                // null means failure, and leaving it alone means an endless load.
                pending = std::move(done);
            });
        Orvanel::connectToOrva(
            [this] {
                ++callbacks;
                // Records whether the flag was set and the module's connect had run exactly once
                // by the time of the callback, not merely afterwards.
                connectedAtCallback = Orvanel::orvaConnected && module->connectCalls == 1;
            },
            nullptr, parameters);
    }
};

}  // namespace

TEST(Orvanel, SubmitsNothingWhileUnconnected) {
    fixtures::MemoryStore store;
    Orvanel::orvaConnected = false;
    engine::Save::data()["Banana"] = true;
    engine::Save::data()["completed"] = true;
    auto module = std::make_shared<engine::LocalOrvanelModule>();
    // With a module in place and flags saved, orvaConnected alone has to hold the submissions
    // back.
    Orvanel::orvanel = module;  // present, but never connected
    Orvanel::submitAllStats();
    Orvanel::submitOrvaStat("Banana", 1);
    EXPECT_TRUE(module->submissions.empty());
    EXPECT_EQ(module->connectCalls, 0);
}

TEST(Orvanel, CallsBackAfterConnectingAndSubmitsTheEarnedStatistics) {
    fixtures::MemoryStore store;
    fixtures::Frames frames;
    Connection c;
    c.start({{"orvanel_api_path", ""}});
    EXPECT_EQ(c.address, Orvanel::DEFAULT_API_PATH);  // empty selects the default
    EXPECT_EQ(c.callbacks, 0);
    c.pending(c.module);
    EXPECT_EQ(c.callbacks, 1);
    EXPECT_TRUE(c.connectedAtCallback);

    struct Case {
        std::vector<std::string> flags;
        std::vector<std::string> sent;
    } cases[] = {
        {{"Banana", "DragonEgg"}, {"DragonEgg", "Banana"}},
        {{"completed", "Banana", "BakedBeans", "DragonEgg", "ChocolateMilk", "HotSauce"},
         {"HotSauce", "ChocolateMilk", "DragonEgg", "BakedBeans", "Banana", "GameCompleted"}},
        {{}, {}},
    };
    for (const auto& k : cases) {
        // Flags from the previous case would otherwise be submitted again. The expected order is
        // the client's own, not that of the flags: Banana is set before DragonEgg but sent after
        // it.
        engine::Save::clear();
        for (const auto& f : k.flags) engine::Save::data()[f] = true;
        c.module->submissions.clear();
        Orvanel::submitAllStats();
        std::vector<std::string> sent;
        for (const auto& s : c.module->submissions) {
            sent.push_back(s.name);
            EXPECT_EQ(s.value, 1);
        }
        EXPECT_EQ(sent, k.sent);
    }
    frames.run(200);  // the timeout passes and changes nothing
    EXPECT_EQ(c.callbacks, 1);
}

TEST(Orvanel, AFailedOrEndlessConnectionStillCallsBackOnceUnconnected) {
    {
        // The inner block ends this clock and connection before the second pair is made.
        fixtures::Frames frames;
        Connection failing;
        failing.start({{"orvanel_api_path", "https://stats.example/m"}});
        EXPECT_EQ(failing.address, "https://stats.example/m");
        failing.pending(nullptr);
        EXPECT_EQ(failing.callbacks, 1);
        EXPECT_FALSE(Orvanel::orvaConnected);
    }
    fixtures::Frames frames;
    Connection endless;
    endless.start();
    // Stops 100 ms short of the timeout, where nothing may have happened yet; the next 200 ms end
    // 100 ms beyond it.
    frames.clock.advance(Orvanel::CONNECT_TIMEOUT_SECONDS * 1000 - 100);
    EXPECT_EQ(endless.callbacks, 0);
    frames.clock.advance(200);
    EXPECT_EQ(endless.callbacks, 1);
    EXPECT_FALSE(Orvanel::orvaConnected);
    endless.pending(endless.module);  // too late: ignored
    EXPECT_EQ(endless.callbacks, 1);
    EXPECT_FALSE(Orvanel::orvaConnected);
    EXPECT_EQ(endless.module->connectCalls, 0);
    Orvanel::submitOrvaStat("Banana", 1);
    EXPECT_TRUE(endless.module->submissions.empty());
}

TEST(Orvanel, TheLocalModuleConnectsAtOnceByDefault) {
    Orvanel::orvaConnected = false;
    Orvanel::setModuleSource(nullptr);
    int callbacks = 0;
    // No frame clock runs in this test, so the callback has to come before connectToOrva returns.
    Orvanel::connectToOrva([&] { ++callbacks; }, nullptr, {});
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Orvanel::orvaConnected);
    auto local = std::dynamic_pointer_cast<engine::LocalOrvanelModule>(Orvanel::orvanel);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->connectCalls, 1);
    Orvanel::submitOrvaStat("HotSauce", 1);
    ASSERT_EQ(local->submissions.size(), 1u);
    EXPECT_EQ(local->submissions[0].name, "HotSauce");
}
