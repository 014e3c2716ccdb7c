#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/web/WebCanvas.h"

namespace platform {

// A layer on an offscreen canvas of the page. Its pixels live on the page: pixels() fetches a copy
// when an effect wants them, pixelsChanged() puts the copy back and lets it go, so kept rasters
// cost no memory of the module. A pointer from pixels() holds until pixelsChanged().
class WebLayer : public Layer {
  public:
    WebLayer(int width, int height);
    ~WebLayer() override;
    WebLayer(const WebLayer&) = delete;
    WebLayer& operator=(const WebLayer&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    Canvas& canvas() override { return *canvas_; }
    std::uint32_t* pixels() override;
    const std::uint32_t* pixels() const override;
    int stride() const override { return width_; }
    void pixelsChanged() override;

    int contextId() const { return id_; }

  private:
    friend class WebCanvas;
    void fetch() const;
    int id_;
    int width_, height_;
    std::unique_ptr<WebCanvas> canvas_;
    mutable std::vector<std::uint32_t> pixels_;  // the copy: premultiplied 0xAARRGGBB, as every layer's
    mutable bool canvasNewer_ = false;           // the canvas changed since the copy was made
};

}  // namespace platform
