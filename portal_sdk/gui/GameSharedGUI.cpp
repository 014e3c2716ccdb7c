/*
 * Fills the class-wide registry with blank skins and builds buttons from it. mapStates has to run
 * before getAsset can find an id, and create takes care of that order.
 */
#include "portal_sdk/gui/GameSharedGUI.h"

#include "platform/events/PointerEvent.h"
#include "portal_sdk/logging/LogsHandler.h"

namespace portal_sdk {

using platform::PointerEvent;

GameSharedGUI::GameSharedGUI(ClassDomain&) : SharedGUI(ownKey(), this) {
    LogsHandler::log("SharedGuiManager");
}

void GameSharedGUI::mapStates(ClassDomain&) {
    // A maker, not a shared container: each button built gets skins of its own.
    auto blank = [] { return std::make_shared<platform::Container>(); };
    for (const char* id : {TELVARIN_LOGO, PLAY_MORE_GAMES_BT}) {
        StateEntry states;
        for (const char* state : {PointerEvent::OUT, PointerEvent::DOWN, PointerEvent::OVER})
            states.emplace_back(state, StateRecord{blank, std::nullopt});
        statesMap()[id] = std::move(states);
    }
}

std::shared_ptr<SharedGUI> GameSharedGUI::getAsset(const std::string& id) {
    // factory accepts an unknown id and would build a button without skins, so the id is checked
    // here.
    if (!statesMap().count(id)) return nullptr;
    Key key = getKey();
    auto button = std::make_shared<SharedGUI>(&key, this);
    button->factory(id);
    return button;
}

}  // namespace portal_sdk
