#pragma once

#include <string>
#include <vector>

namespace portal_sdk {

// What the SDK asks of the platform's security model: the kind of sandbox the program runs in,
// whether it runs as a desktop application, and cross-domain scripting grants (recorded here).
class Security {
  public:
    enum class Sandbox { Remote, LocalWithFile, LocalWithNetwork, LocalTrusted, Application };

    // The web build runs as content loaded from a network address; the native build as a desktop
    // application. Tests may change either.
    static Sandbox sandboxType();
    static void setSandboxType(Sandbox sandbox);
    static bool isDesktopApplication();
    static void setDesktopApplication(bool desktop);

    // Lets content from the domain, loaded over a secure connection, script the program.
    static void allowDomain(const std::string& domain);
    static const std::vector<std::string>& allowedDomains();
    // There is deliberately no grant for content loaded over plain connections: such content can
    // be altered on its way and would then run with the program's rights.
};

}  // namespace portal_sdk
