// The rules at run time: the busy count, choosing the entry of a conditional list that holds, and
// what every result type does.
#include "engine/character/MainCharacter.h"
#include "engine/inventory/Inventory.h"
#include "engine/inventory/InventoryItem.h"
#include "engine/rules/CustomEvent.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/SceneItem.h"
#include "engine/scene/SceneManager.h"
#include "engine/speech/SpeechManager.h"
#include "engine/util/Common.h"
#include "engine/util/Save.h"
#include "game/Main.h"
#include "platform/display/Stage.h"

namespace game {

using engine::Common;
using engine::CustomEvent;
using engine::InteractionResult;
using engine::Save;
namespace T = engine;
using RT = engine::InteractionResultType;

namespace {
constexpr const char* TUTORIAL_LINE =
    "By the way, you can drag an item over to me and I will describe it for you. There you go, that was the "
    "tutorial bit, now let's get on with it!";
constexpr const char* ALREADY_OWNED_LINE = "I already have one of those.";
}  // namespace

// --- the busy count ---

void Main::blockActions() {
    ++actionsPerforming;
    actionsBlocked = true;
    if (inventory) inventory->blockActions();
}

void Main::unblockActions() {
    actionsBlocked = false;
    if (inventory) inventory->unblockActions();
}

void Main::handleActionEnd(platform::Event& e) {
    if (sceneManager && e.target() == sceneManager.get()) sceneChanging_ = false;
    if (--actionsPerforming <= 0) {
        actionsPerforming = 0;
        unblockActions();
    }
}

void Main::releaseStuckInput() {
    if (actionsPerforming > 0 && !somethingRuns()) {
        actionsPerforming = 0;
        unblockActions();
    }
}

// --- evaluation ---

void Main::handleInteraction(platform::Event& e) {
    auto* ce = dynamic_cast<CustomEvent*>(&e);
    if (!ce || !ce->result) return;
    auto item = std::dynamic_pointer_cast<engine::SceneItem>(ce->result->item);
    if (!item || (item->itemClip && !item->itemClip->visible())) return;
    dealWithInteractionResults(item->itemName, item->displayName, ce->result->results, item, false);
}

void Main::dealWithInteractionResults(const std::string& itemName, const std::string& displayName,
                                      const engine::ConditionalResultsList& results,
                                      const std::shared_ptr<engine::SceneItem>& actingObject,
                                      bool preAction) {
    for (const auto& entry : results) {
        if (!entry || !checkConditions(entry->conditions)) continue;
        applyResults(itemName, displayName, entry->interactionResults, actingObject, preAction);
        return;
    }
}

void Main::applyResults(const std::string& itemName, const std::string& displayName,
                        const std::vector<InteractionResult>& results,
                        const std::shared_ptr<engine::SceneItem>& actingObject, bool preAction) {
    ++applyDepth_;
    showItemTutorial = false;
    for (const auto& r : results)
        if (r.preAction == preAction) applyOneResult(itemName, displayName, r, actingObject);
    if (showItemTutorial) {
        Save::data()["itemTutorial"] = true;
        say(TUTORIAL_LINE);
    }
    saveExitOfList();
    --applyDepth_;
}

void Main::applyResult(const std::string& itemName, const std::string& displayName,
                       const InteractionResult& result,
                       const std::shared_ptr<engine::SceneItem>& actingObject) {
    // A result applied on its own is a list of one.
    ++applyDepth_;
    applyOneResult(itemName, displayName, result, actingObject);
    saveExitOfList();
    --applyDepth_;
}

void Main::saveExitOfList() {
    // The exit of a list is saved once the whole list has been applied, so that what follows it in
    // the list is in the save too; the scene switch itself comes later, at the fade's middle.
    if (pendingExit_.due && pendingExit_.depth == applyDepth_) {
        pendingExit_.due = false;
        if (inGame) saveEverything(pendingExit_.sceneID, pendingExit_.entrance);
    }
}

bool Main::checkConditions(const std::vector<engine::Condition>& conditions) const {
    for (const auto& c : conditions) {
        if (c.conditionType == T::ConditionType::OWN_ITEM) {
            bool owned = inventory && inventory->itemIsOwned(c.itemName);
            if (owned != c.param.asBool()) return false;
        } else if (c.conditionType == T::ConditionType::STATE_IS) {
            auto item = getSceneItemFromName(c.itemName);
            if (!item || item->state != c.param.asString()) return false;
        } else if (c.conditionType == T::ConditionType::COUNTER_VALUE_IS) {
            auto item = getSceneItemFromName(c.itemName);
            const auto* counter = c.param.asCounter();
            if (!item || !counter || !item->counterValueIs(counter->name, counter->value)) return false;
        }
    }
    return true;
}

void Main::say(const std::string& line) {
    if (speechManager) speechManager->add(engine::SpeechData(T::CharacterName::MAIN_CHARACTER, line));
}

void Main::applyOneResult(const std::string& itemName, const std::string& displayName,
                          const InteractionResult& result,
                          const std::shared_ptr<engine::SceneItem>& actingObject) {
    const std::string targetName = result.itemName.empty() ? itemName : result.itemName;
    const std::string targetDisplayName = result.displayName.empty() ? displayName : result.displayName;
    const std::string& type = result.resultType;
    // Every named object exists in the content; one that does not is skipped rather than guessed at.
    auto named = [this](const std::string& name) { return getSceneItemFromName(name); };

    if (type == RT::CONVERSATION) {
        const auto* lines = result.param.asConversation();
        if (!lines || !speechManager) return;
        blockActions();
        speechManager->haveConversation(*lines);
    } else if (type == RT::SPEECH) {
        const auto* line = result.param.asSpeech();
        if (!line || !speechManager) return;
        blockActions();
        speechManager->add(*line);
    } else if (type == RT::REMOVE_INVENTORY_ITEM) {
        if (auto item = inventory ? inventory->getInventoryItemFromName(result.itemName) : nullptr) {
            inventory->removeItem(item);
            Common::playSound(engine::SoundInfo("Ding_Sound", 1));
        }
    } else if (type == RT::GIVE_ITEM || type == RT::PICK_UP_ITEM) {
        giveItem(targetName, targetDisplayName, result, actingObject, type == RT::PICK_UP_ITEM);
    } else if (type == RT::SET_FRAME) {
        auto target = named(targetName);
        if (!target || !target->itemClip || !result.param.isFrame()) return;
        auto frame = result.param.asFrame();
        if (frame.isLabel()) {
            target->itemClip->gotoAndStop(frame.label());
        } else {
            target->itemClip->gotoAndStop(frame.number());
        }
    } else if (type == RT::PLAY_ANIMATION) {
        auto target = named(targetName);
        const auto* animation = result.param.asAnimation();
        if (!target || !animation) return;
        blockActions();
        target->doAnimation(*animation);
    } else if (type == RT::PLAY_SOUND) {
        if (const auto* s = result.param.asSound()) Common::playSound(*s);
    } else if (type == RT::SET_STATE) {
        if (auto target = named(targetName)) target->state = result.param.asString();
    } else if (type == RT::USE_EXIT) {
        if (!sceneManager) return;
        blockActions();
        sceneChanging_ = true;
        sceneManager->gotoScene(result.param.asInt(), result.itemName);
        pendingExit_ = {true, result.param.asInt(), result.itemName, applyDepth_};
    } else if (type == RT::SET_VISIBLE) {
        auto target = named(result.itemName);
        if (!target || !target->itemClip) return;
        if (!result.param.asBool()) {
            target->itemClip->setVisible(false);
        } else if (!target->initialised) {
            target->initialise();
        } else {
            target->itemClip->setVisible(true);
        }
    } else if (type == RT::SET_STANDINGPOINT) {
        if (auto target = named(result.itemName)) target->updateStandingPoint(result.param.asInt(1));
    } else if (type == RT::SET_TALKSTATE) {
        if (auto target = named(result.itemName)) target->updateTalkState(result.param.asString());
    } else if (type == RT::SET_IDLESTATE) {
        if (auto target = named(result.itemName)) target->updateIdleState(result.param.asString());
    } else if (type == "GivePatch") {
        if (mainCharacter) mainCharacter->givePatch();
    } else if (type == RT::SPECIAL_CHARACTER_ANIM) {
        if (const auto* a = result.param.asCharacterAnimation(); a && mainCharacter)
            mainCharacter->doSpecialAnim(*a);
    } else if (type == "UpdateItemClip") {
        auto target = named(result.itemName);
        auto scene = sceneManager ? sceneManager->getCurrentScene() : nullptr;
        if (!target || !scene) return;
        if (auto clip = std::dynamic_pointer_cast<platform::Clip>(
                path(scene->theScene.get(), result.param.asString())))
            target->updateItemClip(clip);
    } else if (type == RT::INCREMENT_COUNTER) {
        auto target = named(result.itemName);
        if (const auto* c = result.param.asCounter(); target && c)
            target->incrementCounter(c->name, c->value);
    } else if (type == RT::SAVE_ITEM_COMPLETED) {
        Save::data()[result.itemName] = true;
        if (tracker) tracker->trackEvent("Game", "Completed item", result.itemName);
    } else if (type == RT::SHOW_OVERLAY) {
        if (auto item = inventory ? inventory->getInventoryItemFromName(result.itemName) : nullptr)
            inventory->addOverlay(item);
    } else if (type == "GotoCredits") {
        if (tracker) tracker->trackEvent("Game", "Completed");
        reportCompletion();
        // The settings do nothing until the zoom has finished: the game is torn down halfway and
        // the screen that Quit would leave is not the one shown.
        endingRunning = true;
        endingTimer_.kill();
        endingTimer_ = platform::Tween::delayedCall(
            ENDING_SECONDS + 0.05, [this]() { endingRunning = false; }, weak_from_this());
        // The zoom's middle comes 3 s later, when the driver may be gone (the window closed).
        gotoScreen(creditsScreen, ifStillHere(&Main::destroyGame), true);
        playMainTheme();
        removeListeners();
    }
}

void Main::giveItem(const std::string& targetName, const std::string& targetDisplayName,
                    const InteractionResult& result, const std::shared_ptr<engine::SceneItem>& actingObject,
                    bool pickUp) {
    if (pickUp && actingObject && actingObject->itemClip) actingObject->itemClip->setVisible(false);
    if (!inventory) return;
    if (inventory->itemIsOwned(targetName)) {
        say(ALREADY_OWNED_LINE);
        return;
    }
    Common::playSound(engine::SoundInfo("Ding_Sound", 1));
    platform::Point from;
    if (actingObject && actingObject->itemClip && actingObject->itemClip->parent()) {
        // From the middle of what can be seen of the object, on the stage.
        const auto& clip = *actingObject->itemClip;
        auto b = Common::getVisibleBounds(clip);
        from = clip.parent()->localToGlobal({clip.x() + b.x + b.width / 2, clip.y() + b.y + b.height / 2});
    } else if (stage_) {
        from = {stage_->pointerX(), stage_->pointerY()};
    }
    const std::string overlay = getOverlay(targetName);
    auto item =
        std::make_shared<engine::InventoryItem>(result.param.asString(), targetName, targetDisplayName,
                                                result.description, getInteractions(targetName), overlay);
    inventory->addItem(item, from.x, from.y);
    if (overlay.empty() && !Save::flag("itemTutorial")) showItemTutorial = true;
    if (tracker) tracker->trackEvent("Game", "Got item", targetDisplayName);
}

}  // namespace game
