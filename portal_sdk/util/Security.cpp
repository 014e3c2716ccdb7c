/*
 * Holds the sandbox kind, the desktop flag and the granted domains in one process-wide state that
 * the static methods read and change.
 */
#include "portal_sdk/util/Security.h"

namespace portal_sdk {
namespace {
struct State {
#ifdef __EMSCRIPTEN__
    // The defaults matter beyond this class: resolveAbsoluteURI rewrites paths only under Remote,
    // so a native build leaves them as they are unless the sandbox is changed.
    Security::Sandbox sandbox = Security::Sandbox::Remote;
    bool desktop = false;
#else
    Security::Sandbox sandbox = Security::Sandbox::Application;
    bool desktop = true;
#endif
    std::vector<std::string> secure;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

Security::Sandbox Security::sandboxType() {
    return state().sandbox;
}
void Security::setSandboxType(Sandbox sandbox) {
    state().sandbox = sandbox;
}
bool Security::isDesktopApplication() {
    return state().desktop;
}
void Security::setDesktopApplication(bool desktop) {
    state().desktop = desktop;
}
void Security::allowDomain(const std::string& domain) {
    state().secure.push_back(domain);
}
const std::vector<std::string>& Security::allowedDomains() {
    return state().secure;
}

}  // namespace portal_sdk
