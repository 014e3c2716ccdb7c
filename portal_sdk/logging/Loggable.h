#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "portal_sdk/util/Dynamic.h"

namespace portal_sdk {

// A log sink. The hub hands every entry to `log` only.
class Loggable {
  public:
    virtual ~Loggable() = default;
    virtual std::string name() const = 0;
    virtual void error(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
    virtual void debug(const std::string& text) = 0;
    virtual void log(const std::string& text) = 0;
};

// A level: a number and a name. The levels name kinds of messages; none of them filters anything.
class LoggingLevel {
  public:
    explicit LoggingLevel(std::int32_t value = 0, std::string name = "")
        : value_(value), name_(std::move(name)) {}
    std::int32_t valueOf() const { return value_; }
    const std::string& toString() const { return name_; }
    bool operator==(const LoggingLevel& o) const { return value_ == o.value_ && name_ == o.name_; }

    static const LoggingLevel nothing;
    static const LoggingLevel errors;
    static const LoggingLevel warnings;
    static const LoggingLevel infos;
    static const LoggingLevel debugging;
    static const LoggingLevel everything;

  private:
    std::int32_t value_;
    std::string name_;
};

// An argument of Logger::add and its kin: a sink, or any other value (which those ignore).
class LoggerArg {
  public:
    template <class T, class = std::enable_if_t<std::is_base_of_v<Loggable, T>>>
    LoggerArg(std::shared_ptr<T> sink) : sink_(std::move(sink)) {}
    template <class T, class = std::enable_if_t<std::is_constructible_v<Value, T>>, class = void>
    LoggerArg(T&& other) : value_(std::forward<T>(other)) {}
    const std::shared_ptr<Loggable>& sink() const { return sink_; }
    const Value& value() const { return value_; }

  private:
    std::shared_ptr<Loggable> sink_;
    Value value_;
};

class Logger : public Loggable {
  public:
    virtual LoggingLevel level() const = 0;
    virtual void setLevel(const LoggingLevel& level) = 0;
    virtual std::uint32_t length() const = 0;
    virtual std::vector<std::shared_ptr<Loggable>> list() const = 0;
    virtual std::vector<std::shared_ptr<Loggable>> listByName() const = 0;
    virtual void add(std::initializer_list<LoggerArg> items) = 0;
    virtual void remove(std::initializer_list<LoggerArg> items) = 0;
    virtual void removeByName(std::initializer_list<LoggerArg> names) = 0;
    virtual void removeAll() = 0;
};

}  // namespace portal_sdk
