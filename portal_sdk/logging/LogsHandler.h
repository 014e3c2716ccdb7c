#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "portal_sdk/logging/Loggable.h"
#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

namespace detail {
template <class T, class = void>
struct LogHasToString : std::false_type {};
template <class T>
struct LogHasToString<T, std::void_t<decltype(std::declval<const T&>().toString())>> : std::true_type {};
}  // namespace detail

// The text form of one argument of a log call.
inline std::string logText(const std::string& s) {
    return s;
}
inline std::string logText(const char* s) {
    return s ? s : "null";
}
inline std::string logText(const Text& t) {
    return convert::textOrNull(t);
}
inline std::string logText(std::nullptr_t) {
    return "null";
}
inline std::string logText(bool b) {
    return convert::flagText(b);
}
inline std::string logText(double d) {
    return convert::numberText(d);
}
inline std::string logText(const Value& v) {
    return convert::toText(v);
}
template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
std::string logText(T n) {
    return std::to_string(n);
}
template <class T, std::enable_if_t<detail::LogHasToString<T>::value, int> = 0>
std::string logText(const T& object) {
    return object.toString();
}
template <class T>
std::string logText(const std::shared_ptr<T>& p) {
    return p ? logText(*p) : std::string("null");
}

// The SDK's log hub: numbers every entry from 0, puts the host's application-domain prefix in front
// and hands it to every sink. Reached only through the static operations; the kind of call (info,
// warn, ...) leaves no mark. Created on first use and never reset within a process.
class LogsHandler {
  public:
    // The hub's own token: only the hub's instance accessor makes one.
    class Lock {
        Lock() = default;
        friend class LogsHandler;
    };
    // Fails with "You don't have permission to call this constructor" without the hub's token.
    explicit LogsHandler(const Lock* lock);

    static void addFilter(const std::string& phrase);
    static void resetFilters();
    static void addLogger(std::shared_ptr<Loggable> sink);
    static void removeLogger(const std::shared_ptr<Loggable>& sink);

    template <class... Args>
    static void log(const Args&... args) {
        instance().processLog({logText(args)...});
    }
    template <class... Args>
    static void debug(const Args&... args) {
        instance().processLog({logText(args)...});
    }
    template <class... Args>
    static void error(const Args&... args) {
        instance().processLog({logText(args)...});
    }
    template <class... Args>
    static void fatal(const Args&... args) {
        instance().processLog({logText(args)...});
    }
    template <class... Args>
    static void info(const Args&... args) {
        instance().processLog({logText(args)...});
    }
    template <class... Args>
    static void warn(const Args&... args) {
        instance().processLog({logText(args)...});
    }

    // The prefix put in front of every entry ("" or "[id] "); empty until the hub exists.
    static std::string appDoaminId();

  private:
    static LogsHandler& instance();
    void processLog(const std::vector<std::string>& texts);

    std::int32_t entryIndex_ = -1;
    std::vector<std::shared_ptr<Loggable>> loggers_;
    std::optional<std::vector<std::string>> filter_;
};

}  // namespace portal_sdk
