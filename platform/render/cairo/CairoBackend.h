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
    LayerPtr layerOn(std::uint32_t* pixels, int width, int height, int strideBytes,
                     std::shared_ptr<const void> owner = nullptr) override {
        if (!pixels || width < 1 || height < 1 || strideBytes < 4 * width || strideBytes % 4) return nullptr;
        return std::make_shared<CairoLayer>(pixels, width, height, strideBytes, std::move(owner));
    }
};

}  // namespace platform
