/*
 * Answers how long the program has run and which language the user has, each from a preferred
 * source with a fallback: the frame clock before the steady clock, a set function before the
 * environment.
 */
#include "portal_sdk/util/SystemInfo.h"

#include <cctype>
#include <chrono>
#include <cstdlib>

#include "platform/time/FrameClock.h"

namespace portal_sdk {
namespace {
std::function<std::string()>& languageSource() {
    static std::function<std::string()> s;
    return s;
}
const std::chrono::steady_clock::time_point& start() {
    static const auto t = std::chrono::steady_clock::now();
    return t;
}
// Fixes the start time during static initialisation; without it, time would count from the first
// call of millisecondsSinceStart().
const bool startNoted = (start(), true);

std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string code;
        // Takes the leading letters only: "de_DE.UTF-8" gives "de", while "C.UTF-8" gives "c",
        // which is rejected below so that the next variable is tried.
        for (const char* p = v; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (code.size() >= 2 && code != "c" && code != "posix") return code;
    }
    return "en";
}
}  // namespace

double SystemInfo::millisecondsSinceStart() {
    (void)startNoted;
    if (auto* clock = platform::FrameClock::current()) return clock->now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start()).count();
}

std::string SystemInfo::language() {
    if (languageSource()) return languageSource()();
    return languageFromEnvironment();
}
void SystemInfo::setLanguage(std::function<std::string()> source) {
    languageSource() = std::move(source);
}

}  // namespace portal_sdk
