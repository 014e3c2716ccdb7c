#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Opens an address in a new window (a browser tab, the device's store). The host installs one;
// game code reaches it through current().
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // True when the address was handed on. A refused window is not reported.
    virtual bool open(const std::string& address) = 0;

    // The installed opener; a recorder until a host installs another.
    static LinkOpener& current();
    static void install(std::shared_ptr<LinkOpener> opener);

    // Only these are opened natively: http:, https: and the store's market: addresses.
    static bool isOpenable(const std::string& address);
};

// Records the addresses instead of opening them (tests, headless runs).
class RecordingLinkOpener : public LinkOpener {
  public:
    bool open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

// Runs the desktop's opener (xdg-open) with the address as its one argument, started without a
// shell (posix_spawnp with an argument vector), so nothing in the address is ever interpreted.
// Finished openers are reaped on later calls; nothing blocks.
class DesktopLinkOpener : public LinkOpener {
  public:
    explicit DesktopLinkOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~DesktopLinkOpener() override;
    bool open(const std::string& address) override;
    // Tests: waits for every opener started so far.
    void waitForAll();

  private:
    void reap();
    std::string program_;
    std::vector<int> children_;
};

}  // namespace platform
