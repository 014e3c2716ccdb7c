#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Stage;
}

namespace engine {

// The statistics portal's service module as the client sees it: connect once, then submit named
// statistics. No code is ever loaded from an address: the module is ours, a local stand-in that
// keeps what it was sent.
class OrvanelModule {
  public:
    virtual ~OrvanelModule() = default;
    virtual void connect() = 0;
    virtual void submit(const std::string& name, double value) = 0;
};

class LocalOrvanelModule : public OrvanelModule {
  public:
    struct Submission {
        std::string name;
        double value;
    };
    void connect() override { ++connectCalls; }
    void submit(const std::string& name, double value) override { submissions.push_back({name, value}); }

    int connectCalls = 0;
    std::vector<Submission> submissions;
};

// The statistics-portal client: static, connected at most once per run, and every submission is a
// no-op while it is not connected.
class Orvanel {
  public:
    Orvanel() = delete;

    // Settings of the build: the portal's host, and the address of its service module, which is
    // kept and reported but never loaded from.
    static constexpr const char* PORTAL_HOST = "stats.orvanel.example";
    static constexpr const char* DEFAULT_API_PATH = "https://stats.orvanel.example/service/module";
    // How long a connection may take before start-up goes on without it.
    static constexpr double CONNECT_TIMEOUT_SECONDS = 5;

    // The five ingredients, in the order in which their statistics are sent, then the ending's.
    static const std::vector<std::string>& INGREDIENTS();
    static constexpr const char* GAME_COMPLETED = "GameCompleted";

    // Where the service module comes from: given the address, it hands over the module, or null when
    // it cannot; it may answer later or never. The default (also set by null) hands over the local
    // stand-in at once.
    using ModuleSource = std::function<void(const std::string& address,
                                            std::function<void(std::shared_ptr<OrvanelModule>)> done)>;
    static void setModuleSource(ModuleSource source);

    // Connects the module, then calls back exactly once: when it is connected, or as soon as it
    // fails, or after CONNECT_TIMEOUT_SECONDS, unconnected, so that start-up never stalls here.
    // The address is the parameter "orvanel_api_path" when it is given and not empty.
    static void connectToOrva(std::function<void()> callback, platform::Stage* stage,
                              const std::map<std::string, std::string>& parameters);
    // Each earned ingredient's statistic (its stored flag is set), in order, then "GameCompleted"
    // when the game is completed; each with value 1. Only while connected.
    static void submitAllStats();
    // Only while connected.
    static void submitOrvaStat(const std::string& name, double value);

    // The root object of the connected module (null until connected) and the connected flag.
    static inline std::shared_ptr<OrvanelModule> orvanel;
    static inline bool orvaConnected = false;
    // The module address of the last connection (kept for the record; nothing is loaded from it).
    static inline std::string apiPath;

    // Was the game loaded from the portal's site? Judged by the loading address's host alone
    // (HostMatch): the portal's host or one of its subdomains.
    static bool loadedFromPortal(const std::string& loadingAddress);
};

}  // namespace engine
