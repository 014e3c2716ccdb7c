#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/rules/InteractionResult.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"

namespace engine {

// The payload of an engine event. "HandleInteraction" fills `item` (the acting scene object) and
// `results`; "ItemInteractionCheck" fills `item` (the released inventory item); other senders may
// put plain data into `data`. "ActionEnd" carries an empty payload.
struct CustomEventResult {
    std::shared_ptr<platform::DisplayObject> item;
    ConditionalResultsList results;
    nlohmann::json data;
};

// The one event class through which the engine's objects report to the driver.
class CustomEvent : public platform::Event {
  public:
    static constexpr const char* ACTION_END = "ActionEnd";
    static constexpr const char* HANDLE_INTERACTION = "HandleInteraction";
    static constexpr const char* ITEM_INTERACTION_CHECK = "ItemInteractionCheck";
    static constexpr const char* ON_MOVE = "OnMove";

    explicit CustomEvent(std::string type, std::shared_ptr<CustomEventResult> result = nullptr,
                         bool bubbles = false, bool cancelable = false)
        : platform::Event(std::move(type), bubbles, cancelable), result(std::move(result)) {}

    // The copy shares the payload.
    std::shared_ptr<platform::Event> clone() const override {
        return std::make_shared<CustomEvent>(type(), result, bubbles(), cancelable());
    }

    // An empty payload, as "ActionEnd" carries.
    static std::shared_ptr<CustomEventResult> emptyResult() { return std::make_shared<CustomEventResult>(); }
    static std::shared_ptr<CustomEventResult> interaction(std::shared_ptr<platform::DisplayObject> item,
                                                          ConditionalResultsList results) {
        auto r = std::make_shared<CustomEventResult>();
        r->item = std::move(item);
        r->results = std::move(results);
        return r;
    }

    std::shared_ptr<CustomEventResult> result;
};

}  // namespace engine
