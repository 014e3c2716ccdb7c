#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Container.h"
#include "portal_sdk/events/EventListener.h"

namespace portal_sdk {

// A button of the portal's own (its logo, "more games"). How it looks in each pointer state comes
// from a class-wide registry that the registry object (GameSharedGUI) fills; the button reports
// pointer activity only through a callback in that registry and refuses listeners of its own.
class SharedGUI : public Dispatcher<platform::Container> {
  public:
    static constexpr const char* TELVARIN_LOGO = "telvrin_logo";
    static constexpr const char* PLAY_MORE_GAMES_BT = "play_more_games";

    // Only SharedGUI and its subclasses obtain one, through getKey.
    class Key {
        Key() = default;
        friend class SharedGUI;
    };

    // What a state hands to its action: only `notify` is read (state name, button id).
    struct StateData {
        std::function<void(const std::string& state, const std::string& id)> notify;
    };
    struct StateRecord {
        // Makes the skin; it is expected to yield a display object. Without it the state is skipped.
        std::function<std::shared_ptr<platform::EventDispatcher>()> stateUIClass;
        std::optional<StateData> data;
    };
    // State name to record, in the entry's own order.
    using StateEntry = std::vector<std::pair<std::string, StateRecord>>;

    // Fails with "Instantiation not allowed" without a key or without a requester.
    SharedGUI(const Key* key, const SharedGUI* requester);

    // Builds the skins and the hit area from the registry entry of the id.
    void factory(const std::string& assetId);

    // The largest width and height among the skins.
    double width() const override { return _width; }
    double height() const override { return _height; }
    // Refused: a button keeps its size and scale.
    void setWidth(double w) override;
    void setScaleX(double v) override;
    void setScaleY(double v) override;
    // Refused: a button reports only through its registry's callbacks.
    void addEventListener(const std::string& type, const EventListener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override;

    const std::string& id() const { return id_; }
    const std::shared_ptr<platform::Container>& hitArea() const { return hit_; }
    // The skin shown for a state, or null.
    std::shared_ptr<platform::DisplayObject> skinOf(const std::string& state) const;

    // The pointer events that name the accepted states.
    static bool isAcceptedState(const std::string& state);

  protected:
    // The platform's own registration (on, or addEventListener through a display object) is
    // refused as well: the button's pointer handlers sit on its hit area, not on the button.
    bool acceptsListener(const std::string& type) override;

    static Key getKey() { return Key(); }
    // A key that lives for the run, for subclasses' own construction.
    static const Key* ownKey() {
        static const Key key;
        return &key;
    }
    static std::map<std::string, StateEntry>& statesMap();

  private:
    void onStateAction(const std::string& state, const std::optional<StateData>& data);
    void showState(const std::string& state);
    void _onAdded();

    std::string id_;
    std::shared_ptr<platform::Container> hit_;
    double _width = 0;
    double _height = 0;
    std::map<std::string, std::shared_ptr<platform::DisplayObject>> statesUIs_;
};

}  // namespace portal_sdk
