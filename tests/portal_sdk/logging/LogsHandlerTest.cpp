#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/host/DebugOutput.h"
#include "portal_sdk/logging/LogDispatcher.h"
#include "portal_sdk/logging/LogsHandler.h"
#include "portal_sdk/util/ClassDomain.h"
#include "portal_sdk/util/HostApplication.h"

using namespace portal_sdk;
using platform::DebugCapture;

namespace {
// A sink that records which of its operations received what.
class RecordingSink : public Loggable {
  public:
    std::string name() const override { return "recording"; }
    void error(const std::string& t) override { calls.push_back("error:" + t); }
    void warn(const std::string& t) override { calls.push_back("warn:" + t); }
    void info(const std::string& t) override { calls.push_back("info:" + t); }
    void debug(const std::string& t) override { calls.push_back("debug:" + t); }
    void log(const std::string& t) override { calls.push_back("log:" + t); }
    std::vector<std::string> calls;
};
}  // namespace

// Every operation makes the same entry; entries are numbered from 0 and joined by CR and tab.
TEST(LogsHandler, NumbersEntriesAndJoinsArguments) {
    DebugCapture out;
    LogsHandler::info("storage.load()");
    LogsHandler::warn("Error", 5);
    LogsHandler::error("Error", 5);
    LogsHandler::fatal("Error", 5);
    LogsHandler::debug("Error", 5);
    LogsHandler::log("Error", 5);
    LogsHandler::info(nullptr, true, 2.5, Text());
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{"0:\r\tstorage.load()", "1:\r\tError\r\t5", "2:\r\tError\r\t5",
                                        "3:\r\tError\r\t5", "4:\r\tError\r\t5", "5:\r\tError\r\t5",
                                        "6:\r\tnull\r\ttrue\r\t2.5\r\tnull"}));
    EXPECT_EQ(LogsHandler::appDoaminId(), "");
}

// The host's id is read once, when the hub is made; a later definition changes nothing.
TEST(LogsHandler, HostApplicationDomainPrefix) {
    ClassDomain::current().define(host::APP_DOMAIN_ID,
                                  std::make_shared<host::AppDomainID>(host::AppDomainID{7}));
    DebugCapture out;
    LogsHandler::info("a");
    ClassDomain::current().define(host::APP_DOMAIN_ID,
                                  std::make_shared<host::AppDomainID>(host::AppDomainID{"x"}));
    LogsHandler::info("b");
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"[7] 0:\r\ta", "[7] 1:\r\tb"}));
}

TEST(LogsHandler, FiltersDropEntriesWithoutUsingNumbers) {
    DebugCapture out;
    LogsHandler::addFilter("storage.");
    LogsHandler::addFilter("Lobby");
    LogsHandler::info("storage.load()");
    LogsHandler::info("services.giveAward(5)");
    LogsHandler::info("TelvarinLobby ctor");
    LogsHandler::resetFilters();
    LogsHandler::addFilter("lobby");
    LogsHandler::info("TelvarinLobby.connect(null)");
    LogsHandler::addFilter("");
    LogsHandler::info("anything");
    LogsHandler::resetFilters();
    LogsHandler::info("after reset");
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"0:\r\tstorage.load()", "1:\r\tTelvarinLobby ctor",
                                                     "2:\r\tanything", "3:\r\tafter reset"}));
}

TEST(LogsHandler, SinksGetEveryEntryThroughLogOnly) {
    DebugCapture out;
    auto sink = std::make_shared<RecordingSink>();
    auto stranger = std::make_shared<RecordingSink>();
    LogsHandler::addLogger(sink);
    LogsHandler::addLogger(sink);
    LogsHandler::warn("twice");
    LogsHandler::removeLogger(sink);
    LogsHandler::removeLogger(stranger);
    LogsHandler::error("once");
    EXPECT_EQ(sink->calls,
              (std::vector<std::string>{"log:0:\r\ttwice", "log:0:\r\ttwice", "log:1:\r\tonce"}));
    EXPECT_TRUE(stranger->calls.empty());
    // The built-in sink wrote each entry once.
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"0:\r\ttwice", "1:\r\tonce"}));
}

// The package logger forwards to the hub whatever its level; its own list stays empty and cannot
// take a sink out again.
TEST(LogsHandler, PackageLoggerForwardsAndSharesTheHubsSinks) {
    DebugCapture out;
    auto& l = logger();
    EXPECT_EQ(l.name(), "LogDispatcher");
    EXPECT_EQ(l.level(), LoggingLevel::errors);
    EXPECT_EQ(l.level().toString(), "errors");
    auto sink = std::make_shared<RecordingSink>();
    l.add({42, sink, "not a sink"});
    l.info("i");
    l.debug("d");
    l.remove({sink});
    l.removeByName({"recording"});
    l.removeAll();
    l.log("l");
    EXPECT_EQ(l.length(), 0u);
    EXPECT_TRUE(l.list().empty());
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"log:0:\r\ti", "log:1:\r\td", "log:2:\r\tl"}));
    EXPECT_EQ(out.lines().size(), 3u);
    LogDispatcher unnamed("x");
    EXPECT_EQ(unnamed.level(), LoggingLevel::everything);
}

TEST(LogsHandler, LevelsAreNumberAndName) {
    const std::pair<const LoggingLevel*, std::pair<int, const char*>> levels[] = {
        {&LoggingLevel::nothing, {0, "nothing"}},     {&LoggingLevel::errors, {1, "errors"}},
        {&LoggingLevel::warnings, {2, "warnings"}},   {&LoggingLevel::infos, {3, "infos"}},
        {&LoggingLevel::debugging, {4, "debugging"}}, {&LoggingLevel::everything, {5, "everything"}},
    };
    for (const auto& [level, expected] : levels) {
        EXPECT_EQ(level->valueOf(), expected.first);
        EXPECT_EQ(level->toString(), expected.second);
    }
}

TEST(LogsHandler, ConstructorRefusesOutsideCallers) {
    try {
        LogsHandler hub(nullptr);
        FAIL() << "constructed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "You don't have permission to call this constructor");
    }
}
