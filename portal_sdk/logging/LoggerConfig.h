#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "portal_sdk/logging/Loggable.h"

namespace portal_sdk {

// The sinks the hub creates when it starts: one of each type, in this order.
struct LoggerConfig {
    static const std::vector<std::function<std::shared_ptr<Loggable>()>>& loggers();
};

// Writes every entry, unchanged, as one line of the runtime's debug output.
class DebugOutputLog : public Loggable {
  public:
    std::string name() const override { return ""; }
    bool available() const { return true; }
    void error(const std::string& text) override { write(text); }
    void warn(const std::string& text) override { write(text); }
    void info(const std::string& text) override { write(text); }
    void debug(const std::string& text) override { write(text); }
    void log(const std::string& text) override { write(text); }

  private:
    static void write(const std::string& text);
};

}  // namespace portal_sdk
