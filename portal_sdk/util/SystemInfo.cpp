#include "portal_sdk/util/SystemInfo.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <random>

#include "platform/time/FrameClock.h"

namespace portal_sdk {
namespace {
struct Sources {
    std::function<double()> random;
    std::function<double()> wall;
    std::function<std::string()> language;
};
Sources& sources() {
    static Sources s;
    return s;
}
const std::chrono::steady_clock::time_point& start() {
    static const auto t = std::chrono::steady_clock::now();
    return t;
}
const bool startNoted = (start(), true);

std::string languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string code;
        for (const char* p = v; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (code.size() >= 2 && code != "c" && code != "posix") return code;
    }
    return "en";
}
}  // namespace

double SystemInfo::random() {
    if (sources().random) return sources().random();
    static std::mt19937_64 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}
void SystemInfo::setRandomSource(std::function<double()> source) { sources().random = std::move(source); }

double SystemInfo::millisecondsSinceStart() {
    (void)startNoted;
    if (auto* clock = platform::FrameClock::current()) return clock->now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start()).count();
}

double SystemInfo::wallClockMilliseconds() {
    if (sources().wall) return sources().wall();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}
void SystemInfo::setWallClock(std::function<double()> source) { sources().wall = std::move(source); }

std::string SystemInfo::language() {
    if (sources().language) return sources().language();
    return languageFromEnvironment();
}
void SystemInfo::setLanguage(std::function<std::string()> source) { sources().language = std::move(source); }

}  // namespace portal_sdk
