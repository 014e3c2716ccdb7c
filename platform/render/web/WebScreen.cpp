/*
 * Draws a frame onto the page's canvas: web layers go straight to the page by their context ids,
 * and region clipping is left to the inner CanvasScreen. endFrame() notes the canvas size, and
 * pixelsId() compares against it to tell whether the picture still stands.
 */
#include "platform/render/web/WebScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/render/web/CanvasJs.h"
#include "platform/render/web/WebCanvas.h"
#include "platform/render/web/WebLayer.h"

namespace platform {

void WebScreen::beginFrame(int, int, std::uint32_t backgroundRgb) {
    canvas_.clear(Rgba::fromRgb(backgroundRgb));
}

void WebScreen::beginRegions(int width, int height, std::uint32_t backgroundRgb,
                             const std::vector<PixelBox>& regions) {
    regions_.beginRegions(width, height, backgroundRgb, regions);
}

void WebScreen::drawLayer(const LayerPtr& layer, const Matrix& m, double alpha) {
    // Written this way round so that a NaN alpha is turned away too.
    if (!(alpha > 0)) return;
    auto* web = dynamic_cast<const WebLayer*>(layer.get());
    if (!web) {
        regions_.drawLayer(layer, m, alpha);
        return;
    }
    canvasjs::drawLayerAt(canvas_.contextId(), web->contextId(), m.a, m.b, m.c, m.d, m.tx, m.ty,
                          std::min(alpha, 1.0));
}

void WebScreen::endFrame() {
    regions_.endFrame();  // lifts the clip of a frame of regions
    width_ = canvas_.width();
    height_ = canvas_.height();
}

std::uint64_t WebScreen::pixelsId() const {
    // Before the first endFrame() the stored size is -1, which matches no canvas, so the answer is
    // 0 then as well.
    return canvas_.width() == width_ && canvas_.height() == height_ ? regions_.pixelsId() : 0;
}

}  // namespace platform
