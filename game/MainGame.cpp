// Building, running, saving and tearing down one game, and the scene table it is built from.
#include <cmath>

#include "engine/character/MainCharacter.h"
#include "engine/inventory/Inventory.h"
#include "engine/inventory/InventoryItem.h"
#include "engine/rules/CustomEvent.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/InteractiveItem.h"
#include "engine/scene/SceneItem.h"
#include "engine/scene/SceneManager.h"
#include "engine/speech/SpeechManager.h"
#include "engine/util/Common.h"
#include "engine/util/InteractionAttemptsLog.h"
#include "engine/util/Orvanel.h"
#include "engine/util/Save.h"
#include "engine/util/ScreenSizes.h"
#include "game/Main.h"
#include "game/RecordFields.h"
#include "game/SceneTable.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"

namespace game {

using engine::Common;
using engine::CustomEvent;
using engine::Save;
using engine::ScreenSizes;

namespace {

// The most items a saved inventory brings back (the game has about sixty).
constexpr std::size_t MAX_SAVED_ITEMS = 200;

// The design units of an edge as the bar takes them: whole numbers.
int whole(double v) {
    // The cast cuts towards zero, so 12.7 gives 12 and -12.7 gives -12. Converting NaN or infinity
    // to int is undefined in C++, hence the test; a finite value must still fit an int.
    return std::isfinite(v) ? static_cast<int>(v) : 0;
}

// Switching off the clip alone would leave its children able to catch the pointer, so the
// container's child flag and every descendant are switched off too.
void passPointerThrough(platform::DisplayObject& clip) {
    clip.setMouseEnabled(false);
    if (auto* c = dynamic_cast<platform::Container*>(&clip)) {
        c->setMouseChildren(false);
        c->forEachDescendant([](platform::DisplayObject& d) { d.setMouseEnabled(false); });
    }
}

}  // namespace

// The order matters. The scene manager is handed the inventory, and the speech manager is handed
// the scene manager, so each must exist before the next. The save is loaded into finished scenes
// and a finished bar, and only then is the first scene entered, so it opens in its restored state.
void Main::startGame() {
    inGame = true;
    mainCharacter = std::make_shared<engine::MainCharacter>();
    // The busy count, a pending exit and the scene change mark live in the driver, not in the
    // game's objects, so leftovers of an earlier game are cleared here.
    actionsPerforming = 0;
    pendingExit_ = {};
    sceneChanging_ = false;
    initInventory();
    initScenes();
    attemptsLog = std::make_shared<engine::InteractionAttemptsLog>();
    speechManager = makeSpeechManager();

    if (stage_) {
        platform::ListenerOptions o;
        o.key = key(Listening::Taps);
        stage_->addEventListener(
            platform::PointerEvent::UP, [this](platform::Event& e) { onMouseUp(e); }, o);
    }
    platform::ListenerOptions o;
    o.key = key(Listening::Interactions);
    addEventListener(
        CustomEvent::HANDLE_INTERACTION, [this](platform::Event& e) { handleInteraction(e); }, o);
    o.key = key(Listening::ActionEnds);
    addEventListener(
        CustomEvent::ACTION_END, [this](platform::Event& e) { handleActionEnd(e); }, o);
    if (speechManager) {
        o.key = key(Listening::SpeechActionEnds);
        speechManager->addEventListener(
            CustomEvent::ACTION_END, [this](platform::Event& e) { handleActionEnd(e); }, o);
        o.key = key(Listening::SpeechInteractions);
        speechManager->addEventListener(
            CustomEvent::HANDLE_INTERACTION, [this](platform::Event& e) { handleInteraction(e); }, o);
        // The weak reference remembers which object was listened to, so removeListeners can find
        // it even if the speechManager member has since been replaced.
        listenedSpeech_ = speechManager;
    }
    // Input that is blocked while nothing runs is released (a line and an animation of one rule
    // whose animation adds a second line while the first is up end with one "ActionEnd" for two).
    o.key = key(Listening::StuckInput);
    addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event&) { releaseStuckInput(); }, o);

    loadEverything();
    mainCharacter->setState("idle");
    const bool continuing = Save::flag("saveExists");
    if (tracker) tracker->trackEvent("Game", continuing ? "Continue" : "Start new game");
    if (continuing) {
        auto& d = Save::data();
        auto id = d.find("currentSceneID");
        // The id is read as a 64-bit number and narrowed only after the range test below. Narrowed
        // first, 4294967297 would typically become 1 and pass as a real scene. A missing or
        // non-integer id gives 0, which the test also turns down.
        const long long scene = id != d.end() && id->is_number_integer() ? id->get<long long>() : 0;
        const std::string entrance = text(d, "lastEntranceName");
        // A save that names no scene of the game starts in the village rather than nowhere.
        if (scene < 1 || scene > engine::SceneID::TOTAL_SCENES) {
            sceneManager->gotoScene(engine::SceneID::MUSHROOM, engine::CharacterName::MUSHROOM);
        } else {
            sceneManager->gotoScene(static_cast<int>(scene), entrance);
        }
    } else {
        sceneManager->gotoScene(engine::SceneID::MUSHROOM, engine::CharacterName::MUSHROOM);
    }
    setHints(Save::flag("hints"));
    showOutOfGameButtons(false);
    gotoScreen(gameScreen);
    stopMainTheme();
}

void Main::initInventory() {
    inventory = makeInventory();
    // A new bar knows nothing of the current letterbox, so it is given the screen edges at once
    // rather than at the next resize.
    inventory->onResize(whole(ScreenSizes::bottomOfScreen), whole(ScreenSizes::leftOfScreen),
                        whole(ScreenSizes::rightOfScreen));
    platform::ListenerOptions o;
    o.key = key(Listening::ItemChecks);
    inventory->addEventListener(
        CustomEvent::ITEM_INTERACTION_CHECK, [this](platform::Event& e) { doItemInteractionCheck(e); }, o);
    listenedInventory_ = inventory;
}

// This builds the scene manager, then the scenes, then the objects in them, and hands the scenes
// over once they are filled. The inventory must already exist.
void Main::initScenes() {
    // The old manager is held here because the next line overwrites the member, and it still has
    // to be taken off the display list.
    auto previous = sceneManager;
    sceneManager = std::make_shared<engine::SceneManager>(gameScreen, mainCharacter);
    sceneManager->addInventory(inventory);
    if (previous) removeChild(previous);
    addChild(sceneManager);

    // Scenes are stored at their own id, so slot 0 stays null, as does the slot of an id without a
    // row. Loops over scenes therefore test each entry.
    scenes.assign(engine::SceneID::TOTAL_SCENES + 1, nullptr);
    for (const auto& row : SceneTable::rows()) {
        scenes[row.id] =
            std::make_shared<engine::GameScene>(row.id, mainCharacter, Common::getClipFromName(row.symbol),
                                                row.lowScale, row.highScale, row.loops);
    }
    // The books come first because they add records to the table that initInteractiveItems walks
    // through.
    initBooks();
    initInteractiveItems();
    initVoidItems();
    initSceneItems();
    sceneManager->addScenes(scenes);
    resizeSceneManager();
}

namespace {

// The clip at the record's path in its scene's art; a path that finds none is a content error,
// reported once, and the record is left out of the game.
platform::ClipPtr clipFor(const std::vector<std::shared_ptr<engine::GameScene>>& scenes,
                          const engine::SceneItemData& r) {
    // The vector has one slot more than there are scenes, so the valid ids run from 1 to size - 1.
    // The last test catches an id in range whose slot is empty.
    if (r.sceneID < 1 || r.sceneID >= static_cast<int>(scenes.size()) || !scenes[r.sceneID]) return nullptr;
    auto clip = std::dynamic_pointer_cast<platform::Clip>(
        Main::path(scenes[r.sceneID]->theScene.get(), r.clipNameInScene));
    if (!clip)
        platform::DebugOutput::reportOnce("content-clip:" + r.itemName,
                                          "content: \"" + r.itemName + "\" has no clip \"" +
                                              r.clipNameInScene + "\" in scene " + std::to_string(r.sceneID));
    return clip;
}

// The scene id is used unchecked here, so call this only after clipFor has found a clip for the
// same record. An empty path and a path that leads to no clip both give null; unlike clipFor,
// nothing is reported.
platform::DisplayObjectPtr standingPointFor(const std::vector<std::shared_ptr<engine::GameScene>>& scenes,
                                            const engine::SceneItemData& r) {
    if (r.standingPointContainer.empty()) return nullptr;
    auto found = Main::path(scenes[r.sceneID]->theScene.get(), r.standingPointContainer);
    return std::dynamic_pointer_cast<platform::Clip>(found);
}

}  // namespace

void Main::initInteractiveItems() {
    for (const auto& r : content_->interactiveItemData) {
        auto clip = clipFor(scenes, *r);
        if (!clip) continue;
        auto item = std::make_shared<engine::InteractiveItem>(
            clip, r->itemName, r->displayName, r->defaultInteractionResults, r->conditionalInteractionResults,
            r->visibleFromStart, r->shouldMoveTowards, r->itemCategory, r->talkState, r->idleState,
            standingPointFor(scenes, *r));
        scenes[r->sceneID]->initItem(item);
    }
}

void Main::initVoidItems() {
    initPlainItems(content_->voidItems, true);
}

void Main::initSceneItems() {
    initPlainItems(content_->sceneItemData, false);
}

// With no rules in the records, items are plain SceneItem objects with fixed "talking" and "idle"
// states. The pointer is switched off on the clip itself, so a void item still exists by name for
// the rules but is no target for a tap.
void Main::initPlainItems(const std::vector<ContentTables::PlainRecord>& records, bool pointerThrough) {
    for (const auto& r : records) {
        auto clip = clipFor(scenes, *r);
        if (!clip) continue;
        auto item = std::make_shared<engine::SceneItem>(clip, r->itemName, r->displayName,
                                                        r->visibleFromStart, r->itemCategory, "talking",
                                                        "idle", standingPointFor(scenes, *r));
        if (pointerThrough) passPointerThrough(*clip);
        scenes[r->sceneID]->initItem(item);
    }
}

// Only the running of the game ends here: nothing is saved, and the scenes, inventory and managers
// stay allocated until the next startGame replaces them. inGame goes false first, so somethingRuns
// already answers false during the rest of the teardown.
void Main::destroyGame() {
    inGame = false;
    showOutOfGameButtons(true);
    if (sceneManager)
        if (auto scene = sceneManager->getCurrentScene()) {
            scene->exitScene();
            Common::remove(scene);
        }
    if (inventory) Common::remove(inventory);
    // The lines still queued would run on unseen; the game they belong to is gone.
    if (speechManager) speechManager->reset();
    removeListeners();
    // Whatever was running when the game went will never report its end: nothing is busy now.
    actionsPerforming = 0;
    // This follows the reset of the count, so input is not left blocked on the title by an action
    // that was cut short.
    unblockActions();
}

// Each listener is removed by the key startGame or initInventory gave it, so listeners that others
// put on the same objects stay.
void Main::removeListeners() {
    if (inventory) inventory->destroy();
    // stage_ is a plain pointer and may outlast the stage; the weak reference shows whether the
    // stage is still there before it is used.
    if (stage_ && stageRef_.lock())
        stage_->removeEventListener(platform::PointerEvent::UP, key(Listening::Taps));
    removeEventListener(CustomEvent::HANDLE_INTERACTION, key(Listening::Interactions));
    removeEventListener(CustomEvent::ACTION_END, key(Listening::ActionEnds));
    removeEventListener(platform::Event::ENTER_FRAME, key(Listening::StuckInput));
    if (auto s = listenedSpeech_.lock()) {
        s->removeEventListener(CustomEvent::ACTION_END, key(Listening::SpeechActionEnds));
        s->removeEventListener(CustomEvent::HANDLE_INTERACTION, key(Listening::SpeechInteractions));
    }
    if (auto i = listenedInventory_.lock())
        i->removeEventListener(CustomEvent::ITEM_INTERACTION_CHECK, key(Listening::ItemChecks));
}

void Main::resizeInventory() {
    if (inventory)
        inventory->onResize(whole(ScreenSizes::bottomOfScreen), whole(ScreenSizes::leftOfScreen),
                            whole(ScreenSizes::rightOfScreen));
}

void Main::resizeSceneManager() {
    if (sceneManager && stage_)
        sceneManager->onResize(ScreenSizes::scaleFactor, ScreenSizes::topOfScreen, ScreenSizes::leftOfScreen,
                               ScreenSizes::rightOfScreen, stage_->stageWidth(), stage_->stageHeight());
}

// Call this only while a game's inventory and character exist, as neither is tested. The scene and
// entrance come from the caller because they name where a continued game opens, which need not be
// the scene on screen now.
void Main::saveEverything(int sceneID, const std::string& entranceName) {
    auto& d = Save::data();
    d["saveExists"] = true;
    inventory->saveInventory();
    // A fresh array drops the scene records of the previous save before the scenes write theirs.
    d["scenes"] = nlohmann::json::array();
    for (auto& scene : scenes)
        if (scene) scene->saveScene();
    d["wearingPatch"] = mainCharacter->wearingPatch;
    d["currentSceneID"] = sceneID;
    d["lastEntranceName"] = entranceName;
    // The write to the device comes last, so it holds the complete state. A failed write is dealt
    // with in flushStore, and its result is not needed here.
    flushStore();
}

// Without a save the new game keeps its starting state and nothing is reported. Scenes and
// inventory must be built before the call, since the saved state is laid over them.
void Main::loadEverything() {
    if (!Save::flag("saveExists")) return;
    loadSceneItems();
    loadInventory();
    mainCharacter->wearingPatch = Save::flag("wearingPatch");
    reportAfterLoad();
}

void Main::loadSceneItems() {
    for (auto& scene : scenes)
        if (scene) scene->loadScene();
}

void Main::loadInventory() {
    const auto& d = Save::data();
    auto it = d.find("inventoryItems");
    // A save with no usable list leaves the bar empty, while the scene state already loaded is
    // kept.
    if (it == d.end() || !it->is_array()) return;
    std::size_t loaded = 0;
    for (const auto& record : *it) {
        // A record that is not an item of ours is left out, as is a second one of an owned item (the
        // game never gives one twice); the rest of the save still loads.
        if (!record.is_object() || text(record, "itemName").empty() || text(record, "className").empty())
            continue;
        const std::string& name = text(record, "itemName");
        // This test stands before the counter, so duplicates and malformed records do not use up
        // the limit. With 200 items added, the next new one makes the count 201 and ends the loop.
        if (inventory->itemIsOwned(name)) continue;
        // Every item added lays the whole bar out again: a damaged save listing thousands would
        // hold the game up for minutes. The game has far fewer than this.
        if (++loaded > MAX_SAVED_ITEMS) {
            platform::DebugOutput::write("the save lists more than " + std::to_string(MAX_SAVED_ITEMS) +
                                         " items; the rest are left out");
            break;
        }
        // Class, names and description come from the save, but interactions and overlay are looked
        // up by item name, so a saved item follows the rules of the present content tables.
        auto item = std::make_shared<engine::InventoryItem>(
            text(record, "className"), name, text(record, "displayName"), text(record, "description"),
            getInteractions(name), getOverlay(name));
        inventory->addItem(item, 0, 0);
    }
}

std::shared_ptr<engine::SceneItem> Main::getSceneItemFromName(const std::string& itemName) const {
    return sceneManager ? sceneManager->getSpecificItemWithUnknownSceneID(itemName) : nullptr;
}

// The checks run from single flags to the scan of scene items, so the long search happens only
// when the rest is quiet. The scan covers every scene, not just the current one, so an animation
// elsewhere also counts as running.
bool Main::somethingRuns() const {
    // The objects of a destroyed game are still held, and their old state must not count once the
    // game has ended.
    if (!inGame) return false;
    if (sceneChanging_) return true;
    if (mainCharacter && (mainCharacter->isWalking() || mainCharacter->performingAction)) return true;
    if (speechManager && (speechManager->speechInProgress || speechManager->queuedLines() > 0)) return true;
    for (const auto& scene : scenes) {
        if (!scene) continue;
        for (const auto& item : scene->sceneItems)
            if (item && item->isAnimating()) return true;
    }
    return false;
}

std::shared_ptr<engine::Inventory> Main::makeInventory() {
    return std::make_shared<engine::Inventory>();
}

// The scene manager is passed by its current value, so startGame may call this only after
// initScenes.
std::shared_ptr<engine::SpeechManager> Main::makeSpeechManager() {
    return std::make_shared<engine::SpeechManager>(stageShared(), sceneManager);
}

void Main::reportAfterLoad() {
    engine::Orvanel::submitAllStats();
}

// The mark is set before the statistics are submitted, so it is already in the store when they are
// gathered.
void Main::reportCompletion() {
    Save::data()["completed"] = true;
    engine::Orvanel::submitAllStats();
}

}  // namespace game
