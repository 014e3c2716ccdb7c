/*
 * Passes messages and added sinks on to the static log hub, so anything holding a Logger writes to
 * the same numbered stream as direct hub calls.
 */
#include "portal_sdk/logging/LogDispatcher.h"

#include "portal_sdk/logging/LogsHandler.h"

namespace portal_sdk {

void LogDispatcher::error(const std::string& text) {
    LogsHandler::error(text);
}
void LogDispatcher::warn(const std::string& text) {
    LogsHandler::warn(text);
}
void LogDispatcher::info(const std::string& text) {
    LogsHandler::info(text);
}
void LogDispatcher::debug(const std::string& text) {
    LogsHandler::debug(text);
}
void LogDispatcher::log(const std::string& text) {
    LogsHandler::log(text);
}

// Arguments that carry no sink, or a null one, are skipped without an error.
void LogDispatcher::add(std::initializer_list<LoggerArg> items) {
    for (const auto& item : items)
        if (item.sink()) LogsHandler::addLogger(item.sink());
}

LogDispatcher& logger() {
    static LogDispatcher instance("LogDispatcher", LoggingLevel::errors);
    return instance;
}

}  // namespace portal_sdk
