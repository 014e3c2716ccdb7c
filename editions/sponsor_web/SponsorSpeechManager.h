#pragma once

#include "engine/speech/SpeechManager.h"

namespace sponsor_web {

// The engine's speech manager with a wider keep-out corner at the stage's top left.
class SponsorSpeechManager : public engine::SpeechManager {
  public:
    static constexpr double KEEP_OUT_WIDTH = 200;

    SponsorSpeechManager(std::shared_ptr<platform::Stage> stage,
                         std::shared_ptr<engine::SceneManager> sceneManager)
        : SpeechManager(std::move(stage), std::move(sceneManager)) {
        keepOutWidth = KEEP_OUT_WIDTH;
    }
};

}  // namespace sponsor_web
