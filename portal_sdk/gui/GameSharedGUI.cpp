#include "portal_sdk/gui/GameSharedGUI.h"

#include "portal_sdk/logging/LogsHandler.h"

namespace portal_sdk {

GameSharedGUI::GameSharedGUI(ClassDomain&) {
    LogsHandler::log("SharedGuiManager");
}

}  // namespace portal_sdk
