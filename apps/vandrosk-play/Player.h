#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "apps/vandrosk-play/HeadlessGame.h"
#include "apps/vandrosk-play/Script.h"
#include "platform/display/Geometry.h"

namespace engine {
class InventoryItem;
class SceneItem;
}  // namespace engine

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
    // Runs every command, writing out each command's line as soon as it has run (so that nothing is
    // lost when a run is cut short), then the closing count. True when all passed.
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
    // instance path on the open dialogs, the settings panel, the current screen or the inventory bar.
    platform::DisplayObjectPtr findTarget(const std::string& name,
                                          std::shared_ptr<engine::SceneItem>* item = nullptr) const;
    platform::DisplayObjectPtr findInstance(const std::string& path) const;
    std::shared_ptr<engine::SceneItem> findSceneItem(const std::string& name) const;

    // Where to tap an object: a stage point on a visible pixel of it, as near the middle of its
    // drawn pixels as the test allows. The object's own drawing picks the points and their order;
    // only those go through the test, which asks the whole stage, nearest the middle first.
    std::optional<platform::Point> tapPoint(const platform::DisplayObjectPtr& object,
                                            const std::function<bool(const platform::Point&)>& reaches) const;
    // A point where the pointer target is the object or inside it (buttons, items in the bar).
    std::optional<platform::Point> reachablePoint(const platform::DisplayObjectPtr& object) const;
    // A point where a tap does to a scene object what the game's own pick makes of it: it reaches
    // an interactive object, and for any other one (a decoration, one that lets taps through) it is
    // a walk to that point with no object of the scene or the interface taking it.
    std::optional<platform::Point> sceneTapPoint(const std::shared_ptr<engine::SceneItem>& item) const;
    // A point of the drawing with nothing of the interface above it: drops go by drawings.
    std::optional<platform::Point> dropPoint(const platform::DisplayObjectPtr& clip) const;
    // The scene object that a tap at this stage point reaches, and whether the tap reaches the
    // scene at all (not the interface).
    bool tapReachesScene(const platform::Point& p, std::shared_ptr<engine::SceneItem>& reached) const;
    bool coveredByInterface(const platform::DisplayObject* target) const;

    // The game's objects as the player meets them (the current scene, the bar, the speech).
    std::shared_ptr<engine::SceneItem> currentSceneItem(const std::string& name) const;
    bool isInterfaceObject(const platform::DisplayObject* target) const;
    bool ownsItem(const std::string& name) const;
    int currentSceneID() const;
    bool lineIsUp() const;
    // Taps the ground toward an object beyond the edge of a wide scene until it is in view and
    // reachable says that a tap or a drop can reach it.
    bool bringIntoView(const std::shared_ptr<engine::SceneItem>& item,
                       const std::function<bool()>& reachable);
    // A point near the stage's left (side < 0) or right edge, as near the height y as can be,
    // where a tap is a walk that no object takes.
    std::optional<platform::Point> walkPointToward(int side, double y) const;
    // Closes the inventory bar when it is open; true when it was.
    bool closeInventory();
    // Holds the bar's scroll buttons until the item shows between them; the point to take it at,
    // when it can be reached.
    std::optional<platform::Point> scrollBarTo(const std::shared_ptr<engine::InventoryItem>& item);
    Result dragItem(const std::string& itemName, const std::string& targetName);

    HeadlessGame& game_;
    std::string shots_;
};

}  // namespace play
