#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "apps/vandrosk-play/HeadlessGame.h"
#include "apps/vandrosk-play/Script.h"
#include "platform/display/Geometry.h"

namespace engine {
class SceneItem;
}

namespace play {

// Plays script commands on a headless game as a person would: it taps what can be seen and
// reached, through the stage's pointer events, and never calls the game's rules.
class Player {
  public:
    struct Result {
        bool ok = true;
        std::string reason;
        static Result pass() { return {}; }
        static Result fail(std::string why) { return {false, std::move(why)}; }
    };

    Player(HeadlessGame& game, std::string shotsFolder = "");

    Result run(const Command& command);
    // Runs every command, printing one line per command and the closing count. True when all passed.
    bool runScript(const Script& script, std::ostream& out);

    // Nothing runs (no walk, animation, line, fade, screen switch or store answer) and input is free.
    bool settled() const;

  private:
    Result wait(const Command& c);
    Result idle();
    Result tap(const Command& c);
    Result drag(const Command& c);
    Result skip();
    Result expect(const Command& c);
    Result shot(const Command& c);

    void tapAt(double x, double y);
    // The object a name stands for: a scene object of the current scene (its clip), else an
    // instance path on the open dialogs, the settings panel or the current screen.
    platform::DisplayObjectPtr findTarget(const std::string& name,
                                          std::shared_ptr<engine::SceneItem>* item = nullptr) const;
    platform::DisplayObjectPtr findInstance(const std::string& path) const;
    std::shared_ptr<engine::SceneItem> findSceneItem(const std::string& name) const;
    // A stage point on a visible pixel of the object that a tap there would reach (the pointer
    // target is the object or inside it), near the middle of those pixels. With passThrough, any
    // drawn pixel with nothing of the interface above it counts too (drops, which go by drawings,
    // and objects that let taps through to the ground).
    std::optional<platform::Point> reachablePoint(const platform::DisplayObjectPtr& object,
                                                  bool passThrough) const;
    bool coveredByInterface(const platform::DisplayObject* target) const;

    // The game's objects as the player meets them (the current scene, the bar, the speech).
    std::shared_ptr<engine::SceneItem> currentSceneItem(const std::string& name) const;
    bool isInterfaceObject(const platform::DisplayObject* target) const;
    bool ownsItem(const std::string& name) const;
    int currentSceneID() const;
    bool lineIsUp() const;
    // Taps the ground toward an object beyond the edge of a wide scene until it is in view.
    bool bringIntoView(const std::shared_ptr<engine::SceneItem>& item);
    // Closes the inventory bar when it is open; true when it was.
    bool closeInventory();
    Result dragItem(const std::string& itemName, const std::string& targetName);

    HeadlessGame& game_;
    std::string shots_;
};

}  // namespace play
