#pragma once

#include <optional>

#include "portal_sdk/logging/Loggable.h"

namespace portal_sdk {

// A Logger that forwards every message to the hub. Its level is kept and read back but decides
// nothing; sinks added through it join the hub's one list.
class LogDispatcher : public Logger {
  public:
    explicit LogDispatcher(std::string name, std::optional<LoggingLevel> level = std::nullopt)
        : name_(std::move(name)), level_(level ? *level : LoggingLevel::everything) {}

    std::string name() const override { return name_; }
    void error(const std::string& text) override;
    void warn(const std::string& text) override;
    void info(const std::string& text) override;
    void debug(const std::string& text) override;
    void log(const std::string& text) override;

    LoggingLevel level() const override { return level_; }
    void setLevel(const LoggingLevel& level) override { level_ = level; }
    std::uint32_t length() const override { return 0; }
    std::vector<std::shared_ptr<Loggable>> list() const override { return {}; }
    std::vector<std::shared_ptr<Loggable>> listByName() const override { return {}; }
    void add(std::initializer_list<LoggerArg> items) override;
    void remove(std::initializer_list<LoggerArg>) override {}
    void removeByName(std::initializer_list<LoggerArg>) override {}
    void removeAll() override {}

  private:
    std::string name_;
    LoggingLevel level_;
};

// The package-level logger: named "LogDispatcher", level `errors`, made on first use.
LogDispatcher& logger();

}  // namespace portal_sdk
