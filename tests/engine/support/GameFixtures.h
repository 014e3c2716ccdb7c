#pragma once

// A small game world for the tests of the player character, the scene manager, the speech manager
// and the inventory bar: the art stand-ins, a recording sound manager, an in-memory store, a frame
// clock, a stage with a game screen, and scenes built from code.

#include <memory>
#include <string>
#include <vector>

#include "Art.h"
#include "EngineFixtures.h"
#include "engine/character/MainCharacter.h"
#include "engine/rules/CustomEvent.h"
#include "engine/rules/Enumerations.h"
#include "engine/scene/GameScene.h"
#include "engine/scene/InteractiveItem.h"
#include "platform/display/Stage.h"

namespace fixtures {

// An interactive object: a 100 by 50 box standing on its origin, placed in the scene art.
inline std::shared_ptr<engine::InteractiveItem> interactive(const platform::ClipPtr& sceneArt,
                                                            const std::string& name, double x, double y,
                                                            bool shouldMoveTowards = true) {
    auto c = add(std::static_pointer_cast<platform::Container>(sceneArt), clip(), name, x, y);
    c->graphics().beginFill(0x996633);
    c->graphics().drawRect(-50, -50, 100, 50);
    c->graphics().endFill();
    engine::InteractionResult say(engine::InteractionResultType::SPEECH);
    return std::make_shared<engine::InteractiveItem>(
        c, name, name, std::vector<engine::InteractionResult>{say}, nullptr, true, shouldMoveTowards, "");
}

struct Game {
    Art art;
    MemoryStore store;
    Sounds sounds{
        {"Step1_Sound", "Step2_Sound", "Step3_Sound", "Step4_Sound", "Step5_Sound", "InventoryInOut_Sound"}};
    Frames frames;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1024, 768);
    std::shared_ptr<platform::Container> gameScreen = std::make_shared<platform::Container>();
    std::shared_ptr<engine::MainCharacter> pc = std::make_shared<engine::MainCharacter>();

    Game() {
        stage->addChild(gameScreen);
        // As the host runs a frame: timelines on the stage move after the frame event.
        frames.clock.addHook(platform::FrameClock::Phase::Timelines,
                             [this] { platform::Clip::advanceTimelines(*stage); });
        frames.clock.addHook(platform::FrameClock::Phase::FrameScripts,
                             [] { platform::Clip::runFrameScripts(); });
    }

    // A scene of the given art, sized for a 1024 by 768 stage.
    std::shared_ptr<engine::GameScene> scene(int id, const SceneArt& sceneArt, double low, double high) {
        auto s = std::make_shared<engine::GameScene>(id, pc, sceneArt.art, low, high);
        s->onResize(1, 0, 0, 1024, 1024, 768);
        return s;
    }
    // Puts the scene on the game screen and enters it with the player character at (x, y).
    void enter(const std::shared_ptr<engine::GameScene>& s, double x, double y) {
        pc->setPosition(x, y);
        s->enterScene("");
        gameScreen->addChild(s);
    }
    int stepSounds() const {
        int n = 0;
        for (const auto& p : sounds.played())
            if (p.rfind("Step", 0) == 0) ++n;
        return n;
    }
};

}  // namespace fixtures
