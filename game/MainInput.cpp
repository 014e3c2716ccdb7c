// What the player's hands do during a game: taps on the scene and items dropped from the bar.
#include "engine/character/MainCharacter.h"
#include "engine/inventory/Inventory.h"
#include "engine/inventory/InventoryItem.h"
#include "engine/rules/CustomEvent.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/SceneItem.h"
#include "engine/scene/SceneManager.h"
#include "engine/speech/SpeechManager.h"
#include "engine/util/Common.h"
#include "engine/util/InteractionAttemptsLog.h"
#include "engine/util/ScreenSizes.h"
#include "engine/util/VersionType.h"
#include "game/Main.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"

namespace game {

using engine::Common;
using engine::CustomEvent;
namespace T = engine;

namespace {

std::string lower(std::string s) {
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

int draw(int min, int max) {
    return static_cast<int>(Common::randomNumber(min, max));
}

// Counts the attempt with this pair of names; the line that remarks on the count, or "" for none.
std::string countAttempt(engine::InteractionAttemptsLog& log, const std::string& a, const std::string& b) {
    log.logAttempt(a, b);
    const int n = log.getAttempts(a, b);
    const std::string count = std::to_string(n);
    if (n > 10) return "Stop it.";
    if (draw(8, 10) == n) return "You've tried that " + count + " times now...";
    if (draw(3, 6) == n)
        return "You've tried doing that " + count +
               " times now. What made you think it would work this time?";
    return "";
}

// Do the two objects' drawings overlap?
bool overlaps(const platform::DisplayObject& a, const platform::DisplayObject& b) {
    return Common::detectIntersection(a, b);
}

}  // namespace

// --- taps ---

bool Main::tapIsForInterface(double x, double y) const {
    // The release that ends a drag belongs to the bar, also where the dragged item's drawing leaves
    // the pointer bare.
    return (inventory && (inventory->itemBeingDragged() || inventory->hitTestPoint(x, y, true))) ||
           (settings && settings->hitTestPoint(x, y, true));
}

std::shared_ptr<engine::SceneItem> Main::tappedSceneObject(const platform::DisplayObject* target) const {
    auto scene = sceneManager ? sceneManager->getCurrentScene() : nullptr;
    if (!scene) return nullptr;
    for (auto* object = target; object && object != scene->theScene.get() && object->parent();
         object = object->parent()) {
        for (const auto& item : scene->sceneItems)
            if (item && item->itemClip.get() == object && item->itemClip->visible() && item->isInteractive)
                return item;
    }
    return nullptr;
}

void Main::onMouseUp(platform::Event& e) {
    auto* pe = dynamic_cast<platform::PointerEvent*>(&e);
    if (!pe || !stage_) return;
    auto finish = [this]() {
        if (inventory && inventory->overlayWasJustShowing) inventory->overlayWasJustShowing = false;
    };
    if (speechManager && speechManager->speechInProgress) {
        speechManager->remove();
        finish();
        return;
    }
    if ((mainCharacter && mainCharacter->performingAction) || (inventory && inventory->overlayShowing) ||
        actionsBlocked || (inventory && inventory->overlayWasJustShowing) || overlayOnScreen) {
        finish();
        return;
    }
    const double px = T::VersionType::usesStageCoordinates() ? pe->stageX : mouseX();
    const double py = T::VersionType::usesStageCoordinates() ? pe->stageY : mouseY();
    if (tapIsForInterface(px, py)) {
        finish();
        return;
    }
    auto scene = sceneManager ? sceneManager->getCurrentScene() : nullptr;
    if (!scene || !mainCharacter) {
        finish();
        return;
    }
    mainCharacter->clearPath();
    platform::Point target = scene->globalToLocal({pe->stageX, pe->stageY});

    auto tapped = tappedSceneObject(dynamic_cast<platform::DisplayObject*>(e.target()));
    if (tapped) target = tapped->getWalkToPoint(*scene->theScene);
    if (tapped && !tapped->shouldMoveTowards) {
        tapped->onReached();
    } else {
        mainCharacter->moveTowards(target.x, target.y, tapped);
    }
    finish();
}

// --- drops ---

std::vector<engine::ItemInteractionPtr> Main::getInteractions(const std::string& itemName) const {
    return content_->getInteractions(itemName);
}

std::string Main::getOverlay(const std::string& itemName) const {
    return content_->getOverlay(itemName).value_or("");
}

void Main::doItemInteractionCheck(platform::Event& e) {
    auto* ce = dynamic_cast<CustomEvent*>(&e);
    if (!ce || !ce->result || !inventory) return;
    auto item = std::dynamic_pointer_cast<engine::InventoryItem>(ce->result->item);
    if (!item) return;
    const auto keep = item;
    for (const auto& interaction : item->itemInteractions) {
        if (!interaction) continue;
        if (interaction->interactionType == T::InteractionType::INVENTORY_ITEM) {
            const auto* combination =
                dynamic_cast<const engine::InventoryItemInteraction*>(interaction.get());
            if (combination && inventory->doInventoryItemInteractionCheck(item, *combination)) {
                dealWithInteractionResults(item->itemName, item->displayName,
                                           combination->conditionalInteractionResults);
                return;
            }
        } else if (interaction->interactionType == T::InteractionType::SCENE_ITEM) {
            const auto* use = dynamic_cast<const engine::SceneItemInteraction*>(interaction.get());
            if (use && doSceneItemInteractionCheck(item, *use)) return;
        }
    }
    if (mainCharacter && mainCharacter->itemClip && overlaps(*item, *mainCharacter->itemClip)) {
        say(getRandomBadInteraction(item->displayName, mainCharacter->displayName,
                                    mainCharacter->itemCategory, item->description));
        return;
    }
    for (const auto& other : inventory->ownedItems) {
        if (other == item || !other) continue;
        if (overlaps(*item, *other)) {
            say(getRandomBadInventoryInteraction(item->displayName, other->displayName));
            return;
        }
    }
    auto scene = sceneManager ? sceneManager->getCurrentScene() : nullptr;
    if (!scene) return;
    for (const auto& s : scene->sceneItems) {
        if (!s || !s->itemClip || !s->itemClip->visible() || s->itemCategory == T::ItemCategory::EXIT)
            continue;
        if (overlaps(*item, *s->itemClip)) {
            say(getRandomBadInteraction(item->displayName, s->displayName, s->itemCategory,
                                        item->description));
            return;
        }
    }
}

bool Main::doSceneItemInteractionCheck(const std::shared_ptr<engine::InventoryItem>& item,
                                       const engine::SceneItemInteraction& r) {
    if (!mainCharacter || mainCharacter->performingAction) return false;
    auto scene = sceneManager ? sceneManager->getCurrentScene() : nullptr;
    if (!scene) return false;
    std::shared_ptr<engine::SceneItem> target;
    for (const auto& s : scene->sceneItems) {
        if (!s || !s->itemClip || !s->itemClip->visible() || s->itemName == item->itemName) continue;
        const bool isHero = s->itemName == T::CharacterName::MAIN_CHARACTER;
        const bool matches =
            ((r.itemName1 == s->itemCategory || r.itemName2 == s->itemCategory) && !isHero) ||
            r.itemName1 == s->itemName || r.itemName2 == s->itemName ||
            (r.itemName1 == "*" && r.itemName2 == item->itemName) ||
            (r.itemName2 == "*" && r.itemName1 == item->itemName);
        if (matches && overlaps(*item, *s->itemClip)) {
            target = s;
            break;
        }
    }
    if (!target) return false;
    dealWithInteractionResults(target->itemName, target->displayName, r.conditionalInteractionResults, target,
                               true);
    if (r.walkTowards) {
        mainCharacter->performingAction = true;
        platform::Point goal = target->getWalkToPoint(*scene->theScene);
        blockActions();
        const bool hideBar =
            goal.y > engine::ScreenSizes::bottomOfScreen - engine::Inventory::inventoryHudHeight;
        mainCharacter->moveTowards(goal.x, goal.y, target, r.conditionalInteractionResults);
        if (hideBar && inventory) inventory->hideInventory();
    } else {
        dealWithInteractionResults(target->itemName, target->displayName, r.conditionalInteractionResults,
                                   target, false);
    }
    if (r.removeTheInventoryItem && inventory) {
        inventory->removeItem(item);
        Common::playSound(engine::SoundInfo("Ding_Sound", 1));
    }
    return true;
}

// --- refusal lines ---

std::string Main::getRandomBadInteraction(const std::string& dropped, const std::string& target,
                                          const std::string& category, const std::string& description) {
    if (target == T::CharacterName::MAIN_CHARACTER) return description;
    if (auto repeated = countAttempt(*attemptsLog, dropped, target); !repeated.empty()) return repeated;
    const std::string d = lower(dropped), t = lower(target);
    if (category == T::ItemCategory::CHARACTER) {
        switch (draw(0, 3)) {
            case 0:
                return target + " wouldn't be interested in the " + d + ".";
            case 1:
                return target + " doesn't want that.";
            case 2:
                return "I'm not giving the " + d + " to " + target + ".";
            default:
                return "I think I'll just hang onto that thanks.";
        }
    }
    switch (draw(0, 14)) {
        case 0:
            return "Nope.";
        case 1:
            return "Not your best idea.";
        case 2:
            return "Umm... no...";
        case 3:
            return "Try to stay focused.";
        case 4:
            return "Look, that was never going to work was it?";
        case 5:
            return "I don't think so.";
        case 6:
            return "Try actually thinking next time.";
        case 7:
            return "I'm sure you can think of a better use for the " + d + ".";
        case 8:
            return "No, you can't use the " + d + " on the " + t + ".";
        case 9:
            return "I... No.";
        case 10:
            return "Keep trying. Just don't try that again.";
        case 11:
            return "Try something else.";
        case 12:
            return "Are you even trying?";
        case 13:
            return "I guess we need to use the " + d + " somewhere else.";
        default:
            return "Ah, logic. Remember what that is?";
    }
}

std::string Main::getRandomBadInventoryInteraction(const std::string& dropped, const std::string& other) {
    if (auto repeated = countAttempt(*attemptsLog, dropped, other); !repeated.empty()) return repeated;
    const std::string d = lower(dropped), o = lower(other);
    switch (draw(0, 5)) {
        case 0:
            return "I don't know what you expect me to do with those...";
        case 1:
            return "That's not going to work.";
        case 2:
            return "No, you can't combine those.";
        case 3:
            return "The " + d + ". With the " + o + ". Really?";
        case 4:
            return "I'm sure you can think of a better use for the " + d + ".";
        default:
            return "The " + d + " and the " + o + " don't go together.";
    }
}

}  // namespace game
