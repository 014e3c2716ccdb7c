#pragma once

#include <memory>
#include <string>

#include "platform/render/cairo/CairoCanvas.h"

namespace platform {

// A layer on a cairo ARGB32 image surface.
class CairoLayer : public Layer {
  public:
    CairoLayer(int width, int height);
    // A layer on pixels that someone else owns (a window's picture, a bitmap's pixels): `owner`
    // holds them while the layer lives, or they must outlive it; the stride in bytes must suit
    // cairo (cairo_format_stride_for_width).
    CairoLayer(std::uint32_t* pixels, int width, int height, int strideBytes,
               std::shared_ptr<const void> owner = nullptr);
    ~CairoLayer() override;
    CairoLayer(const CairoLayer&) = delete;
    CairoLayer& operator=(const CairoLayer&) = delete;

    int width() const override;
    int height() const override;
    Canvas& canvas() override { return *canvas_; }
    std::uint32_t* pixels() override;
    const std::uint32_t* pixels() const override;
    int stride() const override;
    void pixelsChanged() override;

    cairo_surface_t* surface() const { return surface_; }
    // Writes the picture as a PNG file; false when that failed.
    bool writePng(const std::string& path) const;
    // A layer holding a PNG file's picture, or null when the file cannot be read.
    static std::shared_ptr<CairoLayer> readPng(const std::string& path);

  private:
    std::shared_ptr<const void> owner_;
    cairo_surface_t* surface_;
    std::unique_ptr<CairoCanvas> canvas_;
};

}  // namespace platform
