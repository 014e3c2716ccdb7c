/*
 * Gives effects in the module access to a layer that is drawn on the page. fetch() turns the
 * canvas's bytes into a premultiplied 0xAARRGGBB copy and pixelsChanged() makes the reverse trip,
 * while canvasNewer_ decides whether the copy must be read again.
 */
#include "platform/render/web/WebLayer.h"

#include <algorithm>

#include "platform/render/PixelEffects.h"
#include "platform/render/web/CanvasJs.h"

namespace platform {
namespace {

// The page's bytes R, G, B, A read as one little-endian word, to and from 0xAARRGGBB.
std::uint32_t swapRedBlue(std::uint32_t p) {
    // Opaque red arrives as the bytes FF 00 00 FF, so the word 0xFF0000FF, and becomes 0xFFFF0000.
    return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}

}  // namespace

WebLayer::WebLayer(int width, int height)
    : id_(-1), width_(std::max(1, width)), height_(std::max(1, height)) {
    id_ = canvasjs::create(width_, height_);
    canvas_ = std::make_unique<WebCanvas>(id_, width_, height_, this);
}

WebLayer::~WebLayer() {
    // The canvas object was made on this id, so it goes before the id is released.
    canvas_.reset();
    canvasjs::release(id_);
}

void WebLayer::fetch() const {
    if (pixels_.empty())
        pixels_.resize(static_cast<std::size_t>(width_) * height_, 0);  // a fresh layer is clear
    if (!canvasNewer_) return;
    canvasNewer_ = false;
    canvasjs::readPixels(id_, reinterpret_cast<std::uint8_t*>(pixels_.data()), width_, height_);
    for (auto& p : pixels_) p = PixelEffects::premultiply(swapRedBlue(p));
}

std::uint32_t* WebLayer::pixels() {
    fetch();
    return pixels_.data();
}

const std::uint32_t* WebLayer::pixels() const {
    fetch();
    return pixels_.data();
}

void WebLayer::pixelsChanged() {
    if (pixels_.empty()) return;
    for (auto& p : pixels_) p = swapRedBlue(PixelEffects::unpremultiply(p));
    canvasjs::writePixels(id_, reinterpret_cast<const std::uint8_t*>(pixels_.data()), width_, height_);
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<std::uint32_t>().swap(pixels_);
    canvasNewer_ = true;
}

}  // namespace platform
