#include "platform/render/cairo/CairoPictures.h"

#include "platform/display/BitmapData.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/PixelEffects.h"
#include "platform/render/cairo/CairoBackend.h"

namespace platform {
namespace {

bool drawWithCairo(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                   const ColorTransform* colorTransform, bool) {
    const int w = target.width(), h = target.height();
    if (w == 0 || h == 0) return true;
    CairoLayer layer(w, h);
    std::uint32_t* px = layer.pixels();
    auto& pixels = target.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * layer.stride() + x] = PixelEffects::premultiply(pixels[std::size_t(y) * w + x]);
    layer.pixelsChanged();

    CairoBackend backend;
    DisplayRenderer(backend).drawContent(source, layer.canvas(), matrix,
                                         colorTransform ? *colorTransform : ColorTransform());
    px = layer.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = PixelEffects::unpremultiply(px[y * layer.stride() + x]);
            pixels[std::size_t(y) * w + x] = target.transparent() ? p : p | 0xFF000000u;
        }
    return true;
}

}  // namespace

void CairoPictures::install() {
    BitmapData::setDrawHook(drawWithCairo);
}

void CairoPictures::uninstall() {
    BitmapData::setDrawHook(nullptr);
}

}  // namespace platform
