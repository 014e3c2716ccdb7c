#pragma once

#include <memory>

#include "platform/render/web/WebLayer.h"

namespace platform {

// Makes web layers: the drawing backend of the web build.
class WebBackend : public RenderBackend {
  public:
    LayerPtr createLayer(int width, int height) override { return std::make_shared<WebLayer>(width, height); }
};

}  // namespace platform
