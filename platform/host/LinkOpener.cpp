/*
 * Decides which addresses may be opened and hands them to a desktop program in a child process.
 * Callers reach the installed opener through current, which is a recorder until a host installs
 * another. DesktopLinkOpener keeps the process ids of the children it starts and collects the
 * finished ones on the next open or at destruction.
 */
#include "platform/host/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/host/DebugOutput.h"

extern char** environ;

namespace platform {
namespace {
std::shared_ptr<LinkOpener>& installed() {
    static std::shared_ptr<LinkOpener> o = std::make_shared<RecordingLinkOpener>();
    return o;
}
}  // namespace

LinkOpener& LinkOpener::current() {
    return *installed();
}

void LinkOpener::install(std::shared_ptr<LinkOpener> opener) {
    // A null opener brings back a recorder, so current can dereference the pointer without a test.
    installed() = opener ? std::move(opener) : std::make_shared<RecordingLinkOpener>();
}

bool LinkOpener::isOpenable(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = address.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // A web address needs "://" and at least one character after it; a market address needs just
    // one character after the colon.
    const bool web = (scheme == "http" || scheme == "https") && address.compare(colon, 3, "://") == 0 &&
                     address.size() > colon + 3;
    const bool store = scheme == "market" && address.size() > colon + 1;
    // No control characters: an address is one line of text.
    const bool clean =
        std::none_of(address.begin(), address.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return (web || store) && clean;
}

DesktopLinkOpener::~DesktopLinkOpener() {
    reap();
}

bool DesktopLinkOpener::open(const std::string& address) {
    reap();
    if (!isOpenable(address)) {
        DebugOutput::write("link not opened (only http, https and market addresses are): " + address);
        return false;
    }
    // Copies, because the argument vector takes pointers to writable characters.
    std::string program = program_, arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
#if defined(__EMSCRIPTEN__)
    const int err = ENOSYS;  // a web page starts no programs (its opener is WebLinkOpener)
    (void)argv;
#else
    const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
#endif
    if (err != 0) {
        // posix_spawnp returns the error number itself, so errno is not read. The fixed key limits
        // this to one report per process.
        DebugOutput::reportOnce("link-opener", "cannot start " + program_ + ": " + std::strerror(err));
        return false;
    }
    children_.push_back(pid);
    // True means the program was started, not that it managed to open the address.
    return true;
}

void DesktopLinkOpener::reap() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                    children_.end());
}

void DesktopLinkOpener::waitForAll() {
    // Without WNOHANG this blocks until the child ends.
    for (int pid : children_) ::waitpid(pid, nullptr, 0);
    children_.clear();
}

}  // namespace platform
