#pragma once

#include "engine/speech/SpeechManager.h"

namespace portal_web {

// The engine's speech manager with the portal's bubble rules: a keep-out corner 285 wide at the
// stage's top left, and a bubble whose left end lies in the 100 by 100 square there pushed right.
class PortalSpeechManager : public engine::SpeechManager {
  public:
    static constexpr double KEEP_OUT_WIDTH = 285;
    static constexpr double SIDE_PUSH = 100;

    PortalSpeechManager(std::shared_ptr<platform::Stage> stage,
                        std::shared_ptr<engine::SceneManager> sceneManager)
        : SpeechManager(std::move(stage), std::move(sceneManager)) {
        keepOutWidth = KEEP_OUT_WIDTH;
        sidePush = SIDE_PUSH;
    }
};

}  // namespace portal_web
