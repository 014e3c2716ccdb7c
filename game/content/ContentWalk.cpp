/*
 * Walks the tables depth first and hands the visitor every result and condition before whatever is
 * nested in it. list and results call each other, and lineOf leads back into list, so the
 * recursion goes as deep as the tables nest. A Place is copied where the actor changes, so a
 * nested actor does not leak to the next sibling. seen_ is not cleared: a second walkAll on the
 * same object would skip the conditional entries but report the default results again.
 */
#include "game/content/ContentWalk.h"

#include <algorithm>

#include "engine/rules/Enumerations.h"
#include "game/content/Notation.h"

namespace game::content {

void ContentWalk::walkAll() {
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

Place ContentWalk::placeOfRow(const engine::ItemInteraction& row) const {
    if (row.interactionType != engine::InteractionType::SCENE_ITEM) return {};
    const auto& items = describedItems();
    auto isItem = [&](const std::string& n) {
        return std::find(items.begin(), items.end(), n) != items.end();
    };
    // The first pass skips names that are inventory items, the second takes any. If itemName2 is
    // an item and itemName1 is not, itemName1 is found first; if both are items, the second pass
    // starts with itemName2.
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

void ContentWalk::list(const engine::ConditionalResultsList& entries, const Place& place) {
    for (const auto& entry : entries) {
        // Entries are told apart by address and marked before their contents are walked, so one
        // that leads back to itself ends here instead of recursing for ever.
        if (!seen_.insert(entry.get()).second) continue;
        for (const auto& c : entry->conditions) v_.condition(c, place);
        results(entry->interactionResults, place);
    }
}

void ContentWalk::results(const std::vector<engine::InteractionResult>& list_, const Place& place) {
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

void ContentWalk::lineOf(const engine::SpeechData& speech, const Place& place) {
    v_.line(speech, place);
    Place speaker = place;
    speaker.acting = speech.characterName;
    list(speech.interactionResults, speaker);
}

}  // namespace game::content
