#pragma once

#include <memory>
#include <string>

#include "platform/render/cairo/CairoLayer.h"

namespace platform {

class Stage;

// Pictures of the stage drawn with cairo and no display at all: the headless host's screenshots.
// Everything is drawn straight with its full transform (no kept rasters), so a picture shows the
// stage exactly as it stands at that moment.
class StagePicture {
  public:
    static std::shared_ptr<CairoLayer> draw(const Stage& stage);
    // False (and a line in the debug output) when the file cannot be written.
    static bool writePng(const Stage& stage, const std::string& path);
};

}  // namespace platform
