#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameScene.h"
#include "engine/scene/SceneItem.h"
#include "platform/display/Container.h"

namespace engine {

class MainCharacter;

// One game's table of scenes, indexed by scene number (slot 0 stays empty). It switches the
// current scene, with a fade through black except for the first scene of a game, shows it in the
// scene container with the inventory bar on top and sends "ActionEnd" (bubbling) once per switch.
// It draws nothing and holds no children: the scene container is the driver's game screen.
class SceneManager : public platform::Container {
  public:
    static constexpr double FADE_SECONDS = 0.4;

    SceneManager(std::shared_ptr<platform::Container> sceneContainer,
                 std::shared_ptr<MainCharacter> mainCharacter);
    ~SceneManager() override;

    void addScenes(std::vector<GameScenePtr> scenes);
    // The inventory bar, put back on top of the scene container after every switch.
    void addInventory(std::shared_ptr<platform::DisplayObject> inventory);

    // None before the first switch.
    GameScenePtr getCurrentScene() const;
    GameScenePtr getSpecificScene(int sceneNumber) const;
    // The first object of that scene with the item name, else none.
    SceneItemPtr getSpecificItem(const std::string& itemName, int sceneNumber) const;
    // The first such object of the first scene that has one, in slot order.
    SceneItemPtr getSpecificItemWithUnknownSceneID(const std::string& itemName) const;

    // Leaves the current scene and enters the new one at the object named as the entrance. The
    // first switch of a game happens at once; later ones at full black in the middle of a fade on
    // the stage. Switching to the current scene enters it again.
    void gotoScene(int sceneNumber, const std::string& entranceName);
    // Passed on to every scene, current or not.
    void onResize(double scaleFactor, double top, double left, double right, double stageWidth,
                  double stageHeight);

    // 0 while no scene has been switched to; both change at the switch itself.
    int currentSceneID = 0;
    std::string lastEntranceName;

  private:
    void switchOver(int sceneNumber, const std::string& entranceName);

    std::vector<GameScenePtr> scenes_;
    std::shared_ptr<MainCharacter> mainCharacter_;
    std::shared_ptr<platform::Container> sceneContainer_;
    std::shared_ptr<platform::DisplayObject> inventory_;
};

using SceneManagerPtr = std::shared_ptr<SceneManager>;

}  // namespace engine
