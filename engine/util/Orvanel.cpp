/*
 * Connects to the statistics service through a replaceable module source and forwards named values
 * to the module it received. The module and the connected flag are static, so a later attempt
 * keeps the first module and still calls back. Values submitted before the connection are dropped,
 * not queued.
 */
#include "engine/util/Orvanel.h"

#include "engine/util/HostMatch.h"
#include "engine/util/Save.h"
#include "platform/time/Tween.h"

namespace engine {

const std::vector<std::string>& Orvanel::INGREDIENTS() {
    static const std::vector<std::string> names = {"HotSauce", "ChocolateMilk", "DragonEgg", "BakedBeans",
                                                   "Banana"};
    return names;
}

namespace {

void localModule(const std::string&, std::function<void(std::shared_ptr<OrvanelModule>)> done) {
    done(std::make_shared<LocalOrvanelModule>());
}

// A function-local static is built on first use, so it is ready whatever order the program's other
// statics are initialised in.
Orvanel::ModuleSource& moduleSource() {
    static Orvanel::ModuleSource source = localModule;
    return source;
}

}  // namespace

void Orvanel::setModuleSource(ModuleSource source) {
    moduleSource() = source ? std::move(source) : localModule;
}

void Orvanel::connectToOrva(std::function<void()> callback, platform::Stage*,
                            const std::map<std::string, std::string>& parameters) {
    auto given = parameters.find("orvanel_api_path");
    apiPath = given != parameters.end() && !given->second.empty() ? given->second : DEFAULT_API_PATH;

    // Whichever comes first, the module or the timeout, ends the attempt; the other is ignored.
    struct Attempt {
        bool done = false;
        std::function<void()> callback;
        platform::DelayedCall timeout;
    };
    // Shared by the timeout and the source's answer, since either may arrive after this function
    // has returned.
    auto attempt = std::make_shared<Attempt>();
    attempt->callback = std::move(callback);
    auto finish = [attempt](std::shared_ptr<OrvanelModule> module) {
        if (attempt->done) return;
        attempt->done = true;
        attempt->timeout.kill();
        if (module && !orvaConnected) {
            orvanel = std::move(module);
            orvanel->connect();
            orvaConnected = true;
        }
        // Moved out before it runs, so the attempt no longer holds on to what the callback
        // captured.
        auto cb = std::move(attempt->callback);
        if (cb) cb();
    };
    // The timer is armed before the source is asked: the default source answers inside the call,
    // and finish must then find a timer to kill.
    attempt->timeout = platform::Tween::delayedCall(CONNECT_TIMEOUT_SECONDS, [finish] { finish(nullptr); });
    moduleSource()(apiPath, finish);
}

void Orvanel::submitAllStats() {
    if (!orvaConnected) return;
    for (const auto& name : INGREDIENTS()) {
        if (Save::flag(name)) submitOrvaStat(name, 1);
    }
    if (Save::flag("completed")) submitOrvaStat(GAME_COMPLETED, 1);
}

void Orvanel::submitOrvaStat(const std::string& name, double value) {
    if (orvaConnected && orvanel) orvanel->submit(name, value);
}

bool Orvanel::loadedFromPortal(const std::string& loadingAddress) {
    return HostMatch::matches(loadingAddress, PORTAL_HOST);
}

}  // namespace engine
