/*
 * Looks up scenes and their items by number or name, and moves the game from one scene to the
 * next. A request to change scene runs the switch directly or from the middle of a fade; both
 * paths meet in one routine that takes the old scene out, puts the new one in and announces the
 * end. The current scene number ties these together, since the lookup of the current scene rests
 * on it. The scene table must be filled before the first switch, or that switch finds no scene.
 */
#include "engine/scene/SceneManager.h"

#include "engine/character/MainCharacter.h"
#include "engine/rules/CustomEvent.h"
#include "engine/util/SwitchScreens.h"
#include "platform/display/Stage.h"
#include "platform/host/DebugOutput.h"

namespace engine {

SceneManager::SceneManager(std::shared_ptr<platform::Container> sceneContainer,
                           std::shared_ptr<MainCharacter> mainCharacter)
    : mainCharacter_(std::move(mainCharacter)), sceneContainer_(std::move(sceneContainer)) {}

SceneManager::~SceneManager() = default;

void SceneManager::addScenes(std::vector<GameScenePtr> scenes) {
    scenes_ = std::move(scenes);
}

void SceneManager::addInventory(std::shared_ptr<platform::DisplayObject> inventory) {
    inventory_ = std::move(inventory);
}

GameScenePtr SceneManager::getSpecificScene(int sceneNumber) const {
    // The sign is tested before the cast, as a negative number would turn into a huge index. With
    // 4 slots, 0 to 3 pass and 4 gives null; a slot may itself hold null.
    if (sceneNumber < 0 || static_cast<std::size_t>(sceneNumber) >= scenes_.size()) return nullptr;
    return scenes_[static_cast<std::size_t>(sceneNumber)];
}

GameScenePtr SceneManager::getCurrentScene() const {
    return currentSceneID > 0 ? getSpecificScene(currentSceneID) : nullptr;
}

SceneItemPtr SceneManager::getSpecificItem(const std::string& itemName, int sceneNumber) const {
    auto scene = getSpecificScene(sceneNumber);
    if (!scene) return nullptr;
    for (const auto& item : scene->sceneItems) {
        if (item->itemName == itemName) return item;
    }
    return nullptr;
}

SceneItemPtr SceneManager::getSpecificItemWithUnknownSceneID(const std::string& itemName) const {
    for (std::size_t n = 0; n < scenes_.size(); ++n) {
        if (auto item = getSpecificItem(itemName, static_cast<int>(n))) return item;
    }
    return nullptr;
}

void SceneManager::gotoScene(int sceneNumber, const std::string& entranceName) {
    platform::Stage* stage = this->stage();
    // The manager may not be on a stage itself, so the scene container's stage serves for the
    // fade.
    if (!stage && sceneContainer_) stage = sceneContainer_->stage();
    if (currentSceneID <= 0 || !stage) {
        switchOver(sceneNumber, entranceName);
        return;
    }
    // The fade may outlive its game: when the game has been torn down by full black (the manager
    // gone, or its current scene already taken off the scene container), nothing switches.
    std::weak_ptr<platform::DisplayObject> alive = self();
    auto container = std::static_pointer_cast<platform::Container>(stage->self());
    SwitchScreens::doSwitch2(
        container, stage->stageWidth(), stage->stageHeight(),
        [this, alive, sceneNumber, entranceName] {
            if (!alive.lock()) return;
            auto current = getCurrentScene();
            if (!current || current->parent() != sceneContainer_.get()) return;
            switchOver(sceneNumber, entranceName);
        },
        FADE_SECONDS);
}

void SceneManager::switchOver(int sceneNumber, const std::string& entranceName) {
    auto next = getSpecificScene(sceneNumber);
    if (next && sceneContainer_) {
        if (auto current = getCurrentScene()) {
            // The old scene leaves before the new one is entered. This order also lets a scene be
            // switched to itself: it exits, is taken off, and is then entered and added like
            // another.
            current->exitScene();
            sceneContainer_->removeChild(current);
        }
        // Off the stage the entry waits; adding the scene to a container on the stage runs it.
        next->enterScene(entranceName);
        sceneContainer_->addChild(next);
        // Set after the scene is added, so code that runs during that call still sees the old
        // number and entrance name.
        currentSceneID = sceneNumber;
        lastEntranceName = entranceName;
        if (inventory_) sceneContainer_->addChild(inventory_);
    } else {
        // Input must not stay blocked on a bad scene number: the current scene stays.
        platform::DebugOutput::reportOnce("scene-switch:" + std::to_string(sceneNumber),
                                          "no scene " + std::to_string(sceneNumber) + " to switch to");
    }
    // Sent after a failed switch as well, so an action that waits for the switch can go on.
    CustomEvent done(CustomEvent::ACTION_END, CustomEvent::emptyResult(), true);
    dispatchEvent(done);
}

void SceneManager::onResize(double scaleFactor, double top, double left, double right, double stageWidth,
                            double stageHeight) {
    for (const auto& scene : scenes_) {
        // Empty slots, such as slot 0, are passed over.
        if (scene) scene->onResize(scaleFactor, top, left, right, stageWidth, stageHeight);
    }
}

}  // namespace engine
