// Building, running, saving and tearing down one game.
#include "engine/util/Orvanel.h"
#include "engine/util/Save.h"
#include "game/Main.h"

namespace game {

void Main::startGame() {
    inGame = true;
    actionsPerforming = 0;
    setHints(engine::Save::flag("hints"));
    showOutOfGameButtons(false);
    gotoScreen(gameScreen);
    stopMainTheme();
}

void Main::destroyGame() {
    inGame = false;
    showOutOfGameButtons(true);
    removeListeners();
}

void Main::removeListeners() {}

bool Main::somethingRuns() const {
    return false;
}

void Main::resizeInventory() {}

void Main::resizeSceneManager() {}

std::shared_ptr<engine::SceneItem> Main::getSceneItemFromName(const std::string&) const {
    return nullptr;
}

std::shared_ptr<engine::Inventory> Main::makeInventory() {
    return nullptr;
}

std::shared_ptr<engine::SpeechManager> Main::makeSpeechManager() {
    return nullptr;
}

void Main::reportAfterLoad() {
    engine::Orvanel::submitAllStats();
}

void Main::reportCompletion() {
    engine::Save::data()["completed"] = true;
    engine::Orvanel::submitAllStats();
}

}  // namespace game
