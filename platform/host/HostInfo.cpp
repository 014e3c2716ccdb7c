/*
 * Gathers the facts about how the program was started and holds one process-wide copy for the game
 * to read. A host builds a HostInfo, for instance from the command line, and passes it to install;
 * current then returns it. Before that, current gives the machine's system name and language with
 * no address or parameters.
 */
#include "platform/host/HostInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>

#include "platform/host/DebugOutput.h"

namespace platform {
namespace {

HostInfo& installed() {
    static HostInfo info = [] {
        HostInfo h;
        h.osName = HostInfo::systemOsName();
        h.language = HostInfo::systemLanguage();
        return h;
    }();
    return info;
}

std::string ownFileUrl() {
    char buf[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length. On
    // failure the address stays empty.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? "file://" + std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

std::string HostInfo::parameter(const std::string& name) const {
    auto it = parameters.find(name);
    return it == parameters.end() ? std::string() : it->second;
}

HostInfo HostInfo::fromCommandLine(const std::vector<std::string>& args) {
    HostInfo h;
    h.osName = systemOsName();
    h.language = systemLanguage();
    bool urlGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string value;
        bool isUrl = a == "--url" || a.rfind("--url=", 0) == 0;
        bool isParam = a == "--param" || a.rfind("--param=", 0) == 0;
        if (!isUrl && !isParam) continue;
        // Splits at the first '=' only, so "--param=level=3=x" gives "level=3=x" here, and the
        // split below makes it the name "level" with the value "3=x".
        const auto eq = a.find('=');
        if (eq != std::string::npos) {
            value = a.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it looks like, even one that starts with "--", and
            // moves i past it.
            value = args[++i];
        } else {
            DebugOutput::write("start-up option " + a + " needs a value; ignored");
            continue;
        }
        if (isUrl) {
            h.loaderUrl = value;
            urlGiven = true;
            continue;
        }
        const auto sep = value.find('=');
        if (sep == std::string::npos || sep == 0) {
            DebugOutput::write("start-up parameter \"" + value + "\" is not NAME=VALUE; ignored");
            continue;
        }
        // A name given twice keeps its last value.
        h.parameters[value.substr(0, sep)] = value.substr(sep + 1);
    }
    // Tests the flag and not the text, so an address given as empty is kept.
    if (!urlGiven) h.loaderUrl = ownFileUrl();
    return h;
}

HostInfo HostInfo::fromCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return fromCommandLine(args);
}

const HostInfo& HostInfo::current() {
    return installed();
}

void HostInfo::install(HostInfo info) {
    // Assigns into the same object, so references from current stay valid but show the new values.
    installed() = std::move(info);
}

std::string HostInfo::systemOsName() {
#if defined(__EMSCRIPTEN__)
    return "Web";
#else
    struct utsname u;
    if (::uname(&u) != 0) return "Unknown";
    return u.sysname;  // "Linux"
#endif
}

std::string HostInfo::systemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string code;
        for (const char* p = v; std::isalpha(static_cast<unsigned char>(*p)); ++p)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        // "de_DE.UTF-8" stops at the underscore and gives "de". "C" has one letter and "POSIX"
        // five, so the next variable is tried.
        if (code.size() >= 2 && code.size() <= 3) return code;  // "C" and "POSIX" say nothing
    }
    return "en";
}

}  // namespace platform
