/*
 * Builds a button from its registry entry and switches its skins as the pointer moves. factory
 * stacks one skin per state under a transparent hit area, whose pointer events run through
 * onStateAction to showState and then to the entry's callback. The registry is shared by the whole
 * class and must hold the id before factory runs, or the button gets no skins. Resizing and
 * outside listeners are refused.
 */
#include "portal_sdk/gui/SharedGUI.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/events/PointerEvent.h"
#include "platform/host/DebugOutput.h"

namespace portal_sdk {

using platform::DebugOutput;
using platform::PointerEvent;

// Only tests both pointers for null; neither is kept.
SharedGUI::SharedGUI(const Key* key, const SharedGUI* requester) {
    if (!key || !requester) throw std::runtime_error("Instantiation not allowed");
}

// Created on first use, so it is ready even during static initialisation. Callers get the map
// itself and write to it directly.
std::map<std::string, SharedGUI::StateEntry>& SharedGUI::statesMap() {
    static std::map<std::string, StateEntry> registry;
    return registry;
}

bool SharedGUI::isAcceptedState(const std::string& state) {
    for (const char* accepted : {PointerEvent::OUT, PointerEvent::OVER, PointerEvent::DOWN,
                                 PointerEvent::ROLL_OVER, PointerEvent::ROLL_OUT})
        if (state == accepted) return true;
    return false;
}

void SharedGUI::factory(const std::string& assetId) {
    id_ = assetId;
    statesUIs_.clear();
    hit_ = std::make_shared<platform::Container>();
    StateEntry entry;
    auto it = statesMap().find(assetId);
    // The entry is copied, so a skin maker that changes the registry cannot disturb the loop
    // below.
    if (it != statesMap().end()) entry = it->second;
    for (const auto& [state, record] : entry) {
        if (!record.stateUIClass) continue;
        if (!isAcceptedState(state)) {
            DebugOutput::write("unsuported state_id: " + state);
            continue;
        }
        // A maker that returns null ends up here too and is skipped like a wrong type.
        auto skin = std::dynamic_pointer_cast<platform::DisplayObject>(record.stateUIClass());
        if (!skin) {
            DebugOutput::write("incopatible stateUI type");
            continue;
        }
        // The hit area must cover the largest skin in each direction: starting from zero, skins of
        // 80x30 and 100x20 give 100x30.
        _width = std::max(_width, skin->width());
        _height = std::max(_height, skin->height());
        addChild(skin);
        statesUIs_[state] = skin;
        // The data as the SDK's conversions write it: a record, or a missing value.
        DebugOutput::write(std::string("data?? ") + (record.data ? "[object Object]" : "undefined"));
        auto data = record.data;
        hit_->on(state, [this, data](platform::Event& e) { onStateAction(e.type(), data); });
    }
    // Drawn after the loop because the size is final only now, and added last so that it lies
    // above the skins and takes the pointer.
    auto& g = hit_->graphics();
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, _width, _height);
    g.endFill();
    hit_->setButtonMode(true);
    hit_->setUseHandCursor(true);
    addChild(hit_);
    hit_->on(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { _onAdded(); });
    // A button already on stage was given its hit area before the handler above existed, so the
    // first state is set here.
    if (hit_->stage()) _onAdded();
}

// Picks the starting skin from where the pointer is now; until then no skin has been hidden.
void SharedGUI::_onAdded() {
    auto* stage = hit_->stage();
    bool over = stage && hit_->hitTestPoint(stage->pointerX(), stage->pointerY(), true);
    onStateAction(over ? PointerEvent::OVER : PointerEvent::OUT, StateData{});
}

// The skin changes before the callback runs, and a throwing callback is logged here so that its
// exception does not reach the dispatcher.
void SharedGUI::onStateAction(const std::string& state, const std::optional<StateData>& data) {
    showState(state);
    if (!data || !data->notify) return;
    try {
        data->notify(state, id_);
    } catch (const std::exception& e) {
        DebugOutput::write(e.what());
    } catch (...) {
        DebugOutput::write("an error in a button's callback");
    }
}

void SharedGUI::showState(const std::string& state) {
    auto shown = statesUIs_.find(state);
    // A state without a skin keeps the current one; going on would hide them all.
    if (shown == statesUIs_.end()) return;
    for (auto& [name, skin] : statesUIs_) skin->setVisible(name == state);
}

std::shared_ptr<platform::DisplayObject> SharedGUI::skinOf(const std::string& state) const {
    auto it = statesUIs_.find(state);
    return it == statesUIs_.end() ? nullptr : it->second;
}

void SharedGUI::setWidth(double) {
    DebugOutput::write("not allowed");
}
void SharedGUI::setScaleX(double) {
    DebugOutput::write("not allowed");
}
void SharedGUI::setScaleY(double) {
    DebugOutput::write("not allowed");
}
// The button's own handlers are registered on hit_, so this refusal does not touch them.
void SharedGUI::addEventListener(const std::string& type, const EventListener&, bool, int, bool) {
    acceptsListener(type);  // says no, whatever the listener
}
bool SharedGUI::acceptsListener(const std::string&) {
    DebugOutput::write("not allowed");
    return false;
}

}  // namespace portal_sdk
