/*
 * Checks how the loading address and parameters are taken from arguments, how the language is
 * taken from the environment, and how an installed record replaces the current one. Environment
 * variables and the installed record are shared by the process, so what the second test sets stays
 * in force for whatever runs after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/host/DebugOutput.h"
#include "platform/host/HostInfo.h"

using namespace platform;

TEST(HostInfo, ReadsTheLoadingAddressAndParametersFromTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::string url;
        std::map<std::string, std::string> params;
        std::size_t complaints;
    };
    // A parameter splits at its first equals sign, so "a=1=2" gives "a" the value "1=2", and an
    // empty value is accepted. The unrelated "--seed 4" draws no complaint. The last case
    // complains three times: no equals sign, an empty name, and a flag with nothing after it.
    const Case cases[] = {
        {{"--url", "https://portal.example/game", "--param", "orvanel_api_path=https://x/api.swf"},
         "https://portal.example/game",
         {{"orvanel_api_path", "https://x/api.swf"}},
         0},
        {{"--url=https://a.example/?q=1", "--param=a=1=2", "--param", "empty=", "--seed", "4"},
         "https://a.example/?q=1",
         {{"a", "1=2"}, {"empty", ""}},
         0},
        {{"--param", "novalue", "--param", "=x", "--param"}, "", {}, 3},
    };
    for (const auto& c : cases) {
        DebugCapture capture;
        const HostInfo h = HostInfo::fromCommandLine(c.args);
        if (c.url.empty())
            EXPECT_EQ(h.loaderUrl.rfind("file:///", 0), 0u) << h.loaderUrl;  // the program's own file
        else
            EXPECT_EQ(h.loaderUrl, c.url);
        EXPECT_EQ(h.parameters, c.params);
        EXPECT_EQ(capture.lines().size(), c.complaints);
    }
    const HostInfo h = HostInfo::fromCommandLine({"--param", "k=v"});
    EXPECT_EQ(h.parameter("k"), "v");
    EXPECT_EQ(h.parameter("missing"), "");
    EXPECT_EQ(h.osName, "Linux");
}

TEST(HostInfo, LanguageAndInjection) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(HostInfo::systemLanguage(), "de");
    // "C" and "POSIX" name no language, so the result falls back to "en".
    setenv("LC_ALL", "C", 1);
    setenv("LANG", "POSIX", 1);
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(HostInfo::systemLanguage(), "en");

    // Must come before the install, which replaces what this call returns.
    EXPECT_EQ(HostInfo::current().osName, "Linux");
    HostInfo injected;
    injected.loaderUrl = "https://portal.example/play";
    injected.osName = "iOS";
    HostInfo::install(injected);
    EXPECT_EQ(HostInfo::current().loaderUrl, "https://portal.example/play");
    EXPECT_EQ(HostInfo::current().osName, "iOS");
}
