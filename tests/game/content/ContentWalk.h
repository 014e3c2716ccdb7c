#pragma once

// Walks every result and condition of the content tables, nested ones included, and tells the visitor
// where each stands: the scene it is said or done in (0 when that is any scene) and the acting object,
// whose names stand in for an empty item name.

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "engine/rules/Enumerations.h"
#include "game/content/ContentTables.h"
#include "game/content/Notation.h"

namespace contenttest {

using engine::Condition;
using engine::ConditionalResultsList;
using engine::InteractionResult;

struct Place {
    int scene = 0;       // 0: the rule may run in any scene (combinations, drops on the hero)
    std::string acting;  // item name of the acting object; empty for combinations
    std::string where;   // for failure messages
};

struct Visitor {
    std::function<void(const InteractionResult&, const Place&)> result = [](auto&, auto&) {};
    std::function<void(const Condition&, const Place&)> condition = [](auto&, auto&) {};
    std::function<void(const engine::SpeechData&, const Place&)> line = [](auto&, auto&) {};
    std::function<void(const engine::Animation&, const Place&)> animation = [](auto&, auto&) {};
};

class ContentWalk {
  public:
    ContentWalk(const game::ContentTables& tables, Visitor visitor)
        : tables_(tables), v_(std::move(visitor)) {}

    // Every record once; a shared entry is visited once, where it first stands.
    void walkAll() {
        for (const auto& record : tables_.interactiveItemData) {
            Place place{record->sceneID, record->itemName, record->itemName};
            list(record->conditionalInteractionResults, place);
            results(record->defaultInteractionResults, place);
        }
        int row = 0;
        for (const auto& interaction : tables_.pickUpItemInteractions) {
            ++row;
            Place place = placeOfRow(*interaction);
            place.where = "row " + std::to_string(row) + " (" + interaction->itemName1 + ", " +
                          interaction->itemName2 + ")";
            list(interaction->conditionalInteractionResults, place);
        }
    }

    // The scene object a use row acts on, and its scene; combinations and drops on the hero act nowhere.
    // A name that is no inventory item can only be the target; otherwise the second name is.
    Place placeOfRow(const engine::ItemInteraction& row) const {
        if (row.interactionType != engine::InteractionType::SCENE_ITEM) return {};
        const auto& items = game::content::describedItems();
        auto isItem = [&](const std::string& n) {
            return std::find(items.begin(), items.end(), n) != items.end();
        };
        for (bool itemsToo : {false, true}) {
            for (const auto& name : {row.itemName2, row.itemName1}) {
                if (isItem(name) && !itemsToo) continue;
                for (const auto& record : tables_.interactiveItemData) {
                    if (record->itemName == name) return {record->sceneID, name, ""};
                }
            }
        }
        return {};
    }

  private:
    void list(const ConditionalResultsList& entries, const Place& place) {
        for (const auto& entry : entries) {
            if (!seen_.insert(entry.get()).second) continue;
            for (const auto& c : entry->conditions) v_.condition(c, place);
            results(entry->interactionResults, place);
        }
    }

    void results(const std::vector<InteractionResult>& list_, const Place& place) {
        for (const auto& r : list_) {
            v_.result(r, place);
            if (auto* speech = r.param.asSpeech()) lineOf(*speech, place);
            if (auto* lines = r.param.asConversation()) {
                for (const auto& l : *lines) lineOf(l, place);
            }
            if (auto* animation = r.param.asAnimation()) {
                v_.animation(*animation, place);
                Place animated = place;
                if (!r.itemName.empty()) animated.acting = r.itemName;
                list(animation->results, animated);
            }
            if (auto* special = r.param.asCharacterAnimation()) {
                Place hero = place;
                hero.acting = engine::CharacterName::MAIN_CHARACTER;
                list(special->results, hero);
            }
        }
    }

    void lineOf(const engine::SpeechData& speech, const Place& place) {
        v_.line(speech, place);
        Place speaker = place;
        speaker.acting = speech.characterName;
        list(speech.interactionResults, speaker);
    }

    const game::ContentTables& tables_;
    Visitor v_;
    std::set<const void*> seen_;
};

}  // namespace contenttest
