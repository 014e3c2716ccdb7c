#pragma once

#include "engine/speech/SpeechManager.h"

namespace portal_web {

// The engine's speech manager with the portal's bubble rules: a keep-out corner 285 wide at the
// stage's top left, and a bubble whose left end lies in the 100 by 100 box there pushed right.
class PortalSpeechManager : public engine::SpeechManager {
  public:
    static constexpr double SIDE_MARGIN = 20;  // stage pixels
    static constexpr double TOP_MARGIN = 5;    // stage pixels
    static constexpr double SIDE_PUSH = 100;   // design units, both ways
    static constexpr double KEEP_OUT_WIDTH = 285;

    using SpeechManager::SpeechManager;

  protected:
    void contain() override;
};

}  // namespace portal_web
