/*
 * Builds the single log hub on first use and runs every message through one path: join the parts,
 * filter, number, prefix, then hand to the sinks. The sink list, filters and counter belong to
 * that one instance and have no lock here, so calls from several threads need outside ordering.
 */
#include "portal_sdk/logging/LogsHandler.h"

#include <algorithm>
#include <stdexcept>

#include "portal_sdk/logging/LoggerConfig.h"
#include "portal_sdk/util/ClassDomain.h"
#include "portal_sdk/util/HostApplication.h"

namespace portal_sdk {
namespace {
std::string& prefix() {
    static std::string p;
    return p;
}
}  // namespace

// Sink factories run while the hub's static instance is still being initialised, so a sink
// constructor must not log through the hub.
LogsHandler::LogsHandler(const Lock* lock) {
    if (!lock) throw std::runtime_error("You don't have permission to call this constructor");
    // The host names the application domain once, when the hub is created.
    if (auto id = ClassDomain::current().getDefinition<host::AppDomainID>(host::APP_DOMAIN_ID))
        prefix() = "[" + convert::toText(id->ID) + "] ";
    else
        prefix().clear();
    for (const auto& make : LoggerConfig::loggers()) loggers_.push_back(make());
}

LogsHandler& LogsHandler::instance() {
    static Lock lock;
    static LogsHandler hub(&lock);
    return hub;
}

std::string LogsHandler::appDoaminId() {
    return prefix();
}

// Phrases are alternatives: a message passes if it contains at least one, matched
// case-sensitively.
void LogsHandler::addFilter(const std::string& phrase) {
    auto& hub = instance();
    if (!hub.filter_) hub.filter_.emplace();
    hub.filter_->push_back(phrase);
}

// Removes the filter list itself, so everything passes again.
void LogsHandler::resetFilters() {
    instance().filter_.reset();
}

void LogsHandler::addLogger(std::shared_ptr<Loggable> sink) {
    instance().loggers_.push_back(std::move(sink));
}

// Removes the first match only. A sink added twice still gets each entry once afterwards.
void LogsHandler::removeLogger(const std::shared_ptr<Loggable>& sink) {
    auto& list = instance().loggers_;
    auto it = std::find(list.begin(), list.end(), sink);
    if (it != list.end()) list.erase(it);
}

void LogsHandler::processLog(const std::vector<std::string>& texts) {
    std::string message;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) message += "\r\t";
        message += texts[i];
    }
    // Filtering comes before numbering, so dropped messages leave no gaps. The prefix and number
    // aren't searched.
    if (filter_) {
        bool passes = std::any_of(filter_->begin(), filter_->end(),
                                  [&](const std::string& p) { return message.find(p) != std::string::npos; });
        if (!passes) return;
    }
    // The counter starts at -1, so the first entry is 0. With an empty prefix, parts "a" and "b"
    // give "0:\r\ta\r\tb".
    ++entryIndex_;
    std::string entry = prefix() + std::to_string(entryIndex_) + ":\r\t" + message;
    // A sink may register or remove sinks while it writes: hand the entry to the list as it stood.
    auto sinks = loggers_;
    for (const auto& sink : sinks)
        if (sink) sink->log(entry);
}

}  // namespace portal_sdk
