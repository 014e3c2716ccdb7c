#pragma once

#include <memory>

#include "platform/render/cairo/CairoLayer.h"

namespace platform {

// Makes cairo layers: the drawing backend of the native and headless builds.
class CairoBackend : public RenderBackend {
  public:
    LayerPtr createLayer(int width, int height) override {
        return std::make_shared<CairoLayer>(width, height);
    }
};

}  // namespace platform
