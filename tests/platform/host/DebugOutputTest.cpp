#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/DebugOutput.h"

using namespace platform;

// A fault is said once however often it recurs.
TEST(DebugOutput, AReportIsSaidOnceUntilForgotten) {
    DebugOutput::forgetReported();
    DebugCapture capture;
    DebugOutput::reportOnce("k", "first");
    DebugOutput::reportOnce("k", "again");
    DebugOutput::write("plain");
    DebugOutput::write("plain");
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"first", "plain", "plain"}));
    DebugOutput::forgetReported();
    DebugOutput::reportOnce("k", "after");
    EXPECT_EQ(capture.lines().back(), "after");
}

#ifndef __EMSCRIPTEN__
// The window's start reads the art on a thread while the main thread opens the window and the
// mixer, and either may report: every report arrives, once, whatever the threads do meanwhile.
TEST(DebugOutput, ReportsFromSeveralThreadsEachArriveOnce) {
    DebugOutput::forgetReported();
    DebugCapture capture;
    constexpr int THREADS = 8, KEYS = 4000;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([t] {
            for (int k = 0; k < KEYS; ++k) {
                // Half the keys are every thread's, half the thread's own.
                const std::string key = k % 2 ? "shared " + std::to_string(k)
                                              : "own " + std::to_string(t) + " " + std::to_string(k);
                DebugOutput::reportOnce(key, key);
            }
        });
    for (auto& t : threads) t.join();
    std::map<std::string, int> seen;
    for (const auto& line : capture.lines()) ++seen[line];
    EXPECT_EQ(seen.size(), std::size_t(KEYS / 2 + THREADS * KEYS / 2));
    for (const auto& [line, times] : seen) ASSERT_EQ(times, 1) << line;
}
#endif
