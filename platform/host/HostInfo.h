#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// What the host tells the game about how it was started: the address it was loaded from, its
// start-up parameters, the device's operating system and the user's language. Natively these
// come from the command line; headless runs and tests inject them; the web build reads the page.
struct HostInfo {
    std::string loaderUrl;
    std::map<std::string, std::string> parameters;
    std::string osName;    // "Linux", "Windows", "macOS", "Android", "iOS", ...
    std::string language;  // a language code: "en", "de", ...

    // The parameter's value, or empty when it was not given.
    std::string parameter(const std::string& name) const;

    // Reads --url ADDRESS (or --url=ADDRESS) and --param NAME=VALUE (or --param=NAME=VALUE,
    // repeatable); other arguments are left for the app. Odd ones (a --param without '=', a
    // missing value) are written to the debug output and skipped. Without --url the address is
    // the program's own file. The OS name and language are the machine's.
    static HostInfo fromCommandLine(const std::vector<std::string>& args);
    static HostInfo fromCommandLine(int argc, char** argv);

    // The running program's host information; the machine's own until a host installs one.
    static const HostInfo& current();
    static void install(HostInfo info);

    static std::string systemOsName();
    static std::string systemLanguage();
};

}  // namespace platform
