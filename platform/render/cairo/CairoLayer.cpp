/*
 * Couples a cairo ARGB32 image surface with a canvas that draws on it, the surface being either
 * allocated here or laid over memory that the caller supplies. Canvas drawing and direct pixel
 * access share that one buffer: pixels() flushes cairo's drawing before handing out the pointer,
 * and after writing through it the caller must call pixelsChanged() before cairo uses the surface
 * again. PNG files are read into, and written from, the same kind of surface.
 */
#include "platform/render/cairo/CairoLayer.h"

#include <cairo.h>

#include <algorithm>

namespace platform {

// Sizes below 1 are raised to 1, so asking for 0 by 5 gives a layer whose width() is 1.
CairoLayer::CairoLayer(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height))),
      canvas_(std::make_unique<CairoCanvas>(surface_)) {}

CairoLayer::CairoLayer(std::uint32_t* pixels, int width, int height, int strideBytes,
                       std::shared_ptr<const void> owner)
    : owner_(std::move(owner)),
      surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                   CAIRO_FORMAT_ARGB32, width, height, strideBytes)),
      canvas_(std::make_unique<CairoCanvas>(surface_)) {}

std::shared_ptr<CairoLayer> CairoLayer::readPng(const std::string& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state, not null, so the status is what tells,
    // and even that surface has to be destroyed.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return nullptr;
    }
    // Whatever the file's format, the layer holds ARGB32.
    auto layer =
        std::make_shared<CairoLayer>(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    cairo_t* cr = cairo_create(layer->surface_);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return layer;
}

CairoLayer::~CairoLayer() {
    // Members are destroyed only after this body, so the canvas is dropped by hand while its
    // surface still exists.
    canvas_.reset();
    cairo_surface_destroy(surface_);
}

int CairoLayer::width() const {
    return cairo_image_surface_get_width(surface_);
}
int CairoLayer::height() const {
    return cairo_image_surface_get_height(surface_);
}

std::uint32_t* CairoLayer::pixels() {
    cairo_surface_flush(surface_);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

const std::uint32_t* CairoLayer::pixels() const {
    cairo_surface_flush(surface_);
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

int CairoLayer::stride() const {
    // Cairo counts the stride in bytes, callers count 32-bit words: 400 bytes become 100.
    return cairo_image_surface_get_stride(surface_) / 4;
}

void CairoLayer::pixelsChanged() {
    cairo_surface_mark_dirty(surface_);
}

bool CairoLayer::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
