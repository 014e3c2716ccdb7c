#pragma once

// Walks every result and condition of the content tables, nested ones included, and tells the visitor
// where each stands: the scene it is said or done in (0 when that is any scene) and the acting object,
// whose names stand in for an empty item name. For the checks of the tables and of the art they name.

#include <functional>
#include <set>
#include <string>

#include "game/content/ContentTables.h"

namespace game::content {

struct Place {
    int scene = 0;       // 0: the rule may run in any scene (combinations, drops on the hero)
    std::string acting;  // item name of the acting object; empty for combinations
    std::string where;   // for messages
};

struct Visitor {
    std::function<void(const engine::InteractionResult&, const Place&)> result = [](auto&, auto&) {};
    std::function<void(const engine::Condition&, const Place&)> condition = [](auto&, auto&) {};
    std::function<void(const engine::SpeechData&, const Place&)> line = [](auto&, auto&) {};
    std::function<void(const engine::Animation&, const Place&)> animation = [](auto&, auto&) {};
};

class ContentWalk {
  public:
    ContentWalk(const ContentTables& tables, Visitor visitor) : tables_(tables), v_(std::move(visitor)) {}

    // Every record once; a shared entry is visited once, where it first stands.
    void walkAll();

    // The scene object a use row acts on, and its scene; combinations and drops on the hero act nowhere.
    // A name that is no inventory item can only be the target; otherwise the second name is.
    Place placeOfRow(const engine::ItemInteraction& row) const;

  private:
    void list(const engine::ConditionalResultsList& entries, const Place& place);
    void results(const std::vector<engine::InteractionResult>& list, const Place& place);
    void lineOf(const engine::SpeechData& speech, const Place& place);

    const ContentTables& tables_;
    Visitor v_;
    std::set<const void*> seen_;
};

}  // namespace game::content
