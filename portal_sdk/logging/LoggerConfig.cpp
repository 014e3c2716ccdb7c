/*
 * Supplies the list of sink factories the hub runs at start-up, the debug output sink's write, and
 * the level constants.
 */
#include "portal_sdk/logging/LoggerConfig.h"

#include "platform/host/DebugOutput.h"

namespace portal_sdk {

const std::vector<std::function<std::shared_ptr<Loggable>()>>& LoggerConfig::loggers() {
    static const std::vector<std::function<std::shared_ptr<Loggable>()>> types = {
        [] { return std::make_shared<DebugOutputLog>(); },
    };
    return types;
}

// The five message kinds all end here, so the output doesn't show which was used.
void DebugOutputLog::write(const std::string& text) {
    platform::DebugOutput::write(text);
}

// These hold strings and are built during static initialisation, so static initialisers in other
// source files can't rely on them being ready.
const LoggingLevel LoggingLevel::nothing{0, "nothing"};
const LoggingLevel LoggingLevel::errors{1, "errors"};
const LoggingLevel LoggingLevel::warnings{2, "warnings"};
const LoggingLevel LoggingLevel::infos{3, "infos"};
const LoggingLevel LoggingLevel::debugging{4, "debugging"};
const LoggingLevel LoggingLevel::everything{5, "everything"};

}  // namespace portal_sdk
