#include "platform/render/BackendPictures.h"

#include "platform/display/BitmapData.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/PixelEffects.h"

namespace platform {

void BackendPictures::draw(RenderBackend& backend, BitmapData& target, const DisplayObject& source,
                           const Matrix& matrix, const ColorTransform* colorTransform) {
    const int w = target.width(), h = target.height();
    if (w == 0 || h == 0) return;
    const ColorTransform ct = colorTransform ? *colorTransform : ColorTransform();
    // An opaque bitmap's words are premultiplied already (every alpha is full), and drawing over
    // them keeps them so: the backend draws on them in place (a snapshot of the screen, without a
    // second screen's worth of pixels).
    if (!target.transparent()) {
        if (LayerPtr layer = backend.layerOn(target.pixels().data(), w, h, w * 4)) {
            DisplayRenderer(backend).drawContent(source, layer->canvas(), matrix, ct);
            layer->pixels();  // everything drawn has reached the memory
            return;
        }
    }
    LayerPtr layer = backend.createLayer(w, h);
    std::uint32_t* px = layer->pixels();
    const int stride = layer->stride();
    auto& pixels = target.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[y * stride + x] = PixelEffects::premultiply(pixels[std::size_t(y) * w + x]);
    layer->pixelsChanged();

    DisplayRenderer(backend).drawContent(source, layer->canvas(), matrix, ct);
    px = layer->pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = PixelEffects::unpremultiply(px[y * stride + x]);
            pixels[std::size_t(y) * w + x] = target.transparent() ? p : p | 0xFF000000u;
        }
}

void BackendPictures::install(std::shared_ptr<RenderBackend> backend) {
    if (!backend) {
        uninstall();
        return;
    }
    BitmapData::setDrawHook([backend](BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                                      const ColorTransform* colorTransform, bool) {
        draw(*backend, target, source, matrix, colorTransform);
        return true;
    });
}

void BackendPictures::uninstall() {
    BitmapData::setDrawHook(nullptr);
}

}  // namespace platform
