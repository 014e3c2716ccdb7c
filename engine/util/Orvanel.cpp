#include "engine/util/Orvanel.h"

#include <algorithm>
#include <cctype>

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
        auto cb = std::move(attempt->callback);
        if (cb) cb();
    };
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

std::string Orvanel::hostOf(const std::string& address) {
    auto schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos || schemeEnd == 0) return "";
    for (std::size_t i = 0; i < schemeEnd; ++i) {
        char c = address[i];
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        if (!ok || (i == 0 && !std::isalpha(static_cast<unsigned char>(c)))) return "";
    }
    std::size_t start = schemeEnd + 3;
    std::size_t end = address.find_first_of("/?#\\", start);
    std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto at = authority.rfind('@');
    if (at != std::string::npos) authority = authority.substr(at + 1);
    std::string host;
    if (!authority.empty() && authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) return "";
        host = authority.substr(0, close + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    if (!host.empty() && host.back() == '.') host.pop_back();
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

bool Orvanel::loadedFromPortal(const std::string& loadingAddress, const std::string& portalHost) {
    std::string host = hostOf(loadingAddress);
    std::string wanted = hostOf("x://" + portalHost);
    if (host.empty() || wanted.empty()) return false;
    if (host == wanted) return true;
    return host.size() > wanted.size() &&
           host.compare(host.size() - wanted.size(), wanted.size(), wanted) == 0 &&
           host[host.size() - wanted.size() - 1] == '.';
}

}  // namespace engine
